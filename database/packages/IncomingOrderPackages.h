#pragma once
// Stand-ins for what the purchase orders of an incoming note read.
//
//   VORTA_FIN.VALOR_INDICE(codigo_indice, data)
//       the index's value on the day, or on the last day before it that has
//       one; null when the index has none (a null index too)
//   VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(numero_ordem, ano_ordem)
//       the order's instalment days, shortest first, as "30/60/90 DIAS";
//       null for an order without them
//   VORTA_MAT.F_EMPENHO_SOLICITACAO(numero_ordem, ano_ordem)
//       the commitment (CODIGO_EMPENHO) the purchase request behind the
//       order charges: that of the request of the order's first item whose
//       request names one; null when no request of the order does

namespace vorta {

class PackageRegistry;

void RegisterIncomingOrderPackages(PackageRegistry& registry);

}  // namespace vorta
