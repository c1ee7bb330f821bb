/*
 * Prints stand-alone notes on a 66-line form, carrying a long note over to further forms.
 * ImprimeNotasAvulsas calls back for a note; the callback stores its query in n_, which the other
 * methods read, and runs Nota. Nota prints header, items, ICMS texts, totals, additional data and
 * stub in that order, with linha_ as the current line. QuebraNotaAvulsa keeps the line counts and
 * calls NovaForma to close a form and open the next.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Morvalia.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kEtiqueta = "/*PRG#7593*/";
const char* const kValorMorvalia = "###,###,##0.00";
constexpr int kLinhasFormMorvalia = 17;
// Also the lower bound of the blocks DadosAdicionais stacks, so moving the stub changes how much
// text a note may carry.
constexpr int kLinhaCanhotoMorvalia = 63;

// The listed notes with the person type of their carrier's entity.
const char* const kSqlNotasMorvaliaInicio = R"sql(
SELECT N.*, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP
  FROM (
)sql";
// Both joins are outer, so a note without a carrier, or whose carrier has no entity, is still
// listed, with TIPO_PESSOA_TRANSP null.
const char* const kSqlNotasMorvaliaFim = R"sql(
) N, VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA
 WHERE TR.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA
   AND ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+) = TR.ID_ENTIDADE
)sql";

// The note's items, then its body observation in up to three rows of 130
// characters (no product code), in the order of their ranges.
const char* const kSqlItensMorvalia = R"sql(
SELECT TMP.*
  FROM (SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
               DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
               DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
               NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
               NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
               P.Classificacao_Fiscal, NULL OBSERVACAO_CORPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO,
               0 PARTE
          FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P,
               VORTA_FIS.CLASSIFICACAO_FISCAL CF
         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
           AND P.Codigo_Produto (+) = NS.Codigo_Produto
           AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
        UNION ALL
        SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
               SUBSTR(N.OBSERVACOES_CORPO, 1, 130), NULL, 1
          FROM VORTA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
           AND N.OBSERVACOES_CORPO IS NOT NULL
        UNION ALL
        SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
               SUBSTR(N.OBSERVACOES_CORPO, 131, 130), NULL, 2
          FROM VORTA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
           AND LENGTH(N.OBSERVACOES_CORPO) > 130
        UNION ALL
        SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,
               SUBSTR(N.OBSERVACOES_CORPO, 261, 130), NULL, 3
          FROM VORTA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
           AND LENGTH(N.OBSERVACOES_CORPO) > 260) TMP
 ORDER BY TMP.PARTE, TMP.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const CabecalhoNotaAvulsa kCabecalhoMorvalia{
    {3, 103},  {3, 144},  {8, 1},  {8, 56},  {11, 1},  {11, 104}, {11, 146}, {13, 1}, {13, 80},
    {13, 124}, {13, 146}, {15, 1}, {15, 66}, {15, 97}, {15, 106}, {comp12},  {},      {comp12}};

TotaisNotaAvulsa TotaisMorvalia() {
  TotaisNotaAvulsa t{{42, 12},  {42, 44},  {42, 80},  {42, 110}, {42, 138}, {44, 12},
                     {44, 44},  {44, 80},  {44, 110}, {44, 138}, {47, 1},   {47, 94},
                     {47, 102}, {47, 128}, {49, 1},   {49, 82},  {49, 120}, {49, 128},
                     {51, 5},   {51, 20},  {51, 116}, {51, 142}, {comp12}};
  t.freteSempre = true;
  t.documentoTransportadoraPorPessoa = true;
  return t;
}
const TotaisNotaAvulsa kTotaisMorvalia = TotaisMorvalia();

struct AnuladaMorvalia {
  int linha, coluna, quantos;
};
// The same boxes as in TotaisMorvalia, each with its number of asterisks; the two that start in
// column 1 there start in column 2 here. A box moved in one table must be moved in the other.
constexpr AnuladaMorvalia kAnuladasMorvalia[] = {
    {42, 12, 6},  {42, 44, 6},  {42, 80, 6},  {42, 110, 6}, {42, 138, 6}, {44, 12, 6},
    {44, 44, 6},  {44, 80, 6},  {44, 110, 6}, {44, 138, 6}, {47, 2, 16},  {47, 94, 2},
    {47, 102, 8}, {47, 128, 8}, {49, 2, 16},  {49, 82, 16}, {49, 120, 3}, {49, 128, 9},
    {51, 5, 3},   {51, 20, 5},  {51, 116, 7}, {51, 142, 7}};

// The callback given to quebra_ holds this object's address, so an instance must not be copied or
// moved while it prints.
class Morvalia {
 public:
  Morvalia(TComponent* owner, TRDprint& rd)
      : owner_(owner),
        rd_(rd),
        quebra_(rd, kLinhasFormMorvalia, [this](int& linha) { NovaForma(linha); }) {}

  void Imprime() {
    Owned<TQuery> notas =
        AbreQuery(std::string(kSqlNotasMorvaliaInicio) +
                  ComEtiqueta(kSqlCabecalhoNotaAvulsa, kEtiqueta) + kSqlNotasMorvaliaFim);
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    ImprimeNotasAvulsas(rd_, *notas, {66, 160, Seis, S20cpp, false}, kEtiqueta,
                        [this](TQuery& nota) {
                          // Set before Nota runs, since S and the print methods read through n_
                          // without testing it for null.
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
    Owned<TQuery> itens = AbreQuery(ComEtiqueta(kSqlItensMorvalia, kEtiqueta), {{"SEQ_NOTA", seq}});
    // The count takes in the observation rows too: 5 items and an observation of 200 characters,
    // cut in two parts, give 7.
    quebra_.Inicia(itens->RecordCount());
    ImprimeCabecalho();
    for (; !itens->Eof(); itens->Next()) {
      // Settles the row's line before anything of the row prints, because a change of form puts
      // linha_ back to the top.
      quebra_.Verifica(linha_);
      if (itens->FieldByName("CODIGO_PRODUTO")->IsNull()) {
        if (!itens->FieldByName("OBSERVACAO_CORPO")->IsNull())
          ImprimeLinhasObservacao(Um(*itens, "OBSERVACAO_CORPO"));
      } else {
        Item(*itens);
      }
    }
    // Must run while linha_ still stands on the last line of the items, which limits how high
    // these texts may start.
    GruposIcms(seq);
    ImprimeTotaisNota(rd_, *n_, kTotaisMorvalia);
    DadosAdicionais(seq);
    Canhoto();
  }

  void ImprimeCabecalho() {
    ImprimeCabecalhoNota(rd_, *n_, kCabecalhoMorvalia);
    linha_ = 18;
  }

  // Runs once on each form: from NovaForma for a form left behind, from Nota for the last one. The
  // amount is the whole note's, not the form's.
  void Canhoto() {
    rd_.Imp(kLinhaCanhotoMorvalia, 40, Fatia(S("NOME_CLIENTE"), 0, 60));
    rd_.Imp(
        kLinhaCanhotoMorvalia, 105,
        "Valor Total: " + FormatFloat(kValorMorvalia, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
    rd_.ImpF(kLinhaCanhotoMorvalia, 144,
             FormatFloat("000000", n_->FieldByName("NOTA_SAIDA")->AsFloat()), {expandido});
  }

  // The asterisks and the stub belong to the form being left, so they go out before Novapagina.
  // ImprimeCabecalho then sets linha_ to 18, and the last assignment hands that line back to the
  // caller.
  void NovaForma(int& linha) {
    for (const AnuladaMorvalia& a : kAnuladasMorvalia)
      rd_.Imp(a.linha, a.coluna, ReplicaCaracter(u'*', a.quantos));
    Canhoto();
    rd_.Novapagina();
    ImprimeCabecalho();
    linha = linha_;
  }

  void Item(TQuery& i) {
    ++quebra_.linhasPagina;
    // KG items print the quantity in column 58 and the weight in column 91; other units print only
    // a quantity, in column 94, and none when it is zero. The query zeroes quantity and unit value
    // for unit code '0', so such an item shows no quantity but keeps its total.
    const bool kg = Um(i, "CODIGO_UNIDADE_MEDIDA") == "KG";
    rd_.Imp(linha_, 2, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
    if (kg) rd_.Imp(linha_, 58, RetRec(FormatFloat("00#.###", Num(i, "QUANTIDADE")), 7));
    rd_.Imp(linha_, 70, Fatia(Um(i, "CODIGO_CLASSIFICACAO"), 0, 4));
    rd_.Imp(linha_, 77, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, 85, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    if (kg)
      rd_.Imp(linha_, 91, RetRec(FormatFloat("#,###,###.000", Num(i, "PESO")), 12));
    else if (Num(i, "QUANTIDADE") != 0)
      rd_.Imp(linha_, 94, RetRec(FormatFloat("00#.###", Num(i, "QUANTIDADE")), 7));
    rd_.Imp(linha_, 106, RetRec(FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO")), 10));
    rd_.Imp(linha_, 126, RetRec(FormatFloat(kValorMorvalia, Num(i, "VALOR_TOTAL")), 10));
    rd_.Imp(linha_, 140, FormatFloat("#0.0", Num(i, "ICMS")));
    rd_.Imp(linha_, 146, FormatFloat("#0.0", Num(i, "IPI")));
    rd_.Imp(linha_, 150, RetRec(FormatFloat(kValorMorvalia, Num(i, "IPI_VALOR")), 8));
    quebra_.total += Num(i, "VALOR_TOTAL");
    // The description comes after the figures because its further lines move linha_, and the
    // figures belong on the item's first line. It prints 40 characters a line, up to 200: 95
    // characters take three lines, sliced from 0, 40 and 80.
    const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
    rd_.Imp(linha_, 14, Fatia(d, 0, 40));
    for (size_t inicio = 40; inicio < 200 && TamanhoTexto(d) > inicio; inicio += 40) {
      quebra_.Continua(linha_);
      rd_.Imp(linha_, 14, Fatia(d, inicio, 40));
    }
  }

  // One line of the form per line of the text: a line break moves on (and
  // may carry the note over), a line feed is passed over.
  void ImprimeLinhasObservacao(const std::string& texto) {
    // Nota has already settled a line for this row and the code below takes one again, so one is
    // given back first. A text without a break that enters at 25 goes to 24, returns to 25 and
    // prints there.
    --linha_;
    std::u16string pendente;
    for (char16_t c : Utf8ToUtf16(texto)) {
      if (c == u'\r') {
        // A break uses up a line even with nothing pending, so an empty line in the text stays
        // blank on the form.
        quebra_.Verifica(linha_);
        ++quebra_.linhasPagina;
        ++quebra_.linhasNota;
        ImprimeLinhaPendente(pendente);
      } else if (c != u'\n') {
        pendente += c;
      }
    }
    if (!pendente.empty()) {
      ++quebra_.linhasPagina;
      ++linha_;
      ImprimeLinhaPendente(pendente);
    }
  }

  void ImprimeLinhaPendente(std::u16string& pendente) {
    if (!pendente.empty()) rd_.Imp(linha_, 1, Utf16ToUtf8(pendente));
    pendente.clear();
  }

  // The ICMS-group texts from line 37 stop short of the totals on 42; when
  // they do not all fit there they start as much higher as they need,
  // though not above the line after the last item, and texts that still do
  // not fit refuse the note.
  void GruposIcms(const Variant& seq) {
    Owned<TQuery> o = AbreQuery(ComEtiqueta(kSqlObservacaoGrupoIcmsNotaAvulsa, kEtiqueta),
                                {{"sequencial_nota", seq}});
    std::vector<std::string> fatias;
    for (; !o->Eof(); o->Next()) {
      const std::string t = TextoEmUmaLinha(Um(*o, "OBSERVACAO"));
      for (size_t k = 0; k < 3; ++k) {
        const std::string f = Fatia(t, k * 152, 152);
        if (!f.empty()) fatias.push_back(f);
      }
    }
    int l = LinhaTextosAcima(static_cast<int>(fatias.size()), 37, linha_ + 1,
                             kTotaisMorvalia.base.linha);
    for (const std::string& f : fatias) rd_.Imp(l++, 1, f);
  }

  // Below the transport box the blocks follow one another down to the
  // receipt stub: the ICMS table, the additional observations and the
  // classifications. The classifications keep their line unless the
  // observations or the table reach it, and then start on the line after
  // them. The observations print every part their own rule gives them,
  // none cut for the classifications, and the classifications need their
  // lines above the stub: a note whose blocks do not all find their lines
  // there is refused.
  void DadosAdicionais(const Variant& seq) {
    int l = ImprimeTabelaIcms(rd_, seq, 54, {2, 11, 24, 49, 66}, kEtiqueta, kLinhaCanhotoMorvalia);
    // A result of 54 means no table, and the heading is left out. Otherwise the heading goes on 54
    // and the next block one line past the result: 56 gives 57.
    if (l > 54) {
      rd_.Imp(54, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      ++l;
    }
    const std::vector<std::string> classificacoes = ClassificacoesNotaAvulsa(seq, 8, kEtiqueta);
    const int fim = kLinhaCanhotoMorvalia - (static_cast<int>(classificacoes.size()) + 3) / 4;
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      // The fifth part only while the fourth stands above line 59.
      const std::vector<std::string> partes =
          FatiasAdicionais(TiraCaracteresEspeciais(S("OBSERVACOES_ADICIONAIS")), 79, 4, 5, l, 59);
      CabeNotaAvulsa(static_cast<int>(partes.size()), fim - l);
      for (const std::string& f : partes) rd_.Imp(l++, 1, f);
    }
    ImprimeClassificacoes(rd_, classificacoes, std::max(59, l), {1, 18, 34, 50},
                          kLinhaCanhotoMorvalia);
  }

  TComponent* owner_;
  TRDprint& rd_;
  TQuery* n_ = nullptr;
  QuebraNotaAvulsa quebra_;
  int linha_ = 0;
};

}  // namespace

void Impressao_Nota_Avulsa_Morvalia(TComponent* Owner, TRDprint* RD) {
  Morvalia(Owner, *RD).Imprime();
}

}  // namespace vorta
