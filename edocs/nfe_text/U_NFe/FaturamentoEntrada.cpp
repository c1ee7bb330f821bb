// Kind "FE": the incoming note of a cattle purchase settlement. Where its
// values differ from the invoiced note's: the operation of its entry taxes;
// the payment by the settlement's forms; the seller at his property; the
// carrier all the order's receptions agree on and the order's weighings;
// its cattle, description and ICMS-at-origin lines; the settlement's
// discounts, rural tax, withholdings and producer's notes in the text.
#include <algorithm>
#include <vector>

#include "edocs/nfe_text/U_NFe/Texto.h"
#include "edocs/nfe_text/U_NFe/Tipos.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta::nfe_texto {

namespace {

// A missing date prints nothing: the text goes to the tax authority, and a
// NULL read as a number would be day zero of the calendar.
std::string DataOuVazio(const Variant& data) {
  // The callers print their label before calling, so a missing date leaves the label with nothing
  // after it. The NULL test has to come before AsFloat, for the reason given above.
  return data.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", data.AsFloat());
}

// The requested settlement notes. The payment indicator comes from the
// days of the settlement's payment forms (none: 2, all at sight: 0, else 1),
// for a note without settlement from its condition's instalments, and is 2
// when the note belongs to more than one settlement. The carrier is the one
// every reception of the order names, none when they differ.
const char* const kNotasFaturamentoEntrada = R"sql(
SELECT NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA,
       NE.NOTA_ENTRADA "nNF", NULL SEQUENCIAL_ROMANEIO, AC.ID_ACERTO, AC.ID_ORDEM_COMPRA_GADO,
       PP.ID_PROPRIEDADE_RURAL,
       '55' "mod", '0' "tpNF", '1' "finNFe",
       TRIM(P.VERSAO_XML_NFE) "versao",
       VORTA_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'EG') CHAVE_ACESSO,
       VORTA.CODIGO_UF_IBGE(E.UF) "cUF",
       SUBSTR(NOP.CODIGO_NATUREZA_OPERACAO || ' ' || NOP.NOME, 1, 60) "natOp",
       NOP.CODIGO_NATUREZA_OPERACAO CODIGO_OPERACAO,
       CASE WHEN (SELECT COUNT(*) FROM VORTA_PEC.ACERTO_NOTA_FISCAL A2
                   WHERE A2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA) > 1 THEN 2
            WHEN AC.ID_ACERTO IS NOT NULL THEN
                 (SELECT CASE WHEN COUNT(*) = 0 THEN 2
                              WHEN SUM(NVL(FP.DIAS, 0)) = 0 THEN 0 ELSE 1 END
                    FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AFP
                    LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO FP
                      ON FP.CODIGO_FORMA_PAGAMENTO = AFP.CODIGO_FORMA_PAGAMENTO
                   WHERE AFP.ID_ACERTO = AC.ID_ACERTO)
            ELSE (SELECT CASE WHEN COUNT(*) = 0 THEN 2
                              WHEN SUM(NVL(PC.QUANTIDADE_DIAS, 0)) = 0 THEN 0 ELSE 1 END
                    FROM VORTA_VEN.PARCELA_CONDICAO PC
                   WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO)
       END "indPag",
       NVL(VORTA.SO_NUMERO(NE.SERIE), '1') "serie",
       TO_CHAR(NE.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi",
       TO_CHAR(NE.DATA_ENTRADA, 'YYYY-MM-DD') "dSaiEnt",
       CIE.CODIGO_MUNICIPIO_IBGE "cMunFG",
       NVL(P.FORMATO_IMPRESSAO_DANFE, 1) "tpImp",
       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) "tpAmb",
       TRIM(P.VERSAO_PROCESSO_EMISSAO_NFE) "verProc",
       E.RAZAO_SOCIAL "xNome", E.NOME_FANTASIA "xFant",
       VORTA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') "IE",
       E.INSCRICAO_MUNICIPAL "IM", E.CNAE, VORTA.SO_NUMERO(E.CGC) "CNPJ",
       E.ENDERECO "xLgr", E.NUMERO "nro", E.BAIRRO "xBairro",
       CIE.CODIGO_MUNICIPIO_IBGE "cMun", CIE.DESCRICAO "xMun", E.UF "UF",
       VORTA.SO_NUMERO(E.CEP) "CEP", E.TELEFONE "fone",
       NULL RAMO_ATIVIDADE, NULL IE_PROPRIEDADE,
       NULL ENDERECO_PROPRIEDADE, NULL MUNICIPIO_PROPRIEDADE, NULL CIDADE_PROPRIEDADE,
       NULL UF_PROPRIEDADE, NULL CEP_PROPRIEDADE, NULL FONE_PROPRIEDADE,
       EN.NOME "xNomedest",
       VORTA.COMPLETAR_IE(NVL(PP.INSCRICAO_PRODUTOR, EN.INSCRICAO_ESTADUAL), EN.UF, 'F') "IEdest",
       NULL "ISUF",
       CASE WHEN NE.UF = 'EX' THEN 'E'
            WHEN PEC.POSSUI_CNPJ = 1
              OR LENGTH(VORTA.SO_NUMERO(NVL(F.CGC, NVL(EN.CNPJ_CPF, EN.CPF_CNPJ)))) = 14 THEN 'J'
            ELSE 'F' END TIPO_PESSOA,
       VORTA.SO_NUMERO(CASE WHEN PEC.POSSUI_CNPJ = 1
                            THEN NVL(PP.CNPJ_PROPRIEDADE, NVL(PEC.CNPJ, NVL(EN.CNPJ_CPF, EN.CPF_CNPJ)))
                            ELSE NVL(F.CGC, NVL(EN.CNPJ_CPF, EN.CPF_CNPJ)) END) "CNPJdest",
       CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.ENDERECO
            ELSE PP.ENDERECO END "xLgrdest",
       CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.NUMERO
            ELSE PP.NUMERO END "nrodest",
       CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.BAIRRO
            ELSE PP.BAIRRO END "xBairrodest",
       CID.CODIGO_MUNICIPIO_IBGE "cMundest", NVL(CID.DESCRICAO, EN.CIDADE) "xMundest",
       CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.UF
            ELSE NVL(CID.UF, EN.UF) END "UFdest",
       VORTA.SO_NUMERO(CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.CEP
                            ELSE PP.CEP END) "CEPdest",
       PA.CODIGO_PAIS "cPaisdest", UPPER(PA.NOME) "xPaisdest",
       NVL(PP.TELEFONE, EN.TELEFONE) "fonedest",
       NULL SEQUENCIAL_LOCAL_ENTREGA, NULL "xLgrentr", NULL "nroentr", NULL "xBairroentr",
       NULL "cMunentr", NULL "xMunentr", NULL "UFentr",
       (SELECT SUM(T.BASE_CALCULO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 1) "vBC_ICMS",
       (SELECT SUM(T.IMPOSTO_CALCULADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 1) "vICMS",
       (SELECT SUM(T.BASE_CALCULO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 2) "vBCST_ICMS",
       (SELECT SUM(T.IMPOSTO_CALCULADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 2) "vST",
       NE.TOTAL_PRODUTOS "vProd", NE.FRETE, NE.DESCONTOS "vDesc", NE.VALOR_IPI "vIPI",
       (SELECT SUM(T.IMPOSTO_CREDITADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 3) "vPIS",
       (SELECT SUM(T.IMPOSTO_CREDITADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 4) "vCOFINS",
       (SELECT SUM(T.IMPOSTO_CALCULADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 5) IRRF,
       (SELECT SUM(T.IMPOSTO_CALCULADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 6) INSS,
       (SELECT SUM(T.IMPOSTO_CALCULADO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 11) CSLL,
       NE.DESPESAS_ACESSORIAS "vOutro", NE.VALOR_TOTAL "vNF",
       NE.TIPO_FRETE, TR.SEQUENCIAL_TRANSPORTADORA,
       TR.RAZAO_SOCIAL "xNome_TRANS", VORTA.SO_NUMERO(TR.CGC) CNPJ_TRANS,
       VORTA.COMPLETAR_IE(TE.INSCRICAO_ESTADUAL, TE.UF, 'J') IE_TRANS,
       TE.ENDERECO "xEnder_TRANS", TE.NUMERO NRO_TRANS, TE.UF "UF_TRANS", TE.CIDADE "xMun_TRANS",
       (SELECT MAX(PG.PLACA_VEICULO) FROM VORTA_PEC.PESAGEM_GADO PG
         WHERE PG.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO) "placa",
       (SELECT MAX(PG.UF_PLACA) FROM VORTA_PEC.PESAGEM_GADO PG
         WHERE PG.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO) "UF_placa",
       NULL "nLacre",
       NVL((SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
             WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA),
           (SELECT SUM(I.QUANTIDADE) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
             WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)) "qVol",
       NE.ESPECIE_VOLUMES "esp", NULL "marca",
       (SELECT SUM(PG.PESO_LIQUIDO) FROM VORTA_PEC.PESAGEM_GADO PG
         WHERE PG.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO) "pesoL",
       NE.PESO_BRUTO "pesoB",
       NE.OBSERVACOES, NE.OBSERVACOES_ADICIONAIS, NE.DESCONTOS,
       AC.ICMS_ORIGEM, AC.VALOR_ADIANTAMENTO, AC.DESCRICAO_FUNRURAL, AC.ALIQUOTA_FUNRURAL,
       AC.VALOR_FUNRURAL, AC.ENTRADA_PARCIAL, PEC.DESTACA_FUNRURAL
  FROM VORTA_MAT.NOTA_ENTRADA NE
  JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN VORTA_FIN.CEP CEPE ON CEPE.CEP = E.CEP
  JOIN VORTA_FIN.CIDADE CIE ON CIE.ID_CIDADE = CEPE.CODIGO_CIDADE
  JOIN VORTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.ACERTO AC
    ON AC.ID_ACERTO = (SELECT MAX(A2.ID_ACERTO) FROM VORTA_PEC.ACERTO_NOTA_FISCAL A2
                        WHERE A2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO OCG
    ON OCG.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PP
    ON PP.ID_PROPRIEDADE_RURAL = NVL(NE.ID_PROPRIEDADE_RURAL, OCG.ID_PROPRIEDADE_RURAL)
  LEFT JOIN VORTA_PEC.PECUARISTA PEC ON PEC.ID_PECUARISTA = PP.ID_PECUARISTA
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.CEP CEPD
    ON CEPD.CEP = CASE WHEN NE.UF = 'EX' OR PP.ID_PROPRIEDADE_RURAL IS NULL THEN EN.CEP
                       ELSE PP.CEP END
  LEFT JOIN VORTA_FIN.CIDADE CID ON CID.ID_CIDADE = CEPD.CODIGO_CIDADE
  LEFT JOIN VORTA_FIS.PAIS PA ON PA.ID_PAIS = EN.ID_PAIS
  LEFT JOIN VORTA_MAT.NATUREZA_OPERACAO NOP
    ON NOP.CODIGO_NATUREZA_OPERACAO = (SELECT MAX(T.CODIGO_NATUREZA_OPERACAO)
                                         FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
                                        WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)
  LEFT JOIN VORTA_VEN.TRANSPORTADORA TR
    ON TR.SEQUENCIAL_TRANSPORTADORA =
       (SELECT CASE WHEN COUNT(DISTINCT NVL(RG.SEQUENCIAL_TRANSPORTADORA, -1)) = 1
                    THEN MAX(RG.SEQUENCIAL_TRANSPORTADORA) END
          FROM VORTA_PEC.RECEBIMENTO_GADO RG
         WHERE RG.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO)
  LEFT JOIN VORTA_VEN.ENTIDADE TE ON TE.ID_ENTIDADE = TR.ID_ENTIDADE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                       WHERE CI.CHAVE = 1)
 ORDER BY NE.NOTA_ENTRADA
)sql";

// The cattle by species (unit "CB" when the species has none), the lines by
// description, then the ICMS collected at origin as one more line.
const char* const kItensFaturamentoEntrada = R"sql(
SELECT 1 ORDEM, I.ID_ITEM_ESPECIE_NOTA ID_ITEM, EG.CODIGO "cProd", EG.DESCRICAO, GE.NCM,
       I.CODIGO_NATUREZA_OPERACAO "CFOP", NVL(EG.UNIDADE, 'CB') UNIDADE,
       NVL(EG.UNIDADE, 'CB') CODIGO_UNIDADE_MEDIDA, 'U' TIPO_UNIDADE_MEDIDA, I.QUANTIDADE,
       NULL PESO, NULL PESO_LOTE, I.VALOR_UNITARIO, NULL DESCONTO, NULL PRECO_PAUTA,
       I.CODIGO_SITUACAO_TRIBUTARIA CST_ICMS, NULL MOD_BC, I.BASE_ICMS VBC,
       I.ALIQUOTA_ICMS PICMS, I.VALOR_ICMS VICMS, I.ALIQUOTA_REDUCAO PRED_BC, NULL MOD_BC_ST,
       NULL PRED_BC_ST, NULL VBC_ST, NULL PICMS_ST, NULL VICMS_ST,
       NULL CST_IPI, NULL VIPI, NULL VBC_IPI, NULL PIPI,
       I.CODIGO_SITUACAO_TRIBUTARIA_PIS CST_PIS, I.BASE_PIS VBC_PIS, I.ALIQUOTA_PIS PPIS,
       I.VALOR_PIS VPIS, I.QUANTIDADE QBCPROD,
       I.CODIGO_SITUACAO_TRIBUTARIA_COF CST_COFINS, I.BASE_COFINS VBC_COFINS,
       I.ALIQUOTA_COFINS PCOFINS, I.VALOR_COFINS VCOFINS, I.QUANTIDADE QBCPROD_COFINS,
       NULL VPROD, NULL VDESC
  FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
  LEFT JOIN VORTA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT 2, I.ID_ITEM_DESCRICAO_NOTA, 'CFOP' || I.CODIGO_NATUREZA_OPERACAO,
       SUBSTR(I.DESCRICAO, 1, 120), NULL, I.CODIGO_NATUREZA_OPERACAO, NVL(I.UNIDADE, 'UN'),
       NVL(I.UNIDADE, 'UN'), 'U', I.QUANTIDADE, NULL, NULL, I.VALOR_UNITARIO, NULL, NULL,
       I.CODIGO_SITUACAO_TRIBUTARIA, NULL, I.BASE_ICMS, I.ALIQUOTA_ICMS, I.VALOR_ICMS,
       I.ALIQUOTA_REDUCAO, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       I.CODIGO_SITUACAO_TRIBUTARIA_PIS, I.BASE_PIS, I.ALIQUOTA_PIS, I.VALOR_PIS, I.QUANTIDADE,
       I.CODIGO_SITUACAO_TRIBUTARIA_COF, I.BASE_COFINS, I.ALIQUOTA_COFINS, I.VALOR_COFINS,
       I.QUANTIDADE, NULL, NULL
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
UNION ALL
SELECT 3, 0,
       'CFOP' || (SELECT MAX(T.CODIGO_NATUREZA_OPERACAO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
                   WHERE T.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA),
       'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO', NULL,
       (SELECT MAX(T.CODIGO_NATUREZA_OPERACAO) FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA),
       'UN', 'UN', 'U', 1, NULL, NULL, AC.ICMS_ORIGEM, NULL, NULL,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
       NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL, NULL, 1, NULL, NULL
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL ANF
  JOIN VORTA_PEC.ACERTO AC ON AC.ID_ACERTO = ANF.ID_ACERTO
 WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND ANF.ID_ACERTO = (SELECT MAX(A2.ID_ACERTO) FROM VORTA_PEC.ACERTO_NOTA_FISCAL A2
                         WHERE A2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)
   AND AC.ICMS_ORIGEM > 0
 ORDER BY 1, 2
)sql";

// The observation of the livestock parameters' ICMS group for the
// operation that returns the note.
const char* const kObservacaoGrupoIcmsPecuaria = R"sql(
SELECT DISTINCT IG.OBSERVACAO
  FROM VORTA_PEC.PARAMETROS PP, VORTA_VEN.ITEM_GRUPO_ICMS IG
 WHERE PP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND IG.SEQUENCIAL_GRUPO_ICMS = PP.SEQUENCIAL_GRUPO_ICMS
   AND IG.CODIGO_NATUREZA_OPERACAO = VORTA_MAT.NATUREZA_DEVOLUCAO(:SEQUENCIAL_NOTA)
   AND TRIM(IG.OBSERVACAO) IS NOT NULL
 ORDER BY IG.OBSERVACAO
)sql";

// The producer's notes of the purchase order, the property and this note:
// their distinct total, and their numbers and dates in order. The settlement
// ties a producer's note to itself (ID_ACERTO) when it takes it, and so to
// the note it makes; a note may also name its producer's notes directly.
const char* const kTotalNFP = R"sql(
SELECT SUM(N.VALOR_TOTAL) TOTAL
  FROM (SELECT DISTINCT NFP.ID_NOTA_FISCAL_PRODUTOR, NFP.VALOR_TOTAL
          FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NFP
         WHERE NFP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND NFP.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
           AND (NFP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
                OR NFP.ID_ACERTO = :ID_ACERTO)) N
)sql";

// Unlike kTotalNFP, this list does not filter by purchase order or property, so it can name a
// producer's note that the total leaves out. A note that meets both sides of the OR comes once.
// With a NULL ID_ACERTO the second side matches nothing, and just the notes that name this entry
// directly remain. InfCplFaturamentoEntrada prints the first and last numbers of the result, so it
// depends on the ORDER BY.
const char* const kNotasProdutor = R"sql(
SELECT NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NFP
 WHERE NFP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
    OR NFP.ID_ACERTO = :ID_ACERTO
 ORDER BY NFP.NUMERO_NOTA_FISCAL_PRODUTOR
)sql";

// The settlement's payments by due date, which the settlement keeps in DATA.
const char* const kNPR = R"sql(
SELECT AFP.VALOR, AFP.DATA
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AFP
 WHERE AFP.ID_ACERTO = :ID_ACERTO
 ORDER BY AFP.DATA
)sql";

// Builds the text in three steps, each with its own query: the observations of the ICMS group, the
// total of the producer's notes and the settlement's payments. The total's label is printed in any
// case, while the other two parts vanish when their queries return no rows.
std::string InformacoesFaturamentoEntrada(const TDataSet& nf) {
  // The same number serves the group query and the total; the payments hang on the settlement and
  // do not need it.
  const Variant nota = Col(nf, "SEQUENCIAL_NOTA");
  std::string t;
  // The company picks the ICMS group through its livestock parameters, and the note picks the
  // operation through the database function that the query calls. An observation is found only
  // where the group has a line for that operation.
  auto grupos =
      AbreQuery(kObservacaoGrupoIcmsPecuaria,
                {{"CODIGO_EMPRESA", Col(nf, "CODIGO_EMPRESA")}, {"SEQUENCIAL_NOTA", nota}});
  // Breaks are removed observation by observation, because the finished text is returned as it
  // stands, without a last SemQuebras. A new piece of free text added to this function needs the
  // same treatment. Two spaces follow each semicolon.
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    t += SemQuebras(Txt(*grupos, "OBSERVACAO")) + "; " + " ";
  // Four values are bound because a producer's note must belong to the order and the property, and
  // also to this entry or its settlement. A header without a settlement has no purchase order, the
  // comparison with NULL matches nothing, and the total comes back NULL. The inner DISTINCT
  // includes the note's identifier, so two notes of 500 each add up to 1000 and do not collapse
  // into one.
  auto total = AbreQuery(kTotalNFP, {{"SEQUENCIAL_NOTA", nota},
                                     {"ID_ACERTO", Col(nf, "ID_ACERTO")},
                                     {"ID_PROPRIEDADE_RURAL", Col(nf, "ID_PROPRIEDADE_RURAL")},
                                     {"ID_ORDEM_COMPRA_GADO", Col(nf, "ID_ORDEM_COMPRA_GADO")}});
  // No test for an empty result is needed: a SUM without grouping returns one row even when
  // nothing matches, and NULL then stands for no producer's note.
  const Variant totalNFP = total->FieldByName("TOTAL")->Value();
  // NULL prints "Total NFP.: ;" with no figure, while a sum that is really zero prints the zero.
  // Reading the value through ValorOuZero here would lose that difference.
  t += "Total NFP.: " + (totalNFP.IsNull() ? std::string() : ValorTexto(totalNFP.AsFloat())) + ";";
  // For a note without a settlement ID_ACERTO is NULL, the query finds no payment and the text
  // ends at the total.
  auto npr = AbreQuery(kNPR, {{"ID_ACERTO", Col(nf, "ID_ACERTO")}});
  if (!npr->IsEmpty()) {
    // The heading is written once, ahead of the loop, and the test above keeps it from standing
    // alone when there are no payments.
    t += " Desdobramento da(s) NPR(s).:";
    // Each payment adds its value and due date and closes with a semicolon. A payment without a
    // date reads " Venc.: ;" and comes after the dated ones, since Oracle puts NULL last in an
    // ascending order.
    for (npr->First(); !npr->Eof(); npr->Next())
      t += " Vlr.: " + ValorTexto(ValorOuZero(npr->FieldByName("VALOR")->Value())) +
           " Venc.: " + DataOuVazio(npr->FieldByName("DATA")->Value()) + ";";
  }
  return t;
}

// Has the same signature as InfCplFaturamento so that it fits the same place in the kind's table,
// but none of its pieces depends on a parameter, hence the unnamed argument. The settlement's
// values come from the header row; when a note belongs to several settlements, that row holds the
// one with the highest ID_ACERTO.
std::string InfCplFaturamentoEntrada(const TDataSet& nf, const Parametros&) {
  std::string t;
  // Appends a label and its amount when the column is above zero. Zero and negative amounts leave
  // no trace, not even the label. The lambda writes straight into t, so the order of the calls
  // below is the order of the printed text.
  auto parte = [&](const std::string& rotulo, const char* coluna) {
    const double v = ValorOuZero(Col(nf, coluna));
    if (v > 0) t += rotulo + ValorTexto(v) + ". ";
  };
  // With a discount of 150 this adds "Desconto: ", the amount and ". "; with none, the text starts
  // at the next piece that has a value.
  parte("Desconto: ", "DESCONTOS");
  // The rural tax cannot go through parte, because its label comes from the settlement and its
  // rate is printed too. It needs the producer's flag as well as a positive value, so an amount
  // kept in the settlement stays out of the text while the flag is off. A rate of 1.5 on a value
  // of 150 prints the description, the rate, "% : " and the value.
  if (ValorOuZero(Col(nf, "DESTACA_FUNRURAL")) == 1 && ValorOuZero(Col(nf, "VALOR_FUNRURAL")) > 0)
    t += Txt(nf, "DESCRICAO_FUNRURAL") + " " +
         ValorTexto(ValorOuZero(Col(nf, "ALIQUOTA_FUNRURAL"))) +
         "% : " + ValorTexto(ValorOuZero(Col(nf, "VALOR_FUNRURAL"))) + ". ";
  // The same ICMS_ORIGEM, when above zero, also makes a line of its own in
  // kItensFaturamentoEntrada. A change to when or how it is shown has to look at both places.
  parte("ICMS rec. na origem: ", "ICMS_ORIGEM");
  parte("Adiantamento: ", "VALOR_ADIANTAMENTO");
  // The three withholdings are sums over the note's entry taxes, of types 5, 6 and 11. A type the
  // note does not have sums to NULL, and its piece is left out.
  parte("IRRF: ", "IRRF");
  parte("INSS: ", "INSS");
  parte("CSLL: ", "CSLL");
  // The notes come ordered by number, and the phrase below relies on that.
  auto nfp = AbreQuery(kNotasProdutor, {{"SEQUENCIAL_NOTA", Col(nf, "SEQUENCIAL_NOTA")},
                                        {"ID_ACERTO", Col(nf, "ID_ACERTO")}});
  if (!nfp->IsEmpty()) {
    // One pass collects the numbers and finds the latest date, since the phrase needs how many
    // notes there are before it can choose its wording.
    std::vector<std::string> numeros;
    // It starts without a value, which the loop reads as "no date yet".
    Variant ultimaData;
    for (nfp->First(); !nfp->Eof(); nfp->Next()) {
      // The format "0" prints the number without decimals, as a document number and not as an
      // amount.
      numeros.push_back(
          FormatFloat("0", ValorOuZero(nfp->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR")->Value())));
      const Variant data = nfp->FieldByName("DATA_EMISSAO")->Value();
      // The rows are ordered by number, not by date, so the latest date has to be searched for: if
      // note 101 is dated a day after note 102, the date of 101 is kept. Undated notes are passed
      // over, and the first dated one is taken because ultimaData is still NULL.
      if (!data.IsNull() && (ultimaData.IsNull() || data.AsFloat() > ultimaData.AsFloat()))
        ultimaData = data;
    }
    // front() needs at least one element; the IsEmpty test above guarantees it, as the loop adds a
    // number for each row.
    t += "NFP n. " + numeros.front();
    // Two notes are both named, as in "NFP n. 101 e 105".
    if (numeros.size() == 2) t += " e " + numeros.back();
    // From three notes on, just the first and last are named: 101, 103 and 107 print "NFP n. 101 a
    // 107". Gaps in between do not show. A single note meets neither condition and stands alone.
    if (numeros.size() > 2) t += " a " + numeros.back();
    // When no note has a date, the word " de " is left out along with it.
    if (!ultimaData.IsNull()) t += " de " + DataOuVazio(ultimaData);
    // The mark for a partial entry belongs to this phrase, so a settlement marked as partial but
    // without producer's notes does not print it.
    if (ValorOuZero(Col(nf, "ENTRADA_PARCIAL")) == 1) t += " ENTRADA PARCIAL";
    t += "; ";
  }
  if (!Txt(nf, "OBSERVACOES_ADICIONAIS").empty()) t += Txt(nf, "OBSERVACOES_ADICIONAIS") + ". ";
  // Breaks are removed from the whole text at the end, which covers the rural tax description and
  // the additional observations. Pieces added later must go above this line.
  return SemQuebras(t);
}

}  // namespace

// The table is built at the first call and the reference stays valid until the program ends. Where
// the invoiced kind gives FaturaNotaSaida this one gives no function, so its payments appear in
// the text that InformacoesFaturamentoEntrada builds. It also fills a last member, "EXTERIOR",
// which the other kind leaves at its default.
const TipoNota& TipoFaturamentoEntrada() {
  // The header query gives NULL for columns of the invoiced note it has no value for, such as
  // SEQUENCIAL_ROMANEIO, so those names must stay. In the item query the first SELECT names the
  // columns and the other two match it by position: a new column goes into all three at the same
  // place. For the carrier, a reception without one counts as a different answer, so one reception
  // naming carrier 7 and another naming none give no carrier.
  static const TipoNota tipo{"FE",
                             false,
                             kSqlNotaEntradaPedida,
                             kNotasFaturamentoEntrada,
                             kItensFaturamentoEntrada,
                             nullptr,
                             InformacoesFaturamentoEntrada,
                             InfCplFaturamentoEntrada,
                             nullptr,
                             "EXTERIOR"};
  return tipo;
}

}  // namespace vorta::nfe_texto
