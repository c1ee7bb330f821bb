/*
 * Lays out one note a page. The shared loop hands over a note, and header, instalments, items,
 * observations, freight clause, totals, box, tax tables and stub follow in that order. linha_ and
 * corpo_ run on from the items through the observations to the clause, so the length check waits
 * until these are out. The item query stays open for the whole note, because the optional list at
 * the foot walks it a second time.
 */
#include "layouts/avulsas/FormularioGorvaneAvulsa.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kValorGorvaneAvulsa = "###,###,##0.00";
constexpr int kLimiteCorpoGorvaneAvulsa = 20;

class Gorvane {
 public:
  // Keeps references to the caller's printer and form description, so both must outlive the
  // object, which lasts for one print job.
  Gorvane(TRDprint& rd, const FormularioGorvane& f) : rd_(rd), f_(f) {}

  void Imprime() {
    ImprimeNotasAvulsas(rd_, {96, 150, Oito, S20cpp, false}, f_.etiqueta, [this](TQuery& nota) {
      // S and Numero read through n_, which is null until this point, so it is set before anything
      // of the note is printed.
      n_ = &nota;
      Nota();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  std::string Sql(const char* sql) const { return ComEtiqueta(sql, f_.etiqueta); }
  std::string Numero() const {
    return FormatFloat("000000", n_->FieldByName("NOTA_SAIDA")->AsFloat());
  }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    Owned<TQuery> itens = AbreQuery(Sql(kSqlItensUnidadePesoNotaAvulsa), {{"SEQ_NOTA", seq}});
    ImprimeCabecalhoNota(rd_, *n_, f_.cabecalho);
    rd_.Imp(f_.hora.linha, f_.hora.coluna, S("HORA_SAIDA"));
    Parcelas(seq);
    Itens(*itens);
    // Itens leaves linha_ on the last line it printed. This step moves it to the first free line,
    // where the observations begin.
    ++linha_;
    corpo_ += ImprimeObservacoesCorpo(rd_, *n_, linha_, 16, 122, 122, f_.etiqueta);
    // The body ends above the totals' first line: on a form whose totals
    // stand higher (Belquino's) fewer lines fit, and the blank line before
    // the clause is left out once the clause would not fit after it.
    const int limite =
        std::min(kLimiteCorpoGorvaneAvulsa, f_.totais.base.linha - f_.linhaItens - 1);
    if (corpo_ < limite - 1) ++linha_;
    if (ImprimeClausulaCif(rd_, *n_, linha_, 16)) ++corpo_;
    if (corpo_ > limite) RecusaNotaLonga();
    ImprimeTotaisNota(rd_, *n_, f_.totais);
    Caixa();
    // The ICMS table and the classifications share their columns: a table
    // that reaches the list's line moves the list to the line after its last
    // row, and whatever would reach the stub refuses the note.
    const int ultimaIcms = ImprimeTabelaIcms(rd_, seq, f_.linhaIcms, {54, 63, 76, 95, 111},
                                             f_.etiqueta, f_.linhaCanhoto);
    ImprimeClassificacoes(rd_, seq, std::max(f_.linhaClassificacao, ultimaIcms + 1),
                          {54, 70, 86, 102}, 8, f_.etiqueta, f_.linhaCanhoto);
    Canhoto();
    if (f_.listaInferior) ListaInferior(*itens);
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(Sql(kSqlParcelasNotaAvulsa), {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    const int colunas[2][3] = {{12, 38, 57}, {79, 104, 123}};
    // Here coluna is not a print column but the index of the group in colunas, 0 or 1. The loop
    // ends when either the slots or the instalments run out.
    for (Lugar slot : f_.parcelas) {
      if (t->Eof()) break;
      const int* c = colunas[slot.coluna];
      rd_.Imp(slot.linha, c[0], Um(*t, "NUMERO_TITULO"));
      rd_.Imp(slot.linha, c[1], Um(*t, "DATA_VENCIMENTO"));
      rd_.Imp(slot.linha, c[2],
              AlinhaDireita(FormatFloat(kValorGorvaneAvulsa, Num(*t, "VALOR")), 10));
      t->Next();
    }
  }

  // Counts each printed line twice over: linha_ is its place on the paper and corpo_ its share of
  // the body limit. Both must move together, or the check in Nota would judge another body than
  // the one printed.
  void Itens(TQuery& i) {
    linha_ = f_.linhaItens;
    corpo_ = 0;
    for (i.First(); !i.Eof(); i.Next()) {
      ++linha_;
      ++corpo_;
      rd_.Imp(linha_, 6, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
      rd_.Imp(linha_, f_.colunaQuantidade, RetRec(FormatFloat("00#.###", Num(i, "QUANTIDADE")), 7));
      rd_.Imp(linha_, f_.colunaSituacao, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, f_.colunaUnidade, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
      // A total of a million or more is wider than its box: it ends a blank
      // before the rate, the amounts before it making room.
      ImpValoresLinha(
          rd_, linha_,
          {{91, 6, FormatFloat("#####.00", Num(i, "PESO"))},
           {f_.colunaUnitario, 12, FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO"))},
           {f_.colunaTotal, 10, FormatFloat(kValorGorvaneAvulsa, Num(i, "VALOR_TOTAL"))}},
          f_.colunaIcms);
      rd_.Imp(linha_, f_.colunaIcms, FormatFloat("#0.0", Num(i, "ICMS")));
      const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
      rd_.Imp(linha_, 16, Fatia(d, 0, 50));
      // A description of 120 characters starts lines at 0, 50 and 100 and stops there, since it
      // does not reach past 150. The bound of 200 holds it to four lines.
      for (size_t inicio = 50; inicio < 200 && TamanhoTexto(d) > inicio; inicio += 50) {
        ++linha_;
        ++corpo_;
        rd_.Imp(linha_, 16, Fatia(d, inicio, 50));
      }
    }
  }

  void Caixa() {
    // The box takes over linha_, so the body must be finished before this runs.
    linha_ = f_.linhaCaixa;
    if (!n_->FieldByName("SIF")->IsNull())
      ImprimeFatias(rd_, linha_, 5, ProdutoraNotaAvulsa(*n_, f_.nome), 48, 3);
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
      ImprimeFatias(rd_, linha_, 5, S("OBSERVACOES_ADICIONAIS"), 48, 6);
  }

  void Canhoto() {
    const int l = f_.linhaCanhoto;
    rd_.Imp(l, 20, S("DATA_EMISSAO"));
    rd_.Imp(l, 36, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 52));
    rd_.Imp(l, 90,
            "Valor Total: " +
                FormatFloat(kValorGorvaneAvulsa, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
    rd_.ImpF(l, 118, Numero(), {comp12});
  }

  void ListaInferior(TQuery& i) {
    rd_.Imp(70, 11, Fatia(S("NOME_CLIENTE"), 0, 52));
    rd_.Imp(70, 75, Numero());
    rd_.Imp(70, 114, S("DATA_EMISSAO"));
    int l = 71;
    // Itens left the query at its end. Without going back to the first row the list would come out
    // empty.
    for (i.First(); !i.Eof(); i.Next()) {
      ++l;
      rd_.Imp(l, 9, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
      rd_.Imp(l, 17, Fatia(TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO"))), 0, 50));
      rd_.Imp(l, 101, RetRec(FormatFloat("#####.00", Num(i, "PESO")), 6));
      rd_.Imp(l, 108, RetRec(FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO")), 12));
      rd_.Imp(l, 122, RetRec(FormatFloat(kValorGorvaneAvulsa, Num(i, "VALOR_TOTAL")), 10));
    }
  }

  TRDprint& rd_;
  const FormularioGorvane& f_;
  TQuery* n_ = nullptr;
  int linha_ = 0, corpo_ = 0;
};

}  // namespace

void ImprimeFormularioGorvane(TRDprint& RD, const FormularioGorvane& Formulario) {
  Gorvane(RD, Formulario).Imprime();
}

}  // namespace vorta
