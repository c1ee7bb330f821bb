/*
 * Supplies the stored routines behind an order's detail: whether it may be closed, its split among
 * a network's stores, re-invoicing balances, prices, stock, quotas and discount conditions. Most
 * of them bind their arguments to one of the statements above and return a column, with null
 * telling that nothing applies. The larger ones combine several queries: GeraDistribuicao copies
 * an order once per store and cancels the original, and PplTabelaPreco builds a single row of
 * prices step by step. They share no state in memory, so what one leaves for another is found in
 * the tables. Arguments are read by position, in the order each routine was declared with.
 */
#include "database/packages/OrderDetailPackages.h"

#include <string>
#include <utility>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Rounding.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// ---- statements ---------------------------------------------------------------------

constexpr const char* kCondicaoListaEspecies = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.ESPECIE_COBRANCA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
)sql";

// Worth asking only once the condition is known to list kinds at all; on its own, a zero here does
// not tell a refused kind from a condition without a list.
constexpr const char* kCondicaoAdmiteEspecie = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.ESPECIE_COBRANCA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
   AND ID_ESPECIE_COBRANCA = :E
)sql";

constexpr const char* kClienteDoPedido = R"sql(
SELECT CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P
)sql";

constexpr const char* kItensDoPedido = R"sql(
SELECT COUNT(*) QTDE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P
)sql";

// Has to run before the store orders are deleted: the subquery finds the items through those
// orders, and with them gone the items could no longer be traced to :P.
constexpr const char* kApagaItensDistribuidos = R"sql(
DELETE FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO
                               FROM VORTA_VEN.PEDIDO
                              WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)
)sql";

constexpr const char* kApagaPedidosDistribuidos = R"sql(
DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P
)sql";

// Counts the store orders in whatever situation, so even cancelled ones keep the order from being
// distributed again until they are deleted.
constexpr const char* kPedidosDistribuidos = R"sql(
SELECT COUNT(*) QTDE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P
)sql";

// All columns are read because the row serves as the model for the store orders: InsereCopia
// receives the whole result and a list of the columns to replace.
constexpr const char* kPedidoInteiro = R"sql(
SELECT * FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P
)sql";

// The fixed order gives each item a position, and that position is the index shared by the item
// rows, the running totals and the copies in GeraDistribuicao.
constexpr const char* kItensInteiros = R"sql(
SELECT * FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P ORDER BY SEQUENCIAL_ITEM_PEDIDO
)sql";

// A distribution row belongs to one item and carries its stores side by side in numbered columns,
// which GeraDistribuicao walks slot by slot.
constexpr const char* kDistribuicaoDoPedido = R"sql(
SELECT D.*
  FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE D
  JOIN VORTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO
 WHERE I.SEQUENCIAL_PEDIDO = :P
 ORDER BY D.ID_PEDIDO_DISTRIBUICAO_REDE
)sql";

// The distributed order gives way to its stores' orders.
constexpr const char* kCancelaPedidoDistribuido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER
 WHERE SEQUENCIAL_PEDIDO = :P
)sql";

// ---- bulletin re-invoicing ---------------------------------------------------------

// What the bulletin holds of a product for one destination client.
constexpr const char* kBoletimProduto = R"sql(
SELECT NVL(SUM(BI.QUANTIDADE), 0) QUANTIDADE, NVL(SUM(BI.PESO), 0) PESO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
 WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :B
   AND BI.SEQUENCIAL_PRODUTO = :P
   AND NVL(BI.CLIENTE_DESTINO_REFATURAMENTO, -1) = NVL(:D, -1)
)sql";

// What the bulletin's live re-invoicing orders, other than the one given,
// already hold of the product: units and kilos.
constexpr const char* kJaRefaturado = R"sql(
SELECT NVL(SUM(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(IP.QUANTIDADE_EXPEDIDO, 0)
                    ELSE NVL(IP.QUANTIDADE, 0) END), 0) QUANTIDADE,
       NVL(SUM(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(IP.QUANTIDADE, 0)
                    ELSE NVL(IP.QUANTIDADE_PESO, 0) END), 0) PESO
  FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR, VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP
 WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = :B
   AND BR.SEQUENCIAL_PEDIDO <> :PEDIDO
   AND P.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO
   AND NVL(P.SITUACAO, ' ') <> 'C'
   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PRODUTO = :P
)sql";

// The function is asked with the net weight and the units; QuantidadeRefaturamento calls it only
// for a weight above zero.
constexpr const char* kPesoBruto = R"sql(
SELECT VORTA_VEN.PESO_BRUTO_PRODUTO(:P, :PESO, 0, :Q) FROM DUAL
)sql";

// ---- item prices ----------------------------------------------------------------------

constexpr const char* kTabelaPreco = R"sql(
SELECT T.TIPO_PRECO, T.NUMERO_TABELA, NVL(T.PRECO_MINIMO_PERCENTUAL, 0) PCT_MINIMO,
       T.PRECO_MAXIMO_PERCENTUAL PCT_MAXIMO, NVL(T.SEQUENCIAL_TABELA_PRECO_BASE, 0) BASE,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO
  FROM VORTA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :T
)sql";

// The product's price row on a table: the condition's row of a table priced
// per condition, else the general one.
constexpr const char* kItemPreco = R"sql(
SELECT IP.PRECO, NVL(IP.PRECO_PROMOCAO, 0) PRECO_PROMOCAO, NVL(IP.VENDA_LIBERADA, 1) VENDA_LIBERADA
  FROM VORTA_VEN.ITEM_PRECO IP
 WHERE IP.SEQUENCIAL_TABELA_PRECO = :T AND IP.SEQUENCIAL_PRODUTO = :P
   AND (NVL(:TIPO, ' ') <> 'CO' OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :C)
 ORDER BY CASE WHEN IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :C THEN 0
               WHEN IP.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL THEN 1 ELSE 2 END
)sql";

// A percentage, not an amount; PplTabelaPreco reads it only for tables of type 'CA'.
constexpr const char* kAcrescimoCondicao = R"sql(
SELECT NVL(ACRESCIMO, 0) FROM VORTA_VEN.TABELA_PRECO_CONDICAO
 WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_CONDICAO_PAGAMENTO = :C
)sql";

// The unit bands of a table that varies its price by the units sold.
constexpr const char* kFaixas = R"sql(
SELECT FAIXA1, FAIXA2, FAIXA3, FAIXA4, FAIXA5, FAIXA6, NVL(VLR_DESCONTO_FAIXA, 0) V1,
       NVL(VLR_DESCONTO_FAIXA2, 0) V2, NVL(VLR_DESCONTO_FAIXA3, 0) V3,
       NVL(VLR_DESCONTO_FAIXA4, 0) V4, NVL(VLR_DESCONTO_FAIXA5, 0) V5,
       NVL(VLR_DESCONTO_FAIXA6, 0) V6
  FROM VORTA_VEN.TABELA_PRECO_VARIACAO
 WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P
   AND NVL(VARIACAO_UNIDADE_VENDIDA, 0) = 1
)sql";

// The release for the client (by code or entity code), product and table
// in force on the day; one made for the item first.
constexpr const char* kLiberacao = R"sql(
SELECT L.PRECO_LIBERADO, NVL(L.PESO_MINIMO_LIBERACAO, 0) PESO_MINIMO_LIBERACAO,
       NVL(L.VENDA_LIBERADA, 0) VENDA_LIBERADA
  FROM VORTA_VEN.LIBERACAO_PRECO L
 WHERE L.SEQUENCIAL_PRODUTO = :P
   AND L.SEQUENCIAL_TABELA_PRECO = :T
   AND (L.CODIGO_CLIENTE = :CLIENTE
        OR L.CODIGO_CLIENTE = (SELECT E.CODIGO_ENTIDADE FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E
                                WHERE C.CODIGO_CLIENTE = :CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE))
   AND (L.CODIGO_EMPRESA IS NULL OR L.CODIGO_EMPRESA = :EMPRESA)
   AND TRUNC(:DATA) BETWEEN L.DATA_VENCIMENTO AND NVL(L.DATA_VENCIMENTO_FINAL, L.DATA_VENCIMENTO)
   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)
 ORDER BY CASE WHEN L.SEQUENCIAL_ITEM_PEDIDO IS NULL THEN 1 ELSE 0 END, L.ID_LIBERACAO_PRECO DESC
)sql";

// A missing start or end is replaced by the day itself, so an agreement with an open side is not
// limited on that side. Of several in force, the one with the highest key comes first.
constexpr const char* kAcordo = R"sql(
SELECT A.PRECO FROM VORTA_VEN.ACORDO_PRECO A
 WHERE A.CODIGO_CLIENTE = :CLIENTE AND A.SEQUENCIAL_PRODUTO = :P
   AND TRUNC(:DATA) BETWEEN NVL(A.DATA_INICIAL, TRUNC(:DATA)) AND NVL(A.DATA_FINAL, TRUNC(:DATA))
 ORDER BY A.ID_ACORDO_PRECO DESC
)sql";

// The row comes back whenever the base table exists, even if the product is not on it. TEM tells
// that case from a product listed with a null price, as PRECO is null in both.
constexpr const char* kTabelaBase = R"sql(
SELECT T.NUMERO_TABELA,
       (SELECT MAX(IP.PRECO) FROM VORTA_VEN.ITEM_PRECO IP
         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
           AND IP.SEQUENCIAL_PRODUTO = :P) PRECO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PRECO IP
         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
           AND IP.SEQUENCIAL_PRODUTO = :P) TEM
  FROM VORTA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :BASE
)sql";

constexpr const char* kPrecoCampanha = R"sql(
SELECT NVL(MAX(PRECO), 0) FROM VORTA_VEN.CAMPANHA_FIFO_ITEM
 WHERE ID_CAMPANHA_FIFO = :CAMPANHA AND SEQUENCIAL_PRODUTO = :P
)sql";

// A product may have one row per payment condition; MAX reduces them to the highest price and
// gives null when there is none.
constexpr const char* kPrecoTabela = R"sql(
SELECT MAX(PRECO) FROM VORTA_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P
)sql";

constexpr const char* kComissaoAgente = R"sql(
SELECT R.PERCENTUAL_COMISSAO FROM VORTA_VEN.PEDIDO P, VORTA_FIN.REPRESENTANTE R
 WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
)sql";

// The due dates of the condition's instalments counted from a day.
constexpr const char* kVencimentosCondicao = R"sql(
SELECT TO_CHAR(TRUNC(:DATA) + NVL(QUANTIDADE_DIAS, 0), 'DD/MM/YYYY') VENCIMENTO
  FROM VORTA_VEN.PARCELA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
 ORDER BY PARCELA, QUANTIDADE_DIAS
)sql";

// ---- stock ----------------------------------------------------------------------------

// Boxes of the material's products in stock: not shipped nor cancelled, of
// the warehouse when one is given.
constexpr const char* kSaldoCaixas = R"sql(
SELECT COUNT(*) CAIXAS, NVL(SUM(LE.QUANTIDADE), 0) PESO
  FROM VORTA_PCP.LOTE_ENTRADA LE
  JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_MAT.ENDERECO_ALMOXARIFADO EA
         ON EA.ID_ENDERECO_ALMOXARIFADO = LE.ID_ENDERECO_ALMOXARIFADO
 WHERE PR.CODIGO_MATERIAL = :MATERIAL
   AND NVL(LE.EXPEDIDO, 0) = 0 AND NVL(LE.CANCELADO, 0) = 0
   AND (NVL(:ALMOXARIFADO, 0) = 0 OR EA.CODIGO_ALMOXARIFADO = :ALMOXARIFADO)
)sql";

// What open orders scanned by the reader still take of the material.
constexpr const char* kComprometido = R"sql(
SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE 0 END), 0) CAIXAS,
       NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)
                    ELSE I.QUANTIDADE END), 0) PESO
  FROM VORTA_VEN.ITEM_PEDIDO I
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE PR.CODIGO_MATERIAL = :MATERIAL
   AND NVL(P.SITUACAO, 'E') NOT IN ('C', 'F')
   AND NVL(I.EXPEDIDO, 0) = 0 AND I.MODO_EMBARQUE = 'L'
)sql";

// Averages the boxes still in stock. A null or zero warehouse takes them all, including boxes
// without an address, which the outer join keeps; with no box the average is null.
constexpr const char* kPesoMedioEstoque = R"sql(
SELECT AVG(LE.QUANTIDADE) FROM VORTA_PCP.LOTE_ENTRADA LE
  LEFT JOIN VORTA_MAT.ENDERECO_ALMOXARIFADO EA
         ON EA.ID_ENDERECO_ALMOXARIFADO = LE.ID_ENDERECO_ALMOXARIFADO
 WHERE LE.SEQUENCIAL_PRODUTO = :P
   AND NVL(LE.EXPEDIDO, 0) = 0 AND NVL(LE.CANCELADO, 0) = 0
   AND (NVL(:ALMOXARIFADO, 0) = 0 OR EA.CODIGO_ALMOXARIFADO = :ALMOXARIFADO)
)sql";

// The region's quota of the product on the day, less what the region's
// live orders of the quota's period already hold.
constexpr const char* kCota = R"sql(
SELECT C.QUANTIDADE,
       (SELECT NVL(SUM(I.QUANTIDADE), 0)
          FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P
         WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
           AND I.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
           AND P.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA
           AND NVL(P.SITUACAO, 'E') <> 'C'
           AND P.DATA_EMISSAO BETWEEN C.DATA_INICIAL AND C.DATA_FINAL) USADA
  FROM VORTA_VEN.COTA_VENDA C
 WHERE C.SEQUENCIAL_PRODUTO = :P
   AND (C.CODIGO_EMPRESA IS NULL OR C.CODIGO_EMPRESA = :EMPRESA)
   AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO
   AND TRUNC(:DATA) BETWEEN C.DATA_INICIAL AND C.DATA_FINAL
)sql";

// ---- discount conditions --------------------------------------------------------------

// The most specific condition matching the order's terms.
constexpr const char* kCondicaoDesconto = R"sql(
SELECT D.DESCONTO_PROMOCIONAL, D.DESCONTO_PROMOCIONAL_ATE, D.DESCONTO_ESPECIAL,
       D.DESCONTO_ESPECIAL_ATE, D.DESCONTO_FINANCEIRO, D.DESCONTO_FINANCEIRO_ATE
  FROM VORTA_VEN.CONDICAO_DESCONTO D
 WHERE (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :EMPRESA)
   AND (D.CODIGO_REPRESENTANTE IS NULL OR D.CODIGO_REPRESENTANTE = :REPRESENTANTE)
   AND (D.CODIGO_CLIENTE IS NULL OR D.CODIGO_CLIENTE = :CLIENTE)
   AND (D.ID_ESPECIE_COBRANCA IS NULL OR D.ID_ESPECIE_COBRANCA = :ESPECIE)
   AND (D.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR D.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)
 ORDER BY NVL2(D.CODIGO_CLIENTE, 1, 0) + NVL2(D.CODIGO_REPRESENTANTE, 1, 0)
          + NVL2(D.ID_ESPECIE_COBRANCA, 1, 0) + NVL2(D.SEQUENCIAL_CONDICAO_PAGAMENTO, 1, 0)
          + NVL2(D.CODIGO_EMPRESA, 1, 0) DESC, D.ID_CONDICAO_DESCONTO
)sql";

// ---- stand-ins ----------------------------------------------------------------------

// A charge kind goes with a condition unless the condition lists the kinds
// it admits and this is not one of them.
Variant EspecieCobrancaPermitida(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ESPECIE_COBRANCA_PERMITIDA");
  // An empty list admits every kind. A condition listing kinds 1 and 3 gives 1 for kind 3 and 0
  // for kind 2; one that lists nothing gives 1 for both.
  if (One(c, kCondicaoListaEspecies, {{"CONDICAO", args[1].Value}}).AsFloat() == 0)
    return Variant(1);
  const Variant achou =
      One(c, kCondicaoAdmiteEspecie, {{"CONDICAO", args[1].Value}, {"E", args[0].Value}});
  return Variant(achou.AsFloat() > 0 ? 1 : 0);
}

// Reads a null as zero. Where null means something else, as with the maximum percentage or an
// item's gross weight, the caller has to test for it first.
double NumeroDetailPackages(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// Empty when the stored order may be closed; else why not.
Variant ValidarPedido(Connection& c, Args& args) {
  // The checks stop at the first failure, so an order with neither client nor items reports the
  // missing client.
  CheckArity(args, 1, 1, "VALIDAR_PEDIDO");
  const Variant pedido = args[0].Value;
  if (One(c, kClienteDoPedido, {{"P", pedido}}).IsNull())
    return Variant(std::string("Pedido sem cliente."));
  if (One(c, kItensDoPedido, {{"P", pedido}}).AsFloat() == 0)
    return Variant(std::string("Pedido sem itens."));
  return Variant();
}

// A distributed order becomes its stores' orders once it is approved: one
// order per store of the distribution with the store's share of each item,
// derived from this one, which is cancelled. An order still waiting for
// approval, or whose stores' orders exist, is left as it is. A store's item
// is its own to ship: it starts with nothing shipped, whatever the
// distributed order had, and takes its share of the gross weight to the
// gram, the last store of an item wholly distributed taking what the others
// left.
void GeraDistribuicao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_PEDIDO_DISTRIBUICAO_REDE");
  const Variant origem = args[0].Value;
  BindValues chave{{"P", origem}};
  // The raw result is kept beside the Record made from it, since InsereCopia copies from the
  // result while the checks read the record.
  const StatementResult pedido = c.Run(kPedidoInteiro, chave);
  if (pedido.Rows.empty()) return;
  const Record ordem = Records(pedido).front();
  // Four conditions must hold: the order is marked for distribution, is not itself a store's
  // order, is approved, and has no store orders yet. The count comes last so that it is queried
  // only when the others pass. Without it a second call on an approved order would create the
  // stores' orders twice.
  if (NumeroDetailPackages(ordem["DISTRIBUICAO_REDE"]) != 1 ||
      !ordem["SEQUENCIAL_PEDIDO_ORIGEM"].IsNull() || ordem["SITUACAO"].AsString() != "A" ||
      NumeroDetailPackages(One(c, kPedidosDistribuidos, chave)) > 0)
    return;
  const StatementResult itens = c.Run(kItensInteiros, chave);
  const Records linhas(itens);
  const Records partes = Rows(c, kDistribuicaoDoPedido, chave);
  // Each slot's store (the first row's that names one) and its share of
  // each item.
  struct Loja {
    // Null until a distribution row names the slot's store; a slot that stays null is skipped.
    Variant cliente;
    // Pairs of an item's position and the quantity this store takes of it.
    std::vector<std::pair<size_t, double>> quantidades;
  };
  std::vector<Loja> lojas;
  // Per item, the sum over all stores. It is compared with the ordered quantity later to tell a
  // full distribution from a partial one.
  std::vector<double> distribuido(linhas.size(), 0);
  // The slot number is part of the column names, from CODIGO_CLIENTE_1 and QUANTIDADE_1 up to 50.
  // A table with more slots needs this limit raised, or the stores beyond it get no order.
  for (int slot = 1; slot <= 50; ++slot) {
    const std::string n = std::to_string(slot);
    Loja loja;
    // Once a row has named the store the others are ignored, so a slot must mean the same store in
    // all of the order's distribution rows.
    for (const Record parte : partes)
      if (loja.cliente.IsNull()) loja.cliente = parte["CODIGO_CLIENTE_" + n];
    // Quantities in a slot without a store are left out of the distributed totals too.
    if (loja.cliente.IsNull()) continue;
    for (size_t i = 0; i < linhas.size(); ++i)
      for (const Record parte : partes)
        if (parte["SEQUENCIAL_ITEM_PEDIDO"].AsFloat() ==
                linhas[i]["SEQUENCIAL_ITEM_PEDIDO"].AsFloat() &&
            NumeroDetailPackages(parte["QUANTIDADE_" + n]) > 0) {
          // Two distribution rows of the same item give the store two entries, and so two lines in
          // its order.
          loja.quantidades.emplace_back(i, parte["QUANTIDADE_" + n].AsFloat());
          distribuido[i] += parte["QUANTIDADE_" + n].AsFloat();
        }
    // A store whose quantities are all zero or empty gets no order.
    if (!loja.quantidades.empty()) lojas.push_back(std::move(loja));
  }
  // What is still to be handed out, per item: quantity and gross weight. They are filled after all
  // slots have been read, because the last share is recognised by the complete distributed total.
  std::vector<double> restante(linhas.size(), 0), brutoRestante(linhas.size(), 0);
  for (size_t i = 0; i < linhas.size(); ++i) {
    restante[i] = distribuido[i];
    brutoRestante[i] = NumeroDetailPackages(linhas[i]["QUANTIDADE_PESO_BRUTO"]);
  }
  for (const Loja& loja : lojas) {
    // The new key also serves as the order's visible number.
    const double novo = NovoSequencialPedido(c, ordem["CODIGO_EMPRESA"]);
    // Columns not listed keep the original's values, the approved situation among them, as the row
    // was read before the cancellation below. The cleared distribution mark and the filled origin
    // stop a store's order from being distributed in turn, and the origin is what
    // DesfazDistribuicao searches by.
    InsereCopia(c, "VORTA_VEN.PEDIDO", pedido, 0,
                {{"SEQUENCIAL_PEDIDO", Variant(novo)},
                 {"NUMERO_PEDIDO", Variant(novo)},
                 {"CODIGO_CLIENTE", loja.cliente},
                 {"DISTRIBUICAO_REDE", Variant(0)},
                 {"SEQUENCIAL_PEDIDO_ORIGEM", origem}});
    for (const auto& [i, q] : loja.quantidades) {
      const double inteira = NumeroDetailPackages(linhas[i]["QUANTIDADE"]);
      const Variant& bruto = linhas[i]["QUANTIDADE_PESO_BRUTO"];
      // Rounded at every step, so that binary residue such as 0.0000001 does not keep the
      // remainder above zero and hide the last store.
      restante[i] = RoundHalfEven(restante[i] - q, 3);
      // A null gross weight stays null, and an item quantity of zero skips the proportional share,
      // which would divide by it.
      Variant parteBruto = bruto;
      if (!bruto.IsNull() && inteira != 0) {
        // True for the share that uses up the distributed quantity, provided the shares add up to
        // the whole item. In a partial distribution no store takes the remainder: it belongs to
        // the units nobody received.
        const bool ultima = restante[i] <= 0 && RoundHalfEven(distribuido[i] - inteira, 3) == 0;
        // An item of 3 units weighing 10.000 split among three stores gives 3.333, 3.333 and, for
        // the last, the 3.334 that remains. Rounding every share alone would add up to 9.999.
        const double peso =
            ultima ? brutoRestante[i] : RoundHalfEven(bruto.AsFloat() * q / inteira, 3);
        brutoRestante[i] = RoundHalfEven(brutoRestante[i] - peso, 3);
        parteBruto = Variant(RoundHalfEven(peso, 3));
      }
      // The position i picks the row to copy from the item result, so it must come from the same
      // query order as the quantities.
      InsereCopia(c, "VORTA_VEN.ITEM_PEDIDO", itens, i,
                  {{"SEQUENCIAL_ITEM_PEDIDO", Variant(Sequence(c, "VORTA_VEN.SQ_ITEM_PEDIDO"))},
                   {"SEQUENCIAL_PEDIDO", Variant(novo)},
                   {"QUANTIDADE", Variant(q)},
                   {"QUANTIDADE_ORIGINAL", Variant(q)},
                   {"QUANTIDADE_PESO_BRUTO", parteBruto},
                   {"EXPEDIDO", Variant(0)},
                   {"QUANTIDADE_EXPEDIDO", Variant(0)},
                   {"QUANTIDADE_PESO", Variant(0)},
                   {"QUANTIDADE_FATURAR", Variant(0)}});
    }
  }
  // Comes after the copies, so the original is cancelled once the stores' orders have been
  // written.
  Exec(c, kCancelaPedidoDistribuido, chave);
}

// Deletes every order derived from the given one, in whatever situation, items first and then
// headers. The original order's own row is not updated here.
void DesfazDistribuicao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZ_PEDIDO_DISTRIB_REDE");
  const BindValues b{{"P", args[0].Value}};
  Exec(c, kApagaItensDistribuidos, b);
  Exec(c, kApagaPedidosDistribuidos, b);
}

// The quantity, weight and gross weight of a bulletin's product still to be
// invoiced again: what came back less what live re-invoicing orders hold.
void QuantidadeRefaturamento(Connection& c, Args& a) {
  // The first four arguments are read (bulletin, product, order to leave out, destination client)
  // and the last three are written back in place as results.
  CheckArity(a, 7, 7, "QUANTIDADEREFATURAMENTO");
  // Both statements sum without grouping, so each returns exactly one row, with zeros when nothing
  // matches; that is why front() needs no check for an empty result. A null destination matches
  // the bulletin items that name none.
  Records boletim =
      Rows(c, kBoletimProduto, {{"B", a[0].Value}, {"P", a[1].Value}, {"D", a[3].Value}});
  Records feito =
      Rows(c, kJaRefaturado, {{"B", a[0].Value}, {"P", a[1].Value}, {"PEDIDO", a[2].Value}});
  const double quantidade = NumeroDetailPackages(boletim.front()["QUANTIDADE"]) -
                            NumeroDetailPackages(feito.front()["QUANTIDADE"]);
  const double peso =
      NumeroDetailPackages(boletim.front()["PESO"]) - NumeroDetailPackages(feito.front()["PESO"]);
  // With 100 units returned and 60 on other live orders, 40 are left. Nothing holds the result at
  // zero: when the orders hold more than came back, it is negative.
  a[4].Value = Variant(quantidade);
  a[5].Value = Variant(peso);
  // A gross weight is asked for only while some weight is left; otherwise it is zero without a
  // query.
  a[6].Value = peso > 0
                   ? One(c, kPesoBruto,
                         {{"P", a[1].Value}, {"PESO", Variant(peso)}, {"Q", Variant(quantidade)}})
                   : Variant(0);
}

// The prices of one product for one client on one table and day: table,
// minimum (the table's percentage below it, then the unit band of the
// quantity negotiated), maximum, the client's release and agreement, the
// promotion, the base table's price and the campaign's.
TableRows PplTabelaPreco(Connection& c, Args& a) {
  // Makes positions up to 14 exist, so the optional ones at the end can be read when the caller
  // passed fewer. Positions 6 to 11 are accepted but not used.
  a.resize(15);
  const Variant tabela = a[0].Value, produto = a[1].Value, empresa = a[2].Value,
                cliente = a[3].Value, condicao = a[4].Value, data = a[5].Value,
                previsto = a[12].Value, item = a[13].Value, campanha = a[14].Value;
  Records t = Rows(c, kTabelaPreco, {{"T", tabela}});
  // An unknown table, or a product without a usable price row below, gives no rows at all instead
  // of a row of zeros.
  if (t.empty()) return {};
  const std::string tipo = t.front()["TIPO_PRECO"].AsString();
  Records ip = Rows(c, kItemPreco,
                    {{"T", tabela}, {"P", produto}, {"C", condicao}, {"TIPO", Variant(tipo)}});
  if (ip.empty()) return {};
  double preco = NumeroDetailPackages(ip.front()["PRECO"]);
  // The condition's surcharge goes in before the limits are worked out, so minimum and maximum
  // follow the raised price: 10.00 with 5 percent becomes 10.50.
  if (tipo == "CA")
    preco += preco *
             NumeroDetailPackages(One(c, kAcrescimoCondicao, {{"T", tabela}, {"C", condicao}})) /
             100;
  // Kept apart from the working minimum because both are returned. With 10.50 and a minimum
  // percentage of 10 it is 9.45.
  const double minimoTabela = preco * (1 - NumeroDetailPackages(t.front()["PCT_MINIMO"]) / 100);
  double minimo = minimoTabela;
  // Bands count only on a table marked as varying by units and for a quantity above zero; in other
  // cases the table's minimum stands.
  if (NumeroDetailPackages(t.front()["VARIACAO"]) == 1 && NumeroDetailPackages(previsto) > 0) {
    Records f = Rows(c, kFaixas, {{"T", tabela}, {"P", produto}});
    if (!f.empty()) {
      // Takes the first band whose limit is not below the quantity, so the limits must rise from 1
      // to 6. With limits 10 and 50, a quantity of 30 passes the first and stops at the second.
      for (int k = 1; k <= 6; ++k) {
        const Variant faixa = f.front()["FAIXA" + std::to_string(k)];
        // The sixth band is taken whatever its limit says, so a quantity above all the others
        // still finds a value. Earlier bands without a limit are passed over.
        if (k == 6 ||
            (!faixa.IsNull() && NumeroDetailPackages(previsto) <= NumeroDetailPackages(faixa))) {
          // The band's value is added to the table's minimum, so a negative one lowers it: 9.45
          // with -0.45 gives 9.00.
          minimo = minimoTabela + NumeroDetailPackages(f.front()["V" + std::to_string(k)]);
          break;
        }
      }
    }
  }
  // Kept as a Variant because null and zero differ: null sets no real limit, while zero makes the
  // table price itself the maximum.
  const Variant pctMaximo = t.front()["PCT_MAXIMO"];
  // Without a maximum of its own a product takes any price above the table.
  const double maximo =
      pctMaximo.IsNull() ? 999999999 : preco * (1 + NumeroDetailPackages(pctMaximo) / 100);
  // Starts from the mark on the product's price row; a release can change it below.
  double vendaLiberada = NumeroDetailPackages(ip.front()["VENDA_LIBERADA"]);
  double liberado = 0, pesoMinimo = 0;
  Records l = Rows(c, kLiberacao,
                   {{"P", produto},
                    {"T", tabela},
                    {"CLIENTE", cliente},
                    {"EMPRESA", empresa},
                    {"DATA", data},
                    {"ITEM", item}});
  if (!l.empty()) {
    liberado = NumeroDetailPackages(l.front()["PRECO_LIBERADO"]);
    pesoMinimo = NumeroDetailPackages(l.front()["PESO_MINIMO_LIBERACAO"]);
    // A release can open a sale the table blocks, but one without the mark does not block a sale
    // the table allows.
    if (NumeroDetailPackages(l.front()["VENDA_LIBERADA"]) == 1) vendaLiberada = 1;
    // The release is the floor the client may be sold at.
    if (liberado > 0) minimo = liberado;
  }
  // Returned for the caller to weigh, zero when there is none; unlike the release, it does not
  // move the minimum.
  const double acordo =
      NumeroDetailPackages(One(c, kAcordo, {{"CLIENTE", cliente}, {"P", produto}, {"DATA", data}}));
  // Zero stands for a table without a base, and the base columns then stay null or zero.
  const double baseSeq = NumeroDetailPackages(t.front()["BASE"]);
  Variant produtoBase, numeroBase;
  double precoBase = 0;
  if (baseSeq != 0) {
    Records b = Rows(c, kTabelaBase, {{"BASE", Variant(baseSeq)}, {"P", produto}});
    if (!b.empty()) {
      // The table's number is given even when the product is not on it; the product column is
      // filled only if it is, which lets the caller tell the two cases apart.
      numeroBase = b.front()["NUMERO_TABELA"];
      if (NumeroDetailPackages(b.front()["TEM"]) > 0) {
        produtoBase = produto;
        precoBase = NumeroDetailPackages(b.front()["PRECO"]);
      }
    }
  }
  const double fifo =
      NumeroDetailPackages(campanha) > 0
          ? NumeroDetailPackages(One(c, kPrecoCampanha, {{"CAMPANHA", campanha}, {"P", produto}}))
          : 0;
  // The values are matched by position to the fourteen columns declared at registration, so an
  // addition or a change of order has to be made in both places.
  return {{Variant(vendaLiberada), Variant(preco), Variant(minimo), Variant(minimoTabela),
           Variant(maximo), Variant(liberado), Variant(acordo),
           Variant(NumeroDetailPackages(ip.front()["PRECO_PROMOCAO"])), Variant(precoBase),
           Variant(baseSeq), produtoBase, numeroBase, Variant(pesoMinimo), Variant(fifo)}};
}

Variant ValorUnitarioTabela(Connection& c, Args& a) {
  CheckArity(a, 2, 6, "VALOR_UNITARIO_TABELA");
  // Only the table and product are used; up to four more arguments are accepted and ignored.
  return One(c, kPrecoTabela, {{"T", a[0].Value}, {"P", a[1].Value}});
}

// The table's factor is one unit of sale per unit ordered.
Variant CalculaFator(Connection&, Args& a) {
  CheckArity(a, 3, 3, "CALCULA_FATOR");
  // Returns the third argument as it came, with null read as zero.
  return Variant(NumeroDetailPackages(a[2].Value));
}

Variant PesoMedio(Connection& c, Args& a) {
  CheckArity(a, 1, 4, "PESO_MEDIO");
  // Lets the caller leave out the warehouse in the fourth place. The second and third arguments
  // are not used.
  a.resize(4);
  return One(c, kPesoMedioEstoque, {{"P", a[0].Value}, {"ALMOXARIFADO", a[3].Value}});
}

// The agent's commission percentage; Null when he has none.
Variant ComissaoPadrao(Connection& c, Args& a) {
  CheckArity(a, 1, 3, "COMISSAO");
  return One(c, kComissaoAgente, {{"PEDIDO", a[0].Value}});
}

// (delivery day, payment condition, company): the titles' due dates, one
// per instalment, in "dd/mm/yyyy - dd/mm/yyyy" text; Null without a day or
// instalments.
Variant VencimentoTitulos(Connection& c, Args& a) {
  CheckArity(a, 2, 3, "VENCIMENTO_TITULOS");
  // Without this test a null day would reach the date arithmetic, where it gives null due dates
  // for each instalment.
  if (a[0].Value.IsNull()) return Variant();
  std::string texto;
  for (const Record& r :
       Rows(c, kVencimentosCondicao, {{"DATA", a[0].Value}, {"CONDICAO", a[1].Value}}))
    texto += (texto.empty() ? "" : " - ") + r["VENCIMENTO"].AsString();
  return texto.empty() ? Variant() : Variant(texto);
}

// Gives one row with boxes and weight. The commercial balance also takes off what open orders
// hold: 120 boxes of 2400 kilos, less 20 boxes of 450, leave 100 and 1950. The result may fall
// below zero when more is ordered than stocked.
TableRows SaldoDisponivel(Connection& c, const Variant& material, const Variant& almoxarifado,
                          bool comercial) {
  Records s = Rows(c, kSaldoCaixas, {{"MATERIAL", material}, {"ALMOXARIFADO", almoxarifado}});
  double caixas = NumeroDetailPackages(s.front()["CAIXAS"]),
         peso = NumeroDetailPackages(s.front()["PESO"]);
  if (comercial) {
    // An item ordered by weight takes kilos but no boxes; one ordered in units takes both, its
    // kilos being the units times the product's net weight.
    Records r = Rows(c, kComprometido, {{"MATERIAL", material}});
    caixas -= NumeroDetailPackages(r.front()["CAIXAS"]);
    peso -= NumeroDetailPackages(r.front()["PESO"]);
  }
  return {{Variant(caixas), Variant(peso)}};
}

// (company, warehouse, material, day, shipping day): the production stock.
TableRows PplSaldoDisponivel(Connection& c, Args& a) {
  a.resize(5);
  // The company and the two days are accepted but do not narrow the result, which is the stock as
  // it stands at the call.
  return SaldoDisponivel(c, a[2].Value, a[1].Value, false);
}

// (warehouse, material, day, shipping day): the stock not yet sold.
TableRows PplSaldoComercialDisponivel(Connection& c, Args& a) {
  a.resize(4);
  // Here the warehouse comes first and the material second, without the company that leads the
  // production version; hence the different positions.
  return SaldoDisponivel(c, a[1].Value, a[0].Value, true);
}

// (company, product, region, sector, day, campaign): what is left of the
// region's quota; Null without a quota.
Variant EstoqueDisponivelCota(Connection& c, Args& a) {
  CheckArity(a, 5, 6, "ESTOQUE_DISPONIVEL_COTA");
  Records q = Rows(
      c, kCota,
      {{"EMPRESA", a[0].Value}, {"P", a[1].Value}, {"REGIAO", a[2].Value}, {"DATA", a[4].Value}});
  // Null says that no quota limits the sale, which differs from a zero, a quota used up. A quota
  // of 500 with 420 already ordered gives 80, and an exceeded one a negative number.
  if (q.empty()) return Variant();
  return Variant(NumeroDetailPackages(q.front()["QUANTIDADE"]) -
                 NumeroDetailPackages(q.front()["USADA"]));
}
// (company, representative, client, charge kind, payment condition): one
// column of the condition that applies; Null without one.
Variant CondicaoDesconto(Connection& c, Args& a, const char* coluna) {
  // The column name also labels an arity error. It must be one of the columns that
  // kCondicaoDesconto selects.
  CheckArity(a, 5, 5, coluna);
  // A null argument matches only conditions that leave that field open. Rows are ranked by how
  // many fields they name, so one for a client and a company comes before one for a representative
  // alone; ties go to the lowest key.
  Records r = Rows(c, kCondicaoDesconto,
                   {{"EMPRESA", a[0].Value},
                    {"REPRESENTANTE", a[1].Value},
                    {"CLIENTE", a[2].Value},
                    {"ESPECIE", a[3].Value},
                    {"CONDICAO", a[4].Value}});
  // The first row decides even if this column is null in it; less specific conditions are not
  // searched for a value.
  return r.empty() ? Variant() : r.front()[coluna];
}

// This and the five functions after it differ only in the column they pass, and each call runs the
// search anew.
Variant DescontoPromocional(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_PROMOCIONAL");
}
Variant DescontoPromocionalAte(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_PROMOCIONAL_ATE");
}
Variant DescontoEspecial(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_ESPECIAL");
}
Variant DescontoEspecialAte(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_ESPECIAL_ATE");
}
Variant DescontoFinanceiro(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_FINANCEIRO");
}
Variant DescontoFinanceiroAte(Connection& c, Args& a) {
  return CondicaoDesconto(c, a, "DESCONTO_FINANCEIRO_ATE");
}

}  // namespace

void RegisterOrderDetailPackages(PackageRegistry& registry) {
  // The names are the ones SQL calls the routines by. For the pipelined ones the column list must
  // follow the order of the returned values, and the number after it equals the size their
  // argument list is resized to.
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA", ftFloat,
                   EspecieCobrancaPermitida),
          Function("VORTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO", ftString, ValidarPedido),
          Procedure("VORTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE", GeraDistribuicao),
          Procedure("VORTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE", DesfazDistribuicao),
          Procedure("VORTA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO",
                    QuantidadeRefaturamento),
          Pipelined("VORTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO",
                    {{"VENDA_LIBERADA", "NUMBER"},
                     {"PRECO_TABELA", "NUMBER"},
                     {"PRECO_MINIMO", "NUMBER"},
                     {"PRECO_MINIMO_TABELA", "NUMBER"},
                     {"PRECO_MAXIMO", "NUMBER"},
                     {"PRECO_LIBERADO", "NUMBER"},
                     {"PRECO_ACORDO", "NUMBER"},
                     {"PRECO_PROMOCAO", "NUMBER"},
                     {"PRECO_BASE", "NUMBER"},
                     {"TABELA_PRECO_BASE", "NUMBER"},
                     {"SEQUENCIAL_PRODUTO_BASE", "NUMBER"},
                     {"NUMERO_TABELA_BASE", "NUMBER"},
                     {"PESO_MINIMO_NEGOCIADO", "NUMBER"},
                     {"PRECO_FIFO", "NUMBER"}},
                    15, PplTabelaPreco),
          Function("VORTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA", ftFloat,
                   ValorUnitarioTabela),
          Function("VORTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR", ftFloat, CalculaFator),
          Function("VORTA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO", ftFloat, PesoMedio),
          Function("VORTA_VEN.PKG_PEDIDO.COMISSAO", ftFloat, ComissaoPadrao),
          Function("VORTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS", ftString, VencimentoTitulos),
          Pipelined(
              "VORTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL",
              {{"QTDE_DISPONIVEL_PRODUCAO", "NUMBER"}, {"PESO_DISPONIVEL_PRODUCAO", "NUMBER"}}, 5,
              PplSaldoDisponivel),
          Pipelined("VORTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL",
                    {{"QUANTIDADE_DISPONIVEL", "NUMBER"}, {"PESO_DISPONIVEL", "NUMBER"}}, 4,
                    PplSaldoComercialDisponivel),
          Function("VORTA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA", ftFloat,
                   EstoqueDisponivelCota),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL", ftFloat,
                   DescontoPromocional),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE", ftFloat,
                   DescontoPromocionalAte),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL", ftFloat, DescontoEspecial),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE", ftFloat,
                   DescontoEspecialAte),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO", ftFloat,
                   DescontoFinanceiro),
          Function("VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE", ftFloat,
                   DescontoFinanceiroAte),
      });
}

}  // namespace vorta
