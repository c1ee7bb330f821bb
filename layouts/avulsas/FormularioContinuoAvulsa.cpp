/*
 * Prints stand-alone sales notes on continuous forms whose places, columns and limits come from a
 * form description. For each note handed over by the note loop, the header, instalments, items and
 * observations are printed in that order, followed by the totals and the blocks under them. Items
 * and observations share one line position and one line count. A full form is closed with the
 * running total and the next one opened, so the closing blocks land on the note's last form.
 */
#include "layouts/avulsas/FormularioContinuoAvulsa.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kValorContinuoAvulsa = "###,###,##0.00";
// Slicing and the overlap test in DadosAdicionais both use this width and column: 70 characters
// from column 3 fill columns 3 to 72.
constexpr int kLarguraAdicionais = 70;
constexpr int kColunaAdicionais = 3;

class Continuo {
 public:
  Continuo(TRDprint& rd, const FormularioContinuo& f) : rd_(rd), f_(f) {}

  void Imprime() {
    // One object prints all the notes, so n_ must be set before Nota, and whatever is kept between
    // lines has to be reset for each note.
    ImprimeNotasAvulsas(rd_, {88, 165, Oito, S20cpp, true}, f_.etiqueta, [this](TQuery& nota) {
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
  void Imp(Lugar l, const std::string& texto) { rd_.Imp(l.linha, l.coluna, texto); }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    ImprimeCabecalho();
    // Printed once, before the items, so continued forms do not repeat it. It borrows linha_,
    // which Itens sets back.
    if (f_.linhaExtenso > 0) {
      linha_ = f_.linhaExtenso;
      ImprimeExtensoNotaAvulsa(rd_, *n_, linha_, 17);
    }
    Parcelas(seq);
    Owned<TQuery> itens = AbreQuery(Sql(kSqlItensUnidadePesoNotaAvulsa), {{"SEQ_NOTA", seq}});
    Itens(*itens);
    // Must follow Itens, since the texts go on from the last item line and can themselves open a
    // further form. Totals printed earlier would stay behind on the previous form.
    Observacoes(seq);
    if (f_.clausulaCif && S("TIPO_FRETE") == "1" && n_->FieldByName("FRETE")->AsFloat() > 0) {
      ProximaLinha();
      ImprimeClausulaCif(rd_, *n_, linha_, 11);
    }
    ImprimeTotaisNota(rd_, *n_, f_.totais);
    if (f_.produtoraSempre ||
        (n_->FieldByName("CODIGO_EMPRESA")->AsInteger() != 15 && !n_->FieldByName("SIF")->IsNull()))
      Imp(f_.produtora, ProdutoraNotaAvulsa(*n_, f_.nome, f_.empresasNomeFixo));
    DadosAdicionais(seq);
    Imp(f_.cliente, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 60));
    Imp(f_.valorTotal, "Valor Total: " + FormatFloat(kValorContinuoAvulsa,
                                                     n_->FieldByName("VALOR_TOTAL")->AsFloat()));
    if (f_.numeroRepetido.linha > 0) Imp(f_.numeroRepetido, Numero());
  }

  // On every form of the note, with its number on the receipt stub.
  void ImprimeCabecalho() {
    ImprimeCabecalhoNota(rd_, *n_, f_.cabecalho);
    Imp(f_.hora, S("HORA_SAIDA"));
    rd_.ImpF(f_.numeroCanhoto.linha, f_.numeroCanhoto.coluna, Numero(), {comp12});
    linha_ = f_.linhaItens;
    linhasPagina_ = 0;
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(Sql(kSqlParcelasNotaAvulsa), {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    const auto& c = f_.colunasParcela;
    // Stops at the last title or at the form's row limit, whichever comes first.
    for (int l = f_.primeiraParcela; l < f_.primeiraParcela + f_.parcelas && !t->Eof();
         ++l, t->Next()) {
      rd_.Imp(l, c[0], Um(*t, "NUMERO_TITULO"));
      rd_.Imp(l, c[1], Um(*t, "DATA_VENCIMENTO"));
      rd_.Imp(l, c[2], AlinhaDireita(FormatFloat(kValorContinuoAvulsa, Num(*t, "VALOR")), 10));
    }
  }

  // Every new line of the item area is taken here before it is printed on. After a break linha_
  // already stands on the new form, so callers must read it only afterwards.
  void ProximaLinha() {
    ++linha_;
    ++linhasPagina_;
    VerificaQuebraPagina();
  }

  // The boxes are starred out before the amount carried forward is written:
  // on a form whose last item line is followed by a totals line the two
  // share that line, and the amount must stay readable.
  void VerificaQuebraPagina() {
    if (linhasPagina_ <= f_.capacidade) return;
    for (const Anulada& a : f_.anuladas) rd_.Imp(a.linha, a.coluna, a.texto);
    rd_.Imp(linha_, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", total_));
    rd_.Novapagina();
    ImprimeCabecalho();
    ++linha_;
    rd_.Imp(linha_, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", total_));
    // The carried-in line and the caller's line both count, which keeps linha_ equal to linhaItens
    // plus linhasPagina_.
    linhasPagina_ = 2;
    ++linha_;
  }

  void Itens(TQuery& i) {
    linha_ = f_.linhaItens;
    linhasPagina_ = 0;
    total_ = 0;
    for (; !i.Eof(); i.Next()) {
      ProximaLinha();
      for (const ColunaItem& c : f_.colunasItem) {
        std::string v = c.mascara ? FormatFloat(c.mascara, Num(i, c.campo)) : Um(i, c.campo);
        if (c.corte > 0) v = Fatia(v, 0, c.corte);
        // Plimvar's weight box runs into the unit price's column.
        if (c.largura > 0)
          ImprimeDireita(rd_, linha_, c.coluna, v, c.largura);
        else
          rd_.Imp(linha_, c.coluna, v);
      }
      // Added after the item's line is taken, so a break before the item carries a total without
      // it, while a break inside its description carries one that includes it.
      total_ += Num(i, "VALOR_TOTAL");
      std::string resto = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
      // The first slice shares the line of the item's columns. A description of 100 characters
      // takes three lines, of 45, 45 and 10; a blank one adds none.
      for (bool primeira = true; !Trim(resto).empty(); primeira = false) {
        if (!primeira) ProximaLinha();
        rd_.Imp(linha_, f_.colunaDescricao, Fatia(resto, 0, 45));
        resto = Fatia(resto, 45, std::string::npos);
      }
    }
  }

  // Every slice of a text, each on a line of the item area.
  void Fatias(const std::string& texto, size_t largura, int coluna) {
    const std::string t = TextoEmUmaLinha(texto);
    // An empty text takes no line; 310 characters at a width of 150 take three, starting at 0, 150
    // and 300.
    for (size_t inicio = 0; inicio < TamanhoTexto(t); inicio += largura) {
      ProximaLinha();
      rd_.Imp(linha_, coluna, Fatia(t, inicio, largura));
    }
  }

  void Observacoes(const Variant& seq) {
    Fatias(S("OBSERVACOES_CORPO"), 150, f_.colunaCorpo);
    Owned<TQuery> o = AbreQuery(Sql(kSqlObservacaoGrupoIcmsNotaAvulsa), {{"sequencial_nota", seq}});
    for (; !o->Eof(); o->Next()) Fatias(Um(*o, "OBSERVACAO"), 145, f_.colunaGrupo);
  }

  // The blocks below the transport box have no row limit; where one would
  // run into the next on the same columns, the next starts on the line
  // after it instead of overwriting it. A note whose table or list finds no
  // room above the stub is refused.
  void DadosAdicionais(const Variant& seq) {
    int l = f_.linhaAdicionais;
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      ++l;
      ImprimeFatias(rd_, l, kColunaAdicionais, S("OBSERVACOES_ADICIONAIS"), kLarguraAdicionais, 2);
      --l;  // the last line printed
    }
    // A form with linhaIcms 0 gets neither the ICMS table nor the classifications.
    if (f_.linhaIcms == 0) return;
    int icms = f_.linhaIcms;
    // Only a table starting left of column 73 can meet the observations and has to move down; one
    // further right keeps its own line beside them.
    if (f_.colunasIcms[0] < kColunaAdicionais + kLarguraAdicionais) icms = std::max(icms, l);
    const int ultimaIcms =
        ImprimeTabelaIcms(rd_, seq, icms,
                          {f_.colunasIcms[0], f_.colunasIcms[1], f_.colunasIcms[2],
                           f_.colunasIcms[3], f_.colunasIcms[4]},
                          f_.etiqueta, f_.cliente.linha);
    const int classificacao =
        ultimaIcms > icms ? std::max(f_.linhaClassificacao, ultimaIcms + 1) : f_.linhaClassificacao;
    if (!f_.colunasClassificacao.empty())
      ImprimeClassificacoes(rd_, seq, classificacao, f_.colunasClassificacao, 0, f_.etiqueta,
                            f_.cliente.linha);
  }

  TRDprint& rd_;
  const FormularioContinuo& f_;
  TQuery* n_ = nullptr;
  int linha_ = 0, linhasPagina_ = 0;
  double total_ = 0;
};

}  // namespace

void ImprimeFormularioContinuo(TRDprint& RD, const FormularioContinuo& Formulario) {
  Continuo(RD, Formulario).Imprime();
}

}  // namespace vorta
