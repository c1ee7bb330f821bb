/*
 * Prints one slaughter batch as fixed-column text, reading the order detail's datasets and placing
 * each piece by line and column. TLayoutL keeps the current line in linha_, which its methods hand
 * to the shared romaneio routines, so the order of calls in Imprime is also the order on the page.
 * Imprime settles the carcass range, lists the carcasses, then runs Especies for the sections per
 * species and Resumo for the closing. Both F_OrdemCompra and F_OrdemCompraDetalhe must exist,
 * since they are used without a check.
 */
#include "livestock/purchasing/U_ImprimeRomaneioLayoutL.h"

#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/RomaneioAbateDados.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// The species' weight classes with the batch's price rows of each class: a
// carcass counts once per price row of its class, and a class without a
// price row in the batch is left out.
const char* const kSqlClassesComPreco = R"sql(
SELECT /*PRG# 3362*/ C.DESCRICAO, COUNT(*) "Quantidade",
       SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) "Peso",
       TRUNC(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / 15, 3) "Total@",
       ROUND(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / COUNT(*), 2) "Média",
       TRUNC(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / 15 / COUNT(*), 3) "Média@",
       P.VALOR_UNITARIO "Valor@"
  FROM VORTA_PEC.CARCACA_PESAGEM CP
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P
    ON P.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
   AND P.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND (CP.ID_ESPECIE_GADO = :ID_ESPECIE_GADO OR :ID_ESPECIE_GADO = 0)
   AND CP.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA
 GROUP BY C.DESCRICAO, P.VALOR_UNITARIO
 ORDER BY C.DESCRICAO
)sql";

constexpr const char* kValorL = "########0.00";

std::string AEC(const std::string& t, int n) { return AlinhaEsquerdaCorta(t, n); }
std::string ADC(const std::string& t, int n) { return AlinhaDireitaCorta(t, n); }

class TLayoutL {
 public:
  explicit TLayoutL(TF_OrdemCompraDetalhe& tela) : t_(tela), rd_(*tela.RDprint1) {}

  void Imprime() {
    auto empresa = AbreQuery(
        kSqlEmpresaRomaneio,
        {{"CODIGO_EMPRESA", F_OrdemCompra->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
    // A company that is not found leaves this line blank, as no field is read from an empty
    // result.
    rd_.Imp(
        1, 1,
        Centraliza(empresa->IsEmpty() ? "" : empresa->FieldByName("RAZAO_SOCIAL")->AsString(), 80));
    linha_ = 3;
    Cabecalho();
    ++linha_;
    rd_.Imp(linha_, 1, Separador());
    TQuery* c = t_.Q_Principal;
    // The range has to be settled before the totals: AbreTotais, Abre and Resumo all pass these
    // same two variables to their queries.
    FaixaCarcacasRomaneio(c, t_.primeira_cabeca, t_.ultima_cabeca);
    ++linha_;
    for (auto [coluna, titulo] : {std::pair{1, "Seq."},
                                  {7, "Especie"},
                                  {20, "Banda A"},
                                  {29, "Peso A"},
                                  {38, "Banda B"},
                                  {46, "Peso B"},
                                  {53, "="},
                                  {56, "Total(KG)"},
                                  {68, "Peso @"}})
      rd_.Imp(linha_, coluna, titulo);
    ++linha_;
    rd_.Imp(linha_, 1, Separador());
    ++linha_;
    for (c->First(); !c->Eof(); c->Next()) {
      Quebra();
      // A carcass weighed once ("U") prints just one weight and takes a running number of its own
      // from unicas_: the first one is 0001 even after 40 ordinary carcasses. Its weight goes to
      // column 6, not under the "Peso A" heading at 29.
      if (c->FieldByName("PESAGEM_UNICA")->AsString() == "U") {
        rd_.Imp(linha_, 1, FormatFloat("0000", ++unicas_));
        rd_.Imp(linha_, 6, FormatFloat("000.00", Valor(c, "Peso")));
      } else {
        // The item number takes columns 1 to 5, so column 6 stays free before the species, itself
        // cut to ten characters (7 to 16).
        rd_.Imp(linha_, 1, AlinhaEsquerda(FormatFloat("0", Valor(c, "Item")), 5));
        rd_.Imp(linha_, 7, Copy(c->FieldByName("Espécie")->AsString(), 1, 10));
        rd_.Imp(linha_, 20, FormatFloat("0000", Valor(c, "Número Carcaça1")));
        rd_.Imp(linha_, 29, FormatFloat("000.00", Valor(c, "Peso")));
        rd_.Imp(linha_, 38, FormatFloat("0000", Valor(c, "Número Carcaça2")));
        rd_.Imp(linha_, 46, FormatFloat("000.00", Valor(c, "Peso2")));
      }
      rd_.Imp(linha_, 53, "=");
      rd_.Imp(linha_, 56, FormatFloat("000.00", Valor(c, "Total")));
      rd_.Imp(linha_, 68, FormatFloat("00.00", Valor(c, "Peso@")) + " @");
      ++linha_;
    }
    Quebra();
    rd_.Imp(linha_, 1, Separador());
    Quebra();
    ++linha_;
    Quebra();
    ++linha_;
    rd_.Imp(linha_, 1, Centraliza("TOTAL GERAL", 80));
    ++linha_;
    Quebra();
    Especies();
    linha_ += 2;
    Quebra();
    Resumo();
  }

 private:
  static std::string Separador() { return ReplicaCaracter(u'-', 74); }
  static double Valor(TDataSet* ds, const char* campo) {
    return ValorOuZero(ds->FieldByName(campo)->AsVariant());
  }
  Variant Lote() const { return t_.Q_PesagemCarcaca->FieldByName("Lote")->AsVariant(); }
  void Quebra() { QuebraPaginaRomaneio(rd_, linha_); }

  void Cabecalho() { CabecalhoRomaneio(rd_, linha_, t_.Q_PesagemCarcaca, false, true, true); }

  void AbreTotais(double especie) {
    AbreTotaisRomaneio(t_.Q_Totalizacao, Lote(), especie, t_.primeira_cabeca, t_.ultima_cabeca);
  }
  void Abre(TQuery* q, const Variant* especie) {
    AbreResumoRomaneio(q, Lote(), especie, t_.primeira_cabeca, t_.ultima_cabeca);
  }

  void LinhaTotais() { LinhaTotaisRomaneio(rd_, linha_, t_.Q_Totalizacao, "00000.0", kValorL); }

  void Especies() {
    TQuery* especies = t_.Q_TotalEspecie;
    Abre(especies, nullptr);
    for (especies->First(); !especies->Eof(); especies->Next()) {
      const Variant especie = especies->FieldByName("ID_ESPECIE_GADO")->AsVariant();
      // Q_Totalizacao is one dataset reopened for each species, so it must be opened before
      // LinhaTotais and the arroba values below read it.
      AbreTotais(especie.AsFloat());
      TQuery* totais = t_.Q_Totalizacao;
      TituloEspecieRomaneio(rd_, linha_, especies->FieldByName("DESCRICAO")->AsString());
      LinhaTotais();
      ++linha_;
      // Each value's field starts under its caption's last characters.
      rd_.Imp(linha_, 29, "TOTAL@:");
      // "TOTAL@:" fills columns 29 to 35, so 36 is the first free one. The field is ten wide, from
      // 35 to 44, and a value such as 1234.56 takes only 38 to 44, clear of the caption.
      ImpAposRotulo(rd_, linha_, 35, ADC(FormatFloat(kValorL, Valor(totais, "TOTAL@")), 10), 36);
      rd_.Imp(linha_, 47, "@");
      rd_.Imp(linha_, 51, "MÉDIA POR CAB.:");
      ImpAposRotulo(rd_, linha_, 63,
                    ADC(FormatFloat(kValorL, Valor(totais, "Média Arroba")) + "@", 10), 66);
      linha_ += 2;
      Quebra();

      // Made anew for each species and freed at the end of the pass. Two carcasses totalling 500
      // kg give 33.333 arrobas of 15 kg, an average of 250 kg and one of 16.666 arrobas; the
      // arrobas are cut, not rounded, in the SQL.
      auto classes = NovaQuery(kSqlClassesComPreco);
      Abre(classes.get(), &especie);
      if (!classes->IsEmpty()) {
        TQuery* q = classes.get();
        TabelaRomaneio(rd_, linha_, q,
                       AEC("CLASSIFICACAO", 15) + ADC("QTD.", 8) + ADC("PESO", 12) +
                           ADC("MEDIA", 12) + ADC("MEDIA@", 12) + ADC("VALOR@", 12),
                       [&] {
                         // The heading's widths of 15, 8 and then 12 each put the columns at 1,
                         // 16, 24, 36, 48 and 60, so a width changed there must change here too.
                         // The lambda prints the current record only and moves neither the dataset
                         // nor linha_.
                         rd_.Imp(linha_, 1, AEC(q->FieldByName("DESCRICAO")->AsString(), 15));
                         rd_.Imp(linha_, 16, ADC(FormatFloat("0000", Valor(q, "Quantidade")), 8));
                         rd_.Imp(linha_, 24, ADC(FormatFloat(kValorL, Valor(q, "Peso")), 12));
                         rd_.Imp(linha_, 36, ADC(FormatFloat(kValorL, Valor(q, "Média")), 12));
                         rd_.Imp(linha_, 48, ADC(FormatFloat(kValorL, Valor(q, "Média@")), 12));
                         rd_.Imp(linha_, 60, ADC(FormatFloat(kValorL, Valor(q, "Valor@")), 12));
                       });
      }

      ++linha_;
      Quebra();
      TQuery* tipos = t_.Q_TotalTipificacao;
      Abre(tipos, &especie);
      TabelaTipificacaoRomaneio(rd_, linha_, tipos, "0000.0", kValorL);

      ++linha_;
      Quebra();
      TQuery* qualidades = t_.Q_TotalQualidade;
      Abre(qualidades, &especie);
      TabelaQualidadeRomaneio(rd_, linha_, qualidades, "0000.0", kValorL);
    }
  }

  void Resumo() {
    // 74 repeats the width used in Separador; change both together to keep the lines equally long.
    ResumoRomaneio(rd_, linha_, t_.Q_Totalizacao, Lote(), t_.primeira_cabeca, t_.ultima_cabeca, 74,
                   "00000.0", kValorL);
  }

  TF_OrdemCompraDetalhe& t_;
  TRDprint& rd_;
  int linha_ = 1;
  int unicas_ = 0;
};

}  // namespace

// A fresh object for each print, so the line and the count of single weighings start over.
void ImprimeRomaneioLayoutL() { TLayoutL(*F_OrdemCompraDetalhe).Imprime(); }

}  // namespace vorta
