#pragma once
// Stand-ins for the stored routines the sales-order screens call, registered
// by their full dotted names. They model only what the screens rely on.
//
//   VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(pedido) -> the order's gross weight: the
//       quantity of items sold by weight (TIPO_UNIDADE_MEDIDA "P"), the product's
//       PESO_BRUTO x quantity of the others
//   VORTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(romaneio, pedido)
//   VORTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(romaneio, pedido)
//       the order swaps its loading position with the one just before (after) it
//       on the romaneio; the first (last) stays. Positions stay 1..n.

namespace vorta {

class PackageRegistry;

void RegisterOrdersPackages(PackageRegistry& registry);

}  // namespace vorta
