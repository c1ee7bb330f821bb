// Layout B of the statement: one page group per batch sequence (sequence 0
// and bare batch numbers for a single receipt), each closed by its sums,
// the batch's fetuses, its quality and age summaries and the deductions
// that bring it to the net amount.
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "platform/report/Banded.h"

namespace vorta {

namespace {

// The price rows of the chosen batches (both weight bases), rendering only
// when asked; per batch its funrural, Fundesa and the notes' levies, and
// over everything the net amount.
const char* const kSqlRelatorioB = R"sql(
WITH /*PRG# 3362*/ ORDEM AS (
  SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.DATA_ABATE, O.ID_ENTIDADE_PROPRIETARIO,
         O.ID_ENTIDADE_ACESSOR, O.ID_PROPRIEDADE_RURAL,
         CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END TIPO_PESO,
         VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(O.CODIGO_EMPRESA) UNIDADE,
         (SELECT CI.UF FROM VORTA_PEC.PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
           WHERE PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
             AND CE.CEP = PR.CEP
             AND CI.CODIGO = CE.CODIGO_CIDADE) UF_PROPRIEDADE
    FROM VORTA_PEC.ORDEM_COMPRA_GADO O
   WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO),
ACERTOS AS (
  SELECT AC.ID_ACERTO, NVL(AC.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,
         NVL(AC.VALOR_FUNRURAL, 0) VALOR_FUNRURAL, NVL(AC.ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL,
         NVL(AC.ALIQUOTA_FUNDEPEC, 0) ALIQUOTA_FUNDEPEC,
         NVL(AC.ALIQUOTA_FUNDEINFRA, 0) ALIQUOTA_FUNDEINFRA,
         NVL(AC.VALOR_FUNDESA_CABECA, 0) VALOR_FUNDESA_CABECA
    FROM VORTA_PEC.ACERTO AC
    JOIN ORDEM ORD ON ORD.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
   WHERE NVL(AC.CANCELADO, 0) = 0),
LINHAS AS (
  SELECT P.ID_LOTE_ABATE, P.TIPO_PESO, L.NUMERO_LOTE, L.SEQUENCIA SEQUENCIA_LOTE,
         CASE WHEN :IMPRIME_RECIBO_UNICO = 1 THEN 0 ELSE L.SEQUENCIA END GRUPO,
         L.OBSERVACOES_ACERTO, EP.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO,
         C.PESO_INICIAL, T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE, I.DESCRICAO ID_IDADE,
         NVL(P.QUANTIDADE, 0) QUANTIDADE, NVL(P.PESO_LIQUIDO, 0) PESO_LIQUIDO,
         NVL(P.VALOR_UNITARIO, 0) VALOR_UNITARIO,
         ROUND(NVL(P.PESO_LIQUIDO, 0) / 15 * NVL(P.VALOR_UNITARIO, 0), 4) VALOR_TOTAL,
         CASE WHEN ORD.UNIDADE = '@'
              THEN NVL(P.PESO_LIQUIDO, 0) * NVL(P.VALOR_UNITARIO, 0) / 15
              ELSE NVL(P.PESO_LIQUIDO, 0) * NVL(P.VALOR_UNITARIO, 0) END VALOR_LINHA
    FROM ORDEM ORD
    JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = ORD.ID_ORDEM_COMPRA_GADO
    JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
    LEFT JOIN VORTA_PEC.ESPECIE_GADO EP ON EP.ID_ESPECIE_GADO = P.ESPECIE_PAUTA
    LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C
           ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
    LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
    LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
    LEFT JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE
   WHERE (:FILTRA_LOTE_ABATE = 0
          OR L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1))
     AND (NVL(T.GRAXARIA, 0) <> 1 OR :GRAXARIA = 1)),
LOTES AS (
  SELECT X.ID_LOTE_ABATE,
         NVL((SELECT ROUND(SUM(LP.VALOR_LINHA * A.ALIQUOTA_FUNRURAL) / 100, 2)
                FROM ACERTOS A
                JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
                JOIN LINHAS LP ON LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
                CROSS JOIN ORDEM ORD
               WHERE AL.ID_LOTE_ABATE = X.ID_LOTE_ABATE
                 AND A.VALOR_FUNRURAL > 0
                 AND LP.TIPO_PESO = ORD.TIPO_PESO), 0) FUNRURAL,
         NVL((SELECT ROUND(SUM(P.QUANTIDADE * A.VALOR_FUNDESA_CABECA), 2)
                FROM ACERTOS A
                JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
                JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
                CROSS JOIN ORDEM ORD
               WHERE AL.ID_LOTE_ABATE = X.ID_LOTE_ABATE
                 AND P.TIPO_PESO = ORD.TIPO_PESO), 0) FUNDESA
    FROM (SELECT DISTINCT ID_LOTE_ABATE FROM LINHAS) X),
-- The levies of the order's settlement notes that stand.
NOTAS AS (
  SELECT NVL(ROUND(SUM(NVL(NULLIF(IE.VALOR_UNIT_PAUTA_FUNDEPEC, 0), PA.VALOR) * IE.QUANTIDADE
                       * A.ALIQUOTA_FUNDEPEC / 100), 2), 0) FUNDEPEC,
         NVL(ROUND(SUM(NVL(NULLIF(IE.VALOR_UNIT_PAUTA_FUNDEINFRA, 0), PA.VALOR) * IE.QUANTIDADE
                       * A.ALIQUOTA_FUNDEINFRA / 100), 2), 0) FUNDEINFRA
    FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
    JOIN ACERTOS A ON A.ID_ACERTO = AN.ID_ACERTO
    JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
    JOIN VORTA_PEC.ITEM_ESPECIE_NOTA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
    CROSS JOIN ORDEM ORD
    LEFT JOIN VORTA_PEC.PAUTA_COMPRA_GADO PA
           ON PA.UF = ORD.UF_PROPRIEDADE AND PA.ID_ESPECIE_GADO = IE.ID_ESPECIE_GADO
   WHERE AN.ID_ACERTO IN (SELECT ID_ACERTO FROM ACERTOS)
     AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')),
ADIANTAMENTO AS (
  SELECT CASE WHEN :INFORMA_ADTO = 1 THEN :ADIANTAMENTO
              ELSE NVL((SELECT SUM(A.VALOR_ADIANTAMENTO) FROM ACERTOS A), 0) END VALOR
    FROM DUAL),
TOTAIS AS (
  SELECT NVL(SUM(VALOR_TOTAL), 0) VALOR_TOTAL, NVL(SUM(PESO_LIQUIDO), 0) PESO_LIQUIDO,
         NVL(SUM(QUANTIDADE), 0) QUANTIDADE
    FROM LINHAS)
SELECT ORD.ID_ORDEM_COMPRA_GADO,
       CASE WHEN :IMPRIME_RECIBO_UNICO = 1 THEN 0 ELSE X.SEQUENCIA_LOTE END SEQUENCIA,
       CASE WHEN :IMPRIME_RECIBO_UNICO = 1 THEN TO_CHAR(X.NUMERO_LOTE)
            ELSE X.NUMERO_LOTE || ' / ' || X.SEQUENCIA_LOTE END LOTE,
       ASS.NOME ASSESSOR, PE.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, CI.DESCRICAO CIDADE,
       CI.UF, ORD.DATA_ABATE, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA, X.ESPECIE, X.CLASSIFICACAO,
       X.TIPIFICACAO, X.QUALIDADE, X.ID_IDADE, X.QUANTIDADE, X.PESO_LIQUIDO,
       ROUND(X.PESO_LIQUIDO / 15, 2) ARROBA,
       ROUND(X.PESO_LIQUIDO / 15 / DECODE(X.QUANTIDADE, 0, 1, X.QUANTIDADE), 2) ARROBA_MEDIA,
       X.VALOR_UNITARIO, X.VALOR_TOTAL,
       SUM(X.QUANTIDADE) OVER (PARTITION BY X.GRUPO) GRUPO_QUANTIDADE,
       SUM(X.PESO_LIQUIDO) OVER (PARTITION BY X.GRUPO) GRUPO_PESO_LIQUIDO,
       SUM(ROUND(X.PESO_LIQUIDO / 15, 2)) OVER (PARTITION BY X.GRUPO) GRUPO_ARROBA,
       SUM(X.VALOR_TOTAL) OVER (PARTITION BY X.GRUPO) GRUPO_VALOR_TOTAL, LT.FUNRURAL, AD.VALOR ADIANTAMENTO, TRIM(USER) "USER",
       X.OBSERVACOES_ACERTO OBSERVACAO,
       (SELECT MAX(F.DATA) FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F
         WHERE F.ID_ORDEM_COMPRA_GADO = ORD.ID_ORDEM_COMPRA_GADO) VENCIMENTO,
       EM.E_MAIL_COMPRADOR,
       (SELECT LISTAGG(M.EMAIL, ';') WITHIN GROUP (ORDER BY M.ORDEM)
          FROM (SELECT PE.E_MAIL EMAIL, 0 ORDEM FROM DUAL WHERE PE.E_MAIL IS NOT NULL
                UNION ALL
                SELECT EE.EMAIL, 1 FROM VORTA_VEN.ENTIDADE_EMAIL EE
                 WHERE EE.ID_ENTIDADE = PE.ID_ENTIDADE
                   AND EE.TIPO_MAIL = 'PE') M) E_MAIL_PECUARISTA,
       EM.NOME_FANTASIA NOME_FANTASIA_EMPRESA, EM.CIDADE CIDADE_EMPRESA, EM.UF UF_EMPRESA,
       X.ID_LOTE_ABATE,
       CASE WHEN LT.FUNDESA > 0 THEN LT.FUNDESA ELSE NT.FUNDEPEC END VALOR_FUNDEPEC,
       LT.FUNDESA VALOR_FUNDESA, NVL(NT.FUNDEINFRA, 0) VALOR_FUNDEINFRA,
       TT.VALOR_TOTAL - LT.FUNRURAL - NVL(NT.FUNDEPEC, 0) - LT.FUNDESA - AD.VALOR
         - NVL(NT.FUNDEINFRA, 0) VALOR_LIQUIDO,
       ROUND(TT.PESO_LIQUIDO / DECODE(TT.QUANTIDADE, 0, 1, TT.QUANTIDADE) / 15, 2) TOTAL_ARROBA,
       ROUND(TT.VALOR_TOTAL / DECODE(TT.PESO_LIQUIDO, 0, 1, TT.PESO_LIQUIDO / 15), 4)
         MEDIA_VALOR_UNITARIO
  FROM LINHAS X
  CROSS JOIN ORDEM ORD
  CROSS JOIN NOTAS NT
  CROSS JOIN ADIANTAMENTO AD
  CROSS JOIN TOTAIS TT
  JOIN LOTES LT ON LT.ID_LOTE_ABATE = X.ID_LOTE_ABATE
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = ORD.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = ORD.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = ORD.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = ORD.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 ORDER BY X.GRUPO, X.NUMERO_LOTE, X.ESPECIE, X.PESO_INICIAL DESC, X.QUALIDADE
)sql";

}  // namespace

// Builds the query and the whole band layout in code, but opens nothing and prints nothing.
// Q_PesagemFeto, Q_ResumoQualidadeB and Q_ResumoIdadeB are dereferenced while the subreports are
// wired, so they must exist before this runs. What depends on data (the age columns, the logo, the
// subreports' rows and the FundePec caption) is settled later, in the two BeforePrint handlers
// assigned here.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioB() {
  // No parameter is bound here. Before opening, the query needs ID_ORDEM_COMPRA_GADO,
  // IMPRIME_RECIBO_UNICO, FILTRA_LOTE_ABATE, GRAXARIA, INFORMA_ADTO and ADIANTAMENTO; with
  // FILTRA_LOTE_ABATE other than 0, the chosen batch ids must also stand in CLAUSULA_IN under
  // CHAVE 1. ADIANTAMENTO replaces the settlements' own sum just when INFORMA_ADTO is 1.
  // VALOR_TOTAL prices by arroba of 15 kg: 300 kg at 280 gives 300 / 15 * 280 = 5600.
  Q_RelatorioB = QueryDaTela(this, "Q_RelatorioB", kSqlRelatorioB);
  // These names are column aliases of the outer SELECT in kSqlRelatorioB, and the printed ones are
  // repeated as strings in the Campo calls below. Renaming an alias means changing it in all of
  // these places, since the compiler checks none of them.
  for (const char* c :
       {"SEQUENCIA", "QUANTIDADE", "PESO_LIQUIDO", "ARROBA", "ARROBA_MEDIA", "VALOR_UNITARIO",
        "VALOR_TOTAL", "FUNRURAL", "ADIANTAMENTO", "VALOR_FUNDEPEC", "VALOR_FUNDESA",
        "VALOR_FUNDEINFRA", "VALOR_LIQUIDO", "TOTAL_ARROBA", "MEDIA_VALOR_UNITARIO",
        "GRUPO_QUANTIDADE", "GRUPO_PESO_LIQUIDO", "GRUPO_ARROBA", "GRUPO_VALOR_TOTAL"})
    Q_RelatorioB->SetFieldType(c, ftFloat);
  // These texts have no short natural length: LOTE is concatenated, E_MAIL_PECUARISTA is a LISTAGG
  // of addresses joined by semicolons, and OBSERVACAO is free text. 4000 matches Oracle's standard
  // VARCHAR2 limit in SQL.
  for (const char* c : {"LOTE", "E_MAIL_PECUARISTA", "OBSERVACAO"})
    Q_RelatorioB->SetFieldType(c, ftString, 4000);
  // Latest date among the order's payment forms, taken with MAX, so it is null when the order has
  // none.
  Q_RelatorioB->SetFieldType("VENCIMENTO", ftDateTime);

  // The report owns the bands and items that the references below point to, and the handlers keep
  // using some of them after this method returns. Replacing ppRelatorioB destroys them, so no
  // reference to an item may be kept beyond the report's life.
  ppRelatorioB = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppRelatorioB;
  r.Name = "ppRelatorioB";
  r.Title = "Acerto";
  r.DataPipeline = Pipeline(*Q_RelatorioB);
  const double largura = r.PrintableWidth();

  TReportBand& titulo = r.TitleBand();
  titulo.Height = 18;
  // Left without a picture here; the report's BeforePrint fills it the first time the layout is
  // printed.
  TReportItem& logo = titulo.Add(TItemKind::Image, "ppImageLogoB", 0, 0, 40, 15);
  Rotulo(titulo, "ppLabelTituloB", "Acerto", largura - 60, 1, 60, 16, true).Alignment =
      TReportAlignment::Right;

  // A group ends when SEQUENCIA changes from one row to the next, so it relies on the query
  // sorting by GRUPO first, which holds the same value. Rows with sequences 1, 1, 2 give two
  // groups; with IMPRIME_RECIBO_UNICO = 1 each row carries 0 and they all fall into one. Sorting
  // by anything else first could split a sequence into several groups.
  TReportGroup& grupo = r.AddGroup("SEQUENCIA");
  grupo.NewPage = true;
  TReportBand& cab = *grupo.Header;
  cab.Height = 48;
  Regua(cab, "ppLineGrupoB", 0, largura);
  Rotulo(cab, "ppLabelOrdemB", "Ordem Compra:", 0, 2, 30, 10, true);
  // Aligned left explicitly so that the number sits next to its caption instead of at the far edge
  // of its box; the dates and the user name further down are treated the same way.
  Campo(cab, "ppDBOrdemB", "ID_ORDEM_COMPRA_GADO", 32, 2, 30, "", 10).Alignment =
      TReportAlignment::Left;
  Rotulo(cab, "ppLabelLoteB", "Lote / Sequencia:", 100, 2, 34, 10, true);
  Campo(cab, "ppDBLoteB", "LOTE", 136, 2, 60, "", 10);
  Rotulo(cab, "ppLabelAssessorB", "Assessor Pecuário:", 0, 8, 36, 10, true);
  Campo(cab, "ppDBAssessorB", "ASSESSOR", 38, 8, 150, "", 10);
  Rotulo(cab, "ppLabelPecuaristaB", "Pecuarista:", 0, 14, 36, 10, true);
  Campo(cab, "ppDBPecuaristaB", "PECUARISTA", 38, 14, 150, "", 10);
  Rotulo(cab, "ppLabelPropriedadeB", "Propriedade:", 0, 20, 36, 10, true);
  Campo(cab, "ppDBPropriedadeB", "PROPRIEDADE", 38, 20, 150, "", 10);
  Rotulo(cab, "ppLabelCidadeB", "Cidade:", 0, 26, 36, 10, true);
  Campo(cab, "ppDBCidadeB", "CIDADE", 38, 26, 80, "", 10);
  Rotulo(cab, "ppLabelUFB", "UF:", 120, 26, 18, 10, true);
  Campo(cab, "ppDBUFB", "UF", 140, 26, 20, "", 10);
  Rotulo(cab, "ppLabelDataB", "Data:", 0, 32, 36, 10, true);
  Campo(cab, "ppDBDataB", "DATA_ABATE", 38, 32, 30, "dd/mm/yyyy", 10).Alignment =
      TReportAlignment::Left;
  Rotulo(cab, "ppLabelHoraB", "Hora:", 120, 32, 18, 10, true);
  Campo(cab, "ppDBHoraB", "HORA", 140, 32, 30, "", 10);
  // One entry describes a column for both the header label and the detail field, which keeps the
  // two aligned. nome is the suffix of both component names, and formato has a second role: an
  // empty one marks a text column, whose heading goes to the left.
  struct Coluna {
    const char* nome;
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;
  };
  // Each x is the previous x plus its width, from 0 up to 175 + 22 = 197, so widening a column
  // means shifting those after it. The group footer repeats the positions 104, 116, 133, 147, 159
  // and 175 by hand for its sums, and these must move along.
  const Coluna colunas[] = {
      {"Especie", "Espécie", "ESPECIE", 0, 24, ""},
      {"Classificacao", "Classificação", "CLASSIFICACAO", 24, 24, ""},
      {"Tipificacao", "Tipificação", "TIPIFICACAO", 48, 22, ""},
      {"Qualidade", "Qualidade", "QUALIDADE", 70, 20, ""},
      {"Idade", "Idade", "ID_IDADE", 90, 14, ""},
      {"Quantidade", "Qtde.", "QUANTIDADE", 104, 12, "#,0.0;-#,0.0"},
      {"Liquido", "Líquido", "PESO_LIQUIDO", 116, 17, "#,0.00;-#,0.00"},
      {"Arroba", "@ Total", "ARROBA", 133, 14, "#,0.00;-#,0.00"},
      {"ArrobaMedia", "@ Média", "ARROBA_MEDIA", 147, 12, "#,0.00;-#,0.00"},
      {"Unitario", "Unitário", "VALOR_UNITARIO", 159, 16, "#,0.0000;-#,0.0000"},
      {"Total", "Total", "VALOR_TOTAL", 175, 22, "#,0.00;-#,0.00"},
  };
  // The test reads the first character of formato: for an empty string that is the terminating
  // zero, hence left; a number mask starts with '#', hence right, above its figures.
  for (const Coluna& c : colunas)
    Rotulo(cab, std::string("ppLabelColB") + c.nome, c.titulo, c.x, 40, c.w, 8, true).Alignment =
        *c.formato ? TReportAlignment::Right : TReportAlignment::Left;
  Regua(cab, "ppLineColunasB", 45, largura);

  TReportBand& det = r.DetailBand();
  det.Height = 4.5;
  for (const Coluna& c : colunas)
    Campo(det, std::string("ppDBColB") + c.nome, c.campo, c.x, 0, c.w, c.formato);
  // Looked up by the names composed in the two loops above, so the suffix "Idade" in the column
  // table must stay in step with these strings. The pointers are kept for the report's
  // BeforePrint, which shows or hides the pair together.
  TReportItem* idade[] = {cab.FindItem("ppLabelColBIdade"), det.FindItem("ppDBColBIdade")};

  // ---- the group's sums, fetuses, summaries and deductions
  TReportBand& rodGrupo = *grupo.Footer;
  rodGrupo.Height = 60;
  Regua(rodGrupo, "ppLineSomaB", 0, largura);
  // The footer adds nothing up itself. The GRUPO_ columns are window sums already repeated on each
  // row of the group, so whichever of its rows is current gives the right total: quantities 10 and
  // 12 in one sequence both carry 22.
  Campo(rodGrupo, "ppDBSomaQuantidadeB", "GRUPO_QUANTIDADE", 104, 1, 12, "#,0.0;-#,0.0", 8, true);
  Campo(rodGrupo, "ppDBSomaLiquidoB", "GRUPO_PESO_LIQUIDO", 116, 1, 17, "#,0.00;-#,0.00", 8, true);
  // Sums the arrobas after each row was rounded, so it agrees with the printed lines: two rows of
  // 100 kg show 6.67 each and add up to 13.34, whereas 200 kg / 15 would give 13.33.
  Campo(rodGrupo, "ppDBSomaArrobaB", "GRUPO_ARROBA", 133, 1, 14, "#,0.00;-#,0.00", 8, true);
  // Despite its name, an average per head, which is why it stands under "@ Média": 6000 kg / 20
  // head / 15 = 20.00. It and the mean price beside it are computed over all rows of the query,
  // not over the group, so they repeat unchanged in each footer. A zero quantity or weight is
  // replaced by 1 as divisor, avoiding a division by zero.
  Campo(rodGrupo, "ppDBTotalArrobaB", "TOTAL_ARROBA", 147, 1, 12, "#,0.00;-#,0.00", 8, true);
  Campo(rodGrupo, "ppDBMediaUnitarioB", "MEDIA_VALOR_UNITARIO", 159, 1, 16, "#,0.0000;-#,0.0000", 8,
        true);
  Campo(rodGrupo, "ppDBSomaTotalB", "GRUPO_VALOR_TOTAL", 175, 1, 22, "#,0.00;-#,0.00", 8, true);

  // Starts with height 0, its content coming from its own title and detail bands. The pipeline is
  // tied to the query object, not to a result set, so the footer's handler can reopen the query
  // for each group without rewiring anything.
  TReportItem& feto = rodGrupo.Add(TItemKind::SubReport, "ppSubReportFetoB", 0, 8, 100, 0);
  feto.Report->DataPipeline = Pipeline(*Q_PesagemFeto);
  TReportBand& fetoTitulo = feto.Report->TitleBand();
  fetoTitulo.Height = 9;
  Rotulo(fetoTitulo, "ppLabelFetoB", "Pesagem Feto", 0, 0, 40, 8, true);
  Rotulo(fetoTitulo, "ppLabelFetoSeqB", "Sequência Carcaça", 0, 4.5, 28);
  Rotulo(fetoTitulo, "ppLabelFetoLiquidoB", "Peso Líquido", 28, 4.5, 22);
  Rotulo(fetoTitulo, "ppLabelFetoTaraB", "Tara", 50, 4.5, 22);
  Rotulo(fetoTitulo, "ppLabelFetoBrutoB", "Peso Bruto", 72, 4.5, 22);
  TReportBand& fetoDet = feto.Report->DetailBand();
  fetoDet.Height = 4.5;
  // The accented texts with spaces are field names here, not captions: Q_PesagemFeto has to return
  // columns spelled exactly like this.
  Campo(fetoDet, "ppDBFetoSeqB", "Sequência Carcaça", 0, 0, 28).Alignment = TReportAlignment::Left;
  Campo(fetoDet, "ppDBFetoLiquidoB", "Peso Líquido", 28, 0, 22, "#,0.000;-#,0.000");
  Campo(fetoDet, "ppDBFetoTaraB", "Tara", 50, 0, 22, "#,0.000;-#,0.000");
  Campo(fetoDet, "ppDBFetoBrutoB", "Peso Bruto", 72, 0, 22, "#,0.000;-#,0.000");

  // Builds one summary table under the group: chave names the text column that comes first, topo
  // its vertical place in the footer. Capturing everything by reference is fine because the lambda
  // is called only inside this method and is never stored.
  auto resumo = [&](const char* nome, const char* tituloResumo, TQuery* dados, const char* chave,
                    double topo) {
    TReportItem& sub = rodGrupo.Add(TItemKind::SubReport, nome, 0, topo, 110, 0);
    sub.Report->DataPipeline = Pipeline(*dados);
    TReportBand& t = sub.Report->TitleBand();
    t.Height = 9;
    Rotulo(t, std::string(nome) + "Titulo", tituloResumo, 0, 0, 80, 8, true);
    TReportBand& d = sub.Report->DetailBand();
    d.Height = 4.5;
    double x = 0;
    // Each string serves as heading and as field name at once, so the summary queries must alias
    // their columns with these exact spellings, dots and accents included.
    for (const char* c : {chave, "Qtde.", "%", "Líquido", "Média kg", "Média @"}) {
      // Only the quality summary has a percentage. Skipping it before x advances leaves no gap:
      // the quality table takes 30 + 5 * 16 = 110, the subreport's full width, and the age table
      // 30 + 4 * 16 = 94.
      if (std::string(c) == "%" && dados != Q_ResumoQualidadeB) continue;
      // Compares pointers, not text. It works because the list holds the very pointer passed as
      // chave; a copy of the string would not match.
      const bool texto = c == chave;
      const double w = texto ? 30 : 16;
      Rotulo(t, std::string(nome) + "Col" + c, c, x, 4.5, w);
      Campo(d, std::string(nome) + "DB" + c, c, x, 0, w, texto ? "" : "#,0.00;-#,0.00");
      x += w;
    }
  };
  resumo("ppSubReportQualidadeB", "Resumo por Acabamento de Carcaça", Q_ResumoQualidadeB,
         "Qualidade", 24);
  resumo("ppSubReportIdadeB", "Resumo por Idade do Animal", Q_ResumoIdadeB, "Idade", 40);

  // The second section formats negative amounts, which appear in parentheses instead of with a
  // minus sign.
  const char* kMoeda = "#,0.00;(#,0.00)";
  Rotulo(rodGrupo, "ppLabelAdiantamentoB", "Adiantamento", 130, 8, 35, 8, true);
  Campo(rodGrupo, "ppDBAdiantamentoB", "ADIANTAMENTO", 165, 8, 32, kMoeda);
  Rotulo(rodGrupo, "ppLabelFunruralB", "Funrural:", 130, 13, 35, 8, true);
  Campo(rodGrupo, "ppDBFunruralB", "FUNRURAL", 165, 13, 32, kMoeda);
  TReportItem& rotuloFundepec =
      Rotulo(rodGrupo, "ppLabelFundepecB", "FundePec:", 130, 18, 35, 8, true);
  // One line serves two levies. The query puts the batch's Fundesa here when it is above zero and
  // otherwise the notes' Fundepec, so the caption has to be chosen to match, which the handler
  // below does.
  Campo(rodGrupo, "ppDBFundepecB", "VALOR_FUNDEPEC", 165, 18, 32, kMoeda);
  Rotulo(rodGrupo, "ppLabelFundeinfraB", "FundeInfra", 130, 23, 35, 8, true);
  Campo(rodGrupo, "ppDBFundeinfraB", "VALOR_FUNDEINFRA", 165, 23, 32, kMoeda);
  Rotulo(rodGrupo, "ppLabelLiquidoB", "Valor Líquido:", 130, 28, 35, 8, true);
  Campo(rodGrupo, "ppDBLiquidoB", "VALOR_LIQUIDO", 165, 28, 32, kMoeda, 8, true);
  // Runs before each group footer prints and points the three subreport queries at the row where
  // Q_RelatorioB then stands. The label is captured by reference, which stays valid after this
  // method returns because it refers to the item in the report, not to a local.
  rodGrupo.BeforePrint = [this, &rotuloFundepec] {
    const Variant ordem = Q_RelatorioB->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant();
    const Variant sequencia = Q_RelatorioB->FieldByName("SEQUENCIA")->AsVariant();
    // Closed first so that the new parameters take effect at the next Open; otherwise the rows of
    // the previous group could remain. The two queries below follow the same sequence.
    Q_ResumoQualidadeB->Close();
    Q_ResumoQualidadeB->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    // In a single receipt this value is 0, not a real batch sequence, so both summary queries have
    // to accept 0 as well.
    Q_ResumoQualidadeB->ParamByName("SEQUENCIA").SetValue(sequencia);
    Q_ResumoQualidadeB->Open();
    Q_ResumoIdadeB->Close();
    Q_ResumoIdadeB->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    Q_ResumoIdadeB->ParamByName("SEQUENCIA").SetValue(sequencia);
    Q_ResumoIdadeB->Open();
    Q_PesagemFeto->Close();
    Q_PesagemFeto->ParamByName("ID_LOTE_ABATE")
        .SetValue(Q_RelatorioB->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_PesagemFeto->Open();
    // Uses the same "above zero" test as the query's CASE for VALOR_FUNDEPEC, so name and amount
    // agree: Fundesa 150 prints as "Fundesa", while 0 or null prints as "FundePec:". Both outcomes
    // assign the caption because the one label is reused by every group and would otherwise keep
    // the previous group's text.
    rotuloFundepec.Caption =
        ValorOuZero(Q_RelatorioB->FieldByName("VALOR_FUNDESA")->AsVariant()) > 0 ? "Fundesa"
                                                                                 : "FundePec:";
  };

  TReportBand& sum = r.SummaryBand();
  sum.Height = 20;
  Rotulo(sum, "ppLabelVencimentoB", "Vencimento:", 0, 1, 25, 8, true);
  Campo(sum, "ppDBVencimentoB", "VENCIMENTO", 26, 1, 30, "dd/mm/yyyy").Alignment =
      TReportAlignment::Left;
  Rotulo(sum, "ppLabelObservacoesB", "Observações:", 0, 6, 25, 8, true);
  // Stretches with the text from a starting height of 5. It is the lowest item of the band, so
  // growing downwards covers nothing.
  TReportItem& obs = sum.Add(TItemKind::DBMemo, "ppDBMemoObservacoesB", 26, 6, largura - 26, 5);
  obs.DataField = "OBSERVACAO";
  obs.Stretch = true;
  obs.Font.Size = 8;

  TReportBand& rod = r.PageFooterBand();
  rod.Height = 8;
  Regua(rod, "ppLineRodapeB", 0, largura);
  Rotulo(rod, "ppLabelCorvellaB", "CORVELLA Software", 0, 2, 40);
  Campo(rod, "ppDBUsuarioB", "USER", 50, 2, 40).Alignment = TReportAlignment::Left;
  // In this format style "nn" stands for minutes, since "mm" is already the month.
  rod.AddSystemVar("ppSystemEmissaoB", TSystemVar::PrintDateTime, 100, 2, 40).DisplayFormat =
      "dd/mm/yyyy hh:nn";
  Rotulo(rod, "ppLabelPaginaB", "Pag.:", 160, 2, 10);
  rod.AddSystemVar("ppSystemPaginaB", TSystemVar::PageNo, 171, 2, 10);
  Rotulo(rod, "ppLabelDeB", "/", 181, 2, 3);
  rod.AddSystemVar("ppSystemPaginasB", TSystemVar::PageCount, 184, 2, 10);

  // The array of pointers is captured by value because the local one is gone by the time this
  // runs. The age setting is read again at each printing, not fixed at build time. Hiding the
  // column leaves its space blank, as the columns to its right keep their positions.
  r.BeforePrint = [this, idade, &logo] {
    const bool porIdade = AcertoPorIdadeAnimal();
    for (TReportItem* i : idade) i->Visible = porIdade;
    if (!logoCarregadoB_) {
      // Set before the logo is fetched, so a company without one is not asked again at the next
      // printing; the image then just stays empty.
      logoCarregadoB_ = true;
      if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
    }
  };
}

}  // namespace vorta
