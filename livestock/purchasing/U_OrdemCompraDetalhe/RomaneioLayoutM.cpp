// The banded romaneio of layout "LAYOUT_M": the current batch's weighings
// by species, then per species the classes with the batch's prices, the
// typings and qualities, the value per species and the condemned carcasses.
// Arrobas are 15 kg, cut to 4 places and rounded to 3.
#include <memory>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe/Impressoes.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// Builds the report once and hangs its data flow on dataset and band events, so that opening and
// printing fill it later. Opening Q_LayoutM starts the chain: its AfterOpen hands the batch on to
// the three batch-wide queries. The classes, typings and qualities are reopened for each species
// of Q_TotalGeral, just before its block prints, with the batch and the carcass range taken from
// the current row of Q_LayoutM. Q_LayoutM must therefore stay open, on a row, while the report
// prints. Totals mostly come ready from window sums in the SQL, repeated on every row.
const char* const kSqlLayoutM = R"sql(
SELECT /*PRG# 3362*/ Z.*,
       SUM(Z.TOTAL) OVER () TOTAL_GERAL,
       ROUND(TRUNC(SUM(Z.TOTAL) OVER () / 15, 4), 3) TOTAL_GERAL_ARROBA,
       ROUND(TRUNC(SUM(Z.TOTAL) OVER () / 15, 4) / MAX(Z.NUMERO_CARCACA) OVER (), 3)
         TOTAL_MEDIA_ARROBA,
       ROUND(TRUNC(SUM(Z.TOTAL) OVER () / MAX(Z.NUMERO_CARCACA) OVER (), 4), 3) TOTAL_GERAL_MEDIA,
       TO_CHAR(MAX(Z.NUMERO_CARCACA) OVER (), 'FM0000.0') QUANTIDADE_CABECA,
       COUNT(*) OVER (PARTITION BY Z.ID_ESPECIE_GADO) QTD_ANIMAL_ESP,
       SUM(Z.TOTAL) OVER (PARTITION BY Z.ID_ESPECIE_GADO) PESO_KG_ESP,
       ROUND(SUM(Z.TOTAL) OVER (PARTITION BY Z.ID_ESPECIE_GADO)
             / COUNT(*) OVER (PARTITION BY Z.ID_ESPECIE_GADO), 3) MEDIA_KG_ESP,
       ROUND(TRUNC(SUM(Z.TOTAL_ARROBA) OVER (PARTITION BY Z.ID_ESPECIE_GADO), 4), 3)
         PESO_ARROBA_ESP,
       ROUND(TRUNC(SUM(Z.TOTAL_ARROBA) OVER (PARTITION BY Z.ID_ESPECIE_GADO)
                   / COUNT(*) OVER (PARTITION BY Z.ID_ESPECIE_GADO), 4), 3) MEDIA_ARROBA_ESP
  FROM (SELECT L.OBSERVACOES, L.NUMERO_LOTE, L.ID_LOTE_ABATE,
               TO_CHAR(L.DATA_INICIO, 'DD/MM/YYYY') DATA_INICIO,
               TO_CHAR(L.DATA_INICIO, 'HH24:MI') HORA_INICIO,
               CASE WHEN D.ID_DESTINO_ABATE IS NOT NULL THEN D.SIGLA || ' - ' || D.DESCRICAO END
                 DESCRICAO_DESTINO,
               O.ID_ORDEM_COMPRA_GADO,
               TRIM(COALESCE(SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE),
                                    1, 100),
                             CASE WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN ASS.NOME END,
                             VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(O.ID_ORDEM_COMPRA_GADO),
                             PE.NOME)) PECUARISTA,
               PR.DESCRICAO PROPRIEDADE, PR.ENDERECO, CI.DESCRICAO CIDADE, CI.UF,
               SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO,
                                                              O.ID_PROPRIEDADE_RURAL,
                                                              L.ID_LOTE_ABATE), 1, 200) ESPECIE,
               NVL(CP.PESO1, 0) PESO, NVL(CP.PESO2, 0) PESO2,
               NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) TOTAL,
               ROUND(TRUNC(NVL(CP.PESO1, 0) / 15, 4), 3) PESO_ARROBA,
               ROUND(TRUNC(NVL(CP.PESO2, 0) / 15, 4), 3) PESO_ARROBA2,
               ROUND(TRUNC((NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) / 15, 4), 3) TOTAL_ARROBA,
               CP.ID_CARCACA_PESAGEM, CP.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE,
               ROW_NUMBER() OVER (ORDER BY CP.ID_CARCACA_PESAGEM) NUMERO_CARCACA,
               MIN(CP.ID_CARCACA_PESAGEM) OVER () PRIMEIRA_CABECA,
               MAX(CP.ID_CARCACA_PESAGEM) OVER () ULTIMA_CABECA
          FROM VORTA_PEC.CARCACA_PESAGEM CP
          JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
          JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
            ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
          JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
          LEFT JOIN VORTA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE
          LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
          LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
          LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR
                 ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
          LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
          LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
         WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE) Z
 ORDER BY Z.ID_CARCACA_PESAGEM
)sql";

// One row per species that gets a block in the summary. UNION drops duplicates, so a species found
// both among the weighings and among the sanitary slaughters gets one block, not two. The carcass
// range limits only the weighings; a species that appears only in a sanitary slaughter still has
// its row here, although Q_LayoutM holds none of it.
const char* const kSqlTotalGeral = R"sql(
SELECT /*PRG# 3362*/ E.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE
  FROM VORTA_PEC.ESPECIE_GADO E
 WHERE E.ID_ESPECIE_GADO IN (SELECT CP.ID_ESPECIE_GADO FROM VORTA_PEC.CARCACA_PESAGEM CP
                              WHERE CP.ID_LOTE_ABATE = :lote_abate
                                AND CP.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca
                                                              AND :ultima_cabeca
                             UNION
                             SELECT S.ID_ESPECIE_GADO FROM VORTA_PEC.ABATE_SANITARIO S
                              WHERE S.ID_LOTE_ABATE = :lote_abate)
 ORDER BY E.ID_ESPECIE_GADO, E.DESCRICAO
)sql";

// The batch's price rows of the order's weight basis; a class whose rows
// hold no heads has no average.
const char* const kSqlClassificacaoM = R"sql(
SELECT /*PRG# 3362*/ X.*, TO_CHAR(SUM(X.QTD) OVER (), 'FM0000.0') QUANTIDADE_ESPECIE
  FROM (SELECT C.DESCRICAO, SUM(P.QUANTIDADE) QTD, TO_CHAR(SUM(P.QUANTIDADE), 'FM0000.0') QUANTIDADE,
               SUM(P.PESO) PESO, ROUND(TRUNC(SUM(P.PESO) / 15, 4), 3) TOTAL_ARROBA,
               CASE WHEN SUM(P.QUANTIDADE) <> 0
                    THEN ROUND(SUM(P.PESO) / SUM(P.QUANTIDADE), 2) END MEDIA,
               CASE WHEN SUM(P.QUANTIDADE) <> 0
                    THEN ROUND(TRUNC(SUM(P.PESO) / 15, 4) / SUM(P.QUANTIDADE), 3) END MEDIA_ARROBA,
               P.VALOR_UNITARIO VALOR, C.PESO_INICIAL
          FROM VORTA_PEC.LOTE_ABATE L
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.LOTE_ABATE_PRECO P
            ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
           AND P.TIPO_PESO = CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END
          JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
            ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
          LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
         WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND C.ID_ESPECIE_GADO = :id_especie_gado
           AND NVL(T.GRAXARIA, 0) <> 1
         GROUP BY C.DESCRICAO, P.VALOR_UNITARIO, C.PESO_INICIAL) X
 ORDER BY X.PESO_INICIAL
)sql";

// Each half of a carcass is half a head (the B half under its own typing
// or quality when it has one), a sanitary slaughter one head.
const char* const kSqlTipificacaoM = R"sql(
SELECT /*PRG# 3362*/ T.ID_TIPIFICACAO_GADO, T.DESCRICAO, ROUND(TRUNC(SUM(X.PESO), 4), 3) PESO,
       TO_CHAR(SUM(X.CABECA), 'FM0000.0') QUANTIDADE
  FROM (SELECT CP.ID_TIPIFICACAO_GADO TIPIFICACAO, NVL(CP.PESO1, 0) PESO, 0.5 CABECA
          FROM VORTA_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate
           AND CP.ID_ESPECIE_GADO = :id_especie_gado
           AND CP.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca
        UNION ALL
        SELECT NVL(CP.ID_TIPIFICACAO_GADO_B, CP.ID_TIPIFICACAO_GADO), NVL(CP.PESO2, 0), 0.5
          FROM VORTA_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate
           AND CP.ID_ESPECIE_GADO = :id_especie_gado
           AND CP.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca
        UNION ALL
        SELECT S.ID_TIPIFICACAO_GADO, NVL(S.PESO_MEDIO, 0), 1
          FROM VORTA_PEC.ABATE_SANITARIO S
         WHERE S.ID_LOTE_ABATE = :id_lote_abate
           AND S.ID_ESPECIE_GADO = :id_especie_gado) X
  JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = X.TIPIFICACAO
 WHERE NVL(T.GRAXARIA, 0) <> 1
 GROUP BY T.ID_TIPIFICACAO_GADO, T.DESCRICAO
 ORDER BY T.DESCRICAO
)sql";

// MEDIA divides by the rows of the union and not by heads. A carcass whose halves weigh 120 and
// 124 kg under one quality gives two rows: QUANTIDADE 0.5 + 0.5 = 0001.0, PESO 244 and MEDIA 244 /
// 2 = 122. A sanitary slaughter adds one row with its PESO_MEDIO. When the B half has its own
// quality, the same carcass shows as half a head under each of the two.
const char* const kSqlQualidadeM = R"sql(
SELECT /*PRG# 3362*/ Q.DESCRICAO, TO_CHAR(SUM(X.CABECA), 'FM0000.0') QUANTIDADE,
       SUM(X.PESO) PESO, ROUND(TRUNC(SUM(X.PESO), 4) / COUNT(*), 3) MEDIA
  FROM (SELECT CP.ID_QUALIDADE_CARCACA QUALIDADE, NVL(CP.PESO1, 0) PESO, 0.5 CABECA
          FROM VORTA_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate
           AND CP.ID_ESPECIE_GADO = :id_especie_gado
           AND CP.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca
        UNION ALL
        SELECT NVL(CP.ID_QUALIDADE_CARCACA_B, CP.ID_QUALIDADE_CARCACA), NVL(CP.PESO2, 0), 0.5
          FROM VORTA_PEC.CARCACA_PESAGEM CP
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate
           AND CP.ID_ESPECIE_GADO = :id_especie_gado
           AND CP.ID_CARCACA_PESAGEM BETWEEN :primeira_cabeca AND :ultima_cabeca
        UNION ALL
        SELECT S.ID_QUALIDADE_CARCACA, NVL(S.PESO_MEDIO, 0), 1
          FROM VORTA_PEC.ABATE_SANITARIO S
         WHERE S.ID_LOTE_ABATE = :id_lote_abate
           AND S.ID_ESPECIE_GADO = :id_especie_gado) X
  JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = X.QUALIDADE
 GROUP BY Q.DESCRICAO
 ORDER BY Q.DESCRICAO
)sql";

// With no GROUP BY this returns exactly one row, and NVL turns the sums of a batch without price
// rows into zeros, so the closing line has values to print. It covers the whole batch on the
// order's weight basis, without the species and rendering filters that kSqlClassificacaoM applies.
const char* const kSqlTotalGeralClassi = R"sql(
SELECT /*PRG# 3362*/ TO_CHAR(NVL(SUM(P.QUANTIDADE), 0), 'FM0000.0') QUANTIDADE_TOTAL,
       NVL(SUM(P.PESO), 0) TOTAL_GERAL_PESO,
       ROUND(TRUNC(NVL(SUM(P.PESO), 0) / 15, 4), 3) TOTAL_GERAL_ARROBA
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P
    ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND P.TIPO_PESO = CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END
 WHERE L.ID_LOTE_ABATE = :id_lote_abate
)sql";

// The two columns named ARROBA hold money: arrobas times the unit price. 300 kg at 250 per arroba
// gives 300 / 15 * 250 = 5000. The inner query groups by unit price as well, so that each price
// multiplies only its own weight, and the next level adds the prices up per species. The total
// sums the amounts already rounded, so it agrees with the printed lines.
const char* const kSqlAnimaisDetalhe = R"sql(
SELECT /*PRG# 3362*/ Y.DESCRICAO, Y.VALOR_TOTAL_ARROBA,
       ROUND(SUM(Y.VALOR_TOTAL_ARROBA) OVER (), 3) TOTAL_GERAL_ARROBA
  FROM (SELECT X.DESCRICAO, ROUND(SUM(X.VALOR), 3) VALOR_TOTAL_ARROBA
          FROM (SELECT E.DESCRICAO, ROUND(SUM(P.PESO / 15) * P.VALOR_UNITARIO, 3) VALOR
                  FROM VORTA_PEC.LOTE_ABATE L
                  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O
                    ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                  JOIN VORTA_PEC.LOTE_ABATE_PRECO P
                    ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                   AND P.TIPO_PESO = CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END
                  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                    ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
                  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
                 WHERE L.ID_LOTE_ABATE = :id_lote_abate
                 GROUP BY E.DESCRICAO, P.VALOR_UNITARIO) X
         GROUP BY X.DESCRICAO) Y
 ORDER BY Y.DESCRICAO
)sql";

// The batch's weighings whose typing sends the carcass to rendering.
const char* const kSqlCondenados = R"sql(
SELECT /*PRG# 3362*/ X.DESCRICAO, X.ID_ESPECIE_GADO, X.DESCRICAO_ESPECIE, X.TIPIFICACAO_DESCRICAO,
       TO_CHAR(X.QTD, 'FM0000.0') QUANTIDADE, X.PESO,
       ROUND(TRUNC((X.PESO / 15) / X.QTD, 4), 3) TOTAL_MEDIA_ARROBA,
       ROUND(SUM(X.PESO) OVER (), 3) TOTAL_PESO, SUM(X.QTD) OVER () QUANTIDADE_ESPECIE
  FROM (SELECT C.DESCRICAO, E.ID_ESPECIE_GADO, E.DESCRICAO DESCRICAO_ESPECIE,
               T.DESCRICAO TIPIFICACAO_DESCRICAO, COUNT(*) QTD,
               SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)) PESO, C.PESO_INICIAL
          FROM VORTA_PEC.CARCACA_PESAGEM CP
          JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
          JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
          LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
                 ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
         WHERE CP.ID_LOTE_ABATE = :id_lote_abate
           AND T.GRAXARIA = 1
         GROUP BY C.DESCRICAO, E.ID_ESPECIE_GADO, E.DESCRICAO, T.DESCRICAO, C.PESO_INICIAL) X
 ORDER BY X.PESO_INICIAL
)sql";

}  // namespace

// Creates the queries, lays out the bands and installs the handlers; it opens no dataset itself.
// Impressoes must already be on the screen, because the report object and the pipelines come from
// it. The handlers keep references to report items, so those items have to stay where they are in
// memory for as long as the report can print.
void TF_OrdemCompraDetalhe::MontaRomaneioLayoutM() {
  auto* impressoes = FindComponent<TOrdemCompraDetalheImpressoes>("Impressoes");
  auto pipeline = [impressoes](TDataSet& d) { return impressoes->Pipeline(d); };
  // A weighing needs a species, a class, a quality and a typing to appear here, since kSqlLayoutM
  // joins all four with inner joins, although the class, quality and typing supply no column.
  // Destination, owner, property and city are outer joins: where one is missing its columns are
  // null and the weighing stays.
  Q_LayoutM = QueryDaTela(this, "Q_LayoutM", kSqlLayoutM);
  Q_TotalGeral = QueryDaTela(this, "Q_TotalGeral", kSqlTotalGeral);
  Q_Classificacao = QueryDaTela(this, "Q_Classificacao", kSqlClassificacaoM);
  Q_Tipificacao = QueryDaTela(this, "Q_Tipificacao", kSqlTipificacaoM);
  Q_Qualidade = QueryDaTela(this, "Q_Qualidade", kSqlQualidadeM);
  Q_TotalGeral_Classi = QueryDaTela(this, "Q_TotalGeral_Classi", kSqlTotalGeralClassi);
  Q_Animais_Detalhe = QueryDaTela(this, "Q_Animais_Detalhe", kSqlAnimaisDetalhe);
  Q_Condenados = QueryDaTela(this, "Q_Condenados", kSqlCondenados);
  // These counts leave the SQL as text through TO_CHAR with FM0000.0, so they are declared as
  // strings before any opening: 12 heads arrive as 0012.0 and keep their zeros. The mask has four
  // integer places; from 10000 on Oracle returns number signs instead of digits.
  for (const char* c : {"QUANTIDADE_CABECA"}) Q_LayoutM->SetFieldType(c, ftString, 20);
  for (TQuery* q : {Q_Classificacao, Q_Tipificacao, Q_Qualidade, Q_Condenados})
    q->SetFieldType("QUANTIDADE", ftString, 20);
  Q_Classificacao->SetFieldType("QUANTIDADE_ESPECIE", ftString, 20);
  Q_TotalGeral_Classi->SetFieldType("QUANTIDADE_TOTAL", ftString, 20);

  // The report lives inside Impressoes and the screen keeps only a pointer to it, so the pointer
  // is good only while that component exists.
  ppLayout_M = &impressoes->ppLayout_M;
  TBandedReport& r = *ppLayout_M;
  r.Name = "ppLayout_M";
  r.Title = "Romaneio de Abate";
  r.PaperName = "Letter";  // "Carta"
  r.DataPipeline = pipeline(*Q_LayoutM);
  // Taken after the paper is chosen. The right-hand title, the width of the observation and the
  // footer rule are computed from it, while the other columns stand at fixed positions.
  const double largura = r.PrintableWidth();
  // Both masks are pointers to literals, which last for the whole program, so the handler that
  // copies the pointers can use them after this method has returned.
  const char* kPeso = "##,###,##0.00";
  const char* kArroba = "##,###,##0.000";

  // ---- title
  TReportBand& t = r.TitleBand();
  t.Height = 48;
  // The image ends at 15, above the first line of data at 17. It is added empty; the report's
  // BeforePrint loads the picture.
  TReportItem& logo = t.Add(TItemKind::Image, "ppImageLayoutM", 0, 0, 40, 15);
  Rotulo(t, "ppLabelTituloM", "Romaneio de Abate", largura - 80, 1, 80, 16, true).Alignment =
      TReportAlignment::Right;
  // One caption and the Q_LayoutM field beside it. The caption takes 22 from x and the field
  // starts at x + 23, so the pair at 130 has its value at 153. Fields of pairs at x = 0 are 100
  // wide, the others 45.
  struct Par {
    const char* rotulo;
    const char* campo;
    double x, y;
  };
  const Par pares[] = {
      {"Pecuarista:", "PECUARISTA", 0, 17},
      {"Lote:", "NUMERO_LOTE", 130, 17},
      {"Propriedade:", "PROPRIEDADE", 0, 22},
      {"OC:", "ID_ORDEM_COMPRA_GADO", 130, 22},
      {"Cidade:", "CIDADE", 0, 27},
      {"UF:", "UF", 70, 27},
      {"Data:", "DATA_INICIO", 130, 27},
      {"Quantidade:", "QUANTIDADE_CABECA", 0, 32},
      {"Hora:", "HORA_INICIO", 130, 32},
      {"Espécie:", "ESPECIE", 0, 37},
      {"Destino:", "DESCRICAO_DESTINO", 130, 37},
  };
  // Numbers the items so that each name is unique and a caption shares its number with its field.
  // The eleven pairs take 1 to 11 and the observation 12; a pair added to the list moves the
  // observation's number.
  int n = 0;
  for (const Par& p : pares) {
    ++n;
    Rotulo(t, "ppLabelM" + std::to_string(n), p.rotulo, p.x, p.y, 22, 8, true);
    Campo(t, "ppDBM" + std::to_string(n), p.campo, p.x + 23, p.y, p.x == 0 ? 100 : 45);
  }
  // The batch's observation runs the page's width and wraps, the band
  // growing under it, so that none of it is lost to the first species.
  ++n;
  Rotulo(t, "ppLabelM" + std::to_string(n), "OBS:", 0, 42, 22, 8, true);
  TReportItem& obs = t.Add(TItemKind::DBMemo, "ppDBM" + std::to_string(n), 23, 42, largura - 23, 5);
  obs.DataField = "OBSERVACOES";
  obs.Font.Size = 8;
  obs.Stretch = true;

  // ---- a group per run of one species
  TReportGroup& especie = r.AddGroup("ID_ESPECIE_GADO");
  // The species line stands at 0 and the column titles at 5.5. The group breaks when
  // ID_ESPECIE_GADO changes from one row to the next, and the rows come in order of weighing, not
  // of species.
  TReportBand& gh = *especie.Header;
  gh.Height = 11;
  Campo(gh, "ppDBEspecieId", "ID_ESPECIE_GADO", 0, 0, 10, "", 8, true);
  Rotulo(gh, "ppLabelEspecieTraco", "-", 11, 0, 3, 8, true);
  Campo(gh, "ppDBEspecieDescricao", "DESCRICAO_ESPECIE", 15, 0, 60, "", 8, true);
  // The first step is 20 and the following ones 30, which puts the titles at 0, 20, 50, 80, 110
  // and 140. The detail fields below use the same positions as literals, so a change of step has
  // to be made in both places.
  double x = 0;
  for (const char* c : {"Seq", "Produto", "Peso A", "Peso B", "Peso Liquído", "Peso @"}) {
    Rotulo(gh, std::string("ppLabelColM") + c, c, x, 5.5, 28, 8, true);
    x += x == 0 ? 20 : 30;
  }
  TReportBand& det = r.DetailBand();
  det.Height = 4.5;
  // The number runs through the whole batch in order of ID_CARCACA_PESAGEM and does not start
  // again at a new species.
  Campo(det, "ppDBSeqM", "NUMERO_CARCACA", 0, 0, 18).Alignment = TReportAlignment::Left;
  Campo(det, "ppDBProdutoIdM", "ID_ESPECIE_GADO", 20, 0, 8).Alignment = TReportAlignment::Left;
  Rotulo(det, "ppLabelProdutoTracoM", "-", 28, 0, 3);
  Campo(det, "ppDBProdutoM", "DESCRICAO_ESPECIE", 31, 0, 19);
  Campo(det, "ppDBPesoAM", "PESO", 50, 0, 28, kPeso);
  Campo(det, "ppDBPesoBM", "PESO2", 80, 0, 28, kPeso);
  Campo(det, "ppDBTotalM", "TOTAL", 110, 0, 28, kPeso);
  Campo(det, "ppDBArrobaM", "TOTAL_ARROBA", 140, 0, 28, kArroba);
  TReportBand& gf = *especie.Footer;
  gf.Height = 6;
  Rotulo(gf, "ppLabelQtdEsp", "Qtd. de Animais:", 0, 1, 26, 8, true);
  // The footer's figures are window values over the species' rows in the whole batch. Each of
  // these rows carries the same figure, so it doesn't matter which one the band reads.
  Campo(gf, "ppDBQtdEsp", "QTD_ANIMAL_ESP", 26, 1, 10).Alignment = TReportAlignment::Left;
  Rotulo(gf, "ppLabelKgEsp", "Total Kg:", 38, 1, 15, 8, true);
  Campo(gf, "ppDBKgEsp", "PESO_KG_ESP", 53, 1, 25, kPeso);
  Rotulo(gf, "ppLabelArrobaEsp", "Total @:", 80, 1, 14, 8, true);
  // Adds the arrobas already rounded per carcass, whereas the report's total divides the whole
  // weight once, so the last place can differ. Two carcasses of 250 kg are 16.667 each and give
  // 33.334 here, while 500 / 15 gives 33.333 in the summary.
  Campo(gf, "ppDBArrobaEsp", "PESO_ARROBA_ESP", 94, 1, 22, kArroba);
  Rotulo(gf, "ppLabelMediaArrobaEsp", "Média por cabeça @:", 118, 1, 30, 8, true);
  Campo(gf, "ppDBMediaArrobaEsp", "MEDIA_ARROBA_ESP", 148, 1, 18, kArroba);
  Rotulo(gf, "ppLabelMediaKgEsp", "Média Kg:", 168, 1, 14, 8, true);
  Campo(gf, "ppDBMediaKgEsp", "MEDIA_KG_ESP", 180, 1, 16, kPeso);

  // ---- summary
  TReportBand& s = r.SummaryBand();
  s.Height = 40;
  Rotulo(s, "ppLabelQtdTotal", "Qtd. de Animais:", 0, 1, 26, 8, true);
  // The summary reads the last row, and there the running number equals the count, because the
  // query sorts by the same key that numbers the rows: with 37 weighings the last one is number
  // 37. Changing the ORDER BY of kSqlLayoutM would break this.
  Campo(s, "ppDBQtdTotal", "NUMERO_CARCACA", 26, 1, 10).Alignment = TReportAlignment::Left;
  Rotulo(s, "ppLabelKgTotal", "Total Kg:", 38, 1, 15, 8, true);
  Campo(s, "ppDBKgTotal", "TOTAL_GERAL", 53, 1, 25, kPeso);
  Rotulo(s, "ppLabelArrobaTotal", "Total @:", 80, 1, 14, 8, true);
  Campo(s, "ppDBArrobaTotal", "TOTAL_GERAL_ARROBA", 94, 1, 22, kArroba);
  Rotulo(s, "ppLabelMediaArrobaTotal", "Média por cabeça @:", 118, 1, 30, 8, true);
  Campo(s, "ppDBMediaArrobaTotal", "TOTAL_MEDIA_ARROBA", 148, 1, 18, kArroba);
  Rotulo(s, "ppLabelMediaKgTotal", "Média Kg:", 168, 1, 14, 8, true);
  Campo(s, "ppDBMediaKgTotal", "TOTAL_GERAL_MEDIA", 180, 1, 16, kPeso);

  // Per species of the range: its classes, typings and qualities.
  TReportItem& porEspecie = s.Add(TItemKind::SubReport, "ppSubReportTotalGeral", 0, 7, largura, 0);
  // The nested report belongs to its subreport item. It runs over Q_TotalGeral, one row per
  // species, so each group holds a single detail band, and that band carries the three tables.
  TBandedReport& pe = *porEspecie.Report;
  pe.DataPipeline = pipeline(*Q_TotalGeral);
  TReportGroup& ge = pe.AddGroup("ID_ESPECIE_GADO");
  TReportBand& ppGroupHeaderBand2 = *ge.Header;
  ppGroupHeaderBand2.Height = 5;
  Campo(ppGroupHeaderBand2, "ppDBTotalGeralId", "ID_ESPECIE_GADO", 0, 0, 10, "", 8, true);
  Rotulo(ppGroupHeaderBand2, "ppLabelTotalGeralTraco", "-", 11, 0, 3, 8, true);
  Campo(ppGroupHeaderBand2, "ppDBTotalGeralDescricao", "DESCRICAO_ESPECIE", 15, 0, 60, "", 8, true);
  // Runs before the detail band of the same species, whose tables print from these queries;
  // filling them any later would show the rows of the species before. The range fields are window
  // values, equal on every row of Q_LayoutM, so its current position doesn't affect them.
  ppGroupHeaderBand2.BeforePrint = [this] {
    const Variant lote = Q_LayoutM->FieldByName("ID_LOTE_ABATE")->AsVariant();
    const Variant esp = Q_TotalGeral->FieldByName("ID_ESPECIE_GADO")->AsVariant();
    // Each query is closed before its parameters change and opened again, so that it runs for the
    // new species. The classes take no carcass range because they come from the batch's price
    // rows, not from single weighings.
    Q_Classificacao->Close();
    Q_Classificacao->ParamByName("ID_LOTE_ABATE").SetValue(lote);
    Q_Classificacao->ParamByName("id_especie_gado").SetValue(esp);
    Q_Classificacao->Open();
    // These two read single carcasses and need the range as well as the species. The range doesn't
    // reach their sanitary slaughters, which are chosen by batch and species alone.
    for (TQuery* q : {Q_Tipificacao, Q_Qualidade}) {
      q->Close();
      q->ParamByName("id_lote_abate").SetValue(lote);
      q->ParamByName("id_especie_gado").SetValue(esp);
      q->ParamByName("primeira_cabeca")
          .SetValue(Q_LayoutM->FieldByName("PRIMEIRA_CABECA")->AsVariant());
      q->ParamByName("ultima_cabeca")
          .SetValue(Q_LayoutM->FieldByName("ULTIMA_CABECA")->AsVariant());
      q->Open();
    }
  };
  TReportBand& ped = pe.DetailBand();
  ped.Height = 12;
  // Each column is as wide as its title and its values need, so that
  // nothing runs into the next one; the figures and their titles stand to
  // the right of their column.
  struct Coluna {
    // Ignored for the first column, whose heading is the name of the table itself; that is why the
    // lists leave it empty there.
    const char* titulo;
    const char* campo;
    // An empty mask marks a column whose title keeps its default alignment. It must not be null,
    // because the first character is read to tell the two cases apart.
    const char* formato;
    double largo;
  };
  // Adds one table to the species' detail band: a subreport with a title row and a detail row, as
  // wide as its columns together. The first table comes to 30 + 11 + 14 + 11 + 12.5 + 12 + 13.5 =
  // 104, which leaves a gap of 2 before the tables at 106. The pointer returned is not owned by
  // the caller; the subreport keeps the report.
  auto tabela = [&](const char* nome, const char* titulo, TQuery* dados,
                    const std::vector<Coluna>& colunas, double esquerda, double topo) {
    double largo = 0;
    for (const Coluna& c : colunas) largo += c.largo;
    TReportItem& sub = ped.Add(TItemKind::SubReport, nome, esquerda, topo, largo, 0);
    sub.Report->DataPipeline = pipeline(*dados);
    TReportBand& st = sub.Report->TitleBand();
    st.Height = 5;
    TReportBand& sd = sub.Report->DetailBand();
    sd.Height = 4.5;
    double cx = 0;
    for (size_t i = 0; i < colunas.size(); ++i) {
      const Coluna& c = colunas[i];
      // Titles and fields are named after the table, T or D and the column's index, so the names
      // stay distinct as long as each table has its own name.
      TReportItem& cabeca = Rotulo(st, std::string(nome) + "T" + std::to_string(i),
                                   i == 0 ? titulo : c.titulo, cx, 0, c.largo, 8, true);
      // The title has to keep the full width of its column; sized to its text, its right edge
      // would no longer stand over the right edge of the figures.
      cabeca.AutoSize = false;
      if (*c.formato) cabeca.Alignment = TReportAlignment::Right;
      Campo(sd, std::string(nome) + "D" + std::to_string(i), c.campo, cx, 0, c.largo, c.formato);
      cx += c.largo;
    }
    return sub.Report.get();
  };
  TBandedReport* classes = tabela("ppSubReportClassificacao", "Classificação", Q_Classificacao,
                                  {{"", "DESCRICAO", "", 30},
                                   {"Qtd", "QUANTIDADE", "", 11},
                                   {"Peso", "PESO", kPeso, 14},
                                   {"Média", "MEDIA", kPeso, 11},
                                   {"Média@", "MEDIA_ARROBA", kArroba, 12.5},
                                   {"Valor@", "VALOR", kArroba, 12},
                                   {"Total@", "TOTAL_ARROBA", kArroba, 13.5}},
                                  0, 0);
  TReportBand& cs = classes->SummaryBand();
  cs.Height = 5;
  Rotulo(cs, "ppLabelTotalProduto", "Total Produto:", 0, 0, 30, 8, true);
  Campo(cs, "ppDBTotalProdutoQtd", "QUANTIDADE_ESPECIE", 30, 0, 11);
  // Σ PESO and Σ TOTAL_ARROBA of the species' classes, under their columns.
  TReportItem& somaPeso = Rotulo(cs, "ppLabelTotalProdutoPeso", "", 41, 0, 14);
  somaPeso.Alignment = TReportAlignment::Right;
  // The positions repeat the sums of the column widths given above: 41 is 30 + 11, and 90.5 is 30
  // + 11 + 14 + 11 + 12.5 + 12. If a width in that list changes, these two and the quantity at 30
  // have to follow.
  TReportItem& somaArroba = Rotulo(cs, "ppLabelTotalProdutoArroba", "", 90.5, 0, 13.5);
  somaArroba.Alignment = TReportAlignment::Right;
  // Q_Classificacao holds a different species at each printing of this band, so the sums are
  // worked out anew every time and written into the two captions. With no classes both stay zero.
  cs.BeforePrint = [this, &somaPeso, &somaArroba, kPeso, kArroba] {
    double peso = 0, arroba = 0;
    // The loop moves the cursor of the very dataset the table prints from. It belongs in the
    // summary band, when the rows are already out; in an earlier band it would disturb the
    // printing.
    for (Q_Classificacao->First(); !Q_Classificacao->Eof(); Q_Classificacao->Next()) {
      peso += Q_Classificacao->FieldByName("PESO")->AsFloat();
      // Adds the rounded arrobas of the printed lines, so the total agrees with the column above
      // it. Two classes of 100 kg show 6.667 each and 13.334 here, although 200 / 15 rounds to
      // 13.333.
      arroba += Q_Classificacao->FieldByName("TOTAL_ARROBA")->AsFloat();
    }
    somaPeso.Caption = FormatFloat(kPeso, peso);
    somaArroba.Caption = FormatFloat(kArroba, arroba);
  };
  // The typings and, under them, the qualities share one set of columns
  // beside the classes: each grows down as its rows need, the qualities
  // keeping under the typings.
  const std::vector<Coluna> colunasAoLado = {{"", "DESCRICAO", "", 38},
                                             {"Qtd", "QUANTIDADE", "", 14},
                                             {"Peso", "PESO", kPeso, 19},
                                             {"Média", "MEDIA", kArroba, 19}};
  // Takes the first three columns only, because kSqlTipificacaoM returns no MEDIA.
  tabela("ppSubReportTipificacao", "Tipificação", Q_Tipificacao,
         {colunasAoLado.begin(), colunasAoLado.begin() + 3}, 106, 0);
  tabela("ppSubReportQualidade", "Qualidade", Q_Qualidade, colunasAoLado, 106, 1);

  // After the last species, its totals.
  TReportBand& peS = pe.SummaryBand();
  peS.Height = 6;
  // This band belongs to the report over Q_TotalGeral, which has none of these totals, so each
  // field is given the pipeline of Q_TotalGeral_Classi explicitly. A field added here without it
  // would be looked up among the species.
  ReportPipeline* classi = pipeline(*Q_TotalGeral_Classi);
  Rotulo(peS, "ppLabelTotalGeral1", "Total Geral:", 0, 1, 20, 8, true);
  Campo(peS, "ppDBTotalGeralQtd", "QUANTIDADE_TOTAL", 20, 1, 20).DataPipeline = classi;
  Campo(peS, "ppDBTotalGeralPeso", "TOTAL_GERAL_PESO", 42, 1, 28, kPeso).DataPipeline = classi;
  Rotulo(peS, "ppLabelTotalGeral2", "Total Geral:", 80, 1, 20, 8, true);
  Campo(peS, "ppDBTotalGeralArroba", "TOTAL_GERAL_ARROBA", 100, 1, 28, kArroba).DataPipeline =
      classi;

  // Then the animals and the condemned carcasses, each under the block before it.
  TReportItem& animais = s.Add(TItemKind::SubReport, "ppSubReportAnimais", 0, 8, 110, 0);
  TBandedReport& an = *animais.Report;
  an.DataPipeline = pipeline(*Q_Animais_Detalhe);
  TReportBand& anT = an.TitleBand();
  anT.Height = 5;
  Rotulo(anT, "ppLabelAnimal", "Animal", 0, 0, 50, 8, true);
  Rotulo(anT, "ppLabelValorT", "Valor T.", 50, 0, 40, 8, true).Alignment = TReportAlignment::Right;
  TReportBand& anD = an.DetailBand();
  anD.Height = 4.5;
  Campo(anD, "ppDBAnimal", "DESCRICAO", 0, 0, 50);
  // A money amount in spite of the field's name, shown with three decimals because the query
  // rounds to three.
  Campo(anD, "ppDBValorT", "VALOR_TOTAL_ARROBA", 50, 0, 40, kArroba);
  TReportBand& anS = an.SummaryBand();
  anS.Height = 6;
  Rotulo(anS, "ppLabelTotalRomaneio", "Total Romaneio", 0, 1, 50, 8, true);
  Campo(anS, "ppDBTotalRomaneio", "TOTAL_GERAL_ARROBA", 50, 1, 40, kArroba, 8, true);

  TReportItem& condenados = s.Add(TItemKind::SubReport, "ppSubReportCondenados", 0, 9, 196, 0);
  TBandedReport& cd = *condenados.Report;
  cd.DataPipeline = pipeline(*Q_Condenados);
  TReportBand& cdT = cd.TitleBand();
  cdT.Height = 5;
  Rotulo(cdT, "ppLabelCondenados", "Condenados", 0, 0, 60, 8, true);
  TReportGroup& cg = cd.AddGroup("ID_ESPECIE_GADO");
  TReportBand& cgh = *cg.Header;
  cgh.Height = 5;
  // The x of the species columns is used again, here in even steps of 32: 0, 32, 64, 96 and 128,
  // the positions of the detail fields below. The position also goes into each caption's name, and
  // that keeps the names distinct. The empty second title stands over the typing.
  x = 0;
  for (const char* c : {"Classificação", "", "Qtd", "Peso", "Media@"}) {
    Rotulo(cgh, std::string("ppLabelCondCol") + std::to_string(static_cast<int>(x)), c, x, 0, 30, 8,
           true);
    x += 32;
  }
  Campo(cgh, "ppDBCondEspecieId", "ID_ESPECIE_GADO", 160, 0, 10, "", 8, true);
  // Kept in a variable because it is a fixed caption: with no condemned carcass it would stand
  // alone between two empty fields, so the AfterOpen of Q_Condenados hides it.
  TReportItem& traco = Rotulo(cgh, "ppLabelCondTraco", "-", 171, 0, 3, 8, true);
  Campo(cgh, "ppDBCondEspecie", "DESCRICAO_ESPECIE", 175, 0, 21, "", 8, true);
  TReportBand& cdD = cd.DetailBand();
  cdD.Height = 4.5;
  Campo(cdD, "ppDBCondClasse", "DESCRICAO", 0, 0, 30);
  Campo(cdD, "ppDBCondTipificacao", "TIPIFICACAO_DESCRICAO", 32, 0, 30);
  Campo(cdD, "ppDBCondQtd", "QUANTIDADE", 64, 0, 30, "##,###,##0.0");
  Campo(cdD, "ppDBCondPeso", "PESO", 96, 0, 30, kPeso);
  Campo(cdD, "ppDBCondMedia", "TOTAL_MEDIA_ARROBA", 128, 0, 30, kArroba);
  TReportBand& cdS = cd.SummaryBand();
  cdS.Height = 6;
  Rotulo(cdS, "ppLabelTotalCondenados", "Total Condenados:", 0, 1, 30, 8, true);
  TReportItem& qtdCond =
      Campo(cdS, "ppDBTotalCondQtd", "QUANTIDADE_ESPECIE", 64, 1, 30, "##,###,##0.0", 8, true);
  TReportItem& pesoCond = Campo(cdS, "ppDBTotalCondPeso", "TOTAL_PESO", 96, 1, 30, kPeso, 8, true);
  // The two zero captions lie exactly over the two total fields. Only one of each pair may be
  // visible at a time, otherwise they print on top of each other.
  TReportItem& zeroQtd = Rotulo(cdS, "ppLabelZeroQtd", "0", 64, 1, 30, 8, true);
  zeroQtd.Alignment = TReportAlignment::Right;
  TReportItem& zeroPeso = Rotulo(cdS, "ppLabelZeroPeso", "0,0", 96, 1, 30, 8, true);
  zeroPeso.Alignment = TReportAlignment::Right;
  // The totals are window columns on the rows themselves, so without rows there is nothing to read
  // and the fixed zeros take their place. Both states are set at every opening, since the same
  // report serves one batch after another. The captured references lead to the report items and
  // not to local variables, so the handler can run after this method has ended.
  Q_Condenados->AfterOpen = [&qtdCond, &pesoCond, &zeroQtd, &zeroPeso, &traco](TDataSet& ds) {
    const bool tem = !ds.IsEmpty();
    qtdCond.Visible = pesoCond.Visible = traco.Visible = tem;
    zeroQtd.Visible = zeroPeso.Visible = !tem;
  };
  // These three depend only on the batch, so they are opened once per batch here and not at each
  // species. Opening Q_Condenados from this place also fires its own AfterOpen, which settles the
  // totals and zeros before anything prints.
  Q_LayoutM->AfterOpen = [this](TDataSet& ds) {
    const Variant lote = ds.FieldByName("ID_LOTE_ABATE")->AsVariant();
    for (TQuery* q : {Q_TotalGeral_Classi, Q_Animais_Detalhe, Q_Condenados}) {
      q->Close();
      q->ParamByName("id_lote_abate").SetValue(lote);
      q->Open();
    }
  };

  // ---- footer
  TReportBand& rod = r.PageFooterBand();
  rod.Height = 8;
  Regua(rod, "ppLineRodapeM", 0, largura);
  Rotulo(rod, "ppLabelCorvellaM", "CORVELLA Software", 0, 2, 40);
  Rotulo(rod, "ppLabelEmissaoM", "Emissão:", 45, 2, 15);
  // In this mask nn stands for the minutes; mm is the month.
  rod.AddSystemVar("ppSystemEmissaoM", TSystemVar::PrintDateTime, 61, 2, 35).DisplayFormat =
      "dd/mm/yyyy hh:nn";
  Rotulo(rod, "ppLabelPagM", "Pag.:", 100, 2, 10);
  rod.AddSystemVar("ppSystemPagM", TSystemVar::PageNo, 111, 2, 10);
  Rotulo(rod, "ppLabelNomeUsuarioM", "Nome Usuário:", 130, 2, 22);
  TReportItem& ppNomeUsuario = Rotulo(rod, "ppNomeUsuario", "", 153, 2, 43);

  // The logo is read once per screen.
  auto logoCarregado = std::make_shared<bool>(false);
  // The handler keeps its own share of the flag, which therefore outlives this method and is
  // remembered from one printing to the next.
  r.BeforePrint = [&logo, &ppNomeUsuario, logoCarregado] {
    // The flag goes up before the reading is tried, so a logo that failed to load isn't tried
    // again at each printing. While the image is hidden nothing is read and the flag stays down,
    // and a later printing with the image visible can still load it.
    if (logo.Visible && !*logoCarregado) {
      *logoCarregado = true;
      // A missing logo leaves the image empty, and an exception while reading it is swallowed, so
      // that the romaneio still prints.
      try {
        if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
      } catch (const std::exception&) {
        // no logo: the image stays empty
      }
    }
    // Stands outside the logo's condition, so the name is read again at each printing.
    ppNomeUsuario.Caption = UsuarioAtual();
  };
}

}  // namespace vorta
