#include "database/packages/OrdersPackages.h"

#include <string_view>

#include "database/packages/PackageHelpers.h"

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
  RegisterStandIns(registry,
                   {
                       Function("VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO", ftFloat, PesoItensPedido),
                       Procedure("VORTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO", AdiantaOrdem),
                       Procedure("VORTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO", RetardaOrdem),
                   });
}

}  // namespace vorta
