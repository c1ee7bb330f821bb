/*
 * Prints each listed note on a single form: header, instalments, items, observations, freight
 * clause and totals. One line cursor and one count of body lines run from the items through the
 * observations to the clause, so these steps must keep their order. A body that outgrows its area
 * refuses the whole run instead of going on to another form.
 */
#include "layouts/avulsas/U_ImpressaoNotaAvulsaZolvita.h"

#include <string>

#include "frame/RotinasBD.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const CabecalhoNotaAvulsa kCabecalho{{4, 96},   {4, 128}, {9, 1},   {9, 52},   {12, 1},   {12, 96},
                                     {12, 138}, {14, 1},  {14, 83}, {14, 111}, {14, 138}, {16, 1},
                                     {16, 68},  {16, 89}, {16, 96}, {comp12}};

const TotaisNotaAvulsa kTotais{{41, 19}, {41, 50},  {41, 85},  {41, 115}, {41, 140}, {43, 19},
                               {43, 50}, {43, 85},  {43, 115}, {43, 140}, {46, 2},   {46, 73},
                               {46, 79}, {46, 105}, {48, 2},   {48, 70},  {48, 97},  {48, 105},
                               {50, 11}, {50, 20},  {50, 105}, {50, 138}, {comp12}};

constexpr int kLimiteCorpoZolvita = 13;

class Zolvita {
 public:
  Zolvita(TRDprint& rd) : rd_(rd) {}

  void Imprime() {
    ImprimeNotasAvulsas(rd_, {66, 160, Seis, S20cpp, true}, "", [this](TQuery& nota) {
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
    ImprimeCabecalhoNota(rd_, *n_, kCabecalho);
    Parcelas(seq);
    Itens(seq);
    corpo_ += ImprimeObservacoesCorpo(rd_, *n_, linha_, 9, 150, 143);
    if (corpo_ < 12) ++linha_;
    if (ImprimeClausulaCif(rd_, *n_, linha_, 11)) ++corpo_;
    // Checked only once the clause is counted, since it may be the fourteenth line. The refusal
    // does not return, so no totals are printed and the note is not marked.
    if (corpo_ > kLimiteCorpoZolvita) RecusaNotaLonga();
    ImprimeTotaisNota(rd_, *n_, kTotais);
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    int linha = 18, coluna = 1;
    for (; !t->Eof(); t->Next()) {
      const std::string texto = Um(*t, "NUMERO_TITULO") + "  " + Um(*t, "DATA_VENCIMENTO") + "  " +
                                FormatFloat("###,###,##0.00", Num(*t, "VALOR"));
      // Measured in characters, not bytes, so that accented letters do not push the next title's
      // column.
      const int tamanho = static_cast<int>(TamanhoTexto(texto));
      // Titles of 30 characters start at columns 1, 41 and 81; a fourth would start at 121, and 30
      // + 121 passes 146, so it opens the next line.
      if (tamanho + coluna > 146) {
        ++linha;
        coluna = 1;
      }
      rd_.Imp(linha, coluna, texto);
      coluna += tamanho + 10;
    }
  }

  void Itens(const Variant& seq) {
    Owned<TQuery> i = AbreQuery(kSqlItensNotaAvulsa, {{"seq_nota", seq}});
    // One line above the first item, because the loop moves down before it prints.
    linha_ = 21;
    corpo_ = 0;
    for (; !i->Eof(); i->Next()) {
      ++linha_;
      ++corpo_;
      rd_.Imp(linha_, 1, RetRec(Um(*i, "CODIGO_PRODUTO"), 5));
      rd_.Imp(linha_, 9, Um(*i, "DESCRICAO"));
      rd_.Imp(linha_, 76, Fatia(Um(*i, "CODIGO_CLASSIFICACAO"), 0, 4));
      rd_.Imp(linha_, 84, Um(*i, "CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, 93, Fatia(Um(*i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
      rd_.Imp(linha_, 97, RetRec(FormatFloat("#####.00", Num(*i, "PESO")), 6));
      rd_.Imp(linha_, 108, RetRec(FormatFloat("###,###,##0.0000", Num(*i, "VALOR_UNITARIO")), 10));
      rd_.Imp(linha_, 127, RetRec(FormatFloat("###,###,##0.00", Num(*i, "VALOR_TOTAL")), 10));
      rd_.Imp(linha_, 145, FormatFloat("#0.0", Num(*i, "ICMS")));
    }
    // Leaves the cursor on the first free line, where the observations start.
    ++linha_;
  }

  TRDprint& rd_;
  TQuery* n_ = nullptr;
  int linha_ = 0, corpo_ = 0;
};

}  // namespace

void ImpressaoNotaAvulsaZolvita(TComponent*, TRDprint* RD) { Zolvita(*RD).Imprime(); }

}  // namespace vorta
