#include "database/packages/OrdersPackages.h"

#include <cmath>
#include <string>
#include <string_view>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// Items sold by weight weigh their quantity; the others the product's gross
// weight per unit.
constexpr const char* kSqlPesoItensPedido = R"sql(
SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)
                    ELSE NVL(P.PESO_BRUTO, 0) * NVL(I.QUANTIDADE, 0) END), 0)
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlOrdemDoPedido = R"sql(
SELECT ORDEM_CARREGAMENTO
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
   AND SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlOrdemAnterior = R"sql(
SELECT MAX(ORDEM_CARREGAMENTO)
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND ORDEM_CARREGAMENTO < :ORDEM
)sql";

constexpr const char* kSqlOrdemSeguinte = R"sql(
SELECT MIN(ORDEM_CARREGAMENTO)
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND ORDEM_CARREGAMENTO > :ORDEM
)sql";

constexpr const char* kSqlVizinhoTomaAOrdem = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET ORDEM_CARREGAMENTO = :ATUAL
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND ORDEM_CARREGAMENTO = :VIZINHO
)sql";

constexpr const char* kSqlPedidoTomaAOrdem = R"sql(
UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :VIZINHO WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlCancelaPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET SITUACAO = 'C',
       DATA_CANCELAMENTO = :DATA,
       USUARIO_CANCELAMENTO = USER,
       SEQUENCIAL_MOTIVO_CANCELAMENTO = :MOTIVO
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlPedidoInteiro = R"sql(
SELECT * FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlItensInteiros = R"sql(
SELECT * FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO
)sql";

// Items sold below the table price of the order's table for its product and
// condition that no release of the order's company, client, table and
// condition covers on the order's emission day.
constexpr const char* kSqlItensAguardandoLiberacao = R"sql(
SELECT COUNT(*)
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.TABELA_PRECO_VARIACAO V
 WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO
   AND V.SEQUENCIAL_TABELA_PRECO = :TABELA
   AND V.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NVL(I.VALOR_UNITARIO, 0) < NVL(V.PRECO, 0)
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_VEN.LIBERACAO_PRECO L
                    WHERE L.CODIGO_EMPRESA = :EMPRESA
                      AND L.CODIGO_CLIENTE = :CLIENTE
                      AND L.SEQUENCIAL_TABELA_PRECO = :TABELA
                      AND L.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
                      AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      AND NVL(L.PRECO_LIBERADO, 0) <= NVL(I.VALOR_UNITARIO, 0)
                      AND TRUNC(:EMISSAO) BETWEEN TRUNC(L.DATA_VENCIMENTO)
                                              AND TRUNC(NVL(L.DATA_VENCIMENTO_FINAL,
                                                            L.DATA_VENCIMENTO)))
)sql";

// How a product's units per box convert a quantity: "E" divides by them,
// any other method multiplies.
constexpr const char* kSqlConversaoProdutoOrdersPackages = R"sql(
SELECT NVL(QUANTIDADE_CAIXA, 0) QUANTIDADE_CAIXA, NVL(METODO_CONVERSAO, 'M') METODO_CONVERSAO
  FROM VORTA_VEN.PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

// The table's price of a product for a condition: the price less the
// product's discount when the table allows it, with the condition's addition
// and discount limit.
constexpr const char* kSqlPrecoMinimo = R"sql(
SELECT V.PRECO, NVL(V.PERMITE_DESCONTO, 0) PERMITE_DESCONTO, NVL(V.DESCONTO, 0) DESCONTO,
       NVL(C.ACRESCIMO, 0) ACRESCIMO, NVL(C.PRECISAO, 2) PRECISAO,
       NVL(C.LIMITE_DESCONTO, 0) LIMITE_DESCONTO
  FROM VORTA_VEN.V_TABELA_PRECO_VARIACAO V
  LEFT JOIN VORTA_VEN.TABELA_PRECO_CONDICAO C
    ON C.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO
   AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
 WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA
   AND V.SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

// Cancels the order in its company and enters it again, with its items, as
// a new order of the destination company, off any shipment.
void MoverPedidoEmpresa(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "MOVER_PEDIDO_EMPRESA");
  const Variant origem = args[0].Value;
  const Variant destino = args[1].Value;
  // The order's copy must belong to a company: refused before anything is
  // written, as the table's constraint refuses it.
  if (destino.IsNull())
    throw EDatabaseError(1400,
                         "ORA-01400: cannot insert NULL into (VORTA_VEN.PEDIDO.CODIGO_EMPRESA)");
  BindValues chave{{"PEDIDO", origem}};
  StatementResult pedido = c.Run(kSqlPedidoInteiro, chave);
  if (pedido.Rows.empty()) throw Exception("Pedido não encontrado!");
  const double novo = NovoSequencialPedido(c, destino);
  BindValues trocas{{"SEQUENCIAL_PEDIDO", Variant(novo)}, {"NUMERO_PEDIDO", Variant(novo)},
                    {"CODIGO_EMPRESA", destino},          {"SEQUENCIAL_ROMANEIO", Variant()},
                    {"ORDEM_CARREGAMENTO", Variant(0)},   {"SEQUENCIAL_PEDIDO_ORIGEM", origem}};
  InsereCopia(c, "VORTA_VEN.PEDIDO", pedido, 0, trocas);
  StatementResult itens = c.Run(kSqlItensInteiros, chave);
  for (size_t i = 0; i < itens.Rows.size(); ++i)
    InsereCopia(c, "VORTA_VEN.ITEM_PEDIDO", itens, i,
                {{"SEQUENCIAL_ITEM_PEDIDO", Variant(Sequence(c, "VORTA_VEN.SQ_ITEM_PEDIDO"))},
                 {"SEQUENCIAL_PEDIDO", Variant(novo)}});
  Exec(c, kSqlCancelaPedido,
       {{"PEDIDO", origem}, {"DATA", One(c, "SELECT SYSDATE FROM DUAL")}, {"MOTIVO", Variant()}});
}

void CancelarPedido(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CANCELAR");
  Exec(c, kSqlCancelaPedido,
       {{"PEDIDO", args[0].Value}, {"DATA", args[1].Value}, {"MOTIVO", args[2].Value}});
}

// (order, price table, company, client, payment condition, emission date,
// region, agent, charge type, section, planned quantity): how many items of
// the order wait for a price release.
Variant AguardandoLiberacaoPreco(Connection& c, Args& args) {
  CheckArity(args, 11, 11, "AGUARDANDO_LIBERACAO_PRECO");
  return One(c, kSqlItensAguardandoLiberacao,
             {{"PEDIDO", args[0].Value},
              {"TABELA", args[1].Value},
              {"EMPRESA", args[2].Value},
              {"CLIENTE", args[3].Value},
              {"CONDICAO", args[4].Value},
              {"EMISSAO", args[5].Value}});
}

// (price table, product, quantity): the quantity in the unit the table's
// negotiated quantity is counted in, through the product's units per box; a
// product without that conversion counts the quantity as it is.
Variant CalculaFatorOrdersPackages(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CALCULA_FATOR");
  if (args[2].Value.IsNull()) return Variant();
  const double quantidade = args[2].Value.AsFloat();
  Records produto = Rows(c, kSqlConversaoProdutoOrdersPackages, {{"PRODUTO", args[1].Value}});
  if (produto.empty()) return Variant(quantidade);
  const double porCaixa = produto.front()["QUANTIDADE_CAIXA"].AsFloat();
  if (porCaixa == 0) return Variant(quantidade);
  return Variant(produto.front()["METODO_CONVERSAO"].AsString() == "E" ? quantidade / porCaixa
                                                                       : quantidade * porCaixa);
}

// (company, date): the date, or the Monday after it when it falls on a
// weekend; the company keeps no holidays of its own here.
Variant VencimentoProrrogado(Connection&, Args& args) {
  CheckArity(args, 2, 2, "VENCIMENTO_PRORROGADO");
  if (args[1].Value.IsNull()) return Variant();
  const TDateTime data = args[1].Value.AsDateTime();
  const int dia = DayOfWeek(data);  // 1 Sunday .. 7 Saturday
  return Variant(TDateTime(data + (dia == 7 ? 2 : dia == 1 ? 1 : 0)));
}

// (table, product, company, client, condition, day, line, region[,
// representative]): the lowest price the table lets the product go for;
// Null when the table has no price for it.
Variant PrecoMinimo(Connection& c, Args& args) {
  CheckArity(args, 8, 9, "PRECO_MINIMO");
  Records r =
      Rows(c, kSqlPrecoMinimo,
           {{"TABELA", args[0].Value}, {"PRODUTO", args[1].Value}, {"CONDICAO", args[4].Value}});
  if (r.empty() || r.front()["PRECO"].IsNull()) return Variant();
  const Record p = r.front();
  const double preco = p["PRECO"].AsFloat();
  const double base =
      p["PERMITE_DESCONTO"].AsFloat() == 1 ? preco - preco * p["DESCONTO"].AsFloat() / 100 : preco;
  const int casas = static_cast<int>(p["PRECISAO"].AsFloat());
  const double fator = std::pow(10.0, casas);
  auto arredonda = [fator](double v) { return std::round(v * fator) / fator; };
  return Variant(base + arredonda(base * p["ACRESCIMO"].AsFloat() / 100) -
                 arredonda(base * p["LIMITE_DESCONTO"].AsFloat() / 100));
}

Variant PesoItensPedido(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULA_PESO_ITENS_PEDIDO");
  return One(c, kSqlPesoItensPedido, {{"PEDIDO", args[0].Value}});
}

// Swaps the order with its neighbour one place earlier (passo -1) or later (+1).
void MoveOrdem(Connection& c, Args& args, int passo, std::string_view nome) {
  CheckArity(args, 2, 2, nome);
  const Variant romaneio = args[0].Value;
  const Variant pedido = args[1].Value;
  const Variant atual = One(c, kSqlOrdemDoPedido, {{"PEDIDO", pedido}, {"ROMANEIO", romaneio}});
  if (atual.IsNull()) return;
  const Variant vizinho = One(c, passo < 0 ? kSqlOrdemAnterior : kSqlOrdemSeguinte,
                              {{"ROMANEIO", romaneio}, {"ORDEM", atual}});
  if (vizinho.IsNull()) return;
  Exec(c, kSqlVizinhoTomaAOrdem, {{"ATUAL", atual}, {"ROMANEIO", romaneio}, {"VIZINHO", vizinho}});
  Exec(c, kSqlPedidoTomaAOrdem, {{"VIZINHO", vizinho}, {"PEDIDO", pedido}});
}

void AdiantaOrdem(Connection& c, Args& args) {
  MoveOrdem(c, args, -1, "ADIANTA_ORDEM_CARREGAMENTO");
}

void RetardaOrdem(Connection& c, Args& args) {
  MoveOrdem(c, args, 1, "RETARDA_ORDEM_CARREGAMENTO");
}

}  // namespace

void RegisterOrdersPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO", ftFloat, PesoItensPedido),
          Procedure("VORTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO", AdiantaOrdem),
          Procedure("VORTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO", RetardaOrdem),
          Procedure("VORTA_VEN.PKG_PEDIDO.CANCELAR", CancelarPedido),
          Procedure("VORTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA", MoverPedidoEmpresa),
          Function("VORTA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO", ftFloat,
                   AguardandoLiberacaoPreco),
          Function("VORTA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR", ftFloat, CalculaFatorOrdersPackages),
          Function("VORTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", ftDate, VencimentoProrrogado),
          Function("VORTA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO", ftFloat, PrecoMinimo),
      });
}

}  // namespace vorta
