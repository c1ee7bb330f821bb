// Where each of the three-line forms puts its products and which lower block
// closes its pages. The billing method "METODO_C" moves the Velmora and
// Fenwald forms' products.
#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloClientes.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Velmora.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

bool MetodoC() { return ValorConfiguracao("calculo_faturamento").AsString() == "METODO_C"; }

// The Velmora and Fenwald forms: the products from column 15, shifted left
// by the offset.
LayoutTresLinhas Deslocado(int primeira, int deslocamento, TBlocoCliente bloco) {
  int d = deslocamento;
  return {primeira, 10,      {d + 15, d + 76, d + 97, d + 113},
          d + 15,   126,     70,
          d + 15,   d + 125, d + 125,
          d + 125,  d + 125, std::move(bloco)};
}

std::string Primeiros(const std::string& texto, size_t n) {
  return Utf16ToUtf8(Utf8ToUtf16(texto).substr(0, n));
}

// The city and name of the company the list of stand-alone notes stands on:
// its company query carries the company's code only.
const char* const kSqlDadosEmpresa = R"sql(
SELECT E.CIDADE, E.RAZAO_SOCIAL NOME_EMPRESA
  FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :EMPRESA
)sql";

void BlocoFenwaldUrbenta(TForm_& f, double, double) {
  TRDprint& rd = *f.RDprint1;
  auto campo = [&f](const char* nome) { return f.Q_Relatorio->FieldByName(nome)->AsString(); };
  auto c17 = [&rd](int l, int c, const std::string& t) { rd.ImpF(l, c, t, {comp17}); };
  bool dadosEmpresa = f.ImprimeDadosEmpresa();
  c17(24, 20, campo("NOTAS"));
  c17(24, 50, f.edSerie->Text());
  c17(24, 68, AlinhaDireita(FormatFloat(",0.000", f.Total_Peso), 15));
  c17(24, 91, AlinhaDireita(FormatFloat(",0.00", f.Total_Quantidade), 10));
  c17(24, 107, f.edGrau1->Text() + " " + f.edGrau2->Text());
  c17(26, 21, campo("PONTO_EMBARQUE"));
  c17(26, 84, campo("REMETENTE"));
  c17(28, 84, Primeiros(campo("EMBARCADOR"), 35));
  if (dadosEmpresa) {
    // The company's name takes the origin's place, and its city follows
    // the name when the name runs past the city's column.
    auto empresa =
        AbreQuery(kSqlDadosEmpresa,
                  {{"EMPRESA", F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()}});
    std::string nome = Primeiros(empresa->FieldByName("NOME_EMPRESA")->AsString(), 35);
    c17(28, 22, nome);
    c17(28, std::max(32, 22 + static_cast<int>(Utf8ToUtf16(nome).size()) + 1),
        empresa->FieldByName("CIDADE")->AsString());
  } else {
    c17(28, 22, campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + f.EdtSif->Text());
  }
  c17(27, 20, AnsiUpperCase(f.NomeFantasiaEmpresa()));
  c17(27, 85, f.ImprimeDiversos ? "DIVERSOS" : f.Consignatario_Ini);
  c17(29, 21, dadosEmpresa ? "Rodoviário - " + f.edPlaca->Text() : f.edMeioTransporte->Text());
  c17(29, 82, f.ImprimeDiversos ? "DIVERSOS" : campo("DESTINO"));
  c17(30, 31, TimeToStr(f.HoraLacre()));
  c17(30, 82, f.edNumeroLacre->Text());
  c17(31, 55, FormatFloat("00", f.edVias->Value()));
  rd.ImpF(34, 20, AlinhaDireita(campo("CIDADE"), 24) + ",", {normal});
  uint16_t a, m, d;
  DecodeDate(Date(), a, m, d);
  rd.ImpF(34, 70, FormatDateTime("dd", Date().Value), {normal});
  rd.ImpF(34, 90, NomeMes(m), {normal});
  rd.ImpF(34, 115, FormatDateTime("yy", Date().Value), {normal});
}

}  // namespace

void Impressao_Certificado_Avulso_Velmora(TForm_** Form) {
  bool c = MetodoC();
  ImprimeFormularioTresLinhas(
      **Form, Deslocado(c ? 13 : 12, c ? -10 : 0,
                        [](TForm_& f, double, double) { f.ImprimeTotaisCertificadoSanitario(); }));
}

void impressaoGuiaTransitoAvulsoFenwald(TForm_** Form) {
  bool c = MetodoC();
  LayoutTresLinhas l = Deslocado(c ? 11 : 12, c ? -5 : 0, [](TForm_& f, double, double) {
    f.ImprimeTotaisGuiaTransitoFenwald();
  });
  // Twelve lines from line 11; from line 12 the twelfth would be the
  // totals' line 23, so that form takes eleven.
  l.itens = c ? 12 : 11;
  ImprimeFormularioTresLinhas(**Form, l);
}

void impressaoGuiaTransitoAvulsoFenwaldUrbenta(TForm_** Form) {
  ImprimeFormularioTresLinhas(
      **Form, {11, 12, {2, 68, 92, 108}, 10, 126, 70, 3, 120, 120, 120, 120, BlocoFenwaldUrbenta});
}

void Impressao_Guia_Transito_Avulso_Teskaro(TForm_** Form) {
  ImprimeFormularioTresLinhas(
      **Form,
      {14, 10, {5, 70, 86, 110}, 12, 119, 74, 5, 122, 60, 97, 87, [](TForm_& f, double, double) {
         f.ImprimeTotaisGuiaTransitoTeskaro();
       }});
}

}  // namespace vorta
