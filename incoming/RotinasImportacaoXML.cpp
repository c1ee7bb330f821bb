/*
 * Turns the text of an NF-e XML into numbers, dates and codes, and gets from the database what the
 * entry note needs: purchase orders, origin and cost split of a material, field searches and the
 * day's divergences. The functions share rows of VORTA.CLAUSULA_IN. ListaOrdensCompraXML must
 * store the chosen orders under key 0 before OrdemCompraDiretaXML, RateioOrdensCompraXML,
 * OrigemPelasOrdensXML or the material search with orders runs, because their queries take the
 * orders from there and not from parameters. PesquisaMapeamentoXML fills keys 3, 4 and 5 itself
 * before it opens a search.
 */
#include "incoming/RotinasImportacaoXML.h"

#include <algorithm>
#include <cctype>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The orders are kept in CARACTER as "year/number", one row each. The queries write the keys as
// literals (C.CHAVE = 0, 3, 4, 5), so a number changed here must change in the SQL too.
constexpr int kChaveOrdens = 0;
// The searches' own filters: the company, the material and the supplier.
constexpr int kChaveEmpresa = 3;
// Read by the warehouse, unit and remittance searches, which take the material from NUMERO.
constexpr int kChaveMaterial = 4;
constexpr int kChaveFornecedor = 5;

// The order text is split at its slash: in '2024/15' INSTR gives 5, so the first 4 characters are
// the year 2024 and the text from position 6 is the number 15. TO_NUMBER raises an error on text
// that isn't numeric, so nothing but well-formed orders may be stored under key 0. The other
// queries on the orders split them the same way.
constexpr const char* kSqlOrdemDireta = R"sql(
SELECT NVL(O.DIRETA, 0)
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

// The carrier's instalment rules for the supplier; a supplier without
// carrier or rules still gives one row, which says no rule applies.
constexpr const char* kSqlVerificaTransportadora = R"sql(
SELECT CASE WHEN (SELECT NVL(MAX(C.FRETE), 0) FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
                   WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA) = 1
             AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND (SELECT NVL(MAX(V.UTILIZA_FECHAMENTO_FIN_FRETE), 0) FROM VORTA.CONFIG_VORTA V) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.RAZAO_SOCIAL, F.RAZAO_SOCIAL) RAZAO_SOCIAL,
       NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       (SELECT MAX(P2.NUMERO) FROM VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P2
         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND T.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND P.ID_TRANSP_PARAMETROS_REGRAS (+) = T.ID_TRANSP_PARAMETROS_REGRAS
 ORDER BY P.NUMERO
)sql";

// Splits the material's value in the listed orders by the empenho and cost object of the
// requisitions. The outer joins keep an item without a requisition: its value goes to the row with
// Null empenho and Null cost object, which Oracle sorts last.
constexpr const char* kSqlRateioRequisicoes = R"sql(
SELECT S.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, S.CODIGO_OBJETO_CUSTO,
       OC.DESCRICAO DESCRICAO_OBJETO, SUM(I.VALOR_TOTAL) VALOR
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.SOLICITACAO_COMPRA S,
       VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO OC
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND S.ID_ITEM_COMPRA (+) = I.ID_ITEM_COMPRA
   AND E.CODIGO_EMPENHO (+) = S.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = S.CODIGO_OBJETO_CUSTO
 GROUP BY S.CODIGO_EMPENHO, E.DESCRICAO, S.CODIGO_OBJETO_CUSTO, OC.DESCRICAO
 ORDER BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO
)sql";

// The same split taken from the costs recorded on the order itself. It returns the same columns as
// kSqlRateioRequisicoes, but a material without cost rows gives no row here, not one with Null
// codes.
constexpr const char* kSqlRateioCustosOrdem = R"sql(
SELECT K.CODIGO_EMPENHO, E.DESCRICAO DESCRICAO_EMPENHO, K.CODIGO_OBJETO_CUSTO,
       OC.DESCRICAO DESCRICAO_OBJETO, SUM(K.VALOR) VALOR
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA_CUSTO K, VORTA_GER.EMPENHO E,
       VORTA_GER.OBJETO_CUSTO OC
 WHERE C.CHAVE = 0
   AND K.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND K.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND K.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND E.CODIGO_EMPENHO (+) = K.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = K.CODIGO_OBJETO_CUSTO
 GROUP BY K.CODIGO_EMPENHO, E.DESCRICAO, K.CODIGO_OBJETO_CUSTO, OC.DESCRICAO
 ORDER BY K.CODIGO_EMPENHO, K.CODIGO_OBJETO_CUSTO
)sql";

// The item's own TIPO_APLICACAO wins ('A' is 1, 'E' is 0); with any other value or Null the
// material's flag decides. The join on the warehouse drops a material whose warehouse belongs to
// another company, and the caller then falls back to kSqlOrigemMaterial.
constexpr const char* kSqlOrigemOrdemDireta = R"sql(
SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0
            ELSE NVL(M.APLICACAO_DIRETA, 0) END APLICACAO_DIRETA,
       M.CODIGO_ALMOXARIFADO
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M,
       VORTA_MAT.V_ALMOXARIFADO A
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA
)sql";

// An item without a requisition has a Null S.TIPO, so the CASE gives 0 and the warehouse is the
// material's. ID_ITEM_COMPRA closes the sort so that the first row, the one the caller reads, is
// the same each time when an order holds several items of the material.
constexpr const char* kSqlOrigemRequisicao = R"sql(
SELECT CASE WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,
       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.SOLICITACAO_COMPRA S,
       VORTA_MAT.MATERIAL M
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND S.ID_ITEM_COMPRA (+) = I.ID_ITEM_COMPRA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA
)sql";

// Last resort for the origin, from the material's register alone. It returns the column names of
// the two queries above, so one piece of code reads all three.
constexpr const char* kSqlOrigemMaterial = R"sql(
SELECT NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, CODIGO_ALMOXARIFADO
  FROM VORTA_MAT.MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlMateriais = R"sql(
SELECT M.CODIGO_MATERIAL "Código", M.NOME "Descrição"
  FROM VORTA_MAT.V_MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 1
)sql";

// A material the orders buy in several lines is offered once per order.
constexpr const char* kSqlMateriaisDasOrdens = R"sql(
SELECT DISTINCT M.CODIGO_MATERIAL "Código", M.NOME "Descrição",
       SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND M.SITUACAO = 'D'
UNION ALL
SELECT M.CODIGO_MATERIAL, M.NOME, NULL
  FROM VORTA_MAT.V_MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 3, 1
)sql";

// Entry operations of TIPO_NATUREZA 'DE', offered when the search context has DentroDoEstado set;
// kSqlNaturezasFora is its counterpart with 'FE'.
constexpr const char* kSqlNaturezasDentro = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", DESCRICAO "Descrição" FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E' AND TIPO_NATUREZA = 'DE'
 ORDER BY 1
)sql";

constexpr const char* kSqlNaturezasFora = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", DESCRICAO "Descrição" FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E' AND TIPO_NATUREZA = 'FE'
 ORDER BY 1
)sql";

// The entry CFOPs a row's rule allows; no digit allows them all.
constexpr const char* kSqlNaturezasDaRegra = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", DESCRICAO "Descrição" FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:DIGITO IS NULL OR SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO)
 ORDER BY 1
)sql";

// The expense accounts a material may be charged to: its group's own
// account, else the accounts listed for the group, or every one when the
// group allows all consumption accounts.
constexpr const char* kSqlContasDoMaterial = R"sql(
SELECT DISTINCT E.CODIGO_EMPENHO "Conta Contábil", E.DESCRICAO "Descrição"
  FROM VORTA_MAT.MATERIAL M, VORTA_MAT.GRUPO G, VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO GE
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND E.ATIVO = 1
   AND GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND GE.TIPO IN ('D', 'I')
   AND (NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1
        OR E.CODIGO_EMPENHO = G.CODIGO_EMPENHO
        OR (G.CODIGO_EMPENHO IS NULL
            AND EXISTS (SELECT 1 FROM VORTA_MAT.GRUPO_OBJETO_EMPENHO GO
                         WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA
                           AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO
                           AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO)))
 ORDER BY 1
)sql";

// The user's active cost objects; only the account's own when the account
// (of the company or its head company) ties more than one.
constexpr const char* kSqlObjetosDaConta = R"sql(
SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE O.ATIVO = 1
   AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
   AND FU.USERNAME = USER
   AND ((SELECT COUNT(*)
           FROM VORTA_FIS.CONTA_CONTABIL C, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
          WHERE C.CONTA = :CONTA
            AND (C.CODIGO_EMPRESA = :EMPRESA
                 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                          WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
            AND CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) <= 1
        OR EXISTS (SELECT 1
                     FROM VORTA_FIS.CONTA_CONTABIL C, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                    WHERE C.CONTA = :CONTA
                      AND (C.CODIGO_EMPRESA = :EMPRESA
                           OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                                     FROM VORTA_FIS.FILIAL F
                                                    WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
                      AND CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
                      AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
 ORDER BY 1
)sql";

// The sent, approved orders of the company not closed by hand that still
// wait for approved items, of the issuer's supplier family (same CNPJ, same
// head office, the head office itself or its branches). Values by the
// order's index on the entry date (1 without one). The choice is the
// order's year "/" number: the document number alone repeats. The supplier
// register keeps CGC bare or with its punctuation, so the issuer's CNPJ is
// looked up in both forms, each against the column's index.
constexpr const char* kSqlPesquisaOrdensCompra = R"sql(
SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) "Ordem Compra",
       O.NUMERO_ORDEM "Documento", O.DATA_EMISSAO "Data",
       CASE WHEN O.NUMERO_PROCESSO IS NULL THEN NULL
            ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END "Processo Compra",
       O.DATA_PREVISAO_ENTREGA "Previsão Entrega",
       TRUNC(SYSDATE) - TRUNC(O.DATA_PREVISAO_ENTREGA) "Atraso",
       TO_CHAR(NVL(MAX(O.VALOR_TOTAL), 0)
               * CASE WHEN NVL(VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO), 0) = 0 THEN 1
                      ELSE VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO) END,
               '999G999G999G999D99') "Valor",
       TO_CHAR(SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * NVL(I.VALOR_UNITARIO, 0))
               * CASE WHEN NVL(VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO), 0) = 0 THEN 1
                      ELSE VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_EMISSAO) END,
               '999G999G999G999D99') "Vr.Pendente",
       IX.DESCRICAO "Índice",
       TO_CHAR(NVL(MAX(O.VALOR_TOTAL), 0), '999G999G999G999D99') "Valor Índice"
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.FORNECEDOR F, VORTA_FIN.INDICE IX
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND IX.CODIGO_INDICE (+) = O.CODIGO_INDICE
   AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
   AND I.APROVADO = 1
   AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE
   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (F.CGC IN (:FORNECEDOR, :FORNECEDOR_FORMATADO)
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2
                            WHERE F2.CGC IN (:FORNECEDOR, :FORNECEDOR_FORMATADO))
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3
                     WHERE F3.CGC IN (:FORNECEDOR, :FORNECEDOR_FORMATADO))
        OR F.CGC_MATRIZ IN (:FORNECEDOR, :FORNECEDOR_FORMATADO))
   AND O.ENVIADA = 1
   AND O.APROVADO = 'S'
   AND O.DATA_BAIXA IS NULL
 GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO,
          O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.DATA_PREVISAO_ENTREGA, O.CODIGO_INDICE, IX.DESCRICAO
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlSituacoesIcms = R"sql(
SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1
)sql";

// A situation with no OPERACAO counts as an entry one, so it is offered too. The PIS/COFINS search
// follows the same rule, while the ICMS search has no such filter.
constexpr const char* kSqlSituacoesIpi = R"sql(
SELECT CODIGO_SITUACAO_IPI "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE NVL(OPERACAO, 'E') = 'E'
 ORDER BY 1
)sql";

constexpr const char* kSqlSituacoesPisCofins = R"sql(
SELECT CODIGO_SITUACAO_PIS_COFINS "Código", DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE NVL(OPERACAO, 'E') = 'E'
 ORDER BY 1
)sql";

// Warehouses where the material of key 4 has a stock row, within the company of key 3. MIN makes
// the subquery yield a single value whatever number of rows the key holds; with no row it is Null
// and the search lists nothing.
constexpr const char* kSqlAlmoxarifados = R"sql(
SELECT A.CODIGO_ALMOXARIFADO "Código", A.DESCRICAO "Descrição"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ESTOQUE E, VORTA_MAT.V_ALMOXARIFADO A
 WHERE C.CHAVE = 4
   AND E.CODIGO_MATERIAL = C.NUMERO
   AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = (SELECT MIN(C3.NUMERO) FROM VORTA.CLAUSULA_IN C3 WHERE C3.CHAVE = 3)
 ORDER BY 1
)sql";

constexpr const char* kSqlFornecedoresRotinasImportacaoXML = R"sql(
SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social" FROM VORTA_MAT.FORNECEDOR
 ORDER BY 1
)sql";

// Offers the units the material of key 4 has a conversion for; a material without conversions gets
// an empty list.
constexpr const char* kSqlUnidades = R"sql(
SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.CONVERSAO_UNIDADE K, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE C.CHAVE = 4
   AND K.CODIGO_MATERIAL = C.NUMERO
   AND U.CODIGO_UNIDADE_MEDIDA = K.UNIDADE_MEDIDA_CONVERSAO
 ORDER BY 1
)sql";

// Issued storage remittances to the supplier's own entity that carry the
// row's material.
constexpr const char* kSqlNotaRemessaRotinasImportacaoXML = R"sql(
SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA)
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_MAT.FORNECEDOR F, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
 WHERE N.NOTA_SAIDA = :NOTA_SAIDA
   AND N.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// Applies the conditions of the query above, but takes the supplier from key 5 and the material
// from key 4, as this search is opened without parameters. EXISTS lists a note once even when
// several of its items carry the material.
constexpr const char* kSqlNotasRemessa = R"sql(
SELECT N.NOTA_SAIDA "Nota Saída", N.DATA_SAIDA "Data Saída"
  FROM VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C, VORTA_MAT.NOTA_SAIDA N,
       VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE F.CODIGO_FORNECEDOR = (SELECT MIN(K.NUMERO) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 5)
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND N.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_MATERIAL = (SELECT MIN(K.NUMERO) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 4))
 ORDER BY N.DATA_SAIDA
)sql";

// An order the plant registered more than once under its year and number
// is still delivered once.
constexpr const char* kSqlVinculaOrdemCompra = R"sql(
INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
SELECT DISTINCT :SEQUENCIAL_NOTA_ENTRADA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
  FROM VORTA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

// An anonymous PL/SQL block, so the semicolon after END belongs to the statement and must stay.
constexpr const char* kSqlAtualizaOrdemCompra = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA(:SEQUENCIAL_NOTA_ENTRADA); END;
)sql";

// DATA_IMPORTACAO carries a time, so the day is a half-open range: for 15/03 it takes from 15/03
// 00:00:00 up to, but not including, 16/03 00:00:00. Comparing with equality would lose the rows
// imported after midnight. The outer join keeps a return code that has no description.
constexpr const char* kSqlDivergencias = R"sql(
SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ,
       D.CHAVE_NFE, E.RAZAO_SOCIAL
  FROM VORTA_MAT.DIVERGENCIA_XML D, VORTA_MAT.DIVERGENCIAS_SEFAZ S, VORTA_FIS.EMPRESA E
 WHERE D.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND D.DATA_IMPORTACAO >= :DIA
   AND D.DATA_IMPORTACAO < :DIA + 1
   AND S.CODIGO_RETORNO_SEFAZ (+) = D.CODIGO_RETORNO_SEFAZ
   AND E.CODIGO_EMPRESA = D.CODIGO_EMPRESA
 ORDER BY D.DATA_IMPORTACAO, D.CHAVE_NFE
)sql";

// Common way into the search form for the mapping searches. A Null choice becomes an empty string,
// so callers test for empty text. Params stays empty for SQL that has no bind variables.
std::string AbrePesquisaXML(const char* SQL,
                            const std::vector<std::pair<std::string, Variant>>& Params = {}) {
  const Variant escolha = F_PesquisaGlobal5->Open(SQL, 1, "", pgWordSearch, 3, 2, Params);
  return escolha.IsNull() ? std::string() : Trim(escolha.AsString());
}

// Clears the key first so that it holds one value. With an earlier material left under key 4, the
// warehouse and unit searches would list rows of both materials, and the subqueries with MIN would
// take the lower code.
void Filtro(int Chave, const Variant& Valor) {
  LimpaClausulaIn(Chave);
  InsereClausulaIn(Chave, Valor);
}

}  // namespace

// This flag and the document type below live as long as the program: a value set for one import
// still holds in the next one until it is assigned again.
bool ImportacaoSilenciosa = false;
std::string TipoDocumentoXML;

// The XML writes decimals with a dot, and StrToFloat is given a comma: "1234.56" goes in as
// "1234,56". Blank text counts as 0, so the caller can't tell a missing tag from a zero;
// AtribuiValorXML is there for that case.
double ValorTextoXML(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty()) return 0;
  return StrToFloat(StringReplace(t, ".", ",", true, false));
}

// Blank text leaves Destino as it was, where ValorTextoXML alone would put 0 over it. A written
// zero such as "0.00" still replaces the value.
void AtribuiValorXML(double& Destino, const std::string& Texto) {
  if (!Trim(Texto).empty()) Destino = ValorTextoXML(Texto);
}

// Cuts the date by position from the ISO form: "2024-03-15T10:20:30-03:00" becomes "15/03/2024".
// Anything shorter than 10 characters returns "//", a date text without digits, and the length
// test also keeps substr from throwing on a short string.
std::string DataTextoXML(const std::string& DataHora) {
  if (DataHora.size() < 10) return "//";
  return DataHora.substr(8, 2) + "/" + DataHora.substr(5, 2) + "/" + DataHora.substr(0, 4);
}

// Text that TryStrToDate refuses gives the default TDateTime instead of an error. The default is
// returned explicitly, so nothing a failed conversion may have left in d gets out.
TDateTime DataXML(const std::string& DataHora) {
  TDateTime d{};
  return TryStrToDate(DataTextoXML(DataHora), d) ? d : TDateTime{};
}

// Only codes under three characters go to CompletaZeros; longer ones are returned whole and never
// cut.
std::string SituacaoTresDigitos(const std::string& Codigo) {
  return Codigo.size() >= 3 ? Codigo : CompletaZeros(Codigo, 3);
}

namespace {

// A line names an order when it reads as the order's year and number
// joined by a slash, as those columns join into text; a document number
// written otherwise names none (and never reaches a number conversion).
bool NomeiaOrdemCompra(const std::string& Linha) {
  // The split is at the first slash. With a second one, as in "2024/15/1", the right part is
  // "15/1", which fails the digit test, so the line names no order.
  const std::size_t barra = Linha.find('/');
  if (barra == std::string::npos) return false;
  // Leading zeros are refused because numeric columns never join into them: "2024/15" passes and
  // "2024/015" doesn't. This leaves one spelling for each order, which lets ListaOrdensCompraXML
  // find duplicates by comparing text.
  auto numero = [](const std::string& parte) {
    if (parte.empty() || (parte.size() > 1 && parte[0] == '0')) return false;
    // The parameter is unsigned char because isdigit is undefined for negative values, which
    // accented letters can give as plain char.
    return std::all_of(parte.begin(), parte.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  return numero(Linha.substr(0, barra)) && numero(Linha.substr(barra + 1));
}

}  // namespace

// Replaces the whole list under key 0. If no line names an order the key stays empty: the queries
// joined to it then give no rows, and the material search still offers its general list through
// UNION ALL.
void ListaOrdensCompraXML(const std::vector<std::string>& Linhas) {
  LimpaClausulaIn(kChaveOrdens);
  std::vector<std::string> vistas;
  for (const std::string& linha : Linhas) {
    const std::string chave = Trim(linha);
    // A repeated order would join twice in the queries and double their sums: an item of 100.00 in
    // an order listed two times would count as 200.00.
    if (!NomeiaOrdemCompra(chave) || std::find(vistas.begin(), vistas.end(), chave) != vistas.end())
      continue;
    vistas.push_back(chave);
    InsereClausulaIn(kChaveOrdens, Variant(chave));
  }
}

// The lowest order by year and number decides for the whole list: with 2023/40 not direct and
// 2024/7 direct the result is 0. An empty list, or orders that aren't in ORDEM_COMPRA, also gives
// 0.
int OrdemCompraDiretaXML() {
  auto q = AbreQuery(kSqlOrdemDireta);
  return !q->IsEmpty() && q->Fields(0)->AsInteger() == 1 ? 1 : 0;
}

// Returns the open query, which the caller owns, with one row per instalment in order of NUMERO.
// GERA_TITULO_FRETE_AUTO is 1 only when the category is a freight one, the carrier has a rule set
// and the configuration turns the feature on. A code that isn't in FORNECEDOR gives no row at all,
// so test IsEmpty before reading fields.
Owned<TQuery> RegrasFreteTransportadoraXML(double Fornecedor, double Categoria) {
  return AbreQuery(kSqlVerificaTransportadora,
                   {{"CODIGO_FORNECEDOR", Variant(Fornecedor)},
                    {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(Categoria)}});
}

// Direta picks the costs of the order, otherwise those of the requisitions. The sums run over
// every order listed under key 0 and are values of the orders, not of the note, so they serve as
// proportions: 300 and 100 stand for 75% and 25%.
Owned<TQuery> RateioOrdensCompraXML(double Material, bool Direta) {
  return AbreQuery(Direta ? kSqlRateioCustosOrdem : kSqlRateioRequisicoes,
                   {{"CODIGO_MATERIAL", Variant(Material)}});
}

// Only the first row counts, so when the listed orders disagree the lowest year and number sets
// the origin. Empresa is used for direct orders alone; the requisition query has no company
// filter.
TOrigemMaterialXML OrigemPelasOrdensXML(double Material, double Empresa, bool Direta) {
  auto q = Direta ? AbreQuery(kSqlOrigemOrdemDireta, {{"CODIGO_MATERIAL", Variant(Material)},
                                                      {"CODIGO_EMPRESA", Variant(Empresa)}})
                  : AbreQuery(kSqlOrigemRequisicao, {{"CODIGO_MATERIAL", Variant(Material)}});
  // Reached when no listed order buys the material or, for direct orders, when its warehouse is of
  // another company. If the material itself isn't found, the caller gets TOrigemMaterialXML with
  // its default values.
  if (q->IsEmpty()) q = AbreQuery(kSqlOrigemMaterial, {{"CODIGO_MATERIAL", Variant(Material)}});
  TOrigemMaterialXML o;
  if (q->IsEmpty()) return o;
  o.AplicacaoDireta = q->FieldByName("APLICACAO_DIRETA")->AsInteger();
  o.Almoxarifado = ValorOuZero(q->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  return o;
}

// Each pair is the year and then the number. The insert selects from ORDEM_COMPRA, so an order
// that isn't there adds no link and raises no error. Links are only added, so calling it again for
// the same note with the same orders would repeat their keys.
void VinculaOrdensCompraXML(double Nota, const std::vector<std::pair<double, double>>& Ordens) {
  // The link table keys on the note and the order: a second row of one
  // order would refuse the whole save.
  std::vector<std::pair<double, double>> vinculadas;
  for (const auto& ordem : Ordens) {
    // Exact comparison of doubles works here because years and order numbers are whole numbers.
    if (std::find(vinculadas.begin(), vinculadas.end(), ordem) != vinculadas.end()) continue;
    vinculadas.push_back(ordem);
    ExecutaSQL(kSqlVinculaOrdemCompra, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)},
                                        {"ANO_ORDEM_COMPRA", Variant(ordem.first)},
                                        {"NUMERO_ORDEM_COMPRA", Variant(ordem.second)}});
  }
}

void AtualizaOrdensEntreguesXML(double Nota, TDateTime Entrada) {
  const Variant inicio = ValorConfiguracao("INICIO_BAIXA_OC_FECHAMENTO");
  // From the configured date on, that day included, the orders aren't updated here. With
  // 01/07/2024 configured, an entry on 30/06/2024 runs the procedure and one on 01/07/2024
  // doesn't. DateOf drops the time on both sides, and with no date configured the procedure runs
  // for any entry.
  if (!inicio.IsNull() && DateOf(Entrada) >= DateOf(inicio.AsDateTime())) return;
  ExecutaSQL(kSqlAtualizaOrdemCompra, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

// Prints the divergences imported today for the company. There is no test for an empty result, so
// a day without divergences still shows the report with its header and footer.
void ImprimeDivergenciasXML(double Empresa) {
  auto q = AbreQuery(kSqlDivergencias,
                     {{"CODIGO_EMPRESA", Variant(Empresa)}, {"DIA", Variant(DateOf(Date()))}});
  // The pipeline reads from q and the report points to the pipeline, so both must live until
  // VisualizaRelatorio returns. Declared before r, they are also destroyed after it.
  TDataSetPipeline linhas(*q);
  TBandedReport r;
  r.Name = "ppRDivergencia";
  r.Title = "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA";
  r.DataPipeline = &linhas;
  // Sets size, weight and alignment together and returns the item. A call without the last
  // argument puts the alignment back to the left.
  auto fonte = [](TReportItem& item, double tamanho, bool negrito,
                  TReportAlignment alinhamento = TReportAlignment::Left) -> TReportItem& {
    item.Font.Size = tamanho;
    item.Font.Bold = negrito;
    item.Alignment = alinhamento;
    return item;
  };
  constexpr auto direita = TReportAlignment::Right;
  TReportBand& topo = r.PageHeaderBand();
  topo.Height = 32.015;
  TReportItem& logo = topo.Add(TItemKind::Image, "ppImage1", 1.058, 1.588, 42.863, 14.817);
  // The image item is already in the band, so an empty result or an Exception only leaves it
  // without a picture and the other items keep their places.
  try {
    if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
  } catch (const Exception&) {
    // A plant without a logo prints the report without one.
  }
  fonte(topo.AddLabel("ppLabelTitulo", r.Title, 63.320, 12.171, 133.266), 10, true, direita);
  fonte(topo.AddLabel("ppLabelEmpresa", "Empresa:", 0.794, 20.108, 15.875), 10, true);
  // The company's name comes from the first divergence row, since no other query is made for it;
  // with no rows the label stays blank.
  fonte(topo.AddLabel("ppEmpresa",
                      q->IsEmpty() ? std::string() : q->FieldByName("RAZAO_SOCIAL")->AsString(),
                      17.463, 20.108, 176.213),
        10, true);
  // Each rule closes the texts above it, the first also the logo: it lies
  // under their letters, where it strikes none of them.
  const double reguas[] = {16.888, 25.090, 31.969};
  // Names the lines ppLine1 to ppLine3. The last one, at 31.969, lies just inside the band's
  // height of 32.015, so a lower rule needs a higher band.
  for (int i = 0; i < 3; ++i)
    topo.AddLine("ppLine" + std::to_string(i + 1), 0, reguas[i], r.PrintableWidth());
  // The date with its time and the 44 digits of the key keep their whole
  // width (the key, 69 mm in this font, ends on the printable width of
  // 197 mm); the user and the description, of no fixed length, wrap inside
  // theirs.
  struct Coluna {
    // The title and the data have separate left positions because they don't always align, as with
    // 49.477 and 50.006 for the divergence code. quebra marks a field that wraps and lets its line
    // grow.
    const char *titulo, *campo;
    double esquerdaTitulo, esquerda, largura;
    bool quebra;
  };
  // Each field must end before the next begins: 1.058 + 26.4 = 27.458 before 28.6, 28.6 + 21 =
  // 49.6 before 50.006, 50.006 + 24.077 = 74.083 before 75.671, and 75.671 + 50.8 = 126.471 before
  // 127. The key ends at 127 + 70 = 197, so widening one column means taking the space from
  // another.
  const Coluna colunas[] = {
      {"Data Importação", "DATA_IMPORTACAO", 0, 1.058, 26.4, false},
      {"Usuário", "USUARIO_IMPORTACAO", 28.6, 28.6, 21, true},
      {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 49.477, 50.006, 24.077, false},
      {"Descrição Divergencia", "DESCRICAO_SEFAZ", 75.671, 75.671, 50.8, true},
      {"Chave NFe", "CHAVE_NFE", 127, 127, 70, false}};
  TReportBand& detalhe = r.DetailBand();
  // Holds one line of text: the fields start at 0.529 and are 3.7 high, ending at 4.229. Wrapped
  // text goes past this by means of Stretch.
  detalhe.Height = 4.233;
  for (const Coluna& c : colunas) {
    fonte(topo.AddLabel(std::string("ppTitulo") + c.campo, c.titulo, c.esquerdaTitulo, 28.046), 8,
          true);
    TReportItem& campo = c.quebra ? detalhe.Add(TItemKind::DBMemo, std::string("ppDB") + c.campo,
                                                c.esquerda, 0.529, c.largura, 3.7)
                                  : detalhe.AddDBText(std::string("ppDB") + c.campo, c.campo,
                                                      c.esquerda, 0.529, c.largura, 3.7);
    // The memo is created through Add, which isn't given a field, so it is bound here; for the
    // plain text items this repeats the field they were created with.
    campo.DataField = c.campo;
    campo.Stretch = c.quebra;
    fonte(campo, 8, true);
  }
  // Finds the item by the name built in the loop, "ppDB" plus the field, so renaming that field in
  // colunas means changing it here as well. In this format nn stands for minutes, as mm is the
  // month.
  detalhe.FindItem("ppDBDATA_IMPORTACAO")->DisplayFormat = "dd/mm/yyyy hh:nn:ss";
  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 5.292;
  fonte(rodape.AddLabel("ppLabelSistema", "Sistemas Corporativos - VORTA", 0.265, 1.058, 49.213),
        10, false, direita);
  fonte(rodape.AddLabel("ppUsuario", "Usuário: " + UsuarioAtual(), 52.917, 1.058), 10, false);
  // The label ends at 133.350 + 14.552 = 147.902, before the print time at 148.961, which in turn
  // ends at 180.976, before the page number at 182.563.
  fonte(rodape.AddLabel("ppLabelEmissao", "Emissão:", 133.350, 0.794, 14.552), 10, false, direita);
  fonte(rodape.AddSystemVar("ppEmissao", TSystemVar::PrintDateTime, 148.961, 0.794, 32.015), 10,
        false, direita);
  fonte(rodape.AddSystemVar("ppPaginas", TSystemVar::PageSet, 182.563, 0.794, 13.758), 10, false);
  VisualizaRelatorio(r);
}

// Tipo chooses which field of the mapping is searched, and the chosen code comes back as text,
// empty when nothing was chosen. The three filters are set for every type, though only types 5, 7
// and 10 read them. Key 0 isn't touched, so type 0 with ComOrdens depends on the list
// ListaOrdensCompraXML stored before.
std::string PesquisaMapeamentoXML(int Tipo, const TPesquisaMapeamento& Contexto) {
  Filtro(kChaveEmpresa, Variant(Contexto.Empresa));
  Filtro(kChaveMaterial, Variant(Contexto.Material));
  Filtro(kChaveFornecedor, Variant(Contexto.Fornecedor));
  switch (Tipo) {
    case 0:
      return AbrePesquisaXML(Contexto.ComOrdens ? kSqlMateriaisDasOrdens : kSqlMateriais);
    case 1:
      // A rule takes precedence over DentroDoEstado. With digit 1 the search offers codes such as
      // 1102 and leaves out 2102.
      if (Contexto.RegraCfop)
        return AbrePesquisaXML(kSqlNaturezasDaRegra, {{"DIGITO", Variant(Contexto.DigitoCfop)}});
      return AbrePesquisaXML(Contexto.DentroDoEstado ? kSqlNaturezasDentro : kSqlNaturezasFora);
    case 2:
      return AbrePesquisaXML(kSqlSituacoesIcms);
    case 3:
      return AbrePesquisaXML(kSqlSituacoesIpi);
    case 4:
      return AbrePesquisaXML(kSqlSituacoesPisCofins);
    case 5:
      return AbrePesquisaXML(kSqlAlmoxarifados);
    case 6:
      return AbrePesquisaXML(kSqlFornecedoresRotinasImportacaoXML);
    case 7:
      return AbrePesquisaXML(kSqlUnidades);
    case 8:
      return AbrePesquisaXML(kSqlContasDoMaterial,
                             {{"CODIGO_MATERIAL", Variant(Contexto.Material)}});
    case 9:
      return AbrePesquisaXML(kSqlObjetosDaConta, {{"CONTA", Variant(Contexto.ContaContabil)},
                                                  {"EMPRESA", Variant(Contexto.Empresa)}});
    // This list shows note numbers; SequencialNotaRemessaXML finds the note's
    // SEQUENCIAL_NOTA_SAIDA from the number, supplier and material.
    case 10:
      return AbrePesquisaXML(kSqlNotasRemessa);
  }
  // An unknown Tipo gives the same empty text as a search without a choice.
  return {};
}

Variant SequencialNotaRemessaXML(const Variant& Nota, double Fornecedor, double Material) {
  auto q =
      AbreQuery(kSqlNotaRemessaRotinasImportacaoXML, {{"NOTA_SAIDA", Nota},
                                                      {"CODIGO_FORNECEDOR", Variant(Fornecedor)},
                                                      {"CODIGO_MATERIAL", Variant(Material)}});
  // MIN without GROUP BY always returns one row, so the field can be read without testing IsEmpty.
  // It is Null when no remittance matches, and when several do the lowest sequence wins: 510 out
  // of 510 and 742.
  return q->Fields(0)->Value();
}

std::string PesquisaOrdensCompraXML(const std::string& CnpjEmitente, const Variant& Entrada,
                                    double Empresa, int Coluna) {
  TQuery* q = F_PesquisaGlobal->Query;
  // The query belongs to the shared search form and may still be open from an earlier search, so
  // it is closed before its SQL is replaced.
  q->Close();
  q->SQL.SetText(kSqlPesquisaOrdensCompra);
  const std::string digitos = SomenteNumeros(CnpjEmitente);
  // Starts equal to the bare digits, so a document with neither 14 nor 11 digits binds the same
  // text to both parameters and the search still runs.
  std::string formatado = digitos;
  if (digitos.size() == 14)
    FormataCNPJ(formatado);
  else if (digitos.size() == 11)
    FormataCPF(formatado);
  q->ParamByName("FORNECEDOR").SetValue(Variant(digitos));
  q->ParamByName("FORNECEDOR_FORMATADO").SetValue(Variant(formatado));
  // Despite the parameter's name this is the entry date: it selects the index value that converts
  // the order's amounts.
  q->ParamByName("DATA_EMISSAO").SetValue(Entrada);
  q->ParamByName("CODIGO_EMPRESA").SetValue(Variant(Empresa));
  // Coluna tells the form which column to return, so the text handed back depends on the caller's
  // choice. These settings go on the shared form and must be in place before Open.
  F_PesquisaGlobal->ResultField = Coluna;
  F_PesquisaGlobal->WordSearch = false;
  F_PesquisaGlobal->Width = 750;
  const Variant escolha = F_PesquisaGlobal->Open();
  return escolha.IsNull() ? std::string() : Trim(escolha.AsString());
}

}  // namespace vorta
