#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Belquino.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

const char* const kNome = "ex_impressao_nota_avulsa_gorvane";
const char* const kValorGorvane = "###,###,##0.00";
constexpr int kLimiteCorpoGorvane = 20;
constexpr int kLinhaCanhotoGorvane = 86;

const CabecalhoNotaAvulsa kCabecalhoGorvane{
    {6, 98},  {4, 98},   {12, 1},   {12, 52}, {16, 1},  {16, 96}, {16, 140}, {19, 1},
    {19, 83}, {19, 112}, {19, 140}, {21, 1},  {21, 61}, {21, 89}, {21, 96},  {comp12}};

const TotaisNotaAvulsa kTotaisGorvane{
    {56, 19},  {56, 50}, {56, 85},  {56, 115}, {56, 145}, {59, 19}, {59, 50}, {59, 85},  {59, 115},
    {59, 145}, {63, 2},  {63, 95},  {63, 100}, {63, 126}, {65, 2},  {65, 90}, {65, 120}, {65, 126},
    {68, 11},  {68, 20}, {68, 120}, {68, 146}, {comp12},  true,     "###.00"};

class GorvaneGorvane {
 public:
  explicit GorvaneGorvane(TRDprint& rd) : rd_(rd) {}

  void Imprime() {
    ImprimeNotasAvulsas(rd_, {86, 160, Oito, S20cpp, false}, "", [this](TQuery& nota) {
      n_ = &nota;
      Nota();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    Owned<TQuery> itens = AbreQuery(kSqlItensUnidadePesoNotaAvulsa, {{"SEQ_NOTA", seq}});
    ImprimeCabecalhoNota(rd_, *n_, kCabecalhoGorvane);
    rd_.Imp(21, 140, S("HORA_SAIDA"));
    ImprimeExtenso();
    Parcelas(seq);
    Itens(*itens);
    ++linha_;
    corpo_ += ImprimeObservacoesCorpo(rd_, *n_, linha_, 11, 150, 143);
    if (corpo_ < 19) ++linha_;
    if (ImprimeClausulaCif(rd_, *n_, linha_, 11)) ++corpo_;
    if (corpo_ > kLimiteCorpoGorvane) RecusaNotaLonga();
    ImprimeTotaisNota(rd_, *n_, kTotaisGorvane);
    if (n_->FieldByName("CODIGO_EMPRESA")->AsInteger() != 15 && !n_->FieldByName("SIF")->IsNull())
      rd_.Imp(71, 2, ProdutoraNotaAvulsa(*n_, kNome));
    // The ICMS table and the classifications share their columns: a table
    // that reaches line 77 moves the list to the line after its last row.
    // The additional observations stand under the table at the left, beside
    // the list. Whatever would reach the stub refuses the note.
    const int ultimaIcms =
        ImprimeTabelaIcms(rd_, seq, 71, {81, 90, 103, 128, 145}, "", kLinhaCanhotoGorvane);
    linha_ = ultimaIcms + 1;
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      const std::string t = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
      CabeNotaAvulsa(TamanhoTexto(t) > 70 ? 2 : t.empty() ? 0 : 1, kLinhaCanhotoGorvane - linha_);
      ImprimeFatias(rd_, linha_, 2, t, 70, 2);
    }
    ImprimeClassificacoes(rd_, seq, std::max(77, ultimaIcms + 1), {84, 100, 116, 132}, 8, "",
                          kLinhaCanhotoGorvane);
    rd_.Imp(kLinhaCanhotoGorvane, 36, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 60));
    rd_.Imp(
        kLinhaCanhotoGorvane, 104,
        "Valor Total: " + FormatFloat(kValorGorvane, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
  }

  // Beside the instalments, three lines of 80 at most; the line is left on
  // the last one printed.
  void ImprimeExtenso() {
    linha_ = 25;
    Owned<TExtenso> extenso = Create<TExtenso>();
    extenso->Value = n_->FieldByName("VALOR_TOTAL")->AsFloat();
    const std::string texto = UpperCase(extenso->Text());
    for (size_t k = 0; k < 3; ++k) {
      const std::string f = Fatia(texto, k * 80, 80);
      if (f.empty()) continue;
      if (k > 0) ++linha_;
      rd_.Imp(linha_, 14, TiraCaracteresEspeciais(f));
    }
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    for (int n = 1; n <= 5 && !t->Eof(); ++n, t->Next()) {
      if (n > 1) ++linha_;
      rd_.Imp(linha_, 101, Um(*t, "NUMERO_TITULO"));
      rd_.Imp(linha_, 123, Um(*t, "DATA_VENCIMENTO"));
      rd_.Imp(linha_, 145, AlinhaDireita(FormatFloat(kValorGorvane, Num(*t, "VALOR")), 10));
    }
  }

  void Itens(TQuery& i) {
    linha_ = 32;
    corpo_ = 0;
    for (; !i.Eof(); i.Next()) {
      ++linha_;
      ++corpo_;
      rd_.Imp(linha_, 1, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
      // The quantity's figures end on 68, the box's right edge, so that
      // column 69 always parts them from the classification on 70. The
      // description's fifty places end on 60: a figure wider than its seven
      // places takes from the item line's slice what it needs and one blank
      // more, and the places given up open the description's next line, so
      // that neither the figure nor a letter of the description is lost.
      const std::string quantidade = FormatFloat("00#.###", Num(i, "QUANTIDADE"));
      rd_.ImpD(linha_, 68, quantidade);
      rd_.Imp(linha_, 70, Fatia(Um(i, "CODIGO_CLASSIFICACAO"), 0, 4));
      rd_.Imp(linha_, 76, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, 84, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
      rd_.Imp(linha_, 97, RetRec(FormatFloat("#####.00", Num(i, "PESO")), 6));
      rd_.Imp(linha_, 113, RetRec(FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO")), 10));
      rd_.Imp(linha_, 135, RetRec(FormatFloat(kValorGorvane, Num(i, "VALOR_TOTAL")), 10));
      rd_.Imp(linha_, 149, FormatFloat("#0.0", Num(i, "ICMS")));
      rd_.Imp(linha_, 155, FormatFloat("#0.0", Num(i, "IPI")));
      const std::string d =
          Fatia(TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO"))), 0, 200);
      const size_t inicioQuantidade = 68 - TamanhoTexto(quantidade) + 1;
      const size_t primeira = std::min<size_t>(50, inicioQuantidade - 1 - 11);
      rd_.Imp(linha_, 11, Fatia(d, 0, primeira));
      for (size_t inicio = primeira; TamanhoTexto(d) > inicio; inicio += 50) {
        ++linha_;
        ++corpo_;
        rd_.Imp(linha_, 11, Fatia(d, inicio, 50));
      }
    }
  }

  TRDprint& rd_;
  TQuery* n_ = nullptr;
  int linha_ = 0, corpo_ = 0;
};

}  // namespace

void DespachaPlantaGorvane(TComponent* Owner, TRDprint* RD) {
  switch (EmpresaMaisAltaListada()) {
    case 4:
      Impressao_Nota_Avulsa_Gorvane_Carvessi(Owner, RD);
      Abort();
    case 5:
      Impressao_Nota_Avulsa_Gorvane_Belquino(Owner, RD);
      Abort();
    default:
      return;
  }
}

void Impressao_Nota_Avulsa_Gorvane(TComponent* Owner, TRDprint* RD) {
  DespachaPlantaGorvane(Owner, RD);
  GorvaneGorvane(*RD).Imprime();
}

}  // namespace vorta
