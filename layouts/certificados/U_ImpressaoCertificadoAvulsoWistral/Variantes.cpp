// The Wistral and Driscan forms: where they put the products, and the
// Wistral forms' own lower blocks (the Driscan forms use the form's).
#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloClientes.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoWistral.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

struct L {
  int linha = 0, coluna = 0;  // 0: not on this form
};

// The places of the Wistral forms' lower block.
struct BlocoWistral {
  L notas, serie, peso, quantidade, graus, pontoEmbarque, marca, inspecao, transporte, hora, lacre,
      remetente, consignatario, embarcador, destino, vias, cidade, dia, mes, ano;
  int larguraQuantidade;
  const char* formatoQuantidade;
};

constexpr BlocoWistral kCertificadoComestivel{
    {25, 22}, {25, 55}, {25, 72},  {25, 92},  {25, 109}, {27, 33}, {28, 33}, {29, 33},
    {30, 33}, {31, 33}, {31, 89},  {27, 89},  {28, 89},  {29, 89}, {30, 89}, {33, 71},
    {35, 62}, {35, 94}, {35, 107}, {35, 130}, 9,         ",0.000"};
constexpr BlocoWistral kCertificadoOutros{
    {25, 22}, {25, 55}, {25, 76},  {25, 96},  {25, 113}, {},       {},       {},
    {},       {31, 33}, {31, 89},  {27, 89},  {28, 89},  {29, 89}, {30, 89}, {},
    {},       {35, 75}, {35, 103}, {35, 121}, 9,         ",0.000"};
constexpr BlocoWistral kGuia{{26, 19},  {26, 52},  {26, 76}, {26, 96}, {26, 113}, {28, 33},
                             {29, 33},  {30, 33},  {31, 33}, {32, 33}, {32, 89},  {28, 89},
                             {29, 89},  {30, 89},  {31, 89}, {34, 69}, {},        {36, 94},
                             {36, 107}, {36, 130}, 10,       ",0.00"};

void ImprimeBloco(TForm_& f, const BlocoWistral& b) {
  TRDprint& rd = *f.RDprint1;
  auto campo = [&f](const char* nome) { return f.Q_Relatorio->FieldByName(nome)->AsString(); };
  auto imp = [&rd](L l, const std::string& t, TFontes fontes = {comp17}) {
    if (l.linha) rd.ImpF(l.linha, l.coluna, t, fontes);
  };
  bool dadosEmpresa =
      f.Q_Verifica_Imprime_Dados->Active() && !f.Q_Verifica_Imprime_Dados->IsEmpty() &&
      f.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
  std::string meio = Trim(f.edMeioTransporte->Text()), placa = Trim(f.edPlaca->Text());
  std::string transporte;
  if (!dadosEmpresa) {
    transporte = meio;
    if (!placa.empty())
      transporte = (transporte.empty() ? "RODOVIARIO" : transporte) + " - " + placa;
  } else {
    transporte = "RODOVIARIO";
    if (!meio.empty()) transporte += " - " + meio;
    if (!placa.empty()) transporte += " - " + placa;
  }
  std::string marca = campo("MARCA");
  imp(b.notas, campo("NOTAS"));
  imp(b.serie, f.edSerie->Text());
  imp(b.peso, AlinhaDireita(FormatFloat(",0.000", f.Total_Peso), 15));
  imp(b.quantidade,
      AlinhaDireita(FormatFloat(b.formatoQuantidade, f.Total_Quantidade), b.larguraQuantidade));
  imp(b.graus, f.edGrau1->Text() + " " + f.edGrau2->Text());
  imp(b.pontoEmbarque, campo("PONTO_EMBARQUE"));
  imp(b.marca, !Trim(marca).empty() ? marca : "SIF " + campo("SIF"));
  imp(b.inspecao, dadosEmpresa ? marca + " - S.I.F " + campo("SIF")
                               : campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + f.EdtSif->Text());
  imp(b.transporte, transporte);
  TDateTime hora;
  if (!TryStrToTime(f.RuzaviDateTimeEdit3->Text(), hora)) hora = TDateTime(0);
  if (TimeOf(hora).Value != 0) imp(b.hora, TimeToStr(TimeOf(hora)));
  imp(b.lacre, f.edNumeroLacre->Text());
  imp(b.remetente, campo("REMETENTE"));
  imp(b.consignatario, f.Consignatario_Ini);
  imp(b.embarcador, campo("EMBARCADOR"));
  imp(b.destino, campo("DESTINO"));
  imp(b.vias, FormatFloat("00", f.edVias->Value()));
  imp(b.cidade, AlinhaDireita(campo("CIDADE") + ",", 30));
  uint16_t a, m, d;
  DecodeDate(Date(), a, m, d);
  imp(b.dia, FormatDateTime("dd", Date().Value), {normal});
  imp(b.mes, NomeMes(m), {normal});
  imp(b.ano, FormatDateTime("yy", Date().Value), {normal});
}

}  // namespace

void ImpressaoCertificadoAvulsoWistral(TForm_** Form) {
  TForm_& f = **Form;
  if (f.VerificaProdutoComestivelNaoComestivel() == 1)
    ImprimeFormularioObservacaoCorrida(
        f, {15, 10, {4, 72, 92, 109}, 4, 132, 124, false, true, [](TForm_& t) {
              ImprimeBloco(t, kCertificadoComestivel);
            }});
  else
    ImprimeFormularioObservacaoCorrida(
        f, {12, 12, {4, 76, 96, 113}, 4, 132, 124, false, true, [](TForm_& t) {
              ImprimeBloco(t, kCertificadoOutros);
            }});
}

void ImpressaoGuiaTransitoAvulsoWistral(TForm_** Form) {
  TForm_& f = **Form;
  f.VerificaProdutoComestivelNaoComestivel();
  ImprimeFormularioObservacaoCorrida(
      f, {15, 10, {4, 76, 96, 113}, 4, 133, 124, true, false, [](TForm_& t) {
            ImprimeBloco(t, kGuia);
          }});
}

void ImpressaoCertificadoAvulsoDriscan(TForm_** Form) {
  ImprimeFormularioObservacaoCorrida(
      **Form, {15, 22, {7, 93, 113, 130}, 7, 150, 120, false, false, [](TForm_& t) {
                 t.ImprimeTotaisCertificadoSanitarioDriscan();
               }});
}

void ImpressaoGuiaTransitoAvulsoDriscan(TForm_** Form) {
  ImprimeFormularioObservacaoCorrida(
      **Form, {15, 22, {7, 93, 113, 130}, 7, 150, 120, true, false, [](TForm_& t) {
                 t.ImprimeTotaisGuiaTransitoDriscan();
               }});
}

}  // namespace vorta
