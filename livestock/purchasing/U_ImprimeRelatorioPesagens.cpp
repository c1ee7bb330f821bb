/*
 * Prints one slaughter batch as a paged text report: three queries bound to the batch id feed a
 * header, a two-column carcass list and a summary by type. The printing class keeps the current
 * line, a row counter and the column in use as fields which its sections and the page break share,
 * so the sections depend on running in sequence. Row counts and totals are worked out in SQL and
 * repeated on every row, which lets the loops know from the current row alone when to change
 * column or close a group. The two public functions differ in whose printer they use and in the
 * mask of the head counts.
 */
#include "livestock/purchasing/U_ImprimeRelatorioPesagens.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// ASSESSOR and PECUARISTA are outer joined, so an order that names neither still gives its batch a
// header row. The times come as HH24:MI text, which Hora parses again.
const char* const kSqlCabecalhoPesagens = R"sql(
SELECT /*PRG# 3362*/ O.DATA_ABATE, A.NOME ASSESSOR, P.NOME PECUARISTA, L.NUMERO_LOTE LOTE,
       TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO, TO_CHAR(L.DATA_FIM, 'HH24:MI') HORA_FIM
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE L.ID_LOTE_ABATE = :id_lote_abate
)sql";

// Every carcass of the batch, in the report's order: normal (0), regular
// (1) and weak (2) carcasses whose typing takes no discount, the "TF" (3)
// and "CONSERVA" (4) condemnations with a discount, the rest (5); then by
// description and heaviest first, numbered in that order.
const char* const kSqlCarcacasPesagens = R"sql(
SELECT /*PRG# 3362*/ Z.*,
       ROW_NUMBER() OVER (ORDER BY Z.ORDENACAO, Z."Espécie", Z.TOTAL DESC) NUMERO_CARCACA,
       COUNT(*) OVER () MAIOR_CARCACA
  FROM (SELECT RPAD(SUBSTR(E.DESCRICAO || ' ' ||
                           CASE WHEN Q.DESCRICAO = 'NORMAL' THEN C.DESCRICAO ELSE Q.DESCRICAO END,
                           1, 18) || ' ' ||
                    CASE WHEN T.CONDENACAO = 1 AND NVL(T.DESCONTO, 0) <> 0 THEN T.DESCRICAO END,
                    20) "Espécie",
               NVL(CP.PESO1, 0) PESO, NVL(CP.PESO2, 0) PESO2,
               NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) TOTAL,
               CASE WHEN Q.DESCRICAO = 'NORMAL'
                         AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 0
                    WHEN Q.DESCRICAO = 'REGULAR'
                         AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 1
                    WHEN Q.DESCRICAO = 'FRACO'
                         AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 2
                    WHEN T.DESCRICAO = 'TF' AND T.CONDENACAO = 1 AND T.DESCONTO > 0 THEN 3
                    WHEN T.DESCRICAO = 'CONSERVA' AND T.CONDENACAO = 1 AND T.DESCONTO > 0 THEN 4
                    ELSE 5 END ORDENACAO,
               E.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE, T.ID_TIPIFICACAO_GADO,
               T.DESCRICAO DESCRICAO_TIPIFICACAO, Q.ID_QUALIDADE_CARCACA,
               Q.DESCRICAO DESCRICAO_QUALIDADE, C.ID_CLASSIFICACAO_PESAGEM,
               C.DESCRICAO DESCRICAO_CLASSIFICACAO, E.PESAGEM PESAGEM_UNICA
          FROM VORTA_PEC.CARCACA_PESAGEM CP
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
          LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                 ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
          LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
          LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate) Z
 ORDER BY Z.ORDENACAO, Z."Espécie", Z.TOTAL DESC
)sql";

// The weighings by type: normal ones (CONDENADO 0) and sequestered animals,
// whose typing condemns them with a discount (1); each group with its
// totals and the grand total on every row.
const char* const kSqlResumoPesagensRelatorioPesagens = R"sql(
SELECT /*PRG# 3362*/ G.ESPECIE, G.QUANTIDADE, G.PESO, ROUND(G.PESO / G.QUANTIDADE, 1) MEDIA,
       G.CONDENADO,
       COUNT(*) OVER (PARTITION BY G.CONDENADO) TOTAL_LINHA,
       SUM(G.QUANTIDADE) OVER (PARTITION BY G.CONDENADO) QUANTIDADE_GRUPO,
       SUM(G.PESO) OVER (PARTITION BY G.CONDENADO) PESO_GRUPO,
       ROUND(SUM(G.PESO) OVER (PARTITION BY G.CONDENADO)
             / SUM(G.QUANTIDADE) OVER (PARTITION BY G.CONDENADO), 1) MEDIA_GRUPO,
       SUM(G.QUANTIDADE) OVER () QUANTIDADE_TOTAL, SUM(G.PESO) OVER () PESO_TOTAL,
       ROUND(SUM(G.PESO) OVER () / SUM(G.QUANTIDADE) OVER (), 1) MEDIA_TOTAL,
       COUNT(*) OVER () ULTIMA_LINHA
  FROM (SELECT X.ESPECIE, X.CONDENADO, X.ORDENACAO, X.TIPIFICACAO, COUNT(*) QUANTIDADE,
               ROUND(SUM(X.PESO), 1) PESO
          FROM (SELECT CASE WHEN T.CONDENACAO = 1 AND T.DESCONTO > 0
                            THEN SUBSTR(E.DESCRICAO || ' ' ||
                                        CASE WHEN Q.DESCRICAO = 'NORMAL' THEN C.DESCRICAO
                                             ELSE Q.DESCRICAO END || '-' || T.DESCRICAO, 1, 18)
                            ELSE SUBSTR(E.DESCRICAO || ' ' ||
                                        CASE WHEN Q.DESCRICAO = 'NORMAL' THEN C.DESCRICAO
                                             ELSE Q.DESCRICAO END, 1, 18) END ESPECIE,
                       CASE WHEN T.CONDENACAO = 1 AND T.DESCONTO > 0 THEN 1 ELSE 0 END CONDENADO,
                       CASE WHEN Q.DESCRICAO = 'NORMAL'
                                 AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 0
                            WHEN Q.DESCRICAO = 'REGULAR'
                                 AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 1
                            WHEN Q.DESCRICAO = 'FRACO'
                                 AND (NVL(T.CONDENACAO, 0) = 0 OR NVL(T.DESCONTO, 0) = 0) THEN 2
                            WHEN T.DESCRICAO = 'TF' AND T.CONDENACAO = 1 AND T.DESCONTO > 0 THEN 3
                            WHEN T.DESCRICAO = 'CONSERVA' AND T.CONDENACAO = 1
                                 AND T.DESCONTO > 0 THEN 4
                            ELSE 5 END ORDENACAO,
                       T.ID_TIPIFICACAO_GADO TIPIFICACAO,
                       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO
                  FROM VORTA_PEC.CARCACA_PESAGEM CP
                  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
                  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                         ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
                  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q
                         ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
                  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T
                         ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
                 WHERE CP.ID_LOTE_ABATE = :id_lote_abate) X
         GROUP BY X.ESPECIE, X.CONDENADO, X.ORDENACAO, X.TIPIFICACAO) G
 ORDER BY G.CONDENADO, G.ORDENACAO, G.ESPECIE
)sql";

// A page holds 56 rows per column (lines 9 to 64); the left column of the
// last page takes the larger half of what is left for it.
int LinhaTrocaColunaPesagens(int n) {
  // Pages needed at 112 carcasses (2 x 56) each, rounded up; resto is what the last page holds.
  // For n = 151 there are 2 pages and resto is 39, so the result is 151 - 19 = 132: rows 113 to
  // 132 go left and 133 to 151 right. The caller asks only while it has a row, so n is at least 1.
  int paginas = n / 112 + (n % 112 > 0 ? 1 : 0);
  int resto = n - 112 * (paginas - 1);
  return n - resto / 2;
}

constexpr int kLinhasPaginaPesagens = 64;

class TRelatorioPesagens {
 public:
  // quantidade is the FormatFloat mask of the head counts: 12 heads print as 0012.0 with "0000.0"
  // and as 0012 with "0000". Only the pointer is kept, so the text must outlive the object; both
  // callers pass literals.
  TRelatorioPesagens(TRDprint& rd, const char* quantidade) : rd_(rd), quantidade_(quantidade) {}

  void Imprime(double lote) {
    lote_ = Variant(lote);
    linha_ = 1;
    // Cabecalho leaves linha_ under the header, Carcacas leaves it on the closing rule, and Resumo
    // goes on from there.
    Cabecalho();
    Carcacas();
    Resumo();
  }

 private:
  static double Valor(TDataSet* ds, const char* campo) {
    return ValorOuZero(ds->FieldByName(campo)->AsVariant());
  }
  void Comprimido(int linha, int coluna, const std::string& texto) {
    rd_.ImpF(linha, coluna, texto, {comp17});
  }
  bool FimPagina() const { return linha_ >= kLinhasPaginaPesagens; }
  // The header again on a new page; each column starts anew.
  void Quebra() {
    if (!FimPagina()) return;
    // Cabecalho ends with linha_ at 6. In the carcass list, contador_ = 1 makes the next row print
    // the column headings again.
    rd_.Novapagina();
    linha_ = 1;
    contador_ = 1;
    deslocamento_ = 0;
    colunaDireita_ = false;
    rd_.Imp(1, 1, "");
    Cabecalho();
  }
  static std::string Hora(const std::string& texto) {
    const std::string hora = TiraEspacos(texto);
    // A blank time stays blank and never reaches StrToDateTime. In this mask nn is the minutes, as
    // mm is the month in the date mask below.
    return hora.empty() ? std::string() : FormatDateTime("hh:nn", StrToDateTime(hora).Value);
  }

  void Cabecalho() {
    auto q = AbreQuery(kSqlCabecalhoPesagens, {{"id_lote_abate", lote_}});
    rd_.ImpF(1, 20, "RELATORIO DE PESAGENS", {expandido});
    rd_.Imp(3, 1, "DATA......:");
    TField* data = q->FieldByName("DATA_ABATE");
    if (!data->IsNull()) rd_.Imp(3, 14, FormatDateTime("dd/mm/yyyy", data->AsFloat()));
    rd_.Imp(3, 60, "LOTE...:");
    rd_.Imp(3, 70, FormatFloat("0000", Valor(q.get(), "LOTE")));
    rd_.Imp(4, 1, "FORNECEDOR:");
    rd_.Imp(4, 14, q->FieldByName("ASSESSOR")->AsString());
    rd_.Imp(4, 60, "INICIO.:");
    rd_.Imp(4, 70, Hora(q->FieldByName("HORA_INICIO")->AsString()));
    rd_.Imp(5, 1, "PECUARISTA:");
    rd_.Imp(5, 14, q->FieldByName("PECUARISTA")->AsString());
    const std::string fim = q->FieldByName("HORA_FIM")->AsString();
    // Without an end time the label is left out as well, whereas the INICIO label is printed in
    // any case.
    if (!TiraEspacos(fim).empty()) {
      rd_.Imp(5, 60, "TERMINO:");
      rd_.Imp(5, 70, Hora(fim));
    }
    linha_ = 6;
  }

  void Carcacas() {
    auto q = AbreQuery(kSqlCarcacasPesagens, {{"id_lote_abate", lote_}});
    contador_ = 1;
    deslocamento_ = 0;
    colunaDireita_ = false;
    int indice = 1;
    int fechamento = 0;
    const std::string igual = ReplicaCaracter(u'=', 40);
    for (q->First(); !q->Eof(); q->Next()) {
      // The batch's number of carcasses, the same on every row, so the column split is known from
      // the first row on without a second query.
      const int maior = static_cast<int>(Valor(q.get(), "MAIOR_CARCACA"));
      // True for the first row of each column on each page. Printing the headings only when a row
      // is at hand means that a column without rows gets none. Setting linha_ to 9 overrides
      // whatever the column switch or page break left in it.
      if (contador_ == 1) {
        rd_.Imp(6, deslocamento_ + 1, igual);
        Comprimido(7, deslocamento_ + 1, "SEQ  PRODUTO             PESO KGS");
        rd_.Imp(8, deslocamento_ + 1, igual);
        linha_ = 9;
      }
      // The row is 3 + 2 + 20 + 5 + 3 + 5 + 3 + 5 = 46 characters, more than the 40 columns each
      // half of the page has, hence the compressed print. The weights read like 112.5 + 113.0 =
      // 225.5.
      Comprimido(linha_, deslocamento_ + 1,
                 FormatFloat("000", Valor(q.get(), "NUMERO_CARCACA")) + "  " +
                     Copy(q->FieldByName("Espécie")->AsString(), 1, 20) +
                     FormatFloat("000.0", Valor(q.get(), "PESO")) + " + " +
                     FormatFloat("000.0", Valor(q.get(), "PESO2")) + " = " +
                     FormatFloat("000.0", Valor(q.get(), "TOTAL")));
      ++contador_;
      if (!colunaDireita_ && (maior / 2 + maior % 2 < contador_ || FimPagina() ||
                              indice == LinhaTrocaColunaPesagens(maior))) {
        fechamento = linha_ + 1;
        linha_ = 8;
        contador_ = 1;
        deslocamento_ = 40;
        colunaDireita_ = true;
      }
      Quebra();
      ++linha_;
      ++indice;
    }
    // Under the left column's last row (no carcass: where the list began).
    if (fechamento == 0) fechamento = linha_;
    rd_.Imp(fechamento, 1, ReplicaCaracter(u'=', 80));
    linha_ = fechamento;
  }

  void TotaisComprimidos(int linha, const std::string& titulo, double quantidade, double peso,
                         double media) {
    Comprimido(linha, 1, titulo);
    Comprimido(linha, 25, FormatFloat(quantidade_, quantidade));
    Comprimido(linha, 41, FormatFloat("00000.0", peso));
    Comprimido(linha, 60, FormatFloat("0000.0", media));
  }

  void Resumo() {
    auto q = AbreQuery(kSqlResumoPesagensRelatorioPesagens, {{"id_lote_abate", lote_}});
    Quebra();
    ++linha_;
    deslocamento_ = 0;
    contador_ = 1;
    int indice = 1;
    bool tituloPesagens = false, tituloSequestrados = false;
    const std::string igual = ReplicaCaracter(u'=', 80);
    for (q->First(); !q->Eof(); q->Next()) {
      TQuery* r = q.get();
      Quebra();
      const bool condenado = Valor(r, "CONDENADO") != 0;
      bool titulo = false;
      // The rows come sorted by CONDENADO, so a title is printed at the first row of its group,
      // and a group without rows gets no title.
      if (condenado && !tituloSequestrados) {
        rd_.ImpF(linha_, 10, "RESUMO DE ANIMAIS SEQUESTRADOS", {expandido});
        tituloSequestrados = titulo = true;
      } else if (!condenado && !tituloPesagens) {
        rd_.ImpF(linha_, 20, "RESUMO DE PESAGENS", {expandido});
        tituloPesagens = titulo = true;
      }
      if (titulo) {
        rd_.Imp(++linha_, 1, igual);
        ++linha_;
        Comprimido(linha_, 1, "TIPO");
        Comprimido(linha_, 21, "QTD.ANIMAIS");
        Comprimido(linha_, 41, "PESO KGS");
        Comprimido(linha_, 60, " MEDIA");
        rd_.Imp(++linha_, 1, igual);
        ++linha_;
      }
      // The query also groups by typing, which this label names only for sequestered animals, so
      // two lines of the normal group can read alike.
      Comprimido(linha_, 1, r->FieldByName("ESPECIE")->AsString());
      Comprimido(linha_, 25, FormatFloat(quantidade_, Valor(r, "QUANTIDADE")));
      Comprimido(linha_, 41, FormatFloat("00000.0", Valor(r, "PESO")));
      Comprimido(linha_, 60, FormatFloat("0000.0", Valor(r, "MEDIA")));
      // TOTAL_LINHA is the number of rows in the group: with 3 types and no page break between
      // them, the totals follow the row where contador_ is 3. It drops to 0 because the increment
      // at the end of the loop makes it 1 for the next group.
      if (Valor(r, "TOTAL_LINHA") == contador_) {
        rd_.Imp(++linha_, 1, ReplicaCaracter(u'-', 80));
        TotaisComprimidos(++linha_, "TOTAIS:", Valor(r, "QUANTIDADE_GRUPO"), Valor(r, "PESO_GRUPO"),
                          Valor(r, "MEDIA_GRUPO"));
        rd_.Imp(++linha_, 1, igual);
        contador_ = 0;
      }
      if (linha_ + 1 >= kLinhasPaginaPesagens) {
        ++linha_;
        Quebra();
      }
      // indice runs over both groups and is local, so page breaks leave it alone; it meets
      // ULTIMA_LINHA on the last row. A batch without carcasses yields no row, hence no titles and
      // no grand total.
      if (Valor(r, "ULTIMA_LINHA") == indice) {
        TotaisComprimidos(++linha_, "TOTAL GERAL:", Valor(r, "QUANTIDADE_TOTAL"),
                          Valor(r, "PESO_TOTAL"), Valor(r, "MEDIA_TOTAL"));
        rd_.Imp(++linha_, 1, ReplicaCaracter(u'*', 80));
      }
      ++contador_;
      ++linha_;
      ++indice;
    }
  }

  TRDprint& rd_;
  const char* quantidade_;
  Variant lote_;
  int linha_ = 1;
  // In the list, the position within the column of the row about to be printed; in the summary,
  // the row's position within its group.
  int contador_ = 1;
  // Added to the print column: 0 on the left half of the page, 40 on the right.
  int deslocamento_ = 0;
  bool colunaDireita_ = false;
};

}  // namespace

void ImprimeRelatorioPesagens(double IdLoteAbate) {
  TRelatorioPesagens(*F_OrdemCompraDetalhe->RDprint1, "0000.0").Imprime(IdLoteAbate);
}

void ImprimeRelatorioPesagensAcerto(TRDprint* RD, bool Setup, const std::string& Arquivo,
                                    double IdLoteAbate) {
  RD->TamanhoQteLinhas = 66;
  RD->TamanhoQteColunas = 80;
  RD->UsaGerenciadorImpr = true;
  RD->TamanhoQteLPP = Seis;
  // The lambda captures the arguments by reference, so it has to run before this function returns.
  TrabalhoDeImpressao(*RD, Setup, Arquivo,
                      [&] { TRelatorioPesagens(*RD, "0000").Imprime(IdLoteAbate); });
}

}  // namespace vorta
