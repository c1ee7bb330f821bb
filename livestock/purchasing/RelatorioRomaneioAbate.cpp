/*
 * Supplies the SQL and the page layout of a slaughter report: one detail row per carcass weighing,
 * then a class summary and a species summary. Each of the three data sets has a batch statement
 * and an order statement with the same output columns, so one layout serves both. Totals and means
 * are worked out in the SQL by window functions and repeated on the rows, and the layout only
 * places those columns. The caller hands over the three data sets with a function that turns a
 * data set into a report pipeline. Fields are bound by column name, so an alias and its field must
 * change together.
 */
#include "livestock/purchasing/RelatorioRomaneioAbate.h"

#include "frame/RotinasSessao.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "platform/db/DataSet.h"
#include "platform/report/Banded.h"

namespace vorta {

// Rows of the romaneio: the weighings in weighing order, each half numbered
// (1, 2 the first carcass; 3, 4 the next), with the batch's and the order's
// header columns and the run's totals on every row.
const char* const kSqlRomaneioAbateLote = R"sql(
SELECT /*PRG# 3362*/ ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1) NUMERO_CARCACA,
       TO_CHAR(2 * ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1) - 1, 'FM0000')
         SEQBANDA1,
       TO_CHAR(2 * ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1), 'FM0000')
         SEQBANDA2,
       NVL(CP.PESO1, 0) PESO, NVL(CP.PESO2, 0) PESO2, NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) TOTAL,
       SUM(NVL(CP.PESO1, 0)) OVER () PESO_TOTAL1, SUM(NVL(CP.PESO2, 0)) OVER () PESO_TOTAL2,
       SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) OVER () TOTAL_GERAL,
       COUNT(*) OVER () QUANTIDADE_CABECA,
       DECODE(O.CODIGO_EMPRESA, 50, 'CENTRAL', 54, 'PLANTA 4', 55, 'PLANTA 5', 56, 'PLANTA 35')
         ESTABELECIMENTO,
       SUBSTR(TRIM(COALESCE(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),
                            VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),
                            CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN ASS.NOME
                                 ELSE PE.NOME END)), 1, 100) PECUARISTA,
       PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, L.DATA DATA_ABATE,
       IX.DESCRICAO MOEDA, L.NUMERO_LOTE, O.ID_ORDEM_COMPRA_GADO,
       VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE, 1) CURRAL, E.DESCRICAO DESCRICAO_ESPECIE,
       T.DESCRICAO "TIPIFICAÇÃO", C.PESO_INICIAL,
       CASE WHEN C.PESO_FINAL > 999.98 THEN 0 ELSE C.PESO_FINAL END PESO_FINAL
  FROM VORTA_PEC.CARCACA_PESAGEM CP
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
         ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE
 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1
)sql";

// Covers the weighings of an order's batches as one run: the numbering and the window totals do
// not restart at a batch change, while NUMERO_LOTE, DATA_ABATE and CURRAL belong to each row's own
// batch. The third row, for example, gets 2 * 3 - 1 = 5 and 2 * 3 = 6, shown as 0005 and 0006.
// With FILTRA_LOTE_ABATE 0 the batch list is not applied; otherwise its rows must be in
// CLAUSULA_IN before the statement is opened. The aliases must stay equal to those of the batch
// statement.
const char* const kSqlRomaneioAbateOrdem = R"sql(
SELECT /*PRG# 3362*/ ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1) NUMERO_CARCACA,
       TO_CHAR(2 * ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1) - 1, 'FM0000')
         SEQBANDA1,
       TO_CHAR(2 * ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1), 'FM0000')
         SEQBANDA2,
       NVL(CP.PESO1, 0) PESO, NVL(CP.PESO2, 0) PESO2, NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) TOTAL,
       SUM(NVL(CP.PESO1, 0)) OVER () PESO_TOTAL1, SUM(NVL(CP.PESO2, 0)) OVER () PESO_TOTAL2,
       SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) OVER () TOTAL_GERAL,
       COUNT(*) OVER () QUANTIDADE_CABECA,
       DECODE(O.CODIGO_EMPRESA, 50, 'CENTRAL', 54, 'PLANTA 4', 55, 'PLANTA 5', 56, 'PLANTA 35')
         ESTABELECIMENTO,
       SUBSTR(TRIM(COALESCE(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),
                            VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),
                            CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN ASS.NOME
                                 ELSE PE.NOME END)), 1, 100) PECUARISTA,
       PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, L.DATA DATA_ABATE,
       IX.DESCRICAO MOEDA, L.NUMERO_LOTE, O.ID_ORDEM_COMPRA_GADO,
       VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE, 1) CURRAL, E.DESCRICAO DESCRICAO_ESPECIE,
       T.DESCRICAO "TIPIFICAÇÃO", C.PESO_INICIAL,
       CASE WHEN C.PESO_FINAL > 999.98 THEN 0 ELSE C.PESO_FINAL END PESO_FINAL
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
         ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (:FILTRA_LOTE_ABATE = 0
        OR L.ID_LOTE_ABATE IN (SELECT CI2.NUMERO FROM VORTA.CLAUSULA_IN CI2 WHERE CI2.CHAVE = 1))
 ORDER BY CP.ID_CARCACA_PESAGEM, CP.CARCACA1
)sql";

// The class summary of a batch: each weighing one head with both halves'
// weight, or, where the company classifies each half, two rows of half a
// head (the second only when the B half has its own typing or quality),
// each with its own half's weight.
const char* const kSqlResumoRomaneioAbateLote = R"sql(
WITH /*PRG# 3362*/ BANDA AS (
  SELECT NVL(MAX(P.UTILIZA_DESCLASSIFICACAO_BANDA), 0) POR_BANDA
    FROM VORTA_PEC.LOTE_ABATE L
    JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
    JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
   WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE),
PECAS AS (
  SELECT CP.ID_ESPECIE_GADO, CP.ID_CLASSIFICACAO_PESAGEM, CP.ID_TIPIFICACAO_GADO TIPIFICACAO,
         CP.ID_QUALIDADE_CARCACA QUALIDADE,
         CASE WHEN B.POR_BANDA = 1 THEN 0.5 ELSE 1 END CABECA,
         CASE WHEN B.POR_BANDA = 1 THEN NVL(CP.PESO1, 0)
              ELSE NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) END PESO
    FROM VORTA_PEC.CARCACA_PESAGEM CP
    CROSS JOIN BANDA B
   WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
  UNION ALL
  SELECT CP.ID_ESPECIE_GADO, CP.ID_CLASSIFICACAO_PESAGEM,
         NVL(CP.ID_TIPIFICACAO_GADO_B, CP.ID_TIPIFICACAO_GADO),
         NVL(CP.ID_QUALIDADE_CARCACA_B, CP.ID_QUALIDADE_CARCACA), 0.5, NVL(CP.PESO2, 0)
    FROM VORTA_PEC.CARCACA_PESAGEM CP
    CROSS JOIN BANDA B
   WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
     AND B.POR_BANDA = 1
     AND (CP.ID_TIPIFICACAO_GADO_B IS NOT NULL OR CP.ID_QUALIDADE_CARCACA_B IS NOT NULL)),
GRUPOS AS (
  SELECT E.DESCRICAO ESPECIE, T.SIGLA, C.DESCRICAO CLASSIFICACAO, C.PESO_INICIAL,
         T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, SUM(X.CABECA) QUANTIDADE,
         SUM(X.PESO) PESO
    FROM PECAS X
    LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = X.ID_ESPECIE_GADO
    LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
           ON C.ID_CLASSIFICACAO_PESAGEM = X.ID_CLASSIFICACAO_PESAGEM
    LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIPIFICACAO
    LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUALIDADE
   GROUP BY E.DESCRICAO, T.SIGLA, C.DESCRICAO, C.PESO_INICIAL, T.DESCRICAO, Q.DESCRICAO)
SELECT G.ESPECIE, G.SIGLA, G.CLASSIFICACAO, G.TIPIFICACAO, G.QUALIDADE, G.QUANTIDADE, G.PESO,
       ROUND(G.PESO / G.QUANTIDADE, 2) MEDIA,
       SUM(G.QUANTIDADE) OVER (PARTITION BY G.ESPECIE) QUANTIDADE_ESPECIE,
       SUM(G.PESO) OVER (PARTITION BY G.ESPECIE) PESO_ESPECIE,
       ROUND(SUM(G.PESO) OVER (PARTITION BY G.ESPECIE)
             / SUM(G.QUANTIDADE) OVER (PARTITION BY G.ESPECIE), 2) MEDIA_ESPECIE,
       SUM(G.QUANTIDADE) OVER () QUANTIDADE_TOTAL, SUM(G.PESO) OVER () PESO_TOTAL,
       ROUND(SUM(G.PESO) OVER () / SUM(G.QUANTIDADE) OVER (), 2) MEDIA_TOTAL
  FROM GRUPOS G
 ORDER BY DECODE(UPPER(G.ESPECIE), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5),
          G.ESPECIE, G.SIGLA, G.PESO_INICIAL DESC
)sql";

// Counts whole heads with COUNT(*) and adds both halves' weights, without looking at
// UTILIZA_DESCLASSIFICACAO_BANDA. The species and overall means are weighted by heads: groups of
// 10 head with 2500 and 5 head with 1400 have means of 250 and 280, but the species mean is 3900 /
// 15 = 260. A group exists only if it has a row, so the divisor is at least 1. Sorting by species
// keeps its rows together for the report's group, and PESO_INICIAL is grouped on only to sort the
// classes within a typing.
const char* const kSqlResumoRomaneioAbateOrdem = R"sql(
WITH /*PRG# 3362*/ GRUPOS AS (
  SELECT E.DESCRICAO ESPECIE, T.SIGLA, C.DESCRICAO CLASSIFICACAO, C.PESO_INICIAL,
         T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, COUNT(*) QUANTIDADE,
         SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) PESO
    FROM VORTA_PEC.LOTE_ABATE L
    JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
    LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
    LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
           ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
    LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
    LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
   WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
     AND (:FILTRA_LOTE_ABATE = 0
          OR L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1))
   GROUP BY E.DESCRICAO, T.SIGLA, C.DESCRICAO, C.PESO_INICIAL, T.DESCRICAO, Q.DESCRICAO)
SELECT G.ESPECIE, G.SIGLA, G.CLASSIFICACAO, G.TIPIFICACAO, G.QUALIDADE, G.QUANTIDADE, G.PESO,
       ROUND(G.PESO / G.QUANTIDADE, 2) MEDIA,
       SUM(G.QUANTIDADE) OVER (PARTITION BY G.ESPECIE) QUANTIDADE_ESPECIE,
       SUM(G.PESO) OVER (PARTITION BY G.ESPECIE) PESO_ESPECIE,
       ROUND(SUM(G.PESO) OVER (PARTITION BY G.ESPECIE)
             / SUM(G.QUANTIDADE) OVER (PARTITION BY G.ESPECIE), 2) MEDIA_ESPECIE,
       SUM(G.QUANTIDADE) OVER () QUANTIDADE_TOTAL, SUM(G.PESO) OVER () PESO_TOTAL,
       ROUND(SUM(G.PESO) OVER () / SUM(G.QUANTIDADE) OVER (), 2) MEDIA_TOTAL
  FROM GRUPOS G
 ORDER BY DECODE(UPPER(G.ESPECIE), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5),
          G.ESPECIE, G.SIGLA, G.PESO_INICIAL DESC
)sql";

// Groups by species first and then runs the window sums over the grouped rows, which is why the
// aggregates are nested: species with 12 and 8 head both carry QUANTIDADE_TOTAL 20. Every weighing
// counts as one head here, even where the class summary counts halves. The left join keeps
// weighings without a species; they form a row of their own, which the DECODE default of 5 sorts
// after the four named species.
const char* const kSqlResumoEspecieRomaneioLote = R"sql(
SELECT /*PRG# 3362*/ E.DESCRICAO ESPECIE, COUNT(*) QUANTIDADE,
       SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) PESO,
       ROUND(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / COUNT(*), 2) MEDIA,
       SUM(COUNT(*)) OVER () QUANTIDADE_TOTAL,
       SUM(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0))) OVER () PESO_TOTAL,
       ROUND(SUM(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0))) OVER () / SUM(COUNT(*)) OVER (), 2)
         MEDIA_TOTAL
  FROM VORTA_PEC.CARCACA_PESAGEM CP
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
 WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE
 GROUP BY E.DESCRICAO
 ORDER BY DECODE(UPPER(E.DESCRICAO), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5),
          E.DESCRICAO
)sql";

// Grouping is by species alone, so a species weighed in several batches of the order gives one
// row. This statement, the order's class summary and the order's carcass list apply the same batch
// filter; FILTRA_LOTE_ABATE and the rows under key 1 must be the same when each is opened, or the
// summaries will not agree with the detail.
const char* const kSqlResumoEspecieRomaneioOrdem = R"sql(
SELECT /*PRG# 3362*/ E.DESCRICAO ESPECIE, COUNT(*) QUANTIDADE,
       SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) PESO,
       ROUND(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / COUNT(*), 2) MEDIA,
       SUM(COUNT(*)) OVER () QUANTIDADE_TOTAL,
       SUM(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0))) OVER () PESO_TOTAL,
       ROUND(SUM(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0))) OVER () / SUM(COUNT(*)) OVER (), 2)
         MEDIA_TOTAL
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (:FILTRA_LOTE_ABATE = 0
        OR L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1))
 GROUP BY E.DESCRICAO
 ORDER BY DECODE(UPPER(E.DESCRICAO), 'NOVILLOS', 1, 'TOROS', 2, 'VAQUILLAS', 3, 'VACAS', 4, 5),
          E.DESCRICAO
)sql";

// Builds the bands from the top of the page down, then the two subreports inside the summary band.
// The three data set pointers are dereferenced and Pipeline is called for each, so all four must
// be set. Apart from the logo and the user name, which are filled in by callbacks, the printed
// values come from the pipelines or from system variables.
void MontaRelatorioRomaneioAbate(TBandedReport& r, const TRomaneioBandas& b) {
  r.Title = b.Titulo;
  r.DataPipeline = b.Pipeline(*b.Romaneio);
  // The rules and the title follow the printable width, but the detail columns stand at fixed
  // positions ending at 196 (180 + 16), so a change of paper or margins does not move them.
  const double largura = r.PrintableWidth();
  const char* kPeso = "##,###,##0.00";

  // The band is stacked by hand: title rule at 16, header pairs from 18 to 38, rule at 43, column
  // captions at 45, rule at 50. A further row of pairs means moving everything under it and
  // raising this height.
  TReportBand& cab = r.PageHeaderBand();
  cab.Height = 52;
  // Added without a picture; the band's BeforePrint below supplies it.
  TReportItem& logo = cab.Add(TItemKind::Image, "ppImage1", 0, 0, 40, 15);
  Rotulo(cab, "ppLabelTitulo", b.Titulo, largura - 80, 1, 80, 16, true).Alignment =
      TReportAlignment::Right;
  Regua(cab, "ppLineTitulo", 16, largura);
  // One caption and value of the page header. The position is the caption's, the value is placed
  // relative to it, and an empty format leaves the value without a display format.
  struct Par {
    const char* rotulo;
    const char* campo;
    double x, y;
    const char* formato;
  };
  // Two columns of pairs, at 0 and 120, with rows 4 apart. The columns named here are repeated on
  // every row of the carcass statement, so the header can read them from whichever record is
  // current when a page starts.
  const Par pares[] = {
      {"Pecuarista:", "PECUARISTA", 0, 18, ""},
      {"Lote:", "NUMERO_LOTE", 120, 18, ""},
      {"Propriedade:", "PROPRIEDADE", 0, 22, ""},
      {"Curral:", "CURRAL", 120, 22, ""},
      {"Endereço:", "ENDERECO", 0, 26, ""},
      {"OC:", "ID_ORDEM_COMPRA_GADO", 120, 26, ""},
      {"Cidade:", "CIDADE", 0, 30, ""},
      {"Moeda:", "MOEDA", 120, 30, ""},
      {"Quantidade:", "QUANTIDADE_CABECA", 0, 34, ""},
      {"Data de Abate:", "DATA_ABATE", 120, 34, "dd/mm/yyyy"},
      {"Estabelecimento:", "ESTABELECIMENTO", 0, 38, ""},
  };
  // Numbers the items so that their names differ: ppLabelCab1 and ppDBCab1 for the first pair, up
  // to 11 for the last.
  int n = 0;
  for (const Par& p : pares) {
    ++n;
    Rotulo(cab, "ppLabelCab" + std::to_string(n), p.rotulo, p.x, p.y, 26).Font.Italic = true;
    // The value starts 27 to the right of its caption, 1 past the caption's width of 26. On the
    // left side it therefore runs from 27 to 97 and stays clear of the second column at 120.
    Campo(cab, "ppDBCab" + std::to_string(n), p.campo, p.x + 27, p.y, 70, p.formato).Alignment =
        TReportAlignment::Left;
  }
  Regua(cab, "ppLineCabecalho", 43, largura);
  // One detail column. Its caption goes to the page header and its field to the detail band from
  // the same x and width, so the two cannot drift apart.
  struct Coluna {
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;
  };
  // SEQBANDA1 and SEQBANDA2 arrive as text already padded by the SQL and take no format. The
  // accented TIPIFICAÇÃO is a quoted alias in the SQL and must be spelled identically here. The
  // format of PESO_FINAL has a third section for zero: the SQL turns an upper limit above 999.98
  // into 0, and that zero prints as a dash, meaning that the class has no upper limit.
  const Coluna colunas[] = {
      {"Categoria", "DESCRICAO_ESPECIE", 0, 34, ""},
      {"CG", "TIPIFICAÇÃO", 34, 26, ""},
      {"Banda Um", "SEQBANDA1", 60, 18, ""},
      {"Kilos", "PESO", 78, 20, kPeso},
      {"Banda Dois", "SEQBANDA2", 100, 18, ""},
      {"Kilos", "PESO2", 118, 20, kPeso},
      {"Total", "TOTAL", 140, 20, kPeso},
      {"Desde", "PESO_INICIAL", 162, 16, "#0.00"},
      {"Até", "PESO_FINAL", 180, 16, "#0.00;;  -    "},
  };
  // The count restarts because the column items have their own name prefixes. Numbered names also
  // let the caption Kilos appear twice without two items sharing a name.
  n = 0;
  TReportBand& det = r.DetailBand();
  det.Height = 4.5;
  for (const Coluna& c : colunas) {
    ++n;
    Rotulo(cab, "ppLabelCol" + std::to_string(n), c.titulo, c.x, 45, c.w, 8, true);
    Campo(det, "ppDBCol" + std::to_string(n), c.campo, c.x, 0, c.w, c.formato);
  }
  Regua(cab, "ppLineColunas", 50, largura);
  // Runs when the band prints, after this function has returned. It refers to the report's own
  // item, which must stay in place until printing ends; a reference to a local such as largura
  // would no longer be valid by then. When there is no logo, the picture is left as it was.
  cab.BeforePrint = [&logo] {
    if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
  };

  TReportBand& rod = r.PageFooterBand();
  rod.Height = 8;
  Rotulo(rod, "ppLabelCorvella", "Corvella - Sistemas Corporativos", 0, 2, 60);
  // Starts empty because the user is looked up when the footer prints, not when the layout is
  // built. The callback holds the item under the same lifetime rule as the logo's.
  TReportItem& usuario = Rotulo(rod, "ppLabelUsuario", "", 65, 2, 50);
  rod.BeforePrint = [&usuario] { usuario.Caption = "Usuário: " + UsuarioAtual(); };
  Rotulo(rod, "ppLabelEmissao", "Emissão:", 120, 2, 15);
  // In this format nn stands for minutes, since mm is the month.
  rod.AddSystemVar("ppSystemEmissao", TSystemVar::PrintDateTime, 136, 2, 30).DisplayFormat =
      "dd/mm/yyyy hh:nn";
  rod.AddSystemVar("ppSystemPagina", TSystemVar::PageNo, 180, 2, 16);

  // Nothing is added up in this band: the three totals are window sums that stand on each row of
  // the carcass statement, so the current record is enough to print them.
  TReportBand& sum = r.SummaryBand();
  sum.Height = 30;
  Regua(sum, "ppLineTotal", 0, largura);
  Rotulo(sum, "ppLabelTotal", "TOTAL", 0, 1, 30, 8, true);
  // The positions 78, 118 and 140 and the width of 20 repeat those of PESO, PESO2 and TOTAL in the
  // column table. They are not derived from it, so a column moved there has to be moved here too.
  Campo(sum, "ppDBPesoTotal1", "PESO_TOTAL1", 78, 1, 20, kPeso, 8, true);
  Campo(sum, "ppDBPesoTotal2", "PESO_TOTAL2", 118, 1, 20, kPeso, 8, true);
  Campo(sum, "ppDBTotalGeral", "TOTAL_GERAL", 140, 1, 20, kPeso, 8, true);
  Regua(sum, "ppLineTotal2", 6, largura);

  // The first section serves zero and positive values, the second negative ones. One decimal is
  // needed because the batch's class summary can count half heads: a weighing classified by half
  // contributes 0.5, so a class may hold 12.5 head.
  const char* kQtd = "#,0.0;-#,0.0";
  const char* kValor = "#,0.00;-#,0.00";
  // The subreport has its own pipeline and bands and runs through the class rows on its own,
  // independently of the carcass rows of the main report.
  TReportItem& classes = sum.Add(TItemKind::SubReport, "ppSubReportClasses", 0, 8, largura, 0);
  classes.Report->DataPipeline = b.Pipeline(*b.Classes);
  TReportBand& ct = classes.Report->TitleBand();
  ct.Height = 10;
  Rotulo(ct, "ppLabelTotalGeralClasses", "Total Geral", 0, 0, 40, 8, true);
  double x = 0;
  // The captions advance by 32, giving 0, 32, 64, 96, 128 and 160, the positions written out for
  // the detail fields below. Each item's name is built from its caption, so the captions must stay
  // distinct.
  for (const char* t : {"Espécie", "CG", "Classificação Kg", "Quantidade", "Peso", "Média"}) {
    Rotulo(ct, std::string("ppLabelClasse") + t, t, x, 5, 30, 8, true);
    x += 32;
  }
  // Breaks whenever ESPECIE changes from one row to the next. It relies on the statement's sort:
  // if a species' rows were not adjacent, its footer would print more than once, each time with
  // the full species totals.
  TReportGroup& g = classes.Report->AddGroup("ESPECIE");
  g.Header->Height = 0;
  TReportBand& cd = classes.Report->DetailBand();
  cd.Height = 4.5;
  // The typing's description and the quality are grouped on in the SQL but not printed here, so
  // two rows may show the same species, abbreviation and class and still be different groups.
  Campo(cd, "ppDBClasseEspecie", "ESPECIE", 0, 0, 30);
  Campo(cd, "ppDBClasseSigla", "SIGLA", 32, 0, 30);
  Campo(cd, "ppDBClasseClassificacao", "CLASSIFICACAO", 64, 0, 30);
  Campo(cd, "ppDBClasseQuantidade", "QUANTIDADE", 96, 0, 30, kQtd);
  Campo(cd, "ppDBClassePeso", "PESO", 128, 0, 30, kValor);
  Campo(cd, "ppDBClasseMedia", "MEDIA", 160, 0, 30, kValor);
  g.Footer->Height = 5;
  // The species figures come from the windows partitioned by ESPECIE and are equal on all rows of
  // the group, so the footer may read them from any of those rows. They stand under the detail's
  // quantity, weight and mean at 96, 128 and 160.
  Campo(*g.Footer, "ppDBClasseQuantidadeEspecie", "QUANTIDADE_ESPECIE", 96, 0, 30, kQtd, 8, true);
  Campo(*g.Footer, "ppDBClassePesoEspecie", "PESO_ESPECIE", 128, 0, 30, kValor, 8, true);
  Campo(*g.Footer, "ppDBClasseMediaEspecie", "MEDIA_ESPECIE", 160, 0, 30, kValor, 8, true);

  // Reads the species statement rather than regrouping the class rows, so its counts are whole
  // heads even where the class summary works by half.
  TReportItem& especies = sum.Add(TItemKind::SubReport, "ppSubReportEspecies", 0, 14, largura, 0);
  especies.Report->DataPipeline = b.Pipeline(*b.Especies);
  TReportBand& et = especies.Report->TitleBand();
  et.Height = 6;
  // Starts the second set of captions at the left again, now 40 apart: 0, 40, 80 and 120, as in
  // this subreport's detail.
  x = 0;
  for (const char* t : {"Espécie", "Quantidade", "Peso", "Média"}) {
    Rotulo(et, std::string("ppLabelEspecie") + t, t, x, 1, 30, 8, true);
    x += 40;
  }
  // Applies to the counts of the detail and of the summary alike, so a count and its total look
  // the same. With the flag off, the counts are given no display format.
  const char* qtdEspecie = b.FormataQuantidades ? kQtd : "";
  TReportBand& ed = especies.Report->DetailBand();
  ed.Height = 4.5;
  Campo(ed, "ppDBEspecieDescricao", "ESPECIE", 0, 0, 38);
  Campo(ed, "ppDBEspecieQuantidade", "QUANTIDADE", 40, 0, 38, qtdEspecie).Alignment =
      TReportAlignment::Right;
  Campo(ed, "ppDBEspeciePeso", "PESO", 80, 0, 38, kValor);
  Campo(ed, "ppDBEspecieMedia", "MEDIA", 120, 0, 38, kValor);
  // Prints once after the species rows, from the overall totals that each of them carries.
  // MEDIA_TOTAL is total weight over total heads, not the mean of the species means. Its items are
  // packed side by side and do not follow the detail's steps of 40.
  TReportBand& es = especies.Report->SummaryBand();
  es.Height = 5;
  Rotulo(es, "ppLabelQuantidadeAnimais", "Quantidade de Animais", 0, 0, 38, 8, true);
  Campo(es, "ppDBQuantidadeTotal", "QUANTIDADE_TOTAL", 40, 0, 20, qtdEspecie, 8, true).Alignment =
      TReportAlignment::Right;
  Rotulo(es, "ppLabelTotalEspecies", "Total", 62, 0, 12, 8, true);
  Campo(es, "ppDBPesoTotalEspecies", "PESO_TOTAL", 75, 0, 30, kValor, 8, true);
  Rotulo(es, "ppLabelKg1", "Kg", 106, 0, 6);
  Rotulo(es, "ppLabelMediaEspecies", "Média", 114, 0, 12, 8, true);
  Campo(es, "ppDBMediaTotalEspecies", "MEDIA_TOTAL", 127, 0, 30, kValor, 8, true);
  Rotulo(es, "ppLabelKg2", "Kg", 158, 0, 6);
}

}  // namespace vorta
