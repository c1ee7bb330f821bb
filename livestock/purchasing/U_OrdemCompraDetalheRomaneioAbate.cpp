/*
 * Builds and previews a printed report for one slaughter lot: a line per carcass, then a summary
 * with a weight table and three sub-reports for occurrences, slaughter summary and negotiation.
 * Four queries take the same lot id, and most of the arithmetic is done in their SQL. The
 * constructor lays out the bands once and leaves captions that depend on data or user empty.
 * visualizarRomaneio then reopens the queries for a lot and starts the preview, at which point the
 * BeforePrint handlers fill those captions from the open datasets. Field names tie the SQL aliases
 * to the layout tables, so they must change together.
 */
#include "livestock/purchasing/U_OrdemCompraDetalheRomaneioAbate.h"

#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

// Shared pointer to the form. The destructor resets it only when it points at the instance being
// destroyed, so destroying another instance leaves it alone.
TF_OrdemCompraDetalheRomaneioAbate* F_OrdemCompraDetalheRomaneioAbate = nullptr;

namespace {

// One row per slaughter record of the batch, with the batch's header and
// weights on every row.
const char* const kSqlRelatorio = R"sql(
WITH /*PRG# 3362*/ LOTE AS (
  SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA, L.NUMERO_LOTE,
         NVL(L.PESO_FAZENDA, 0) PESO_FAZENDA,
         NVL(L.PESO_FAZENDA, 0) - NVL(L.DESCONTO_QUILOS_LOTE, 0) PESO_FAZENDA_LIQUIDO,
         NVL(B.BALANCAO_LOTE_BRUTO, 0) BALANCAO_BRUTO,
         NVL(B.BALANCAO_LOTE_LIQUIDO, 0) BALANCAO_LIQUIDO,
         (SELECT COUNT(*) FROM VORTA_PEC.REGISTRO_ABATE R
           WHERE R.ID_LOTE_ABATE = L.ID_LOTE_ABATE) CABECAS,
         (SELECT NVL(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)), 0)
            FROM VORTA_PEC.CARCACA_PESAGEM CP WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE) CARCACAS,
         (SELECT NVL(SUM(NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0)), 0)
            FROM VORTA_PEC.REGISTRO_ABATE R
            JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM
            JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = R.ID_TIPIFICACAO
           WHERE R.ID_LOTE_ABATE = L.ID_LOTE_ABATE
             AND T.GRAXARIA = 1) GRAXARIA
    FROM VORTA_PEC.LOTE_ABATE L
    LEFT JOIN VORTA_PEC.V_CARCACA_PESAGEM_BALANCAO B ON B.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   WHERE L.ID_LOTE_ABATE = :id_lote_abate)
SELECT R.SEQUENCIA_ABATE, DECODE(R.SEXO, 'F', 'FÊMEA', 'MACHO') "sexo",
       I.CODIGO || ' - ' || I.DESCRICAO "idade", TC.DESCRICAO "tipificacao",
       Q.ID_QUALIDADE_CARCACA || ' - ' || Q.DESCRICAO "qualidade",
       C.DESCRICAO "classificacao_pesagem", TR.DESCRICAO "destino",
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.REGISTRO_ABATE_OCORRENCIA RO
                          WHERE RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE)
            THEN 'Sim' ELSE 'Não' END "ocorrencia",
       CASE WHEN CA.ID_CAMARA IS NOT NULL THEN CA.CODIGO || ' - ' || CA.DESCRICAO END "camara",
       NVL(CP.PESO1, 0) + NVL(CP.PESO2, 0) PESO_CARCACA, O.ID_ORDEM_COMPRA_GADO, O.DATA_ABATE,
       X.SEQUENCIA, X.NUMERO_LOTE,
       LPAD(PE.CODIGO_ENTIDADE, 8, '0') || ' - ' || PE.NOME "fornecedor",
       CASE WHEN ASS.ID_ENTIDADE IS NOT NULL
            THEN LPAD(ASS.CODIGO_ENTIDADE, 8, '0') || ' - ' || ASS.NOME END "assessor",
       SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(X.ID_LOTE_ABATE), 1, 200)
         "procedencia",
       VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(X.ID_LOTE_ABATE) "notas_produtor",
       VORTA_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(O.ID_ORDEM_COMPRA_GADO, X.ID_LOTE_ABATE, 0)
         "gtas",
       X.PESO_FAZENDA PESO_PROPRIEDADE_BRUTO, X.PESO_FAZENDA_LIQUIDO PESO_PROPRIEDADE_LIQUIDO,
       X.BALANCAO_BRUTO PESO_FRIGORIFICO_BRUTO, X.BALANCAO_LIQUIDO PESO_FRIGORIFICO_LIQUIDO,
       CASE WHEN X.PESO_FAZENDA > 0 THEN X.PESO_FAZENDA - X.BALANCAO_BRUTO ELSE 0 END QUEBRA,
       X.CABECAS, X.CARCACAS PESO_CARCACAS, X.CARCACAS PESO_CARCACAS_LIQUIDO,
       X.GRAXARIA PESO_GRAXARIA,
       CASE WHEN X.BALANCAO_LIQUIDO > 0
            THEN ROUND((X.CARCACAS - X.GRAXARIA) / X.BALANCAO_LIQUIDO * 100, 2) || ' %'
            ELSE '0' END RENDIMENTO_FRIGORIFICO,
       CASE WHEN X.PESO_FAZENDA > 0 AND X.PESO_FAZENDA_LIQUIDO <> 0
            THEN ROUND(X.CARCACAS / X.PESO_FAZENDA_LIQUIDO * 100, 2) || ' %'
            ELSE '0' END RENDIMENTO_PROPRIEDADE,
       ROUND(X.PESO_FAZENDA_LIQUIDO / DECODE(X.CABECAS, 0, 1, X.CABECAS), 2) MEDIA_PROPRIEDADE,
       ROUND(X.BALANCAO_LIQUIDO / DECODE(X.CABECAS, 0, 1, X.CABECAS), 2) MEDIA_FRIGORIFICO,
       ROUND(X.CARCACAS / DECODE(X.CABECAS, 0, 1, X.CABECAS), 2) MEDIA_ABATE,
       ROUND(CASE WHEN X.PESO_FAZENDA > 0 THEN X.PESO_FAZENDA - X.BALANCAO_BRUTO ELSE 0 END
             / DECODE(X.CABECAS, 0, 1, X.CABECAS), 2) MEDIA_QUEBRA,
       CASE WHEN X.PESO_FAZENDA <> 0
            THEN ROUND((X.PESO_FAZENDA - X.BALANCAO_BRUTO) / X.PESO_FAZENDA * 100, 2) || ' %'
            ELSE '0' END PERCENTUAL_QUEBRA
  FROM LOTE X
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = X.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.REGISTRO_ABATE R ON R.ID_LOTE_ABATE = X.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM
  LEFT JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO TC ON TC.ID_TIPIFICACAO_GADO = CP.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO TR ON TR.ID_TIPIFICACAO_GADO = R.ID_TIPIFICACAO
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
         ON C.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_PEC.CAMARA CA ON CA.ID_CAMARA = R.ID_CAMARA
  LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
 ORDER BY X.ID_LOTE_ABATE, R.SEQUENCIA_ABATE
)sql";

// Lists only occurrences whose quality entry has DESCONTO_QUILO above zero. The "ocorrencia"
// column of the main query tests for any occurrence at all, so a carcass can show 'Sim' there and
// still have no line here. A carcass with two discounting occurrences gets two lines. Species
// comes through the weighing by left joins, so a record without a weighing keeps its line with a
// null species.
const char* const kSqlOcorrencias = R"sql(
SELECT /*PRG# 3362*/ R.SEQUENCIA_ABATE, E.DESCRICAO DESCRICAO_ESPECIE, OQ.CODIGO,
       TOQ.DESCRICAO, RO.DESCONTO_QUILOS
  FROM VORTA_PEC.REGISTRO_ABATE R
  JOIN VORTA_PEC.REGISTRO_ABATE_OCORRENCIA RO ON RO.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE
  JOIN VORTA_PEC.OCORRENCIA_QUALIDADE OQ
    ON OQ.ID_OCORRENCIA_QUALIDADE = RO.ID_OCORRENCIA_QUALIDADE
   AND OQ.DESCONTO_QUILO > 0
  JOIN VORTA_PEC.TIPO_OCORRENCIA_QUALIDADE TOQ
    ON TOQ.ID_TIPO_OCORRENCIA_QUALIDADE = OQ.ID_TIPO_OCORRENCIA_QUALIDADE
  LEFT JOIN VORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
 WHERE R.ID_LOTE_ABATE = :id_lote_abate
 ORDER BY R.SEQUENCIA_ABATE
)sql";

// Reads the lot's price lines of weight type 'M' only, whichever way the order was negotiated; the
// negotiation query is the one that picks 'M' or 'V' from the order. Species is reached through
// the weighing class, so a price line without a class has no species either. Within a species the
// classes run from the highest starting weight down.
const char* const kSqlResumoAbate = R"sql(
SELECT /*PRG# 3362*/ E.DESCRICAO DESCRICAO_ESPECIE, T.DESCRICAO DESTINO,
       C.DESCRICAO CLASSIFICACAO, I.DESCRICAO IDADE, Q.DESCRICAO QUALIDADE, P.QUANTIDADE,
       P.PESO_LIQUIDO
  FROM VORTA_PEC.LOTE_ABATE_PRECO P
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
         ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
 WHERE P.ID_LOTE_ABATE = :id_lote_abate
   AND P.TIPO_PESO = 'M'
 ORDER BY E.DESCRICAO, C.PESO_INICIAL DESC
)sql";

// The negotiation, for a company that groups its items by unit value.
const char* const kSqlNegociacao = R"sql(
SELECT /*PRG# 3362*/ Y.*, Y.VALOR_BRUTO - Y.VALOR_FUNRURAL - Y.VALOR_FUNDESA VALOR_LIQUIDO
  FROM (SELECT X.*,
               ROUND(X.VALOR_BRUTO * X.ALIQUOTA / 100, 2) VALOR_FUNRURAL,
               X.QUANTIDADE_CABECA * X.FUNDESA VALOR_FUNDESA,
               'R$ ' || TO_CHAR(X.FUNDESA, 'FM90.00') FUNDESA_CABECA,
               TO_CHAR(X.ALIQUOTA, 'FM90.00') || '%' ALIQUOTA_FUNRURAL
          FROM (SELECT 'Negociação ' || CASE WHEN NVL(O.PESO_MORTO, 0) = 1
                                             THEN 'Peso de Carcaça (Morto)'
                                             ELSE 'Peso Vivo' END DESCRICAO_NEGOCIACAO,
                       PC.UNIDADE_COMPRA, E.DESCRICAO DESCRICAO_ESPECIE, T.DESCRICAO DESTINO,
                       SUM(P.QUANTIDADE) QUANTIDADE_CABECA, SUM(P.PESO) PESO_BRUTO,
                       SUM(P.DESCONTO_PESO) DESCONTO_PESO, SUM(P.PESO_LIQUIDO) PESO_LIQUIDO,
                       P.VALOR_UNITARIO,
                       SUM(CASE WHEN PC.UNIDADE_COMPRA = 'KG'
                                THEN P.VALOR_UNITARIO * P.PESO_LIQUIDO
                                ELSE P.VALOR_UNITARIO * P.PESO_LIQUIDO / 15 END) VALOR_BRUTO,
                       NVL(VORTA_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA(
                             O.ID_ORDEM_COMPRA_GADO), 0) ALIQUOTA,
                       NVL(VORTA_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA(
                             O.ID_ORDEM_COMPRA_GADO, P.ID_ESPECIE_GADO_NOTA), 0) FUNDESA
                  FROM VORTA_PEC.LOTE_ABATE L
                  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O
                    ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                  JOIN VORTA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                  LEFT JOIN VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC
                         ON PC.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                  JOIN VORTA_PEC.LOTE_ABATE_PRECO P
                    ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                   AND P.TIPO_PESO = CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END
                  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA
                  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T
                         ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
                 WHERE L.ID_LOTE_ABATE = :id_lote_abate
                   AND P.PESO > 0
                   AND PA.AGRUPAR_ITENS_VALOR_UNITARIO = 1
                 GROUP BY O.PESO_MORTO, O.ID_ORDEM_COMPRA_GADO, PC.UNIDADE_COMPRA,
                          P.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, T.DESCRICAO, P.VALOR_UNITARIO) X) Y
 ORDER BY Y.DESCRICAO_ESPECIE, Y.VALOR_UNITARIO
)sql";

}  // namespace

// Builds the whole layout without reading any data. The queries have no lot yet at this point, so
// whatever depends on rows, on the user or on the company logo is deferred to the BeforePrint
// handlers set further down.
TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Romaneio Abate";
  // Header and weight figures repeat on each carcass row, so title and summary can read them from
  // any row. A lot with no slaughter record yields no rows at all, because that join is an inner
  // one. Example: farm gross 10,000, scale gross 9,600 and 20 heads give QUEBRA 400,
  // PERCENTUAL_QUEBRA '4 %' and MEDIA_QUEBRA 20. Without a farm weight the loss is 0 rather than a
  // negative number.
  QRelatorio = QueryDaTela(this, "QRelatorio", kSqlRelatorio);
  Q_Ocorrencias = QueryDaTela(this, "Q_Ocorrencias", kSqlOcorrencias);
  Q_ResumoAbate = QueryDaTela(this, "Q_ResumoAbate", kSqlResumoAbate);
  // Returns rows only when the company's AGRUPAR_ITENS_VALOR_UNITARIO is 1. Price is part of the
  // grouping, so one species at two prices makes two lines. For unit 'KG' the gross is price times
  // net weight; for any other unit, or none, that product is divided by 15. Example: 3,000 at 300
  // gives 60,000; a rate of 1.5 takes 900, and 20 heads at 1.30 take 26, leaving a net of 59,074.
  Q_Negociacao = QueryDaTela(this, "Q_Negociacao", kSqlNegociacao);
  // These three columns are text built in SQL, a rounded number followed by ' %', or a plain '0'
  // when the divisor is missing. Example: carcasses 5,000 less 200 of GRAXARIA over a net scale
  // weight of 9,600 give '50 %'. They are declared as strings before the query is first opened,
  // and their cells take no number format.
  for (const char* c : {"RENDIMENTO_FRIGORIFICO", "RENDIMENTO_PROPRIEDADE", "PERCENTUAL_QUEBRA"})
    QRelatorio->SetFieldType(c, ftString, 30);

  ppReport = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppReport;
  r.Name = "ppReport";
  r.Title = "Romaneio Abate";
  r.DataPipeline = Pipeline(*QRelatorio);
  // Right-hand limit for the layout: the title is placed 70 short of it with a width of 70, so its
  // right-aligned text ends at the edge of the printable area, and the footer rule spans the same
  // width.
  const double largura = r.PrintableWidth();
  const char* k = "#,##0.00";

  TReportBand& t = r.TitleBand();
  t.Height = 50;
  TReportItem& logo = t.Add(TItemKind::Image, "ppImageLogo", 0, 0, 40, 15);
  Rotulo(t, "ppLabelTitulo", "Romaneio Abate", largura - 70, 1, 70, 16, true).Alignment =
      TReportAlignment::Right;
  // One caption and value pair of the heading. x and y place the caption; the value starts 29
  // further right on the same line, so 'Lote' at 65 has its number at 94. An empty formato means
  // no display format is given.
  struct Par {
    const char* rotulo;
    const char* campo;
    double x, y;
    const char* formato;
  };
  // Supplier and adviser arrive already joined as code and name, with the code padded to eight
  // places: 123 becomes '00000123 - ' and the name. When the order has no adviser the query
  // returns null, since concatenating the missing parts would leave a bare ' - '.
  const Par pares[] = {
      {"Data Abate", "DATA_ABATE", 0, 17, "dd/mm/yyyy"},
      {"Lote", "NUMERO_LOTE", 65, 17, ""},
      {"Ordem de Compra", "ID_ORDEM_COMPRA_GADO", 110, 17, ""},
      {"Sequência", "SEQUENCIA", 160, 17, ""},
      {"Fornecedor", "fornecedor", 0, 22, ""},
      {"Assessor Pecuário", "assessor", 100, 22, ""},
      {"Município", "procedencia", 0, 27, ""},
      {"NF Produtor", "notas_produtor", 0, 32, ""},
      {"GTA", "gtas", 100, 32, ""},
  };
  int n = 0;
  for (const Par& p : pares) {
    ++n;
    Rotulo(t, "ppLabelT" + std::to_string(n), p.rotulo, p.x, p.y, 28, 8, true);
    Campo(t, "ppDBT" + std::to_string(n), p.campo, p.x + 29, p.y, 60, p.formato).Alignment =
        TReportAlignment::Left;
  }
  // A printed column: heading, dataset field, left edge, width and display format. The main list
  // and the three sub-reports share this type, so heading and value take their position from the
  // same entry and stay aligned.
  struct Coluna {
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;
  };
  const Coluna colunas[] = {
      {"Seq.", "SEQUENCIA_ABATE", 0, 12, ""},
      {"Peso", "PESO_CARCACA", 12, 18, k},
      {"Sexo", "sexo", 32, 14, ""},
      {"Idade", "idade", 46, 20, ""},
      {"Tipificação", "tipificacao", 66, 20, ""},
      {"Qualidade", "qualidade", 86, 20, ""},
      {"Classificação", "classificacao_pesagem", 106, 28, ""},
      {"Ocorrência", "ocorrencia", 134, 16, ""},
      {"Destino", "destino", 150, 22, ""},
      {"Câmara", "camara", 172, 25, ""},
  };
  TReportBand& d = r.DetailBand();
  d.Height = 4.5;
  // The counter restarts because it only numbers the item names; the different prefixes keep these
  // names apart from those of the heading pairs.
  n = 0;
  for (const Coluna& c : colunas) {
    ++n;
    // Headings go in the title band at height 44, below the last heading pair at 32 and inside the
    // band's 50, while the values go in the detail band at the same x.
    Rotulo(t, "ppLabelCol" + std::to_string(n), c.titulo, c.x, 44, c.w, 8, true);
    const std::string nome = "ppDBCol" + std::to_string(n);
    const std::string campo = c.campo;
    // Matches by field name, not by position, so the columns can be reordered freely, but renaming
    // either alias in the SQL has to be repeated here.
    if (campo != "idade" && campo != "camara") {
      Campo(d, nome, c.campo, c.x, 0, c.w, c.formato);
      continue;
    }
    // A code and its description run longer than the column: they wrap
    // inside it and the carcass's line grows, rather than being cut.
    TReportItem& m = d.Add(TItemKind::DBMemo, nome, c.x, 0, c.w, 5);
    m.DataField = c.campo;
    m.Stretch = true;
    m.Font.Size = 8;
  }

  TReportBand& f = r.PageFooterBand();
  f.Height = 8;
  Regua(f, "ppLineRodape", 0, largura);
  Rotulo(f, "ppLabelFabricante", "CORVELLA Software", 0, 2, 40);
  // Left blank here and filled when the report runs, so the footer shows the user at print time
  // rather than the one who was active when the form was created.
  TReportItem& usuario = Rotulo(f, "ppLabelUsuario", "", 45, 2, 50);
  Rotulo(f, "ppLabelEmissao", "Emissão:", 100, 2, 15);
  f.AddSystemVar("ppSystemEmissao", TSystemVar::PrintDateTime, 116, 2, 35).DisplayFormat =
      "dd/mm/yyyy h:nn";
  Rotulo(f, "ppLabelPag", "Pag.:", 160, 2, 10);
  f.AddSystemVar("ppSystemPag", TSystemVar::PageNo, 171, 2, 10);

  // ---- summary: the weight table, then the three sub-reports one below
  // the other.
  TReportBand& s = r.SummaryBand();
  s.Height = 34;
  Rotulo(s, "ppLabelSomaPeso", "Total", 0, 1, 12, 8, true);
  // Sits under the 'Peso' column, at the same x of 12 and width of 18. The figure is not added up
  // from the printed rows: the query computes it from all weighings that carry the lot's id and
  // repeats it on every row.
  TReportItem& somaPeso = Campo(s, "ppDBSomaPeso", "PESO_CARCACAS", 12, 1, 18, k, 8, true);
  (void)somaPeso;
  Rotulo(s, "ppLabelResumo", "Resumo", 0, 7, 30, 10, true);
  // Order matters: position i here matches position i of campos in each row below, and both use 40
  // + i * 30 as left edge, so the five columns start at 40, 70, 100, 130 and 160.
  const char* colunasResumo[] = {"Propriedade", "Frigorífico", "Quebra", "Peso Carcaça", "Cabeças"};
  for (int i = 0; i < 5; ++i)
    Rotulo(s, "ppLabelResumoCol" + std::to_string(i), colunasResumo[i], 40 + i * 30, 12, 28, 8,
           true)
        .Alignment = TReportAlignment::Right;
  // A row of the weight table. An empty string in campos marks a cell that has no figure and is
  // left blank; all five places must be filled in, because the loop dereferences each pointer to
  // test for that.
  struct Linha {
    const char* titulo;
    const char* campos[5];
  };
  const Linha linhas[] = {
      {"Peso Balança", {"PESO_PROPRIEDADE_BRUTO", "PESO_FRIGORIFICO_BRUTO", "QUEBRA", "", ""}},
      {"Peso Liquido",
       {"PESO_PROPRIEDADE_LIQUIDO", "PESO_FRIGORIFICO_LIQUIDO", "", "PESO_CARCACAS_LIQUIDO",
        "CABECAS"}},
      {"Média Peso Liquido",
       {"MEDIA_PROPRIEDADE", "MEDIA_FRIGORIFICO", "MEDIA_QUEBRA", "MEDIA_ABATE", ""}},
      {"Rendimento/Quebra",
       {"RENDIMENTO_PROPRIEDADE", "RENDIMENTO_FRIGORIFICO", "PERCENTUAL_QUEBRA", "", ""}},
  };
  n = 0;
  for (const Linha& l : linhas) {
    // Rows are 4.5 apart, which puts the four of them at 16.5, 21, 25.5 and 30. A further row
    // needs a taller band and lower sub-reports, the first of which starts at 36.
    const double y = 16.5 + n * 4.5;
    Rotulo(s, "ppLabelResumoLinha" + std::to_string(n), l.titulo, 0, y, 38, 8, true);
    for (int i = 0; i < 5; ++i) {
      if (!*l.campos[i]) continue;
      // The fourth row holds the percentage texts, so a numeric format does not apply to it. The
      // head count in column 4 also goes without one, as two decimals make no sense for animals.
      // The test depends on row order: moving 'Rendimento/Quebra' means changing the 3.
      const bool texto = n == 3;
      TReportItem& c = Campo(s, "ppDBResumo" + std::to_string(n) + std::to_string(i), l.campos[i],
                             40 + i * 30, y, 28, texto || i == 4 ? "" : k);
      c.Alignment = TReportAlignment::Right;
    }
    ++n;
  }

  // Adds a sub-report to a band and lays out its headings and detail line from a column list. It
  // returns the inner report so the caller can add a summary band, and hands back the title item
  // through titulo, because its text is set later: at once for two of them, at print time for the
  // negotiation.
  auto subRelatorio = [this](TReportBand& banda, const char* nome, TQuery* dados, double topo,
                             const std::vector<Coluna>& cols, TReportItem** titulo) {
    TReportItem& sub = banda.Add(TItemKind::SubReport, nome, 0, topo, 196, 0);
    TBandedReport& sr = *sub.Report;
    // Each sub-report runs over its own dataset. Nothing links it to the current carcass row; what
    // keeps it on the same lot is the id that visualizarRomaneio sets on every query.
    sr.DataPipeline = Pipeline(*dados);
    TReportBand& st = sr.TitleBand();
    st.Height = 10;
    *titulo = &Rotulo(st, std::string(nome) + "Titulo", "", 0, 0, 100, 9, true);
    TReportBand& sd = sr.DetailBand();
    sd.Height = 4.5;
    // Item names are numbered from 0 here, unlike the main report's, which start at 1. The
    // negotiation title looks up one heading by such a name.
    int i = 0;
    for (const Coluna& c : cols) {
      Rotulo(st, std::string(nome) + "Col" + std::to_string(i), c.titulo, c.x, 5, c.w, 7, true);
      Campo(sd, std::string(nome) + "DB" + std::to_string(i), c.campo, c.x, 0, c.w, c.formato, 7);
      ++i;
    }
    return &sr;
  };
  TReportItem* tituloOcorrencias{};
  TBandedReport* ocorrencias = subRelatorio(s, "ppSubReportOcorrencias", Q_Ocorrencias, 36,
                                            {{"Seq.", "SEQUENCIA_ABATE", 0, 15, ""},
                                             {"Espécie", "DESCRICAO_ESPECIE", 15, 40, ""},
                                             {"Ocorrência", "CODIGO", 55, 25, ""},
                                             {"Descrição", "DESCRICAO", 80, 60, ""},
                                             {"Desconto (Kg)", "DESCONTO_QUILOS", 140, 30, k}},
                                            &tituloOcorrencias);
  tituloOcorrencias->Caption = "Ocorrências Abate";
  TReportBand& os = ocorrencias->SummaryBand();
  os.Height = 10;
  // Placed at the x and width of the 'Desconto (Kg)' column and right-aligned, so the total ends
  // where a total of that column should. The text is filled in by the report's BeforePrint.
  TReportItem& totalOcorrencias = Rotulo(os, "ppLabelTotalOcorrencias", "", 140, 0, 30, 7, true);
  totalOcorrencias.Alignment = TReportAlignment::Right;

  TReportItem* tituloResumo{};
  TBandedReport* resumo = subRelatorio(s, "ppSubReportResumoAbate", Q_ResumoAbate, 41,
                                       {{"Espécie", "DESCRICAO_ESPECIE", 0, 30, ""},
                                        {"Destino", "DESTINO", 30, 30, ""},
                                        {"Classificação", "CLASSIFICACAO", 60, 30, ""},
                                        {"Idade", "IDADE", 90, 25, ""},
                                        {"Qualidade", "QUALIDADE", 115, 25, ""},
                                        {"Cabeças", "QUANTIDADE", 140, 20, ""},
                                        {"Peso", "PESO_LIQUIDO", 160, 30, k}},
                                       &tituloResumo);
  tituloResumo->Caption = "Resumo do Abate";
  TReportBand& rs = resumo->SummaryBand();
  rs.Height = 10;
  // Both labels repeat the x and width of the 'Cabeças' and 'Peso' columns above, so a change to
  // those columns has to be made here too.
  TReportItem& totalCabecas = Rotulo(rs, "ppLabelTotalCabecasResumo", "", 140, 0, 20, 7, true);
  TReportItem& totalPeso = Rotulo(rs, "ppLabelTotalPesoResumo", "", 160, 0, 30, 7, true);
  // Each total stands as its rows do: the heads from the column's left
  // edge, the weight ending at its right one.
  totalCabecas.Alignment = TReportAlignment::Left;
  totalPeso.Alignment = TReportAlignment::Right;

  TReportItem* ppTitleBand2{};
  TBandedReport* negociacao = subRelatorio(s, "ppSubReportNegociacao", Q_Negociacao, 46,
                                           {{"Espécie", "DESCRICAO_ESPECIE", 0, 18, ""},
                                            {"Destino", "DESTINO", 18, 18, ""},
                                            {"Cabeças", "QUANTIDADE_CABECA", 36, 12, ""},
                                            {"Peso Bruto", "PESO_BRUTO", 48, 18, k},
                                            {"Ocorrências (Kg)", "DESCONTO_PESO", 66, 22, k},
                                            {"Peso Líquido", "PESO_LIQUIDO", 88, 18, k},
                                            {"Valor ()", "VALOR_UNITARIO", 106, 16, k},
                                            {"Total Bruto", "VALOR_BRUTO", 122, 18, k},
                                            {"Funrural", "VALOR_FUNRURAL", 140, 18, k},
                                            {"Fundesa", "VALOR_FUNDESA", 158, 18, k},
                                            {"Valor Líquido", "VALOR_LIQUIDO", 176, 20, k}},
                                           &ppTitleBand2);
  TReportBand& nt = negociacao->TitleBand();
  // Finds the 'Valor ()' heading by its generated name: 6 is its zero-based place in the list
  // above. Inserting or removing a column before it shifts the number, and the unit would then be
  // written over another heading.
  TReportItem* colunaValor = nt.FindItem("ppSubReportNegociacaoCol6");
  // The rate and the amount per head come ready as text from the query, for example '1.50%', and
  // print in small type under the 'Funrural' and 'Fundesa' headings, at 8 within a title band 10
  // high.
  Campo(nt, "ppDBAliquotaFunrural", "ALIQUOTA_FUNRURAL", 140, 8, 18, "", 6);
  Campo(nt, "ppDBFundesaCabeca", "FUNDESA_CABECA", 158, 8, 18, "", 6);
  // Title and price unit depend on the lot's order and company, so they can be read only once the
  // query is open. With no negotiation rows there is no record to read and the handler leaves the
  // captions as they are.
  nt.BeforePrint = [this, ppTitleBand2, colunaValor] {
    if (Q_Negociacao->IsEmpty()) return;
    ppTitleBand2->Caption = Q_Negociacao->FieldByName("DESCRICAO_NEGOCIACAO")->AsString();
    colunaValor->Caption =
        "Valor (" + Q_Negociacao->FieldByName("UNIDADE_COMPRA")->AsString() + ")";
  };
  TReportBand& ns = negociacao->SummaryBand();
  ns.Height = 5;
  // Describes one total of the negotiation: the field to add up and where to print it. x and w
  // repeat the figures of the matching column above and must follow any change to it.
  struct Soma {
    const char* campo;
    double x, w;
    const char* formato;
    TReportAlignment alinhamento;  // as the column's rows stand
  };
  const TReportAlignment direita = TReportAlignment::Right;
  // The unit price is left out on purpose of the totals row, since adding prices of different
  // lines gives no usable figure; its space from 106 to 122 stays blank.
  const Soma somas[] = {{"QUANTIDADE_CABECA", 36, 12, "#,##0", TReportAlignment::Left},
                        {"PESO_BRUTO", 48, 18, k, direita},
                        {"DESCONTO_PESO", 66, 22, k, direita},
                        {"PESO_LIQUIDO", 88, 18, k, direita},
                        {"VALOR_BRUTO", 122, 18, k, direita},
                        {"VALOR_FUNRURAL", 140, 18, k, direita},
                        {"VALOR_FUNDESA", 158, 18, k, direita},
                        {"VALOR_LIQUIDO", 176, 20, k, direita}};
  // Pairs each label with its own copy of the description, because the somas array ends with the
  // constructor while the totals are worked out each time the report runs.
  std::vector<std::pair<TReportItem*, Soma>> totaisNegociacao;
  for (const Soma& sm : somas) {
    TReportItem& i = Rotulo(ns, std::string("ppLabelSoma") + sm.campo, "", sm.x, 0, sm.w, 7, true);
    i.Alignment = sm.alinhamento;
    totaisNegociacao.push_back({&i, sm});
  }

  // Totals of the sub-reports, summed from their datasets before each run.
  auto soma = [](TQuery* q, const char* campo) {
    double total = 0;
    // Walks the whole dataset and so moves its cursor. An empty dataset never enters the loop and
    // gives 0. Each value goes through ValorOuZero before it is added.
    for (q->First(); !q->Eof(); q->Next()) total += ValorOuZero(q->FieldByName(campo)->AsVariant());
    // Puts the cursor back on the first row; otherwise it would stay at the end, where the
    // negotiation title, which reads the current row, would not find the first line.
    q->First();
    return total;
  };
  // Runs at print time, when the queries hold the chosen lot. The labels are captured by reference
  // to items the report holds, not to locals, while the list of totals is captured by value
  // because the local vector is gone by then. The negotiation dataset is walked once per total,
  // eight times in all.
  r.BeforePrint = [this, &logo, &usuario, &totalOcorrencias, &totalCabecas, &totalPeso,
                   totaisNegociacao, soma, k] {
    // The picture is replaced only when a logo is available; without one the image item is left
    // untouched and the report still prints.
    if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
    usuario.Caption = UsuarioAtual();
    totalOcorrencias.Caption = FormatFloat(k, soma(Q_Ocorrencias, "DESCONTO_QUILOS"));
    totalCabecas.Caption = FormatFloat("#,##0", soma(Q_ResumoAbate, "QUANTIDADE"));
    totalPeso.Caption = FormatFloat(k, soma(Q_ResumoAbate, "PESO_LIQUIDO"));
    for (const auto& [item, sm] : totaisNegociacao)
      item->Caption = FormatFloat(sm.formato, soma(Q_Negociacao, sm.campo));
  };
}

TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() {
  if (F_OrdemCompraDetalheRomaneioAbate == this) F_OrdemCompraDetalheRomaneioAbate = nullptr;
}

// Wraps a dataset so a report can read it. The form owns the wrapper through pipelines_, and the
// caller gets a plain pointer it must not delete. That pointer stays valid as more are added,
// since growing the vector moves the unique_ptrs and not the objects they own.
ReportPipeline* TF_OrdemCompraDetalheRomaneioAbate::Pipeline(TDataSet& dados) {
  pipelines_.push_back(std::make_unique<TDataSetPipeline>(dados));
  return pipelines_.back().get();
}

// Entry point: loads one lot and previews it. It can be called again on the same form for another
// lot, because the layout is reused and only data and captions change.
void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double id_lote_abate) {
  for (TQuery* q : {QRelatorio, Q_Ocorrencias, Q_ResumoAbate, Q_Negociacao}) {
    // Closing first makes Open run the query again with the new id. All four must get the same
    // lot, otherwise the summary would describe a different lot from the carcass list.
    q->Close();
    q->ParamByName("id_lote_abate").SetAsFloat(id_lote_abate);
    q->Open();
  }
  ppReport->DeviceType = "Preview";
  // Comes after the loop because the report's BeforePrint adds up the sub-report datasets and
  // needs them open.
  VisualizaRelatorio(*ppReport);
}

}  // namespace vorta
