#include "database/packages/OrdersPackages.h"

#include <string_view>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

namespace {

using Args = std::vector<PackageArg>;

Variant One(Connection& c, std::string_view sql, BindValues binds) {
  auto rows = c.Run(sql, binds).Rows;
  return rows.empty() || rows[0].empty() ? Variant() : rows[0][0];
}

Variant PesoItensPedido(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULA_PESO_ITENS_PEDIDO");
  return One(c,
             "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0) "
             "ELSE NVL(P.PESO_BRUTO, 0) * NVL(I.QUANTIDADE, 0) END), 0) "
             "FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P "
             "WHERE P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO "
             "AND I.SEQUENCIAL_PEDIDO = :PEDIDO",
             {{"PEDIDO", args[0].Value}});
}

// Swaps the order with its neighbour one place earlier (passo -1) or later (+1).
Variant MoveOrdem(Connection& c, Args& args, int passo, std::string_view nome) {
  CheckArity(args, 2, 2, nome);
  const Variant romaneio = args[0].Value;
  const Variant pedido = args[1].Value;
  const Variant atual = One(c,
                            "SELECT ORDEM_CARREGAMENTO FROM VORTA_VEN.PEDIDO "
                            "WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO",
                            {{"PEDIDO", pedido}, {"ROMANEIO", romaneio}});
  if (atual.IsNull()) return {};
  const Variant vizinho =
      One(c,
          passo < 0 ? "SELECT MAX(ORDEM_CARREGAMENTO) FROM VORTA_VEN.PEDIDO WHERE "
                      "SEQUENCIAL_ROMANEIO = :ROMANEIO AND ORDEM_CARREGAMENTO < :ORDEM"
                    : "SELECT MIN(ORDEM_CARREGAMENTO) FROM VORTA_VEN.PEDIDO WHERE "
                      "SEQUENCIAL_ROMANEIO = :ROMANEIO AND ORDEM_CARREGAMENTO > :ORDEM",
          {{"ROMANEIO", romaneio}, {"ORDEM", atual}});
  if (vizinho.IsNull()) return {};
  BindValues troca{{"ATUAL", atual}, {"ROMANEIO", romaneio}, {"VIZINHO", vizinho}};
  c.Run(
      "UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ATUAL "
      "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND ORDEM_CARREGAMENTO = :VIZINHO",
      troca);
  BindValues proprio{{"VIZINHO", vizinho}, {"PEDIDO", pedido}};
  c.Run(
      "UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :VIZINHO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
      proprio);
  return {};
}

}  // namespace

void RegisterOrdersPackages(PackageRegistry& registry) {
  RegisterFunction(registry, "VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO", ftFloat, PesoItensPedido);
  RegisterProcedure(registry, "VORTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO",
                    [](Connection& c, Args& args) {
                      return MoveOrdem(c, args, -1, "ADIANTA_ORDEM_CARREGAMENTO");
                    });
  RegisterProcedure(registry, "VORTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO",
                    [](Connection& c, Args& args) {
                      return MoveOrdem(c, args, 1, "RETARDA_ORDEM_CARREGAMENTO");
                    });
}

}  // namespace vorta
