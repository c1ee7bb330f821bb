#include "database/packages/OrderDetailPackages.h"

#include "database/packages/PackageHelpers.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// ---- statements ---------------------------------------------------------------------

constexpr const char* kCondicaoListaEspecies = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.ESPECIE_COBRANCA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
)sql";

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

constexpr const char* kApagaItensDistribuidos = R"sql(
DELETE FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO
                               FROM VORTA_VEN.PEDIDO
                              WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)
)sql";

constexpr const char* kApagaPedidosDistribuidos = R"sql(
DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P
)sql";

// ---- stand-ins ----------------------------------------------------------------------

// A charge kind goes with a condition unless the condition lists the kinds
// it admits and this is not one of them.
Variant EspecieCobrancaPermitida(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ESPECIE_COBRANCA_PERMITIDA");
  if (One(c, kCondicaoListaEspecies, {{"CONDICAO", args[1].Value}}).AsFloat() == 0)
    return Variant(1);
  const Variant achou =
      One(c, kCondicaoAdmiteEspecie, {{"CONDICAO", args[1].Value}, {"E", args[0].Value}});
  return Variant(achou.AsFloat() > 0 ? 1 : 0);
}

// Empty when the stored order may be closed; else why not.
Variant ValidarPedido(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAR_PEDIDO");
  const Variant pedido = args[0].Value;
  if (One(c, kClienteDoPedido, {{"P", pedido}}).IsNull())
    return Variant(std::string("Pedido sem cliente."));
  if (One(c, kItensDoPedido, {{"P", pedido}}).AsFloat() == 0)
    return Variant(std::string("Pedido sem itens."));
  return Variant();
}

// A distributed order becomes its stores' orders once it is approved; a
// closed order waits for approval, so nothing is generated here.
void GeraDistribuicao(Connection&, Args& args) {
  CheckArity(args, 1, 1, "GERA_PEDIDO_DISTRIBUICAO_REDE");
}

void DesfazDistribuicao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZ_PEDIDO_DISTRIB_REDE");
  const BindValues b{{"P", args[0].Value}};
  Exec(c, kApagaItensDistribuidos, b);
  Exec(c, kApagaPedidosDistribuidos, b);
}

}  // namespace

void RegisterOrderDetailPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA", ftFloat,
                   EspecieCobrancaPermitida),
          Function("VORTA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO", ftString, ValidarPedido),
          Procedure("VORTA_VEN.PKG_PEDIDO.GERA_PEDIDO_DISTRIBUICAO_REDE", GeraDistribuicao),
          Procedure("VORTA_VEN.PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE", DesfazDistribuicao),
      });
}

}  // namespace vorta
