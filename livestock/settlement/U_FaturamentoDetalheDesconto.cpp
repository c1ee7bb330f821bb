/*
 * Lets the clerk pick which cattle-purchase advances a settlement deducts, and works out the
 * settlement's gross, net and advance amounts from that choice. Chosen rows live in a temporary
 * table keyed by session, and Reabre re-reads the available list, the chosen list and the two
 * totals after each change. SpeedButton1Click confirms: it writes the figures to the settlement in
 * F_FaturamentoDetalhe, or goes through ConfirmaReal when situacao_lote is "R". Both take the
 * gross from Bruto. The flag confirmado_ links confirming to closing: when it is false, FormClose
 * discards the session's choices, so a change to the choices clears it.
 */
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"

#include <algorithm>
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The constructor points this at the newest form and the destructor clears it, so it is null while
// no such form exists.
TF_FaturamentoDetalheDesconto* F_FaturamentoDetalheDesconto = nullptr;

namespace {

// The advances the order can still deduct: its own (paid by a bank), the
// paid advances of the seller group's other orders, and the open financial
// advances of the seller group. What this connection has chosen, what
// settlements already took and what the seller paid back come off; a
// financial advance shows apart what is still to be paid back of it.
const char* const kSqlAdiantamento = R"sql(
SELECT /*PRG# 3321*/ X.*, SUM(X.Valor) OVER () valor_total FROM (
SELECT NVL(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO) chave,
       A.VALOR -
       NVL((SELECT SUM(T.VALOR) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
             WHERE NVL(T.CODIGO_EMPENHO, -1) = NVL(A.CODIGO_EMPENHO, -1)
               AND T.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
               AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO)), 0) -
       NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
             WHERE NVL(AN.CODIGO_EMPENHO, -1) = NVL(A.CODIGO_EMPENHO, -1)
               AND (AN.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO
                    OR (AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL
                        AND AN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR))), 0) -
       NVL((SELECT SUM(R.VALOR - VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)))
              FROM VORTA_FIN.TITULO_PAGAR TP
              JOIN VORTA_FIN.ADIANTAMENTO_FORNECEDOR F ON F.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
              JOIN VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR
              JOIN VORTA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
             WHERE TP.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR
               AND TP.ORIGEM = 'A' AND TP.SITUACAO_APROVACAO <> 'R'
               AND EXISTS (SELECT 1 FROM VORTA_FIN.CUSTO_TITULO_PAGAR CT
                            WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                              AND CT.CODIGO_EMPENHO IS NOT NULL)
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ADIANTAMENTO_VIAGEM V
                                WHERE V.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR)), 0) Valor,
       0 ressarcimento_Aberto, A.TIPO "Tipo", 'ORDEM COMPRA - ' || A.TIPO desc_tipo,
       TO_CHAR(A.CODIGO_EMPENHO, '00000000') || ' ' || E.DESCRICAO DESCRICAO_EMPENHO, A.CODIGO_EMPENHO,
       E.DESCRICAO, CASE WHEN A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL THEN 1 ELSE 0 END titulo_pagar,
       C.CODIGO_EMPRESA, A.SEQUENCIAL_TITULO_PAGAR
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = A.CODIGO_EMPENHO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
UNION ALL
SELECT A.SEQUENCIAL_TITULO_PAGAR,
       A.VALOR -
       NVL((SELECT SUM(W.VALOR) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA W
             WHERE NVL(W.CODIGO_EMPENHO, -1) = NVL(A.CODIGO_EMPENHO, -1)
               AND W.ID_ADIANTAMENTO_COMPRA_GADO = A.SEQUENCIAL_TITULO_PAGAR), 0) -
       NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
             WHERE NVL(AN.CODIGO_EMPENHO, -1) = NVL(A.CODIGO_EMPENHO, -1)
               AND (AN.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO
                    OR (AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL
                        AND AN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR))), 0) -
       NVL((SELECT SUM(R.VALOR - VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)))
              FROM VORTA_FIN.TITULO_PAGAR TP
              JOIN VORTA_FIN.ADIANTAMENTO_FORNECEDOR F ON F.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
              JOIN VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR
              JOIN VORTA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
             WHERE TP.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR
               AND TP.ORIGEM = 'A' AND TP.SITUACAO_APROVACAO <> 'R'
               AND EXISTS (SELECT 1 FROM VORTA_FIN.CUSTO_TITULO_PAGAR CT
                            WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR
                              AND CT.CODIGO_EMPENHO IS NOT NULL)
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ADIANTAMENTO_VIAGEM V
                                WHERE V.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR)), 0),
       0, A.TIPO, 'ORDEM COMPRA - ' || A.ID_ORDEM_COMPRA_GADO,
       TO_CHAR(A.CODIGO_EMPENHO, '00000000') || ' ' || E.DESCRICAO, A.CODIGO_EMPENHO,
       E.DESCRICAO, 1, C.CODIGO_EMPRESA, A.SEQUENCIAL_TITULO_PAGAR
  FROM VORTA_VEN.ENTIDADE EN
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ENTIDADE_PROPRIETARIO = EN.ID_ENTIDADE
  JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A ON A.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = A.CODIGO_EMPENHO
 WHERE EN.CODIGO_ENTIDADE IN (
         SELECT F2.CODIGO_FORNECEDOR FROM VORTA_MAT.FORNECEDOR F1, VORTA_MAT.FORNECEDOR F2
          WHERE F1.CODIGO_FORNECEDOR = :codigo_fornecedor
            AND (F2.CODIGO_FORNECEDOR = F1.CODIGO_FORNECEDOR OR F2.CGC_MATRIZ = F1.CGC_MATRIZ
                 OR F2.CGC = F1.CGC_MATRIZ))
   AND C.ID_ORDEM_COMPRA_GADO <> :ID_ORDEM_COMPRA_GADO AND C.CODIGO_EMPRESA = :codigo_empresa
   AND NVL(A.SEQUENCIAL_TITULO_PAGAR, 0) > 0 AND A.TIPO <> 'ICMS COMPRA'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO AC
                WHERE AC.ID_ORDEM_COMPRA_GADO < :ID_ORDEM_COMPRA_GADO
                   OR AC.ID_ORDEM_COMPRA_GADO > :ID_ORDEM_COMPRA_GADO)
UNION ALL
SELECT T.SEQUENCIAL_TITULO_PAGAR,
       T.VALOR - VORTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR) -
       NVL((SELECT SUM(X.VALOR) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA X
             WHERE X.ID_ADIANTAMENTO_COMPRA_GADO = T.SEQUENCIAL_TITULO_PAGAR), 0) -
       NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
             WHERE AN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0) -
       NVL((SELECT SUM(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL(AR.SEQUENCIAL_TITULO_RECEBER))
              FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR
             WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR), 0),
       NVL((SELECT SUM(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)))
              FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR
             WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR), 0),
       'FINANCEIRO', 'FINANCEIRO',
       CASE WHEN T.CODIGO_EMPENHO IS NOT NULL THEN TO_CHAR(T.CODIGO_EMPENHO, '00000000') || ' ' || E.DESCRICAO END,
       T.CODIGO_EMPENHO, E.DESCRICAO, 1, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR
  FROM VORTA_FIN.TITULO_PAGAR T
  JOIN VORTA_FIN.ADIANTAMENTO_FORNECEDOR F ON F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ORIGEM = 'A' AND T.CODIGO_EMPRESA = :codigo_empresa
   AND T.CODIGO_FORNECEDOR IN (
         SELECT F2.CODIGO_FORNECEDOR FROM VORTA_MAT.FORNECEDOR F1, VORTA_MAT.FORNECEDOR F2
          WHERE F1.CODIGO_FORNECEDOR = :codigo_fornecedor
            AND (F2.CODIGO_FORNECEDOR = F1.CODIGO_FORNECEDOR OR F2.CGC_MATRIZ = F1.CGC_MATRIZ
                 OR F2.CGC = F1.CGC_MATRIZ))
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
                    WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
   AND ((NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA VN
                      WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
        OR T.VALOR > NVL((SELECT SUM(VN.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA VN
                           WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0) +
                     NVL((SELECT SUM(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL(AR.SEQUENCIAL_TITULO_RECEBER))
                            FROM VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                           WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = F.ID_ADIANTAMENTO_FORNECEDOR), 0))
   AND T.VALOR > NVL((SELECT SUM(AN.VALOR) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
                       WHERE AN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
   AND T.VALOR > NVL((SELECT SUM(X.VALOR) FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA X
                       WHERE X.ID_ADIANTAMENTO_COMPRA_GADO = T.SEQUENCIAL_TITULO_PAGAR), 0)) X
 WHERE X.Valor - X.ressarcimento_Aberto > 0
)sql";

// Reads the rows this session chose for the order. ID_ADIANTAMENTO_COMPRA_GADO holds either a
// payable title's key or an advance's own id, so the title is looked up by both. A financial
// advance has no row in ADIANTAMENTO_COMPRA_GADO, and there the key itself is the title.
// VALOR_TOTAL repeats the sum of the whole result on every row.
const char* const kSqlTemp = R"sql(
SELECT /*PRG# 3321*/ T.CODIGO_EMPENHO, T.VALOR, T.VALOR_MAXIMO,
       CASE WHEN T.CODIGO_EMPENHO IS NOT NULL THEN TO_CHAR(T.CODIGO_EMPENHO, '00000000') || ' ' || E.DESCRICAO END EMPENHO,
       T.TIPO, CASE WHEN T.TIPO = 'FINANCEIRO' THEN 'FINANCEIRO' ELSE 'ORDEM COMPRA - ' || T.TIPO END DESC_TIPO,
       T.ID_ORDEM_COMPRA_GADO, T.ID_ADIANTAMENTO_COMPRA_GADO, T.TITULO_PAGAR,
       NVL((SELECT MAX(A.SEQUENCIAL_TITULO_PAGAR) FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
             WHERE A.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO
                OR A.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO),
           CASE WHEN T.TIPO = 'FINANCEIRO' THEN T.ID_ADIANTAMENTO_COMPRA_GADO END) SEQUENCIAL_TITULO_PAGAR,
       SUM(T.VALOR) OVER () VALOR_TOTAL
  FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND T.ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// Writes back an edited amount and no other column. The commitment may be null, and null never
// equals null in SQL, so both sides are turned into -1 to let a row without a commitment find
// itself. The order is not part of the key: AdicionaAdiantamento refuses a key the session already
// holds.
const char* const kSqlAlteraTemp = R"sql(
UPDATE VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA SET VALOR = :VALOR
 WHERE NVL(CODIGO_EMPENHO, -1) = NVL(:OLD_CODIGO_EMPENHO, -1)
   AND ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// Sums the chosen rows that are neither COMPRA nor FINANCEIRO. The NVL matters: NULL NOT IN (...)
// is unknown and would drop the row, while ' ' passes, so a row without a type counts here.
// Together with kSqlTotalCompra each row falls into exactly one of the two totals.
const char* const kSqlTotalIcms = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(VALOR), 0) TOTAL_GERAL_COMPRA FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND NVL(TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO')
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// Complement of kSqlTotalIcms, with the same column alias, so Reabre reads both totals by one
// field name. A type added to one list must be added to the other, or its rows would be counted
// twice or not at all.
const char* const kSqlTotalCompra = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(VALOR), 0) TOTAL_GERAL_COMPRA FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND TIPO IN ('COMPRA', 'FINANCEIRO')
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// Uses the same type filter as kSqlTotalIcms, so it removes just the rows that made up that total.
const char* const kSqlLimpaIcms = R"sql(
DELETE FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND NVL(TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO')
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

const char* const kSqlLimpaCompra = R"sql(
DELETE FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND TIPO = 'COMPRA'
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// Looks for an advance in two places: already saved on the settlement's note, or already chosen in
// this session. The caller tests only whether a row comes back.
const char* const kSqlJaAdicionado = R"sql(
SELECT 1 FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND SEQUENCIAL_TITULO_PAGAR = :CHAVE
UNION ALL
SELECT 1 FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ADIANTAMENTO_COMPRA_GADO = :CHAVE AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

// What the settlements of the order already deducted of one commitment: on
// a settlement's note, then on a real settlement.
const char* const kSqlAdiantamentoNotaEntrada = R"sql(
SELECT /*PRG# 3321*/ AN.CODIGO_EMPENHO, AN.VALOR
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN ON AN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND AN.CODIGO_EMPENHO = :CODIGO_EMPENHO
UNION ALL
SELECT AN.CODIGO_EMPENHO, AN.VALOR
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN ON AN.ID_ACERTO = A.ID_ACERTO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND A.SITUACAO_ACERTO = 'R'
   AND AN.CODIGO_EMPENHO = :CODIGO_EMPENHO
)sql";

const char* const kSqlTemTemp = R"sql(
SELECT 1 FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

const char* const kSqlTituloPago = R"sql(
SELECT data_baixa, data_vencimento, sequencial_titulo_pagar FROM VORTA_FIN.TITULO_PAGAR
 WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar
)sql";

// The one :VALOR parameter fills both VALOR and VALOR_MAXIMO, so the amount open when the advance
// is added becomes the ceiling for later edits. Added with 1,000.00, a row can be lowered to
// 400.00 and raised again to 1,000.00, but no higher.
const char* const kSqlInsereTemp = R"sql(
INSERT INTO VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
  (CODIGO_EMPENHO, VALOR, VALOR_MAXIMO, TIPO, ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, TITULO_PAGAR,
   ID_SESSAO)
VALUES (:CODIGO_EMPENHO, :VALOR, :VALOR, :TIPO, :ID_ORDEM_COMPRA_GADO, :ID_ADIANTAMENTO_COMPRA_GADO,
        :TITULO_PAGAR, VORTA_PEC.PKG_ACERTO.ID_SESSAO)
)sql";

// A null :CODIGO_EMPENHO switches the commitment test off instead of matching nothing. The amount
// is part of the match, so the row on screen must hold what the table holds, which is why
// SpeedButton3Click writes a pending edit first.
const char* const kSqlRemoveTemp = R"sql(
DELETE FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
 WHERE VALOR = :VALOR AND TIPO = :TIPO AND ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_ADIANTAMENTO_COMPRA_GADO = :ID_ADIANTAMENTO_COMPRA_GADO
   AND (:CODIGO_EMPENHO IS NULL OR CODIGO_EMPENHO = :CODIGO_EMPENHO)
   AND ID_SESSAO = VORTA_PEC.PKG_ACERTO.ID_SESSAO
)sql";

const char* const kSqlRemoveVencimentos = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Frees the title from the note it was tied to; the IS NOT NULL test spares an update to a title
// that has no note.
const char* const kSqlDesligaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SEQUENCIAL_NOTA_ENTRADA IS NOT NULL
)sql";

// What the settlement's notes already deducted of its advances.
const char* const kSqlAtualizaAdiantamentos = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(AN.VALOR), 0) valor
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL NF
  JOIN VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN ON AN.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA
 WHERE NF.ID_ACERTO = :ID_ACERTO
   AND (EXISTS (SELECT 1 FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
                 WHERE A.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR
                    OR A.ID_ADIANTAMENTO_COMPRA_GADO = AN.ID_ADIANTAMENTO_COMPRA_GADO)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR F
                    WHERE F.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR))
)sql";

// A null flag reads as 0, which leaves the settlement's own Funrural rate in force.
const char* const kSqlFunruralLivre = R"sql(
 SELECT /*PRG #3331*/ NVL(FUNRURAL_LIVRE,0) FUNRURAL_LIVRE   FROM VORTA_PEC.ORDEM_COMPRA_GADO   WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Price lines of the lots in one settlement, for one weight type. The species noted for the
// invoice wins over the one of the weighing classification, and the LEFT JOIN keeps lines that
// have no classification.
const char* const kSqlLinhasAcerto = R"sql(
SELECT /*PRG# 3321*/ LP.ID_LOTE_ABATE, NVL(LP.ID_ESPECIE_GADO_NOTA, CL.ID_ESPECIE_GADO) ESPECIE,
       LP.QUANTIDADE, LP.QUANTIDADE_ACERTO, LP.PESO, LP.PESO_LIQUIDO, LP.VALOR_UNITARIO
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
  JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = LP.ID_CLASSIFICACAO_PESAGEM
 WHERE AL.ID_ACERTO = :ID_ACERTO AND LP.TIPO_PESO = :TIPO_PESO
 ORDER BY LP.ID_LOTE_ABATE_PRECO
)sql";

const char* const kSqlUnidadeCompra = R"sql(
SELECT VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:CODIGO_EMPRESA) U FROM DUAL
)sql";

// What one entry note already carries of the order's advances. It pairs rows the way
// kSqlAdiantamento does: by advance id, and by title when the saved row has no advance id. Both
// must keep the same pairing, because FormCloseQuery compares this sum with that query's total.
const char* const kSqlJaAnexado = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(AN.VALOR), 0) VALOR
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
  JOIN VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
    ON NVL(AN.CODIGO_EMPENHO, -1) = NVL(A.CODIGO_EMPENHO, -1)
   AND (AN.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO
        OR (AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND AN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR))
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

std::string ValorDesconto(double v) { return FormatFloat("#,###,##0.00", v); }

// The "R" path asks the package for this flag by order, while the other path reads
// IMPRIME_DESPESAS_ACESSORIAS from the detail form's Q_Parametros.
const char* const kSqlAcessorias = R"sql(
SELECT /*PRG# 3331*/ VORTA_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:ID_ORDEM_COMPRA_GADO) FLAG FROM DUAL
)sql";

// Starts with a closing parenthesis because the messages that use it end with "(" and an amount.
// The quoted column and list names are the captions given to DBGrid2 and GroupBox2, so a change of
// caption must be made here too.
const char* const kFimMensagem =
    ")! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada";

}  // namespace

TF_FaturamentoDetalheDesconto::TF_FaturamentoDetalheDesconto(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Parâmetros para o Acerto";
  F_FaturamentoDetalheDesconto = this;
  // Reabre sets the query's text from this member at each refresh, so the member, not the text
  // handed to QueryDaTela on the next line, decides what the list shows.
  sql_adiantamento = kSqlAdiantamento;
  Q_Adiantamento = QueryDaTela(this, "Q_Adiantamento", kSqlAdiantamento);
  // These columns are expressions in the SELECT rather than plain table columns, so their types
  // are declared here instead of being left to the database's description of the result.
  for (const char* c : {"Valor", "ressarcimento_Aberto", "valor_total", "titulo_pagar"})
    Q_Adiantamento->SetFieldType(c, ftFloat);
  for (const char* c : {"desc_tipo", "DESCRICAO_EMPENHO", "Tipo"})
    Q_Adiantamento->SetFieldType(c, ftString, 120);
  // Set on each opening, since Reabre closes and reopens the query again and again.
  Q_Adiantamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("Valor")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("ressarcimento_Aberto")->DisplayFormat = "##,###,##0.00";
  };
  DS_Adiantamento = FonteDe(this, "DS_Adiantamento", Q_Adiantamento);
  Q_TempAdiantamentoNotaEntrada = QueryDaTela(this, "Q_TempAdiantamentoNotaEntrada", kSqlTemp);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("EMPENHO", ftString, 120);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("DESC_TIPO", ftString, 120);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("VALOR_TOTAL", ftFloat);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("SEQUENCIAL_TITULO_PAGAR", ftFloat);
  // Only a ModifySQL is given: rows enter and leave the temporary table through ExecutaSQL with
  // kSqlInsereTemp and kSqlRemoveTemp, and the dataset's own updates carry nothing but a changed
  // amount.
  AtualizacaoDaQuery(this, "Upd_TempAdiantamentoNotaEntrada", Q_TempAdiantamentoNotaEntrada,
                     {.ModifySQL = kSqlAlteraTemp});
  Q_TempAdiantamentoNotaEntrada->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  // Holds an edited amount to VALOR_MAXIMO. With a maximum of 500.00, typing 500.00 passes and
  // 500.01 is refused, as 50001 cents exceed 50000. The EAbort stops the Post and also whatever
  // called it, so a button that posts first does nothing more after a refusal.
  Q_TempAdiantamentoNotaEntrada->BeforePost = [](TDataSet& ds) {
    const double valor = ValorOuZero(ds.FieldByName("VALOR")->Value());
    const double maximo = ValorOuZero(ds.FieldByName("VALOR_MAXIMO")->Value());
    // The most is what is left of the advance, a difference: compared in
    // cents.
    if (ds.State() == dsEdit && Centavos(valor) > Centavos(maximo)) {
      Application().MessageBox("Operação não permitida! O Valor informado " + ValorDesconto(valor) +
                                   " é maior que o valor máximo " + ValorDesconto(maximo) +
                                   " (Valor - Ressarcimento em Aberto).",
                               "Atenção", MB_OK | MB_ICONWARNING);
      throw EAbort();
    }
  };
  // Sends the edit to the table in its own transaction, then reopens everything, because the
  // available list and both totals depend on the amount just changed. Callers may therefore rely
  // on NumEdit2 and NumEdit3 being fresh after a Post, but not on the grid selections, which
  // Reabre clears.
  Q_TempAdiantamentoNotaEntrada->AfterPost = [this](TDataSet&) {
    NaTransacao(*Q_TempAdiantamentoNotaEntrada->Database(), [this] {
      Q_TempAdiantamentoNotaEntrada->ApplyUpdates();
      Q_TempAdiantamentoNotaEntrada->CommitUpdates();
    });
    // An earlier confirmation was worked out with the old amount and no longer holds.
    confirmado_ = false;
    Reabre();
  };
  DS_TempAdiantamentoNotaEntrada =
      FonteDe(this, "DS_TempAdiantamentoNotaEntrada", Q_TempAdiantamentoNotaEntrada);
  Q_TotalAdiantamentoICMS = QueryDaTela(this, "Q_TotalAdiantamentoICMS", kSqlTotalIcms);
  Q_Verifica_Titulo_Pago = QueryDaTela(this, "Q_Verifica_Titulo_Pago", kSqlTituloPago);
  Q_AdiantamentoNotaEntrada =
      QueryDaTela(this, "Q_AdiantamentoNotaEntrada", kSqlAdiantamentoNotaEntrada);
  Q_atualizaAdiantamentos = QueryDaTela(this, "Q_atualizaAdiantamentos", kSqlAtualizaAdiantamentos);
  Q_TotalAdiantamentoCompra = QueryDaTela(this, "Q_TotalAdiantamentoCompra", kSqlTotalCompra);

  auto* grupo1 = Grupo(this, "GroupBox1", this, "Adiantamentos - Ordem de Compra");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", grupo1);
  DBGrid1->SetDataSource(DS_Adiantamento);
  DBGrid1->ReadOnly = true;
  DBGrid1->MultiSelect = true;
  for (auto [campo, titulo] :
       {std::pair{"SEQUENCIAL_TITULO_PAGAR", "Chave Título Pagar"},
        std::pair{"DESCRICAO_EMPENHO", "Conta Contábil"}, std::pair{"Valor", "Valor"},
        std::pair{"ressarcimento_Aberto", "Ressarcimento em Aberto"},
        std::pair{"desc_tipo", "Tipo"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  DBGrid1->OnDblClick = [this](TObject*) { SpeedButton2->Click(); };
  SpeedButton2 = Botao(this, "SpeedButton2", this, "&Adiciona");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3 = Botao(this, "SpeedButton3", this, "&Remove");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  auto* grupo2 = Grupo(this, "GroupBox2", this, "Adiantamentos - Nota Fiscal de Entrada");
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", grupo2);
  DBGrid2->SetDataSource(DS_TempAdiantamentoNotaEntrada);
  DBGrid2->MultiSelect = true;
  for (auto [campo, titulo] : {std::pair{"SEQUENCIAL_TITULO_PAGAR", "Chave Título Pagar"},
                               std::pair{"EMPENHO", "Conta Contábil"}, std::pair{"VALOR", "Valor"},
                               std::pair{"DESC_TIPO", "Tipo"}})
    DBGrid2->AddColumn(campo)->Title.Caption = titulo;
  // Leaves VALOR as the one editable column. The indexes follow the order of the AddColumn calls
  // above: 0 title, 1 commitment, 2 amount, 3 type. Inserting or moving a column means adjusting
  // them.
  DBGrid2->Columns(0)->ReadOnly = true;
  DBGrid2->Columns(1)->ReadOnly = true;
  DBGrid2->Columns(3)->ReadOnly = true;
  DBGrid2->OnDblClick = [this](TObject*) { SpeedButton3->Click(); };
  // Leaving the grid writes a typed amount, so it passes the maximum check and reaches the totals
  // at once. An emptied amount is not posted here and the row stays in edit.
  DBGrid2->OnExit = [this](TObject*) {
    if (Q_TempAdiantamentoNotaEntrada->Editing() &&
        !Q_TempAdiantamentoNotaEntrada->FieldByName("VALOR")->IsNull())
      Q_TempAdiantamentoNotaEntrada->Post();
  };
  auto* grupo3 = Grupo(this, "GroupBox3", this, "Parâmetros para o Acerto");
  Rotulo(this, "Label1", grupo3, "Despesa");
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", grupo3);
  NumEdit1->Decimals = 2;
  Rotulo(this, "Label2", grupo3, "Adiantamento de ICMS");
  NumEdit2 = make<TNumEdit>(this, "NumEdit2", grupo3);
  NumEdit2->Decimals = 2;
  // NumEdit2 and NumEdit3 show the sums of the chosen rows and are filled by Reabre. NumEdit1, the
  // expense, is the one amount typed straight into this group.
  NumEdit2->ReadOnly = true;
  Rotulo(this, "Label3", grupo3, "Adiantamento de Compra");
  NumEdit3 = make<TNumEdit>(this, "NumEdit3", grupo3);
  NumEdit3->Decimals = 2;
  NumEdit3->ReadOnly = true;
  SpeedButton1 = Botao(this, "SpeedButton1", this, "&Ok", "Confirma o lançamento do adiantamento");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  // The exit button is hidden, yet its click is wired to the same handler as "&Ok", so triggering
  // it confirms rather than discards.
  B_Sair->SetVisible(false);
  Sair1->ShortCut = TextToShortCut("Enter");
  B_Sair->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

TF_FaturamentoDetalheDesconto::~TF_FaturamentoDetalheDesconto() {
  // If another form was created since, the pointer is already that form's and must survive this
  // one's end.
  if (F_FaturamentoDetalheDesconto == this) F_FaturamentoDetalheDesconto = nullptr;
}

// Key of the entry note the settlement is tied to, or 0 when there is none to work with, as with
// "R" or without the item form. The note list's current row is preferred, and the settlement's own
// field serves when that list is closed or empty. SpeedButton3Click touches title tables only when
// this is above 0.
double TF_FaturamentoDetalheDesconto::NotaDoAcerto() const {
  if (situacao_lote == "R" || !F_ItemFaturamentoDetalhe) return 0;
  TQuery* notas = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  if (notas->Active() && !notas->IsEmpty()) return NumeroCampo(notas, "SEQUENCIAL_NOTA_ENTRADA");
  return NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
}

// Rebuilds the whole screen from the database for the order now current in F_FaturamentoEntrada.
// The available list subtracts what the temporary table holds, so choosing 300.00 of an advance
// changes both lists, and reopening just one would leave them contradicting each other.
void TF_FaturamentoDetalheDesconto::Reabre() {
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  const Variant ordem = oc->FieldByName("Número Ordem Compra")->AsVariant();
  Q_Adiantamento->Close();
  // The text goes in while the query is closed and before the parameters are bound, since setting
  // the SQL rebuilds the parameter list in datasets of this kind.
  Q_Adiantamento->SQL.SetText(sql_adiantamento);
  Q_Adiantamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_Adiantamento->ParamByName("codigo_fornecedor")
      .SetValue(oc->FieldByName("Código Pecuarista")->AsVariant());
  Q_Adiantamento->ParamByName("codigo_empresa").SetValue(oc->FieldByName("Empresa")->AsVariant());
  Q_Adiantamento->Open();
  for (TQuery* q :
       {Q_TempAdiantamentoNotaEntrada, Q_TotalAdiantamentoICMS, Q_TotalAdiantamentoCompra}) {
    q->Close();
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    q->Open();
  }
  // Selections are row positions of the former result; kept, they could point at other rows of the
  // new one.
  DBGrid1->ClearSelection();
  DBGrid2->ClearSelection();
  NumEdit2->SetValue(NumeroCampo(Q_TotalAdiantamentoICMS, "TOTAL_GERAL_COMPRA"));
  NumEdit3->SetValue(NumeroCampo(Q_TotalAdiantamentoCompra, "TOTAL_GERAL_COMPRA"));
  SpeedButton2->SetEnabled(!Q_Adiantamento->IsEmpty());
  SpeedButton3->SetEnabled(!Q_TempAdiantamentoNotaEntrada->IsEmpty());
}

// Prepares a fresh round. The first Reabre works out the totals that decide what is cleaned up,
// and the second shows the lists after the cleaning. Swapping or dropping either would test stale
// totals or show deleted rows.
void TF_FaturamentoDetalheDesconto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  confirmado_ = false;
  // The caller sets situacao_lote before showing the form. Only "R" is treated apart later on; "C"
  // and other values take the ordinary path.
  if (situacao_lote.empty()) situacao_lote = "C";
  Reabre();
  const Variant ordem =
      F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant();
  // A zero total with rows behind it means rows that deduct nothing, and these are removed. A
  // session that still holds a row of 300.00 has a total above zero, so its rows stay and reappear
  // in the list.
  if (NumEdit2->Value() == 0) ExecutaSQL(kSqlLimpaIcms, {{"ID_ORDEM_COMPRA_GADO", ordem}});
  if (NumEdit3->Value() == 0) ExecutaSQL(kSqlLimpaCompra, {{"ID_ORDEM_COMPRA_GADO", ordem}});
  Reabre();
  if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

namespace {

// The rows the clerk chose in a grid of several chosen rows, in list order;
// none chosen is the current row.
std::vector<int> Escolhidas(TDBGrid* grid) {
  // The numbers are positions in the result now open, so they hold good only until the next
  // Reabre.
  std::vector<int> linhas = grid->SelectedRows();
  if (linhas.empty()) linhas.push_back(grid->DataSet()->RecNo());
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

}  // namespace

// Adds the selected advances one by one. The list is not reopened inside the loop, so the
// positions taken at its start stay valid. A duplicate ends the loop quietly after its message,
// while an unpaid advance throws. Either way the screen is refreshed before the method is left.
void TF_FaturamentoDetalheDesconto::SpeedButton2Click(TObject*) {
  if (Q_Adiantamento->IsEmpty()) return;
  const Variant ordem =
      F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant();
  // An "&Ok" pressed before this covered a table without these rows:
  // leaving now is leaving without confirming. A refusal keeps the rows
  // added before it, and the lists show them.
  confirmado_ = false;
  try {
    for (int linha : Escolhidas(DBGrid1)) {
      Q_Adiantamento->SetRecNo(linha);
      if (!AdicionaAdiantamento(ordem)) break;
    }
  } catch (...) {
    Reabre();
    throw;
  }
  Reabre();
  // Reabre cleared the selection, so the current row is marked again and the next click on
  // "&Adiciona" has a visible target.
  if (!Q_TempAdiantamentoNotaEntrada->IsEmpty() && !Q_Adiantamento->IsEmpty())
    DBGrid1->SelectRow(Q_Adiantamento->RecNo());
}

// Moves the advance at Q_Adiantamento's current row into the temporary table. It returns false,
// with a message already shown, when the advance is there already, and throws when its title is
// not in a state to be deducted. In both cases nothing is inserted.
bool TF_FaturamentoDetalheDesconto::AdicionaAdiantamento(const Variant& ordem) {
  // The title's key when the advance has one, otherwise the advance's own id. It is stored in
  // ID_ADIANTAMENTO_COMPRA_GADO, and editing, removal and the duplicate test all find the row by
  // it.
  const Variant chave = Q_Adiantamento->FieldByName("chave")->AsVariant();
  // An advance may have one row per settlement. If 400.00 of 1,000.00 was chosen before, the
  // remaining 600.00 is still listed but cannot become a second row: the first must be removed and
  // the full amount entered at once.
  auto ja = AbreQuery(kSqlJaAdicionado,
                      {{"SEQUENCIAL_NOTA_ENTRADA", Variant(NotaDoAcerto())}, {"CHAVE", chave}});
  if (!ja->IsEmpty()) {
    Application().MessageBox(
        "Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um único lançamento com o valor total.",
        "Atenção", MB_OK | MB_ICONWARNING);
    return false;
  }
  // May be null. The query below compares with "=", so a null commitment finds no earlier
  // deduction and the advance is judged by the first set of rules.
  const Variant empenho = Q_Adiantamento->FieldByName("CODIGO_EMPENHO")->AsVariant();
  TQuery* usado = Q_AdiantamentoNotaEntrada;
  usado->Close();
  usado->ParamByName("CODIGO_EMPENHO").SetValue(empenho);
  usado->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  usado->Open();
  Adiantamento_compra_gado = chave.AsString();
  const std::string tipo = Q_Adiantamento->FieldByName("Tipo")->AsString();
  TQuery* titulo = Q_Verifica_Titulo_Pago;
  titulo->Close();
  titulo->ParamByName("sequencial_titulo_pagar").SetValue(chave);
  titulo->Open();
  // Paid means the title was found and has a settlement date. A key that matches no title counts
  // as unpaid.
  const bool pago = !titulo->IsEmpty() && !titulo->FieldByName("data_baixa")->IsNull();
  const char* const naoLiquidado =
      "O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!";
  // The milder rules apply while the commitment has no earlier deduction on this order, or while
  // the session has chosen nothing for it yet. Here an ICMS advance may be unpaid as long as it is
  // not overdue, and other types must be paid. The table is asked again for each row, so a row
  // added a moment ago in the same click already counts.
  if (usado->IsEmpty() || AbreQuery(kSqlTemTemp, {{"ID_ORDEM_COMPRA_GADO", ordem}})->IsEmpty()) {
    if (tipo.find("ICMS") != std::string::npos) {
      // Times are stripped from both dates: a title due today is still accepted and one due
      // yesterday is refused. A missing title or an empty due date is not taken as overdue.
      if (!pago && !titulo->IsEmpty() && !titulo->FieldByName("data_vencimento")->IsNull() &&
          DateOf(TDateTime(titulo->FieldByName("data_vencimento")->AsFloat())) <
              DateOf(DataHoraServidor()))
        throw Exception("O adiantamento está vencido! Efetue a liquidação do título " +
                        chave.AsString() + " para poder inclui-lo no acerto!");
    } else if (!pago) {
      throw Exception(naoLiquidado);
    }
  } else if (!pago) {
    // A commitment the order's settlements deducted before takes only a paid
    // advance, ICMS ones included.
    throw Exception(naoLiquidado);
  }
  // Each advance is its own row with what is still open of it: what the
  // settlements deducted before already came off its amount, and adding it
  // to the row again (or to another advance's row of the commitment) would
  // deduct it twice.
  ExecutaSQL(kSqlInsereTemp,
             {{"CODIGO_EMPENHO", empenho},
              {"VALOR", Variant(NumeroCampo(Q_Adiantamento, "Valor") -
                                NumeroCampo(Q_Adiantamento, "ressarcimento_Aberto"))},
              {"TIPO", Variant(tipo)},
              {"ID_ORDEM_COMPRA_GADO", ordem},
              {"ID_ADIANTAMENTO_COMPRA_GADO", chave},
              {"TITULO_PAGAR", Q_Adiantamento->FieldByName("titulo_pagar")->AsVariant()}});
  return true;
}

// Takes the selected rows out of the temporary table and unties their titles from the settlement's
// note. The amounts become available again through the Reabre at the end, as the first list no
// longer subtracts them.
void TF_FaturamentoDetalheDesconto::SpeedButton3Click(TObject*) {
  TQuery* t = Q_TempAdiantamentoNotaEntrada;
  if (t->IsEmpty()) return;
  // Must be read before the Post below: posting runs AfterPost, whose Reabre clears the grid's
  // selection.
  std::vector<int> linhas = Escolhidas(DBGrid2);
  // A row being typed is written first (its check may refuse it) and one
  // being inserted is given up: the chosen rows are the table's own.
  if (t->State() == dsInsert) t->Cancel();
  // If the amount is above the maximum, the Post aborts the click here and no row is removed.
  if (t->Editing()) t->Post();
  confirmado_ = false;
  for (int linha : linhas) {
    // The Post may have reopened the list with fewer rows, and a position past its end has no row
    // to remove. Within the loop the list stays as opened, so deleting row 2 in the table does not
    // shift row 3 here.
    if (linha > t->RecordCount()) continue;
    t->SetRecNo(linha);
    const Variant chave = t->FieldByName("ID_ADIANTAMENTO_COMPRA_GADO")->AsVariant();
    ExecutaSQL(kSqlRemoveTemp,
               {{"VALOR", t->FieldByName("VALOR")->AsVariant()},
                {"TIPO", t->FieldByName("TIPO")->AsVariant()},
                {"ID_ORDEM_COMPRA_GADO", t->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()},
                {"ID_ADIANTAMENTO_COMPRA_GADO", chave},
                {"CODIGO_EMPENHO", t->FieldByName("CODIGO_EMPENHO")->AsVariant()}});
    // With TITULO_PAGAR at 1 the key is a payable title, so its due dates on this note are deleted
    // and its link to a note is cleared. Otherwise the key is an advance's id and must not be used
    // against the title tables, where the same number could belong to another title.
    if (NumeroCampo(t, "TITULO_PAGAR") == 1 && NotaDoAcerto() > 0) {
      ExecutaSQL(kSqlRemoveVencimentos, {{"SEQUENCIAL_TITULO_PAGAR", chave},
                                         {"SEQUENCIAL_NOTA_ENTRADA", Variant(NotaDoAcerto())}});
      ExecutaSQL(kSqlDesligaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", chave}});
    }
  }
  Reabre();
}

// Confirms the choice for a settlement that is not "R". It adds the new amounts to those already
// on the settlement, has Bruto work out the gross, refuses advances larger than what they are
// taken from, and writes the result in one transaction. Afterwards the detail form gets the
// amounts and this form closes.
void TF_FaturamentoDetalheDesconto::SpeedButton1Click(TObject*) {
  TQuery* t = Q_TempAdiantamentoNotaEntrada;
  // A row being inserted with no amount would deduct nothing and is dropped. The Post that follows
  // must come before the sums below, since it is what brings NumEdit2 and NumEdit3 up to date.
  if (t->State() == dsInsert && ValorOuZero(t->FieldByName("VALOR")->Value()) == 0) t->Cancel();
  if (t->Editing()) t->Post();
  if (situacao_lote == "R") {
    ConfirmaReal();
    return;
  }
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  const Variant id = acerto->FieldByName("ID_ACERTO")->AsVariant();
  if (!acerto->Editing()) acerto->Edit();
  Variant adiantamentos;
  {
    TQuery* q = Q_atualizaAdiantamentos;
    // Replaces the settlement's advance amount with what its notes really carry, before the sums
    // below read that field. The value is also kept in a variable, to be written again inside the
    // transaction.
    q->Close();
    q->ParamByName("ID_ACERTO").SetValue(id);
    q->Open();
    adiantamentos = q->FieldByName("valor")->AsVariant();
    acerto->FieldByName("VALOR_ADIANTAMENTO")->SetValue(adiantamentos);
  }
  const double D = NumeroCampo(acerto, "VALOR_DESPESAS") + NumEdit1->Value();
  const double I = NumeroCampo(acerto, "VALOR_ADIANTAMENTO") -
                   NumeroCampo(acerto, "ADIANTAMENTO_COMPRA") + NumEdit2->Value();
  const double P = NumeroCampo(acerto, "ADIANTAMENTO_COMPRA") + NumEdit3->Value();
  const double icms = NumeroCampo(acerto, "ICMS_ORIGEM");
  double G = I > 0 && icms > 0 ? I - icms : 0;
  if (G < 0) G = 0;
  const bool pessoaJuridica = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 1;
  double PJ = 0;
  // For a legal entity the limit is tested on what its note already carries plus the newly chosen
  // purchase advances. NumEdit2 is not part of this sum.
  if (pessoaJuridica)
    PJ = F_ItemFaturamentoDetalhe->valorAdiantamentoNotaFiscalPessoaJuridica(
             F_ItemFaturamentoDetalhe->NotaAtual(), ValorOuZero(id)) +
         NumEdit3->Value();
  // Nothing to deduct: the choice counts as confirmed, but no figures are written and the form
  // stays open. FormCloseQuery hands over the amounts when the clerk leaves. Comparing in cents
  // keeps a rounding remainder from counting as an amount.
  if (Centavos(D + P + I) <= 0) {
    confirmado_ = true;
    return;
  }
  try {
    NaTransacao(*acerto->Database(), [&] {
      // The hook runs inside the transaction and may leave the settlement out of edit mode or with
      // another advance amount, so edit mode is restored and the notes' sum written again before
      // the field is used further down.
      if (AntesDaConfirmacao) {
        AntesDaConfirmacao();
        if (!acerto->Editing()) acerto->Edit();
        acerto->FieldByName("VALOR_ADIANTAMENTO")->SetValue(adiantamentos);
      }
      TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
      const std::string uf = item->Q_Estado->Active() && !item->Q_Estado->IsEmpty()
                                 ? item->Q_Estado->FieldByName("UF")->AsString()
                                 : std::string();
      auto livre = AbreQuery(kSqlFunruralLivre, {{"ID_ORDEM_COMPRA_GADO", detalhe->OrdemCompra()}});
      // An order free of Funrural is computed with rate 0, and the rate stored on the settlement
      // is set to 0 below, so that rate and amount agree.
      const bool funruralLivre = NumeroCampo(livre.get(), "FUNRURAL_LIVRE") != 0;
      const TSubtotalAcerto s =
          Bruto(id, uf, funruralLivre ? 0 : NumeroCampo(acerto, "ALIQUOTA_FUNRURAL"), D, icms + G,
                item->Q_Quantidade_Itens->Active()
                    ? NumeroCampo(item->Q_Quantidade_Itens, "quantidade_item")
                    : 1,
                NumeroCampo(acerto, "VALOR_INCENTIVO"), funruralLivre,
                NumeroCampo(parametros, "IMPRIME_DESPESAS_ACESSORIAS") != 0,
                NumeroCampo(parametros, "AGRUPAR_ITENS_VALOR_UNITARIO") == 1);
      const double S = s.SubtotalNota;
      // Purchase advances come off the net in any case, the others only when accessory expenses
      // are printed. With S 10,000, P 1,000 and I 500, the net is 8,500 with that parameter at 1
      // and 9,000 otherwise.
      const double L = (NumeroCampo(parametros, "IMPRIME_DESPESAS_ACESSORIAS") == 1 && I > 0)
                           ? S - P - I
                           : S - P;
      // Raised while the settlement is being written and lowered on both ways out, in the catch
      // and after success. A new exit from this method must lower it as well.
      detalhe->gerando_acerto = true;
      detalhe->situacao_acerto = "A";
      if (!acerto->Editing()) acerto->Edit();
      if (funruralLivre) acerto->FieldByName("ALIQUOTA_FUNRURAL")->SetValue(Variant(0));
      // Two limits, both in cents: the legal entity's note, then the settlement's net.
      // VALOR_LIQUIDO is still the value held before this confirmation, because L is written
      // further down.
      if (pessoaJuridica) {
        const double nota = NumeroCampo(item->Q_AcertoNotaFiscal, "VALOR");
        if (Centavos(nota) < Centavos(PJ))
          throw Exception("Operação não permitida! O Valor do Adiantamento (" + ValorDesconto(PJ) +
                          ") é maior que o Valor da Nota Fiscal Pessoa Jurídica (" +
                          ValorDesconto(nota) + kFimMensagem);
        if (Centavos(NumeroCampo(acerto, "VALOR_LIQUIDO")) < Centavos(PJ))
          throw Exception("Operação não permitida! O Valor do Adiantamento (" + ValorDesconto(PJ) +
                          ") é maior que o Valor da Nota Fiscal Pessoa Jurídica (" +
                          ValorDesconto(nota) + ") e/ou maior que o valor liquido do Acerto (" +
                          ValorDesconto(NumeroCampo(acerto, "VALOR_LIQUIDO")) + kFimMensagem);
      } else if (Redonda(2, S + D) < Redonda(2, P + I + D)) {
        // D stands on both sides of the comparison, so the real limit is the advances against the
        // gross: S 1,000 with P 800 and I 300 is refused whatever the expense. D only decides
        // whether the message mentions expenses.
        if (D == 0)
          throw Exception("Operação não permitida! O Valor do Adiantamento (" +
                          ValorDesconto(P + I) + ") é maior que o Valor Bruto do Acerto (" +
                          ValorDesconto(S) + kFimMensagem);
        throw Exception("Operação não permitida! O Valor do Adiantamento (" + ValorDesconto(P + I) +
                        ") mais o Valor das Despesas (" + ValorDesconto(D) +
                        ") é maior que o Valor Bruto do Acerto (" + ValorDesconto(S) +
                        kFimMensagem);
      }
      double adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO") + P;
      if (I > 0) adiantamento += I;
      acerto->FieldByName("VALOR_BRUTO")->SetValue(Variant(S));
      acerto->FieldByName("VALOR_ADIANTAMENTO")->SetValue(Variant(adiantamento));
      acerto->FieldByName("ICMS_ORIGEM_FRETE")->SetValue(Variant(G));
      acerto->FieldByName("VALOR_LIQUIDO")->SetValue(Variant(L));
      acerto->FieldByName("VALOR_DESPESAS")->SetValue(Variant(D));
      acerto->FieldByName("VALOR_FUNRURAL")->SetValue(Variant(s.Funrural));
      acerto->FieldByName("ADIANTAMENTO_COMPRA")->SetValue(Variant(P));
      acerto->Post();
      acerto->CommitUpdates();
      // Still inside the transaction, so an exception from this hook fails the confirmation as a
      // whole.
      if (DepoisDaConfirmacao) DepoisDaConfirmacao();
    });
  } catch (...) {
    // Undoes the confirmation on the client side too: the pending edit and the cached changes are
    // dropped, and the settlement goes back to edit mode as it was when this method took it. The
    // exception goes on to the caller, and the form stays open for the clerk to correct the
    // amounts.
    detalhe->gerando_acerto = false;
    if (acerto->Editing()) acerto->Cancel();
    acerto->CancelUpdates();
    if (!acerto->IsEmpty()) acerto->Edit();
    throw;
  }
  if (!acerto->Editing()) acerto->Edit();
  detalhe->gerando_acerto = false;
  F_ItemFaturamentoDetalhe->AbreAdiantamentosNota();
  detalhe->desconto_pf = NumEdit1->Value();
  detalhe->adiantamento = NumEdit2->Value();
  detalhe->adiantamento_compra = P;
  // Must precede Close: FormCloseQuery and FormClose both read the flag, and with it false the
  // choices just confirmed would be deleted.
  confirmado_ = true;
  Close();
}

// Without a confirmation the form may close at once, and FormClose does the cleaning. With one,
// the amounts go to the detail form that matches situacao_lote, and the clerk is asked once more
// if advances were available but none was taken.
void TF_FaturamentoDetalheDesconto::FormCloseQuery(TObject*, bool& CanClose) {
  if (!confirmado_) return;
  if (Q_TempAdiantamentoNotaEntrada->Editing()) Q_TempAdiantamentoNotaEntrada->Post();
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  auto anexado = AbreQuery(
      kSqlJaAnexado, {{"ID_ORDEM_COMPRA_GADO", oc->FieldByName("Número Ordem Compra")->AsVariant()},
                      {"SEQUENCIAL_NOTA_ENTRADA", Variant(NotaDoAcerto())}});
  if (situacao_lote == "R") {
    AplicaValoresReal();
  } else {
    F_FaturamentoDetalhe->desconto_pf = NumEdit1->Value();
    F_FaturamentoDetalhe->adiantamento = NumEdit2->Value();
    F_FaturamentoDetalhe->adiantamento_compra = NumEdit3->Value();
  }
  // Asks only when both chosen totals are zero and the note carries less than the list still
  // offers. With 5,000.00 available and nothing on the note the question appears; with 5,000.00
  // already on the note it does not. Answering no cancels the closing.
  if (!Q_Adiantamento->IsEmpty() && NumEdit2->Value() == 0 && NumEdit3->Value() == 0 &&
      Redonda(2, NumeroCampo(anexado.get(), "VALOR")) <
          Redonda(2, NumeroCampo(Q_Adiantamento, "valor_total")))
    CanClose = MessageDlg("Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?",
                          mtConfirmation, {mbYes, mbNo}) == mrYes;
}

void TF_FaturamentoDetalheDesconto::FormClose(TObject* Sender, TCloseAction& Action) {
  // Closed without confirming: this connection's choices go; another
  // clerk's stay.
  if (!confirmado_) LimpaAdiantamentosEscolhidos();
  TF_Single_Form5::FormClose(Sender, Action);
}

TSubtotalAcerto TF_FaturamentoDetalheDesconto::Bruto(const Variant& IdAcerto, const std::string& Uf,
                                                     double Aliquota, double Despesa,
                                                     double AdiantamentoIcms, double Itens,
                                                     double Incentivo, bool FunruralLivre,
                                                     bool Acessorias, bool Agrupa) {
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  // An order bought by dead weight uses the "M" lines and any other the "V" lines, so a lot priced
  // both ways is not counted twice.
  auto linhasQ = AbreQuery(
      kSqlLinhasAcerto, {{"ID_ACERTO", IdAcerto},
                         {"TIPO_PESO", Variant(NumeroCampo(oc, "Peso Morto") == 1 ? "M" : "V")}});
  // The values fill TLinhaPreco by position, so their order here must follow the order of its
  // fields.
  std::vector<TLinhaPreco> linhas;
  for (linhasQ->First(); !linhasQ->Eof(); linhasQ->Next())
    linhas.push_back(
        {NumeroCampo(linhasQ.get(), "ID_LOTE_ABATE"), NumeroCampo(linhasQ.get(), "ESPECIE"),
         NumeroCampo(linhasQ.get(), "QUANTIDADE"), NumeroCampo(linhasQ.get(), "QUANTIDADE_ACERTO"),
         NumeroCampo(linhasQ.get(), "PESO"), NumeroCampo(linhasQ.get(), "PESO_LIQUIDO"),
         NumeroCampo(linhasQ.get(), "VALOR_UNITARIO")});
  TParametrosSubtotal p;
  // The purchase unit is configured per company; "@" selects calculation by arroba.
  p.Arroba =
      AbreQuery(kSqlUnidadeCompra, {{"CODIGO_EMPRESA", oc->FieldByName("Empresa")->AsVariant()}})
          ->FieldByName("U")
          ->AsString() == "@";
  p.FunruralLivre = FunruralLivre;
  p.EstadoSP = Uf == "SP";
  // An empty state skips the region lookup and leaves both state-dependent settings false.
  p.RegiaoDE =
      !Uf.empty() &&
      BuscaValorCampo("VORTA_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", Variant(Uf)).AsString() == "DE";
  p.DespesasAcessorias = Acessorias;
  p.RATEAR_ITENS_VALOR_UN = Agrupa;
  p.Integral = true;
  p.Aliquota = Aliquota;
  p.Despesa = Despesa;
  p.adiantamento_icms = AdiantamentoIcms;
  p.QuantidadeItens = Itens;
  p.Incentivo = Incentivo;
  return SubtotalAcerto(linhas, {}, p);
}

// Counterpart of SpeedButton1Click for "R", working on Q_OutroAcerto of the situation form. It
// takes the stored advance amount as it stands instead of summing the notes again, passes no
// incentive and no Funrural exemption to Bruto, and has neither the hooks nor the separate check
// for legal entities. A change to the shared sums or limits has to be made in both methods.
void TF_FaturamentoDetalheDesconto::ConfirmaReal() {
  TF_FaturamentoDetalheSituacao* lista = F_FaturamentoDetalheSituacao;
  TF_ItemFaturamentoDetalheSituacao* item = F_ItemFaturamentoDetalheSituacao;
  TQuery* acerto = lista->Q_OutroAcerto;
  const Variant id = acerto->FieldByName("ID_ACERTO")->AsVariant();
  const double D = NumeroCampo(acerto, "VALOR_DESPESAS") + NumEdit1->Value();
  const double I = NumeroCampo(acerto, "VALOR_ADIANTAMENTO") -
                   NumeroCampo(acerto, "ADIANTAMENTO_COMPRA") + NumEdit2->Value();
  const double P = NumeroCampo(acerto, "ADIANTAMENTO_COMPRA") + NumEdit3->Value();
  if (Centavos(D + P + I) <= 0) {
    confirmado_ = true;
    return;
  }
  try {
    NaTransacao(*acerto->Database(), [&] {
      const std::string uf = item->Q_Estado->Active() && !item->Q_Estado->IsEmpty()
                                 ? item->Q_Estado->FieldByName("UF")->AsString()
                                 : std::string();
      // The item count is read again for this settlement and the lot chosen in the list, since the
      // query may still hold the result of another one.
      item->Q_Quantidade_Itens->Close();
      item->Q_Quantidade_Itens->ParamByName("id_acerto").SetValue(id);
      item->Q_Quantidade_Itens->ParamByName("id_lote_abate").SetValue(Variant(lista->NumeroLote));
      item->Q_Quantidade_Itens->Open();
      auto acessoria = AbreQuery(kSqlAcessorias, {{"ID_ORDEM_COMPRA_GADO", lista->OrdemCompra()}});
      const bool acessorias = NumeroCampo(acessoria.get(), "FLAG") == 1;
      const TSubtotalAcerto s =
          Bruto(id, uf, NumeroCampo(acerto, "ALIQUOTA_FUNRURAL"), D, I,
                NumeroCampo(item->Q_Quantidade_Itens, "quantidade_item"), 0, false, acessorias,
                NumeroCampo(lista->Q_Parametros, "AGRUPAR_ITENS_VALOR_UNITARIO") == 1);
      double S = s.SubtotalNota;
      // Without other advances the origin ICMS is added to the gross: a subtotal of 10,000 with
      // ICMS 400 becomes 10,400. This comes before the net and the limit below, so both work with
      // the raised figure.
      if (Centavos(I) == 0) S += NumeroCampo(acerto, "ICMS_ORIGEM");
      const double L = acessorias ? S - P - I : S - P;
      lista->situacao_outroacerto = "A";
      if (!acerto->Editing()) acerto->Edit();
      // As on the ordinary path, D cancels out and the advances are held to the gross. The
      // exception leaves the transaction before any of the new amounts is set.
      if (Centavos(S + D) < Centavos(P + I + D)) {
        if (Centavos(D) == 0)
          throw Exception("Operação não permitida! O Valor do Adiantamento (" +
                          ValorDesconto(P + I) + ") é maior que o Valor Bruto do Acerto (" +
                          ValorDesconto(S) + kFimMensagem);
        throw Exception("Operação não permitida! O Valor do Adiantamento (" + ValorDesconto(P + I) +
                        ") mais o Valor das Despesas (" + ValorDesconto(D) +
                        ") é maior que o Valor Bruto do Acerto (" + ValorDesconto(S) +
                        kFimMensagem);
      }
      auto campo = [acerto](const char* c, double v) {
        acerto->FieldByName(c)->SetValue(Variant(v));
      };
      campo("VALOR_BRUTO", S);
      campo("VALOR_ADIANTAMENTO", P + I);
      campo("VALOR_LIQUIDO", L);
      campo("VALOR_DESPESAS", D);
      campo("VALOR_FUNRURAL", s.Funrural);
      campo("ADIANTAMENTO_COMPRA", P);
      acerto->Post();
      // Leaves the settlement in edit mode after a successful write, the same state the catch
      // below restores after a failed one.
      if (!acerto->Editing()) acerto->Edit();
    });
  } catch (...) {
    if (acerto->Editing()) acerto->Cancel();
    if (!acerto->Editing() && !acerto->IsEmpty()) acerto->Edit();
    throw;
  }
  // Refreshes the advances shown in the item form, now that the settlement has been written.
  item->AbreAdiantamentos();
  lista->desconto_pf = NumEdit1->Value();
  lista->adiantamento = NumEdit2->Value();
  lista->adiantamento_compra = P;
  confirmado_ = true;
  Close();
}

// Called by FormCloseQuery, so the situation form also receives the amounts when ConfirmaReal
// found nothing to deduct and returned before handing anything over.
void TF_FaturamentoDetalheDesconto::AplicaValoresReal() {
  TF_FaturamentoDetalheSituacao* lista = F_FaturamentoDetalheSituacao;
  lista->desconto_pf = NumEdit1->Value();
  lista->adiantamento = NumEdit2->Value();
  lista->adiantamento_compra = NumEdit3->Value();
}

}  // namespace vorta
