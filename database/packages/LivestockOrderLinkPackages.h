#pragma once
// Stand-ins for the routines the cattle purchase-order detail calls to
// modify an approved order and to link it to a receipt order, registered by
// their full dotted names. They model only what the screen relies on.
//
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC(ordem) - opens a
//       modification of the order: ID_MODIFICA_OC takes the next number of
//       VORTA_PEC.SQ_MODIFICA_OC; ORA-20001 for an order that does not exist
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO(ordem,
//       recebimento) - the order is received through the receipt order:
//       ID_ORDEM_RECEBIMENTO := recebimento; ORA-20001 when the order does
//       not exist, the other is no receipt order (TIPO_REGISTRO 'R') or it
//       is linked to another order already
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESVINCULAR_ORDEM_RECEBIMENTO(ordem) -
//       the link is undone: ID_ORDEM_RECEBIMENTO := Null

namespace vorta {

class PackageRegistry;

void RegisterLivestockOrderLinkPackages(PackageRegistry& registry);

}  // namespace vorta
