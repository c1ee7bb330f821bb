/*
 * Prints one note a page for the customers that share this layout, unless the listed companies
 * send the whole job to the Pexaron form. Items and observations draw on a common area, with
 * linha_ giving the place and area_ the lines used, and the note is judged against the limit once
 * both are printed. Totals, additional observations and the tax tables then go to lines set by the
 * form description. The Quilbra variant differs in its query, which wraps the common one to add
 * two columns.
 */
#include "layouts/avulsas/FormularioLumbrelAvulsa.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const char* const kValorLumbrelAvulsa = "###,###,##0.00";
// Shared by items, description lines and observations. Five items of four lines each fill it
// exactly, and one line of observation more refuses the note.
constexpr int kLimiteArea = 20;

// The Quilbra form's carrier (a blank without one) and ICMS base (0 without
// ICMS).
const char* const kSqlNotasQuilbraInicio = R"sql(
SELECT N.*, DECODE(N.SEQUENCIAL_TRANSPORTADORA, NULL, ' ', N.RAZAO_SOCIAL_TRANSPORTADORA)
         TRANSPORTADORA_QUILBRA,
       DECODE(N.IMPOSTO_ICMS, 0, 0, N.BASE_ICMS) BASE_ICMS_QUILBRA
  FROM (
)sql";
// Closes the inline view opened by the first half. The alias N is the one its select list refers
// to, so the two halves only work around a complete query.
const char* const kSqlNotasQuilbraFim = R"sql(
) N
)sql";

class Lumbrel {
 public:
  Lumbrel(TRDprint& rd, const FormularioLumbrel& f) : rd_(rd), f_(f) {}

  void Imprime() {
    // N.* keeps the common columns beside the two added ones, so code that reads the usual field
    // names works with either query.
    Owned<TQuery> notas = AbreQuery(f_.quilbra ? std::string(kSqlNotasQuilbraInicio) +
                                                     kSqlCabecalhoNotaAvulsa + kSqlNotasQuilbraFim
                                               : std::string(kSqlCabecalhoNotaAvulsa));
    ImprimeNotasAvulsas(rd_, *notas, {100, 165, Oito, S20cpp, false}, "", [this](TQuery& nota) {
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
    Owned<TQuery> itens = AbreQuery(kSqlItensNotaAvulsa, {{"seq_nota", seq}});
    ImprimeCabecalhoNota(rd_, *n_, f_.cabecalho);
    Parcelas(seq);
    Itens(*itens, seq);
    // Tested after Itens, which has by then counted the observations too. Exactly 20 lines pass
    // and 21 do not.
    if (area_ > kLimiteArea) RecusaNotaLonga();
    ImprimeTotaisNota(rd_, *n_, f_.totais);
    int l = f_.linhaAdicionais;
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
      ImprimeFatias(rd_, l, 12, S("OBSERVACOES_ADICIONAIS"), 70, 6);
    // A form without the ICMS table ends here and prints no classifications either.
    if (f_.linhaIcms == 0) return;
    const int ultima = ImprimeTabelaIcms(rd_, seq, f_.linhaIcms, {98, 104, 117, 135, 152});
    // The heading goes on the table's own line, and only when the table reports a last row below
    // it, so a note without rows shows no lone heading.
    if (ultima > f_.linhaIcms)
      rd_.Imp(f_.linhaIcms, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    // The table has no row limit: the classifications keep below its last
    // row rather than print over it.
    ImprimeClassificacoes(rd_, seq, std::max(f_.linhaClassificacao, ultima + 1),
                          {91, 107, 123, 139});
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    const int l = f_.linhaParcelas;
    // Each instalment is a column 20 wide: number on the first line, due date two lines down,
    // value three. The one at 59 ends at 78, before the next at 85.
    for (int coluna : {59, 85, 113, 139}) {
      if (t->Eof()) break;
      rd_.Imp(l, coluna, AlinhaDireita(Um(*t, "NUMERO_TITULO"), 20));
      rd_.Imp(l + 2, coluna, AlinhaDireita(Um(*t, "DATA_VENCIMENTO"), 20));
      rd_.Imp(l + 3, coluna, AlinhaDireita(FormatFloat(kValorLumbrelAvulsa, Num(*t, "VALOR")), 20));
      t->Next();
    }
  }

  // The slices of a text at column 20, each on a line of the item area.
  void Fatias(const std::string& texto, size_t largura, size_t quantas) {
    // Prints first and steps afterwards, so linha_ must stand on a free line on entry and does so
    // again on return. An empty slice takes no line and does not count in area_.
    for (size_t k = 0; k < quantas; ++k) {
      const std::string f = Fatia(texto, k * largura, largura);
      if (f.empty()) continue;
      rd_.Imp(linha_++, 20, f);
      ++area_;
    }
  }

  void Itens(TQuery& i, const Variant& seq) {
    linha_ = f_.linhaItens;
    area_ = 0;
    for (; !i.Eof(); i.Next()) {
      ++linha_;
      ++area_;
      rd_.Imp(linha_, 11, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
      rd_.Imp(linha_, 79, RetRec(FormatFloat("00#.###", Num(i, "QUANTIDADE")), 7));
      rd_.Imp(linha_, 91, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, 99, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
      // A total of a million or more is wider than its box: it ends a blank
      // before the rate, the amounts before it making room.
      ImpValoresLinha(rd_, linha_,
                      {{109, 6, FormatFloat("#####.00", Num(i, "PESO"))},
                       {124, 10, FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO"))},
                       {145, 10, FormatFloat(kValorLumbrelAvulsa, Num(i, "VALOR_TOTAL"))}},
                      157);
      rd_.Imp(linha_, 157, FormatFloat("#0.0", Num(i, "ICMS")));
      const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
      rd_.Imp(linha_, 20, Fatia(d, 0, 45));
      // A description of 100 characters takes three lines, from 0, 45 and 90. The bound of 180
      // holds it to four.
      for (size_t inicio = 45; inicio < 180 && TamanhoTexto(d) > inicio; inicio += 45) {
        ++linha_;
        ++area_;
        rd_.Imp(linha_, 20, Fatia(d, inicio, 45));
      }
    }
    // The items step before printing and leave linha_ on a used line, while Fatias steps after
    // printing. This moves from one habit to the other. Without it the first observation would
    // overprint the last item line.
    ++linha_;
    Fatias(TextoEmUmaLinha(S("OBSERVACOES_CORPO")), 133, 2);
    Owned<TQuery> o = AbreQuery(kSqlObservacaoGrupoIcmsNotaAvulsa, {{"sequencial_nota", seq}});
    for (; !o->Eof(); o->Next()) Fatias(TextoEmUmaLinha(Um(*o, "OBSERVACAO")), 133, 3);
  }

  TRDprint& rd_;
  const FormularioLumbrel& f_;
  TQuery* n_ = nullptr;
  int linha_ = 0, area_ = 0;
};

}  // namespace

void ImprimeFormularioLumbrel(TComponent* Owner, TRDprint& RD,
                              const FormularioLumbrel& Formulario) {
  // The choice is made once for the whole list, not note by note. Abort raises the silent
  // exception, so the notes are not printed again on this form and the caller does not get a
  // normal return.
  if (EmpresaMaisAltaListada() == 3) {
    Impressao_Nota_Avulsa_Pexaron(Owner, &RD);
    Abort();
  }
  Lumbrel(RD, Formulario).Imprime();
}

}  // namespace vorta
