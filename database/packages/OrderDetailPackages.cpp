#include "database/packages/OrderDetailPackages.h"

#include <string_view>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

using Args = std::vector<PackageArg>;

Variant One(Connection& c, std::string_view sql, BindValues binds) {
  auto rows = c.Run(sql, binds).Rows;
  return rows.empty() || rows[0].empty() ? Variant() : rows[0][0];
}

// A charge kind goes with a condition unless the condition lists the kinds
// it admits and this is not one of them.
Variant EspecieCobrancaPermitida(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ESPECIE_COBRANCA_PERMITIDA");
  Variant lista = One(c,
                      "SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CONDICAO "
                      "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO",
                      {{"CONDICAO", args[1].Value}});
  if (lista.AsFloat() == 0) return Variant(1);
  Variant achou =
      One(c,
          "SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CONDICAO "
          "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO AND ID_ESPECIE_COBRANCA = :E",
          {{"CONDICAO", args[1].Value}, {"E", args[0].Value}});
  return Variant(achou.AsFloat() > 0 ? 1 : 0);
}

// Empty when the stored order may be closed; else why not.
Variant ValidarPedido(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAR_PEDIDO");
  Variant pedido = args[0].Value;
  if (One(c, "SELECT CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
          {{"P", pedido}})
          .IsNull())
    return Variant(std::string("Pedido sem cliente."));
  if (One(c, "SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
          {{"P", pedido}})
          .AsFloat() == 0)
    return Variant(std::string("Pedido sem itens."));
  return Variant();
}

// A distributed order becomes its stores' orders once it is approved; a
// closed order waits for approval, so nothing is generated here.
Variant GeraDistribuicao(Connection&, Args& args) {
  CheckArity(args, 1, 1, "GERA_PEDIDO_DISTRIBUICAO_REDE");
  return {};
}

Variant DesfazDistribuicao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZ_PEDIDO_DISTRIB_REDE");
  BindValues b{{"P", args[0].Value}};
  c.Run(
      "DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO "
      "FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)",
      b);
  c.Run("DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P", b);
  return {};
}

}  // namespace

void RegisterOrderDetailPackages(PackageRegistry& registry) {
  RegisterFunction(registry, "VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA", ftFloat,
                   EspecieCobrancaPermitida);
  RegisterFunction(registry, "VORTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO", ftString, ValidarPedido);
  RegisterProcedure(registry, "VORTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE",
                    GeraDistribuicao);
  RegisterProcedure(registry, "VORTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE",
                    DesfazDistribuicao);
}

}  // namespace vorta
