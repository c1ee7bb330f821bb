#pragma once
// Stand-ins for the stored routines the advances of a cattle purchase order
// call, registered by their full dotted names. They model only what the
// screens rely on.
//
//   VORTA_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.VALOR_ADIANTAMENTO_ICMS(ordem) ->
//       the purchase's ICMS (VALOR_ICMS of the order) not yet advanced as
//       "ICMS COMPRA", never below 0; 0 for an order that does not exist

namespace vorta {

class PackageRegistry;

void RegisterLivestockAdvancePackages(PackageRegistry& registry);

}  // namespace vorta
