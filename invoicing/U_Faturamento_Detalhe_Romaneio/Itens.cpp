// The items of the romaneio's orders and the credit of their clients: the
// item list with its values and weights, each posted item written at once
// after the client's credit and order or day limit allow the increase; and
// the no-reader list of the Ulvenor layout.
#include <cmath>
#include <tuple>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// An item's value at closing: what was shipped (units or net kilograms, by
// how it was ordered and how the product is sold - by the kilogram by its
// weight unit, else by its unit), or the ordered amount while nothing is
// shipped, at the unit price.
constexpr const char* kValorFechamento =
    R"sql((CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
             AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN
          CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0
               THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
               ELSE IP.QUANTIDADE_PESO END
        WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN
          CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)
               ELSE IP.QUANTIDADE_EXPEDIDO END
        ELSE CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)
                  ELSE IP.QUANTIDADE_PESO END
   END * NVL(IP.VALOR_UNITARIO, 0)))sql";

// An item's value as ordered.
constexpr const char* kValorPedido =
    R"sql((CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
             AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
        THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
        ELSE NVL(IP.QUANTIDADE, 0) END * NVL(IP.VALOR_UNITARIO, 0)))sql";

// The value of an item as it stands: shipped items at closing, others as ordered.
const std::string kValorAtual = std::string(R"sql(CASE WHEN NVL(IP.EXPEDIDO, 0) = 1 THEN )sql") +
                                kValorFechamento + R"sql( ELSE )sql" + kValorPedido +
                                R"sql( END)sql";

// One part of the item list: the romaneio's approved orders' items that the
// condition picks.
std::string ParteItens(const char* parte, const char* condicao) {
  // Both parts come from this one function because UNION ALL needs the same columns in the same
  // order on both sides. The part number and the condition are joined in as SQL text after "AND",
  // so a condition holding an OR has to bring its own parentheses, as part 2 does. The left joins
  // keep an item whose product, client or category is not found. The value falls back to the
  // ordered amount: 10 units ordered of a product sold in KG, 2.5 kg net each at 4.00, no weight
  // yet, give 100.00.
  return std::string(R"sql(SELECT )sql") + parte +
         R"sql( PARTE, P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       CP.VENDA_EXPORTACAO_INDIRETA, CP.TOLERANCIA, CP.BLOQUEIO_POR_LIMITE,
       P.DATA_EMISSAO, IP.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_CLIENTE, P.NUMERO_PEDIDO,
       IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, IP.EXPEDIDO,
       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,
       IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR, IP.TIPO_UNIDADE_MEDIDA,
       IP.VALOR_UNITARIO, C.CGC_MATRIZ,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       P.CODIGO_EMPRESA, PR.INF_PESO_BRUTO_FECHA_ROMANEIO, PR.PESO_LIQUIDO,
       IP.NUMERO_LOTE_PRODUTO,
       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,
       TO_CHAR(P.NUMERO_PEDIDO) || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO,
       NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO, IP.QUANTIDADE_ORIGINAL,
       IP.MODO_EMBARQUE, IP.QUANTIDADE,
       ROUND()sql" +
         kValorFechamento +
         R"sql(, 2) VALOR_ITEM_PEDIDO_FECHAMENTO
  FROM VORTA_VEN.ITEM_PEDIDO IP
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN VORTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP
    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SITUACAO = 'A'
   AND )sql" +
         condicao + R"sql(
)sql";
}

// The item list: the items shipped by weighing (part 1) and, for a romaneio
// shipped through a warehouse, the others (part 2), each part with its
// orders' totals and its own totals.
const std::string kSqlItemPedido = R"sql(
SELECT /*PRG#4407*/ X.*,
       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO)
         OVER (PARTITION BY X.PARTE, X.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,
       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.PARTE) VALOR_TOTAL,
       SUM(NVL(X.QUANTIDADE_PESO, 0)) OVER (PARTITION BY X.PARTE) QUANTIDADE_QUILOS,
       SUM(NVL(X.QUANTIDADE_PESO_BRUTO, 0)) OVER (PARTITION BY X.PARTE)
         QUANTIDADE_QUILOS_BRUTO
  FROM ()sql" + ParteItens("1", R"sql(IP.MODO_EMBARQUE = 'B')sql") +
                                   R"sql(        UNION ALL
)sql" + ParteItens("2", R"sql(NVL(IP.MODO_EMBARQUE, ' ') <> 'B'
   AND (P.LOCAL_EXPEDICAO = 'A' OR R.LOCAL_EXPEDICAO IN ('M', 'A')))sql") +
                                   R"sql(       ) X
 ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO
)sql";

// The billed quantity is fed from the shipped one, so whatever the row holds in QUANTIDADE_FATURAR
// does not reach the table through this statement. A null EXPEDIDO is stored as 1, which means a
// post marks the item as shipped unless the row carries an explicit 0. The row is found by the
// OLD_ value of its key, the one it had when read.
constexpr const char* kSqlAlteraItemPedido = R"sql(
UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       EXPEDIDO = NVL(:EXPEDIDO, 1),
       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,
       CANCELADO = :CANCELADO,
       ROTULO = :ROTULO,
       QUANTIDADE = :QUANTIDADE
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

// The totals below the item grid: the weighed items as shipped.
constexpr const char* kSqlTotalItem = R"sql(
SELECT /*PRG#4407*/
       NVL(SUM(ROUND(CASE WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                          THEN NVL(IP.QUANTIDADE_PESO, 0)
                          ELSE NVL(IP.QUANTIDADE_EXPEDIDO, 0) END
                     * NVL(IP.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL,
       NVL(SUM(IP.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS,
       NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO
  FROM VORTA_VEN.ITEM_PEDIDO IP
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  LEFT JOIN VORTA_VEN.PRODUTO PR
    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.SITUACAO = 'A'
   AND IP.MODO_EMBARQUE = 'B'
)sql";

// The order's value at closing, with the focused item as stored.
const std::string kSqlTotalPedido = std::string(R"sql(
SELECT /*PRG#4407*/ NVL(SUM(ROUND()sql") +
                                    kValorFechamento + R"sql(, 2)), 0) TOTAL
  FROM VORTA_VEN.ITEM_PEDIDO IP
  LEFT JOIN VORTA_VEN.PRODUTO PR
    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// What the item is worth in its order as the database holds it now.
const std::string kSqlValorItemFechamento = std::string(R"sql(
SELECT /*PRG#4407*/ NVL(ROUND()sql") + kValorFechamento +
                                            R"sql(, 2), 0) VALOR
  FROM VORTA_VEN.ITEM_PEDIDO IP
  LEFT JOIN VORTA_VEN.PRODUTO PR
    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// Selecting from DUAL gives exactly one row, which is why CalculaPesoBrutoItem reads the first
// field without testing for an empty result. The function's arguments go by position, so their
// order here matters more than the parameter names.
constexpr const char* kSqlPesoBrutoItem = R"sql(
SELECT /*PRG#4407*/ VORTA_VEN.PESO_BRUTO_PRODUTO(:sequencial_produto, :peso,
                                                 :quantidade_peca, :quantidade_caixa) PESO_BRUTO
  FROM DUAL
)sql";

// No row means that the weighing does not exist, and ObterPesoPesagem tells the clerk so. A
// weighing that exists with a null net weight does return a row, and its null is copied to the
// item.
constexpr const char* kSqlPesoPesagem = R"sql(
SELECT PESO_LIQUIDO FROM VORTA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM
)sql";

// The client columns both credit statements share.
constexpr const char* kColunasCliente = R"sql(
       UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))
         INSCRICAO_ESTADUAL,
       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO,
       C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,
       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE M
             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
       NVL(CP.TOLERANCIA, 0) TOLERANCIA,
)sql";

// The category is joined by a parameter, not by a column of the client: tolerance belongs to the
// focused order's category. With a null or unknown category the left join still returns the
// client, and the NVL around TOLERANCIA makes the tolerance 0. The fragment stops before WHERE so
// that the replicated statement can add its history join after it.
constexpr const char* kOrigemCliente = R"sql(
  FROM VORTA_FIN.CLIENTE C
  LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE S
    ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP
    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The client's credit computed now.
const std::string kSqlCreditoCliente =
    std::string(R"sql(
SELECT X.*,
       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES
         VALOR_DEBITO_TOTAL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL_EXIBICAO,
       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO
  FROM (SELECT)sql") +
    kColunasCliente +
    R"sql(       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
         * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,
       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
         VALOR_CREDITO_TOTAL,
       NVL(VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0)
         VALOR_DEBITO_FINANCEIRO,
       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)
         VALOR_DEBITO_PEDIDOS_PENDENTES,
       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)
         VALOR_DEBITO_PED_EXIBICAO)sql" +
    kOrigemCliente +
    R"sql( WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

// The client's credit as last replicated, less the focused order as it
// stands (the history counts it among the pending orders).
const std::string kSqlCreditoClienteRPL =
    std::string(R"sql(
SELECT X.*,
       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG VALOR_DISPONIVEL,
       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG
         VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT)sql") +
    kColunasCliente +
    R"sql(       NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100
         VALOR_TOLERANCIA_CTG,
       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,
       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,
       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,
       NVL(H.VALOR_DEBITO_TOTAL, 0)
         - NVL((SELECT SUM()sql" +
    kValorAtual +
    R"sql()
                  FROM VORTA_VEN.ITEM_PEDIDO IP
                  LEFT JOIN VORTA_VEN.PRODUTO PR
                    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0)
         VALOR_DEBITO_TOTAL,
       NVL(H.VALOR_DISPONIVEL, 0) VALOR_DISPONIVEL_HISTORICO,
       NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,
       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO)sql" +
    kOrigemCliente +
    R"sql(  LEFT JOIN VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H
    ON H.ID_HISTORICO_LIMITE_CREDITO =
       (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)
          FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2
         WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE
           AND H2.DATA_ATUALIZACAO =
               (SELECT MAX(H3.DATA_ATUALIZACAO)
                  FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3
                 WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

// Until an item is focused the credit query holds a statement of no client.
constexpr const char* kSqlSemCliente = R"sql(
SELECT 1 FROM DUAL
)sql";

// One row per order, not per client, so a client with three orders in the romaneio appears three
// times with the same limit type. AbreClienteRomaneio therefore has to look for the focused item's
// client; without that the first order's client would decide.
constexpr const char* kSqlClientesRomaneio = R"sql(
SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO, P.CODIGO_CLIENTE
  FROM VORTA_VEN.PEDIDO P
  JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

// Read by UltrapassouLimiteCredito for the focused item's category. BLOQUEIO_POR_LIMITE must be 1
// here, besides the client's own block flag, before a lack of credit refuses a post.
constexpr const char* kSqlCategoria = R"sql(
SELECT BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO
  FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The value of the client's other orders of the day, as they stand.
const std::string kSqlPedidosDia = std::string(R"sql(
SELECT NVL(SUM(ROUND()sql") + kValorAtual +
                                   R"sql(, 2)), 0) VALOR_PEDIDOS_DIA
  FROM VORTA_VEN.PEDIDO P
  JOIN VORTA_VEN.ITEM_PEDIDO IP
    ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN VORTA_VEN.PRODUTO PR
    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND TRUNC(P.DATA_EMISSAO) = :DATA_EMISSAO
   AND NVL(P.SITUACAO, ' ') <> 'C'
)sql";

// The Ulvenor list: items shipped by weighing, their gross weight typed and
// their packaging taken off.
constexpr const char* kSqlItensSemLeitorUlvenor = R"sql(
SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,
       DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-')
         DESCRICAO_TIPO_UNIDADE_MEDIDA,
       IP.QUANTIDADE QUANTIDADE_PEDIDO, IP.EXPEDIDO,
       IP.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDA, IP.QUANTIDADE_PESO PESO_EXPEDIDO,
       NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0) PESO_EMBALAGEM,
       NVL(IP.QUANTIDADE_PESO, 0) + NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0)
         PESO_BRUTO
  FROM VORTA_VEN.ITEM_PEDIDO IP
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.MODO_EMBARQUE = 'B'
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO
)sql";

// How many of an order's items of the Ulvenor list there are and how many
// are shipped.
const std::string kSqlVerificaItensSemLeitorUlvenor = std::string(R"sql(
SELECT COUNT(*) TOTAL, NVL(SUM(DECODE(v.expedido, 1, 1, 0)), 0) TOTAL_EXPEDIDO
  FROM ()sql") + kSqlItensSemLeitorUlvenor +
                                                      R"sql() v
 WHERE v.sequencial_pedido = :sequencial_pedido
)sql";

// Ordered quantities are split by unit type: 'P' goes to the weight total and any other type, null
// included, to the unit total. The lots are summed in subqueries instead of being joined, because
// a join would repeat the ordered quantity for each lot: an item of 10 with three lots would count
// as 30.
constexpr const char* kSqlTotalItensUlvenor = R"sql(
SELECT NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', IP.QUANTIDADE, 0)), 0) QTD_PEDIDO_PESO,
       NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 0, IP.QUANTIDADE)), 0)
         QTD_PEDIDO_UNIDADE,
       NVL((SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,
                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL
             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO
               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) PESO,
       NVL((SELECT SUM(L.QUANTIDADE) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,
                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL
             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO
               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO IP
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IP.MODO_EMBARQUE = 'B'
)sql";

// The inner joins return no row for a product without packaging, and the caller then takes 0. A
// packaging row with a null weight gives 0 through the NVL. With 4 units at 0.35 kg the result is
// 1.4.
constexpr const char* kSqlPesoEmbalagem = R"sql(
SELECT NVL(:QUANTIDADE * EM.PESO, 0) PESO_EMBALAGEM
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM
 WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
   AND IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM
)sql";

// A typed gross weight less the packaging; without a weight the units stand
// for it.
constexpr const char* kSqlGravaItemUlvenor = R"sql(
UPDATE vorta_ven.item_pedido
   SET quantidade_peso = decode(:peso, 0, :quantidade,
                                (:peso - :peso_embalagem)),
       quantidade_expedido = :quantidade,
       quantidade_faturar = :quantidade,
       quantidade_peso_bruto = decode(:peso, 0, :quantidade, :peso)
 WHERE sequencial_item_pedido = :sequencial_item_pedido
)sql";

// The flag is written as 1 or 0 on each post of an Ulvenor row, so an order can go back to not
// shipped as well as forward.
constexpr const char* kSqlPedidoExpedido = R"sql(
UPDATE /*PRG #285*/ vorta_ven.pedido
   SET expedido = :expedido
 WHERE sequencial_pedido = :old_sequencial_pedido
)sql";

// The # places are left out when a figure is short, while 0.00 keeps a zero balance visible as
// 0.00 instead of an empty edit.
constexpr const char* kFormatoCredito = "#,###,###,##0.00";

}  // namespace

// Builds the item list from the data outwards: query, update statement, events, data source, and
// then the grid and edits bound to them, which need the data sources to exist already. At run time
// a post passes through BeforePost, where gross weight and limits are worked out and the post can
// be stopped, and then through AfterPost, where the row is written. The database is not touched by
// the edit until that second step.
void TF_Faturamento_Detalhe_Romaneio::CriaItens() {
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kSqlItemPedido);
  // Typed before the first opening because the handlers read and write these columns as doubles,
  // and several get a number format in Q_Item_PedidoAfterOpen. The list includes computed columns,
  // which have no table column behind them to take a type from.
  for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO",
                            "QUANTIDADE_FATURAR", "CANCELADO", "EXPEDIDO", "QUANTIDADE",
                            "VALOR_ITEM_PEDIDO_FECHAMENTO", "VALOR_TOTAL_PEDIDO_FECHAMENTO",
                            "VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_Item_Pedido->SetFieldType(campo, ftFloat);
  // UltrapassouLimiteDia takes the whole part of this field's numeric value to get the day, which
  // needs a date field and not text.
  Q_Item_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  // Just a modify statement is given: rows are neither added nor deleted through this list, and an
  // insert is cancelled as soon as it starts. AfterPost runs the statement through ApplyUpdates.
  Upd_Item_Pedido = AtualizacaoDaQuery(this, "Upd_Item_Pedido", Q_Item_Pedido,
                                       {.ModifySQL = kSqlAlteraItemPedido});
  // AfterScroll is what keeps the editable columns right for the current row, since the grid sets
  // editing by column and not by row.
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  Q_Item_Pedido->AfterScroll = [this](TDataSet& ds) { Q_Item_PedidoAfterScroll(ds); };
  Q_Item_Pedido->AfterInsert = [this](TDataSet& ds) { Q_Item_PedidoAfterInsert(ds); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = FonteDe(this, "DS_Item_Pedido", Q_Item_Pedido);

  // The list has window totals of its own, but they are fixed when it opens and are split by part.
  // This separate query is reopened after each post, so the edits below the grid follow what was
  // written without reloading the list and losing the clerk's place.
  Q_TotalItem = QueryDaTela(this, "Q_TotalItem", kSqlTotalItem);
  for (const char* campo : {"VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_TotalItem->SetFieldType(campo, ftFloat);
  Q_TotalItem->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_TOTAL")->DisplayFormat = ",0.00";
    ds.FieldByName("QUANTIDADE_QUILOS")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_QUILOS_BRUTO")->DisplayFormat = ",0.000";
    // The edits read the values when the rows arrived: show them formatted.
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItem = FonteDe(this, "DS_TotalItem", Q_TotalItem);

  // The items of the romaneio's orders, grouped by order.
  std::tie(grdItens, grdItensDBTableView1) =
      detalhe_romaneio::Grade(this, "grdItens", tbsPedidosSemLeitor, DS_Item_Pedido);
  TcxGridDBTableView* v = grdItensDBTableView1;
  // An item can be the key here although the list joins two parts: part 1 takes the mode 'B' and
  // part 2 takes anything else, null included, so no item falls into both.
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  // The first member is a reference to the form's own column pointer, so assigning through it in
  // the loop fills the form's field. The entries stand in the order in which the columns are
  // created.
  struct ColunaItem {
    TcxGridDBColumn*& coluna;
    const char* campo;
    const char* titulo;
    bool edita;
  };
  // To add a column, add an entry here with a field that the list's SELECT returns. The last value
  // is just the starting state of editing; the three entries marked true are the same three that
  // HabilitaColunasItem switches later, so a new editable column has to be added there too.
  for (const ColunaItem& c : {
           ColunaItem{grdItensDBTableView1DESCRICAO_PEDIDO, "DESCRICAO_PEDIDO", "Pedido", false},
           ColunaItem{grdItensDBTableView1CODIGO_PRODUTO, "CODIGO_PRODUTO", "Produto", false},
           ColunaItem{grdItensDBTableView1DESCRICAO, "DESCRICAO", "Descrição", false},
           ColunaItem{grdItensDBTableView1CANCELADO, "CANCELADO", "Em Falta", true},
           ColunaItem{grdItensDBTableView1NUMERO_LOTE_PRODUTO, "NUMERO_LOTE_PRODUTO", "Nr. Lote",
                      false},
           ColunaItem{grdItensDBTableView1QUANTIDADE_EXPEDIDO, "QUANTIDADE_EXPEDIDO", "Quantidade",
                      true},
           ColunaItem{grdItensDBTableView1QUANTIDADE_PESO, "QUANTIDADE_PESO", "Peso", true},
           ColunaItem{grdItensDBTableView1CODIGO_UNIDADE_MEDIDA, "CODIGO_UNIDADE_MEDIDA", "Und",
                      false},
           ColunaItem{grdItensDBTableView1QUANTIDADE_PESO_BRUTO, "QUANTIDADE_PESO_BRUTO",
                      "Peso Bruto", false},
       }) {
    // The component name is the prefix plus the field name, which gives the same name as the
    // form's pointer for that column.
    c.coluna = Coluna(v, std::string("grdItensDBTableView1") + c.campo, c.campo, c.titulo);
    c.coluna->Options.Editing = c.edita;
  }
  // The order's description serves as the grouping level, so a column repeating it on each row is
  // hidden.
  grdItensDBTableView1DESCRICAO_PEDIDO->Visible = false;
  grdItensDBTableView1DESCRICAO_PEDIDO->SetGroupIndex(0);
  // The texts 1 and 0 match the numeric flag of the table. The list's SELECT turns a null flag
  // into 0, so a row just read shows either ticked or unticked.
  grdItensDBTableView1CANCELADO->Properties.CheckBox = true;
  grdItensDBTableView1CANCELADO->Properties.ValueChecked = "1";
  grdItensDBTableView1CANCELADO->Properties.ValueUnchecked = "0";
  // The change is handled when the box is ticked, not when the row is posted, so the clerk sees
  // the quantities drop to zero before saving.
  grdItensDBTableView1CANCELADO->Properties.OnChange = [this](TObject* s) {
    grdItensDBTableView1CANCELADOPropertiesChange(s);
  };
  v->OptionsView.Footer = true;
  // These footers add up the grid's rows from both parts, while the edits fed by Q_TotalItem count
  // the items with mode 'B' alone. The two can differ when the romaneio is shipped through a
  // warehouse.
  v->DataController.FooterSummaryItems = {{"QUANTIDADE_EXPEDIDO", skSum, "#,##0.00"},
                                          {"QUANTIDADE_PESO", skSum, "#,##0.000"}};
  btnObterPeso = make<TButton>(this, "btnObterPeso", tbsPedidosSemLeitor);
  btnObterPeso->Caption = "Obter Peso";
  btnObterPeso->Hint = "Obter Peso Líquido da Pesagem Balanção informada";
  btnObterPeso->ShowHint = true;
  btnObterPeso->OnClick = [this](TObject* s) { ObterPesoPesagem(s); };
  lblValorTotal = Rotulo(this, "lblValorTotal", tbsPedidosSemLeitor, "Valor Total");
  // The totals are results, so their edits can be neither typed in nor reached with Tab, and the
  // clerk's keyboard path stays on the item fields.
  auto total = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidosSemLeitor);
    e->bind(DS_TotalItem, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_ValorTotal = total("DBEdit_ValorTotal", "VALOR_TOTAL");
  DBEdit_QuantidadeQuilos = total("DBEdit_QuantidadeQuilos", "QUANTIDADE_QUILOS");
  DBEdit_QuantidadeQuilosBruto = total("DBEdit_QuantidadeQuilosBruto", "QUANTIDADE_QUILOS_BRUTO");
}

// Prepares the credit figures and the group that shows them. Two queries hold the two ways of
// getting the credit, and Q_Credito_Cliente is the one the edits are bound to. AbreCreditoCliente
// copies the chosen statement into it, so the screen keeps a single data source whichever way is
// in use. Both statements must therefore return the column names that the edits use.
void TF_Faturamento_Detalhe_Romaneio::CriaCredito() {
  // These two serve as holders of their SQL text: AbreCreditoCliente copies it and sets the
  // parameters on Q_Credito_Cliente, not on them.
  Q_CreditoCliente = QueryDaTela(this, "Q_CreditoCliente", kSqlCreditoCliente);
  Q_CreditoClienteRPL = QueryDaTela(this, "Q_CreditoClienteRPL", kSqlCreditoClienteRPL);
  Q_Credito_Cliente = QueryDaTela(this, "Q_Credito_Cliente", kSqlSemCliente);
  Q_Credito_Cliente->AfterOpen = [](TDataSet& ds) {
    // FindField is used because the statement that stands in until an item is focused has none of
    // these columns; a lookup that insists on the field would fail when it opens.
    for (const char* campo :
         {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
          "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
          "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
          "VALOR_DEBITO_PED_EXIBICAO"})
      if (TField* f = ds.FindField(campo)) f->DisplayFormat = kFormatoCredito;
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_Credito_Cliente = FonteDe(this, "DS_Credito_Cliente", Q_Credito_Cliente);
  SP_AtualizaHistCreditoCliente = make<TStoredProc>(this, "SP_AtualizaHistCreditoCliente");
  SP_AtualizaHistCreditoCliente->DatabaseName = "Data_Base";
  SP_AtualizaHistCreditoCliente->StoredProcName = "VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_CODIGO_CLIENTE", ptInput);
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_EMPRESA_LOCAL", ptInput);
  // Passed in as 0 and read back after the call: a 1 tells AbreCreditoCliente that the history was
  // refreshed and that it can stop trying.
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_ATUALIZOU", ptInputOutput);

  Q_Cliente = QueryDaTela(this, "Q_Cliente", kSqlClientesRomaneio);
  Q_Categoria = QueryDaTela(this, "Q_Categoria", kSqlCategoria);
  Q_Pedidos_Dia = QueryDaTela(this, "Q_Pedidos_Dia", kSqlPedidosDia);

  // The credit group: one column for the client, one for its network, the
  // same lines in each.
  TLabel* rotulos[] = {Rotulo(this, "lblLimiteCredito", grpCredito, "Limite Crédito"),
                       Rotulo(this, "lblToleranciaCtg", grpCredito, "Tolerância Categ."),
                       Rotulo(this, "lblDebito", grpCredito, "Débito"),
                       Rotulo(this, "lblPedidosPendentes", grpCredito, "Pedidos Pendentes"),
                       Rotulo(this, "lblSaldo", grpCredito, "Saldo"),
                       nullptr};
  // The sixth label is also kept in a form field, because AbreClienteRomaneio changes its caption
  // between order and day limit. It is the last entry to match the last line of the table below.
  rotulos[5] = lblLimitePedido = Rotulo(this, "lblLimitePedido", grpCredito, "Limite p/ Pedido");
  // Describes one line of the group in both columns. The two references point to the form's edit
  // fields, which the loops below fill.
  struct LinhaCredito {
    TDBEdit*& cliente;
    const char* nomeCliente;
    TDBEdit*& rede;
    const char* nomeRede;
    const char* campo;
    const char* campoRede;
  };
  // The first five lines bind client and network to the same column, since both panels read the
  // same credit row; the two columns part at the order limit, where the network panel shows the
  // highest limit among the clients that carry the head office's CGC.
  const LinhaCredito linhas[] = {
      {DBEdit_LimiteCredito, "DBEdit_LimiteCredito", DBEdit_LimiteCreditoRede,
       "DBEdit_LimiteCreditoRede", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
      {DBEdit_ToleranciaCtg, "DBEdit_ToleranciaCtg", DBEdit_ToleranciaCtgRede,
       "DBEdit_ToleranciaCtgRede", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
      {DBEdit_DebitoFinanceiro, "DBEdit_DebitoFinanceiro", DBEdit_DebitoFinanceiroRede,
       "DBEdit_DebitoFinanceiroRede", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO"},
      {DBEdit_PedidosPendentes, "DBEdit_PedidosPendentes", DBEdit_PedidosPendentesRede,
       "DBEdit_PedidosPendentesRede", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
      {DBEdit_Saldo, "DBEdit_Saldo", DBEdit_SaldoRede, "DBEdit_SaldoRede",
       "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"},
      {DBEdit_LimitePedido, "DBEdit_LimitePedido", DBEdit_LimitePedidoRede,
       "DBEdit_LimitePedidoRede", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
  };
  auto linha = [this](const char* nome, TPanel* coluna, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, coluna);
    e->bind(DS_Credito_Cliente, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  pnlCreditoCliente = Painel(this, "pnlCreditoCliente", grpCredito);
  pnlCreditoCliente->Caption = "Cliente";
  // Each line's label names the client's figure, which the screen shows
  // first.
  int n = 0;
  // The labels are taken in step with the lines through n, so both arrays must have the same
  // length and order, six entries now. A line added without its label would read past the end of
  // rotulos.
  for (const LinhaCredito& l : linhas) {
    l.cliente = linha(l.nomeCliente, pnlCreditoCliente, l.campo);
    rotulos[n++]->FocusControl = l.cliente;
  }
  pnlCreditoRede = Painel(this, "pnlCreditoRede", grpCredito);
  pnlCreditoRede->Caption = "Rede";
  for (const LinhaCredito& l : linhas) l.rede = linha(l.nomeRede, pnlCreditoRede, l.campoRede);
  // The network panel starts hidden, and ExibeCreditoClienteRede then shows one panel or the
  // other, so two sets of the same figures are not on screen together.
  pnlCreditoRede->Hide();
}

// Builds the Ulvenor list, its order check and its totals. Editing works differently from the main
// item list: BeforePost writes the item with its own SQL, and AfterPost reopens the list. The
// dataset therefore needs no update statement, and the post itself just ends the edit in memory.
void TF_Faturamento_Detalhe_Romaneio::CriaItensSemLeitorUlvenor() {
  Q_ItensSemLeitorUlvenor = QueryDaTela(this, "Q_ItensSemLeitorUlvenor", kSqlItensSemLeitorUlvenor);
  for (const char* campo : {"QUANTIDADE_PEDIDO", "EXPEDIDO", "QUANTIDADE_EXPEDIDA", "PESO_EXPEDIDO",
                            "PESO_EMBALAGEM", "PESO_BRUTO"})
    Q_ItensSemLeitorUlvenor->SetFieldType(campo, ftFloat);
  Q_ItensSemLeitorUlvenor->CachedUpdates = true;  // written by its own statements
  Q_ItensSemLeitorUlvenor->AfterOpen = [](TDataSet& ds) {
    for (const char* campo : {"PESO_EXPEDIDO", "PESO_EMBALAGEM", "PESO_BRUTO"})
      ds.FieldByName(campo)->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_EXPEDIDA")->DisplayFormat = ",0";
  };
  // Abort stops the insert without an error message, so moving below the last row does not add an
  // empty item.
  Q_ItensSemLeitorUlvenor->BeforeInsert = [](TDataSet&) { Abort(); };
  // The writing happens before the post and not after it: when a statement fails, the exception
  // stops the post and the typed values stay on the row.
  Q_ItensSemLeitorUlvenor->BeforePost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorBeforePost(ds);
  };
  Q_ItensSemLeitorUlvenor->AfterPost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorAfterPost(ds);
  };
  DS_ItensSemLeitorUlvenor = FonteDe(this, "DS_ItensSemLeitorUlvenor", Q_ItensSemLeitorUlvenor);
  // This query wraps the text of the list's own SELECT, so the items counted for an order are by
  // construction those the list shows. A changed filter or a renamed column there changes this
  // check as well.
  Q_VerificaItensSemLeitorUlvenor =
      QueryDaTela(this, "Q_VerificaItensSemLeitorUlvenor", kSqlVerificaItensSemLeitorUlvenor);
  Q_TotalItensUlvenor = QueryDaTela(this, "Q_TotalItensUlvenor", kSqlTotalItensUlvenor);
  for (const char* campo : {"QTD_PEDIDO_PESO", "QTD_PEDIDO_UNIDADE", "PESO", "QUANTIDADE"})
    Q_TotalItensUlvenor->SetFieldType(campo, ftFloat);
  Q_TotalItensUlvenor->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("QTD_PEDIDO_UNIDADE")->DisplayFormat = ",0";
    ds.FieldByName("QTD_PEDIDO_PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE")->DisplayFormat = ",0.00";
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItensUlvenor = FonteDe(this, "DS_TotalItensUlvenor", Q_TotalItensUlvenor);

  std::tie(grdItensSemLeitorUlvenor, grdItensSemLeitorUlvenorDBTableView1) =
      detalhe_romaneio::Grade(this, "grdItensSemLeitorUlvenor", tbsPedidoSemLeitorUlvenor,
                              DS_ItensSemLeitorUlvenor);
  TcxGridDBTableView* u = grdItensSemLeitorUlvenorDBTableView1;
  u->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  // Gross weight and quantity are the two values the clerk types. The packaging weight depends on
  // the quantity and is computed by the SELECT, so it changes on screen after the reopening that
  // follows a post.
  for (auto [campo, titulo, edita] : {std::tuple{"SEQUENCIAL_PEDIDO", "Pedido", false},
                                      std::tuple{"CODIGO_PRODUTO", "Produto", false},
                                      std::tuple{"DESCRICAO_PRODUTO", "Descrição", false},
                                      std::tuple{"DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", false},
                                      std::tuple{"QUANTIDADE_PEDIDO", "Qtd. Pedido", false},
                                      std::tuple{"PESO_BRUTO", "Expedido (Kg)", true},
                                      std::tuple{"QUANTIDADE_EXPEDIDA", "Quantidade", true},
                                      std::tuple{"PESO_EMBALAGEM", "Peso Embalagem", false}}) {
    // The created column is not kept in a form field; its editing right is set here and not
    // switched later in this code.
    Coluna(u, std::string("grdItensSemLeitorUlvenorDBTableView1") + campo, campo, titulo)
        ->Options.Editing = edita;
  }
  auto totalUlvenor = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidoSemLeitorUlvenor);
    e->bind(DS_TotalItensUlvenor, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  Rotulo(this, "lblTotalUlvenor", tbsPedidoSemLeitorUlvenor, "Total");
  Rotulo(this, "lblUndUlvenor", tbsPedidoSemLeitorUlvenor, "Und");
  Rotulo(this, "lblPesoUlvenor", tbsPedidoSemLeitorUlvenor, "Peso");
  DBEdit_UlvenorQtdPeso = totalUlvenor("DBEdit_UlvenorQtdPeso", "QTD_PEDIDO_PESO");
  DBEdit_UlvenorQtdUnidade = totalUlvenor("DBEdit_UlvenorQtdUnidade", "QTD_PEDIDO_UNIDADE");
  DBEdit_UlvenorPeso = totalUlvenor("DBEdit_UlvenorPeso", "PESO");
  DBEdit_UlvenorQuantidade = totalUlvenor("DBEdit_UlvenorQuantidade", "QUANTIDADE");
}

// ---- the item list ----------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(TDataSet& DataSet) {
  // Formats belong to the fields, so they are set again at each opening. Weights show three
  // decimals, for grams, and quantities two.
  DataSet.FieldByName("QUANTIDADE_EXPEDIDO")->DisplayFormat = ",0.00";
  for (const char* campo :
       {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    DataSet.FieldByName(campo)->DisplayFormat = ",0.000";
  // Opening the list is also the moment when another romaneio may have become current, so the
  // totals are read again for it.
  AtualizaTotalItens();
}

// The switch applies to the whole column and not to a row. It has to be set again whenever the
// current row changes, which Q_Item_PedidoAfterScroll does; otherwise the right of the previous
// item would carry over to the next one.
void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasItem(bool editavel) {
  for (TcxGridDBColumn* c : {grdItensDBTableView1QUANTIDADE_EXPEDIDO,
                             grdItensDBTableView1QUANTIDADE_PESO, grdItensDBTableView1CANCELADO})
    c->Options.Editing = editavel;
}

// The state of the romaneio is read from the caption of btnEncerrar: while it offers the
// reopening, the romaneio counts as closed and the columns stay shut. Changing that text means
// changing this test too. A cancelled item has the three columns shut, its tick included.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet& DataSet) {
  // With an empty list there is no client to judge by, so the panel shown last stays.
  if (!DataSet.IsEmpty()) ExibeCreditoClienteRede();
  // An item already sent in an export lot keeps the quantities it went with,
  // on whichever row the clerk moves to, as at the opening.
  if (DataSet.FieldByName("CANCELADO")->AsFloat() != 1)
    HabilitaColunasItem(btnEncerrar->Caption != "&Reabrir Romaneio" && !ItemExportadoEmLote());
  else
    HabilitaColunasItem(false);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(TDataSet& DataSet) {
  // The list holds the orders' items; new ones are made on the order.
  DataSet.Cancel();
}

// Sums what the database holds and not what the grid shows. A value being edited does not count
// until it is written, so Q_Item_PedidoAfterPost calls this after applying the update.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItem->Open();
}

// Replaces the order total on the current row with the sum over the order's items as stored. That
// includes items the list does not show, and leaves out the change being posted. It assigns to a
// field, so the row must already be in edit mode, as it is inside BeforePost.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido() {
  auto total =
      AbreQuery(kSqlTotalPedido,
                {{"SEQUENCIAL_PEDIDO", Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")
      ->SetAsFloat(total->Fields(0)->AsFloat());
}

// Asks the database for the gross weight that fits the row's current weight and quantity. It opens
// the row for editing when needed, because ObterPesoPesagem can call it outside a post; inside
// BeforePost the row is in edit mode already.
void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido->Active()) return;
  if (!EmEdicao(Q_Item_Pedido)) Q_Item_Pedido->Edit();
  // The shipped quantity goes in as quantidade_caixa and the pieces are fixed at 0. Weight and
  // quantity are read as floats, so an empty cell is sent as 0 and not as null.
  auto peso =
      AbreQuery(kSqlPesoBrutoItem,
                {{"sequencial_produto", Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
                 {"peso", Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat())},
                 {"quantidade_peca", Variant(0.0)},
                 {"quantidade_caixa",
                  Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat())}});
  // The result is copied as a Variant, so a null from the function leaves the gross weight null
  // instead of turning it into 0.
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->SetValue(peso->Fields(0)->Value());
}

// Checks the row and decides whether the client's limits allow it. The order of steps matters:
// signs first, then gross weight, then the stored order total as a starting point, then the new
// value, and last the limits, which need the new total already on the row. An abort here means
// that nothing is written, since the update runs in AfterPost.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  // What was shipped is never below nothing: the cell at fault gets back
  // what it held, and the clerk is brought back to it.
  auto naoNegativo = [&](const char* nome, const char* mensagem, TcxGridDBColumn* coluna) {
    TField* f = campo(nome);
    if (f->AsFloat() >= 0) return;
    // OldValue is the value the row had when it was read, before the present edit.
    f->SetValue(f->OldValue());
    grdItensDBTableView1->SetFocusedColumn(coluna);
    Recusa(mensagem, mtWarning, grdItens);
  };
  naoNegativo("QUANTIDADE_EXPEDIDO", "A \"quantidade\" não pode ser menor que zero!",
              grdItensDBTableView1QUANTIDADE_EXPEDIDO);
  naoNegativo("QUANTIDADE_PESO", "O \"peso\" não pode ser menor zero!",
              grdItensDBTableView1QUANTIDADE_PESO);
  // The gross weight is left as it stands on the row for an export order, and for a product whose
  // INF_PESO_BRUTO_FECHA_ROMANEIO is not 0. For the rest it is worked out again from weight and
  // quantity at each post.
  if (!v_pedido_exportacao && campo("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() == 0)
    CalculaPesoBrutoItem();
  // Must come before totalAtual is read below: it puts the stored order total on the row, and the
  // increase is measured from that figure.
  AtualizaTotalPedido();

  const double preco = campo("VALOR_UNITARIO")->AsFloat();
  // The list's CODIGO_UNIDADE_MEDIDA is already the weight unit when the product has one,
  // otherwise its plain unit. At a price of 12.50, with 8 units weighing 20.4 kg, a product sold
  // by the unit gives 100.00 and one sold in KG gives 255.00.
  const bool porUnidade = campo("TIPO_UNIDADE_MEDIDA")->AsString() == "U" &&
                          campo("CODIGO_UNIDADE_MEDIDA")->AsString() != "KG";
  const double valor = preco * (porUnidade ? campo("QUANTIDADE_EXPEDIDO")->AsFloat()
                                           : campo("QUANTIDADE_PESO")->AsFloat());
  TField* valorItem = campo("VALOR_ITEM_PEDIDO_FECHAMENTO");
  TField* valorPedido = campo("VALOR_TOTAL_PEDIDO_FECHAMENTO");
  // What the post adds to the order is measured against the order and the
  // item as the database holds them, not against the values the row was
  // read or last posted with: those drift by the rounding of each post (and
  // the row's order total counts only the items listed), so a second write
  // of an unchanged item, the closing's and then the reopening's, would
  // seem to raise the order and meet the credit limit.
  const double totalAtual = valorPedido->AsFloat();
  // For an item not shipped yet the stored value is the ordered amount, so shipping what was
  // ordered is no increase. With 10 ordered at 5.00, the stored value is 50.00; shipping 12 makes
  // 60.00, an order total of 500.00 becomes 510.00 and 10.00 is left to check.
  const double itemAtual =
      AbreQuery(kSqlValorItemFechamento,
                {{"SEQUENCIAL_ITEM_PEDIDO", campo("SEQUENCIAL_ITEM_PEDIDO")->Value()}})
          ->Fields(0)
          ->AsFloat();
  if (valor > 0) valorItem->SetAsFloat(Arredonda(2, valor));
  // The item's stored value comes out and its new one goes in. UltrapassouLimitePedido reads this
  // field, so the assignment has to stand before the limit checks.
  valorPedido->SetAsFloat(totalAtual + valor - itemAtual);
  // Rounding to cents removes what rounding and floating point leave behind. An unchanged item
  // worth 33.334 is stored as 33.33; the difference of 0.004 becomes 0.00 and no limit is
  // consulted.
  const double valorPendente = Arredonda(2, valorPedido->AsFloat() - totalAtual);
  // A post that lowers the order or leaves it equal ends here, even for a client already over the
  // limit. Cancelling an item, or correcting it downwards, is thus not blocked by credit.
  if (DataSet.State() != dsInsert && valorPendente <= 0) return;

  // Closing the credit query makes the first check below open it again for this item's client;
  // left open, it could still hold figures of another client or from before other posts.
  // AbreClienteRomaneio then places Q_Cliente on the same client, whose limit type is read further
  // down.
  Q_Credito_Cliente->Close();
  AbreClienteRomaneio();
  // Abort ends the post without a second message, and the row stays in edit mode with what the
  // clerk typed.
  auto recusa = [](const char* texto) {
    Application().MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    Abort();
  };
  if (UltrapassouLimiteCredito(valorPendente))
    recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  // Just the type 'D' means a limit per day. Any other value, null included, is checked as a limit
  // per order.
  if (Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() != "D") {
    if (UltrapassouLimitePedido(valorPendente))
      recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(valorPendente)) {
    recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet&) {
  // One statement per row, written at once: the romaneio's own save does not
  // carry it.
  NaTransacao(*Q_Item_Pedido->Database(), [&] { Q_Item_Pedido->ApplyUpdates(); });
  // Clears the cached change once it has been applied. When the transaction above throws, this
  // line is not reached and the change is still pending.
  Q_Item_Pedido->CommitUpdates();
  AtualizaTotalItens();
  // The order's value has just changed, so the replicated credit is out of date. Clearing the flag
  // makes AbreCreditoCliente on the next line run the refresh procedure again, even for the same
  // client.
  vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();
}

// Ticking the box empties the item and marks it as handled; unticking brings back the original
// order quantity. The fields are set on the row alone, and the table changes with the post. A null
// flag is neither case, so just the editing rights are set again.
void TF_Faturamento_Detalhe_Romaneio::grdItensDBTableView1CANCELADOPropertiesChange(TObject*) {
  TField* cancelado = Q_Item_Pedido->FieldByName("CANCELADO");
  auto poe = [this](const char* nome, const Variant& valor) {
    Q_Item_Pedido->FieldByName(nome)->SetValue(valor);
  };
  if (cancelado->AsFloat() == 1) {
    // The grid may have put the row into edit mode already with the click, so Edit is called just
    // when the row is merely being viewed.
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    // QUANTIDADE has to go to zero as well: the value at closing falls back to the ordered
    // quantity when nothing is shipped, so an item left with 12 ordered at 5.00 would still count
    // as 60.00.
    for (const char* nome :
         {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      poe(nome, Variant(0));
    // Marked as shipped so that the item is valued at closing, where its zero quantities give 0.
    poe("EXPEDIDO", Variant(1));
    poe("ROTULO", Variant("CANCELADO"));
  } else if (cancelado->AsFloat() == 0 && !cancelado->IsNull()) {
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    // The cancellation overwrote QUANTIDADE with 0, so the amount to restore is taken from
    // QUANTIDADE_ORIGINAL. Shipped quantity and weight are not brought back; they remain 0 until
    // typed or obtained again.
    const Variant original = Q_Item_Pedido->FieldByName("QUANTIDADE_ORIGINAL")->Value();
    poe("ROTULO", Variant());
    // An explicit 0 and not a null: the update statement stores a null EXPEDIDO as 1, which would
    // leave the item marked as shipped.
    poe("EXPEDIDO", Variant(0));
    poe("QUANTIDADE_FATURAR", original);
    poe("QUANTIDADE", original);
  } else {
    Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
  }
}

// Copies the net weight of the romaneio's weighing to the focused item and works out the gross
// weight. The row is left in edit mode, so the clerk can still change or drop the weight, and the
// limit checks come with the post.
void TF_Faturamento_Detalhe_Romaneio::ObterPesoPesagem(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  // Unlike the refusal in Q_Item_PedidoBeforePost, this one shows the message, moves the focus and
  // returns normally, so each use is followed by its own return.
  auto recusa = [this](const char* texto) {
    MessageDlg(texto, mtError, {mbOK}, 0);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  };
  // The weighing belongs to the romaneio and not to the item, so any item the button is used on
  // receives the same full weight.
  const Variant pesagem = MainTable->FieldByName("ID_PESAGEM")->Value();
  if (pesagem.IsNull()) {
    recusa(
        "Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. "
        "Por favor verifique!");
    return;
  }
  auto q = AbreQuery(kSqlPesoPesagem, {{"ID_PESAGEM", pesagem}});
  if (q->IsEmpty()) {
    recusa("Atenção: A Pesagem informada não foi localizada. Por favor verifique!");
    return;
  }
  if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetValue(q->Fields(0)->Value());
  // Comes after the weight is set, because the calculation reads QUANTIDADE_PESO from the row.
  CalculaPesoBrutoItem();
}

// ---- credit and limits ------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AbreClienteRomaneio() {
  // Reopened and not reused, since either the romaneio or the focused item may have changed since
  // the last call.
  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_Cliente->Open();
  // A romaneio may carry orders of several clients; the limit that counts is
  // the focused item's client's.
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    Q_Cliente->Locate("CODIGO_CLIENTE", Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  // Any type other than 'P' or 'D' leaves the caption as the previous client set it.
  const std::string tipo = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
  if (tipo == "P") lblLimitePedido->Caption = "Limite p/ Pedido";
  if (tipo == "D") lblLimitePedido->Caption = "Limite p/ Dia";
}

void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente() {
  // Closing comes first, so that the early returns leave the query inactive and not showing the
  // previous client. UltrapassouLimiteCredito and LimitePedido test Active for that reason and
  // then treat the client as having no credit row.
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  const Variant cliente = Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value();
  // Looks the client up by its own code purely to learn whether it exists; without a client there
  // is nothing to show.
  if (BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).IsNull())
    return;
  const bool replicado = vUtilizaLimiteCreditoRpl.AsFloat() == 1;
  // The statement is replaced while the query is closed and before the parameters are set, because
  // the two statements do not have the same parameters.
  Q_Credito_Cliente->SQL.SetText((replicado ? Q_CreditoClienteRPL : Q_CreditoCliente)->SQL.Text());

  // The history of another client than the one refreshed last is refreshed too.
  const bool outroCliente = vClienteCreditoAtualizado.IsNull() ||
                            vClienteCreditoAtualizado.AsFloat() != cliente.AsFloat();
  // The refresh is skipped when the same client was refreshed since the last post, so repeated
  // checks do not run the procedure again. It applies to the replicated credit alone: the other
  // statement computes its figures when it opens.
  if (replicado && (!vExecutouAtualizacaoLimiteCredCliente || outroCliente) &&
      !Trim(cliente.AsString()).empty()) {
    SP_AtualizaHistCreditoCliente->ParamByName("P_CODIGO_CLIENTE").SetValue(cliente);
    SP_AtualizaHistCreditoCliente->ParamByName("P_EMPRESA_LOCAL")
        .SetValue(Q_Item_Pedido->FieldByName("CODIGO_EMPRESA")->Value());
    // Reset before the tries, or the 1 left by an earlier client would end the loop after a first
    // call that refreshed nothing.
    SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").SetValue(Variant(0));
    // Up to three tries. The one-second wait follows an exception; a call that returns without
    // setting P_ATUALIZOU to 1 is repeated at once. When all three fail the code goes on, and the
    // credit is read from the latest history there is, with its OBSERVACAO_ATUALIZACAO and
    // SITUACAO_ATUALIZACAO.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
      try {
        NaTransacao(*SP_AtualizaHistCreditoCliente->Database(),
                    [this] { SP_AtualizaHistCreditoCliente->ExecProc(); });
      } catch (const Exception&) {
        // The replication may be busy: wait a second before trying again.
        Sleep(1000);
      }
      if (SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").Value().AsFloat() == 1) break;
    }
    // Set even when no try succeeded, so a busy replication does not cost three tries at each
    // check. The next post, or another client, starts the refresh again.
    vExecutouAtualizacaoLimiteCredCliente = true;
    vClienteCreditoAtualizado = cliente;
  }

  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  // The order parameter exists in the replicated statement alone, where the focused order's value
  // is taken off the total debt, so it is looked for and set if found.
  if (TParam* pedido = Q_Credito_Cliente->Params.FindParam("SEQUENCIAL_PEDIDO"))
    pedido->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Credito_Cliente->Open();
}

// Chooses which of the two panels is visible. The network panel appears for a client with a head
// office CGC, unless the client is marked to ignore the head office's limit; the client panel
// appears otherwise. Both show the same credit row, so switching needs no new query.
void TF_Faturamento_Detalhe_Romaneio::ExibeCreditoClienteRede() {
  const bool rede = !Q_Item_Pedido->FieldByName("CGC_MATRIZ")->AsString().empty() &&
                    Q_Item_Pedido->FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsFloat() != 1;
  pnlCreditoRede->SetVisible(rede);
  pnlCreditoCliente->SetVisible(!rede);
}

// Tells whether the increase is more than the client has available. With the replicated credit an
// open query is reused; with the computed credit the figures are fetched again at each call.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double valor) {
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl.AsFloat() == 0) AbreCreditoCliente();
  // No credit row means that the increase is not refused on credit grounds.
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return false;
  // The available amount already includes the category's tolerance. A limit of 10,000.00 with 5
  // percent gives 10,500.00; less 9,800.00 of debts and pending orders, 700.00 is left. An
  // increase of 700.00 passes and one of 700.01 does not.
  const double disponivel = Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat();
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  Q_Categoria->Open();
  // Three conditions together: the category blocks by limit, the client is subject to the block,
  // and the increase is above what is available. Equal amounts pass.
  return Q_Categoria->FieldByName("BLOQUEIO_POR_LIMITE")->AsFloat() == 1 &&
         Q_Credito_Cliente->FieldByName("BLOQUEIO_LIMITE_CLIENTE")->AsFloat() == 1 &&
         valor > disponivel;
}

// The client's limit per order or per day; 0 (no limit) when it cannot be read.
double TF_Faturamento_Detalhe_Romaneio::LimitePedido() {
  // An error while reading the credit also ends as 0, and both callers take 0 or less as no limit,
  // so a failed read does not stop the post.
  try {
    if (!Q_Credito_Cliente->Active()) AbreCreditoCliente();
    if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return 0;
    // This is the client's own limit, including when the network panel is the visible one.
    return Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat();
  } catch (const Exception&) {
    return 0;
  }
}

// The increase is not used because BeforePost has already added it to the row's order total.
// Calling this before that assignment would test the old total. With a limit of 1,000.00, an order
// going from 990.00 to 1,000.00 passes, and one going to 1,000.01 is refused.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  const double limite = LimitePedido();
  if (limite <= 0) return false;
  return limite < Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente) {
  Q_Pedidos_Dia->Close();
  Q_Pedidos_Dia->ParamByName("CODIGO_CLIENTE")
      .SetValue(Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  // The statement leaves out this order, so its stored value is not taken for one of the day's
  // other orders.
  Q_Pedidos_Dia->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  // The SQL compares with TRUNC of the issue date, so the time has to be cut off here as well: a
  // value of 45000.75 becomes 45000. With the time left in, the comparison would find no order.
  Q_Pedidos_Dia->ParamByName("DATA_EMISSAO")
      .SetValue(
          Variant(TDateTime(std::floor(Q_Item_Pedido->FieldByName("DATA_EMISSAO")->AsFloat()))));
  Q_Pedidos_Dia->Open();
  const double limite = LimitePedido();
  // Without a limit nothing is refused; a day already at or over the limit
  // refuses any increase.
  if (limite <= 0) return false;
  // What the day's other orders leave of the limit: 5,000.00 less 4,200.00 is 800.00. The figure
  // goes negative when those orders are already above the limit.
  const double saldo = limite - Q_Pedidos_Dia->FieldByName("VALOR_PEDIDOS_DIA")->AsFloat();
  return Centavos(saldo) <
         Centavos(Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat() + valorPendente);
}

// ---- the Ulvenor no-reader list -----------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorUlvenor() {
  // The current item is remembered by its key before the query closes, since closing loses the
  // position. A closed or empty list gives a null, and then the reopened list stays on its first
  // row.
  const Variant item = Q_ItensSemLeitorUlvenor->Active() && !Q_ItensSemLeitorUlvenor->IsEmpty()
                           ? Q_ItensSemLeitorUlvenor->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()
                           : Variant();
  Q_ItensSemLeitorUlvenor->Close();
  Q_ItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_ItensSemLeitorUlvenor->Open();
  if (!item.IsNull()) Q_ItensSemLeitorUlvenor->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

// Does its work just while the Ulvenor page is both visible and the active one. It reloads the
// list and the totals and then saves each row again through the normal post, so packaging, net
// weight and the orders' shipped flags are worked out with the present product data.
void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorUlvenor() {
  if (!tbsPedidoSemLeitorUlvenor->TabVisible ||
      PageControl1->ActivePage() != tbsPedidoSemLeitorUlvenor)
    return;
  ReabreItensSemLeitorUlvenor();
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
  // Each row written again as the clerk's post writes it; a post reopens the
  // list on the same row, so the position survives it.
  for (int linha = 1; linha <= Q_ItensSemLeitorUlvenor->RecordCount(); ++linha) {
    // Going by row number works although each post reopens the list: the SELECT sorts by item
    // number, which a post does not change, so row 3 is still the same item afterwards.
    Q_ItensSemLeitorUlvenor->SetRecNo(linha);
    // Edit followed by Post without a change is enough, because the writing is done in BeforePost
    // from the values on the row.
    Q_ItensSemLeitorUlvenor->Edit();
    Q_ItensSemLeitorUlvenor->Post();
  }
  Q_TotalItensUlvenor->First();
}

// Checks the typed quantity and gross weight, writes the item and its order's flag in one
// transaction, and reads the totals again. The list is not reopened here, since its post is still
// going on; that is left to AfterPost.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorBeforePost(TDataSet& DataSet) {
  TField* pesoBruto = DataSet.FieldByName("PESO_BRUTO");
  // This assignment stays in memory: for a moment the row holds the gross weight as the shipped
  // weight, until the reopening after the post replaces it with the stored net weight.
  DataSet.FieldByName("PESO_EXPEDIDO")->SetValue(pesoBruto->Value());
  const double quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDA")->AsFloat();
  if (quantidade <= 0)
    Recusa("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!");
  // Zero is allowed for the weight though not for the quantity: the update takes a zero weight as
  // a sign to store the units in place of it.
  if (pesoBruto->AsFloat() < 0) Recusa("O \"peso\" não pode ser menor zero!");
  const Variant item = DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // The packaging is worked out from the quantity just typed. The row's PESO_EMBALAGEM cannot be
  // used, as it was computed from the quantity stored when the list was read.
  auto embalagem =
      AbreQuery(kSqlPesoEmbalagem, {{"QUANTIDADE", Variant(quantidade)}, {"ITEM", item}});
  const double pesoEmbalagem = embalagem->IsEmpty() ? 0 : embalagem->Fields(0)->AsFloat();

  // The item and its order's shipped flag are written together.
  NaTransacao(*Q_ItensSemLeitorUlvenor->Database(), [&] {
    // With 10 units, a gross weight of 105 and 0.5 of packaging each, the net weight becomes 105 -
    // 5 = 100 and the gross stays 105. With a gross weight of 0, both weights are stored as 10,
    // the units.
    ExecutaSQL(kSqlGravaItemUlvenor, {{"peso", Variant(pesoBruto->AsFloat())},
                                      {"quantidade", Variant(quantidade)},
                                      {"peso_embalagem", Variant(pesoEmbalagem)},
                                      {"sequencial_item_pedido", item}});

    // The count goes by the items' EXPEDIDO flag, which the update above does not change. The
    // query is closed first so that it runs again for this order and does not answer with the
    // previous one.
    Q_VerificaItensSemLeitorUlvenor->Close();
    Q_VerificaItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    Q_VerificaItensSemLeitorUlvenor->ParamByName("sequencial_pedido").SetValue(pedido);
    Q_VerificaItensSemLeitorUlvenor->Open();
    // The order counts as shipped when no item of its Ulvenor list is open: 3 of 3 gives 1, 2 of 3
    // gives 0.
    const bool expedido =
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL_EXPEDIDO")->AsFloat() >=
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL")->AsFloat();
    ExecutaSQL(kSqlPedidoExpedido,
               {{"expedido", Variant(expedido ? 1.0 : 0.0)}, {"old_sequencial_pedido", pedido}});
  });
  // Read after the transaction has ended, so the totals take in the values just written.
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorAfterPost(TDataSet&) {
  // Reopening drops the change still held in the cache, which BeforePost has already written by
  // its own statement, and brings in the stored weights and the packaging computed anew, back on
  // the same item.
  ReabreItensSemLeitorUlvenor();
}

}  // namespace vorta
