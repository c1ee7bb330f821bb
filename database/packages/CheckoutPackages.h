#pragma once
// Stand-ins for the stored routines the card checkout calls, registered by
// their full dotted names. They model only what the checkout relies on.
//
//   VORTA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(pedido)
//       keeps on the order the surcharge of its charge kind
//       (PREC_ACRESC_PRE_AUTORIZADO) its pre-authorisation is computed with
//   VORTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(pedido) -> the amount the
//       card is pre-authorised for: the items' value (by weight, or units of
//       a product sold by the kilo at its average weight), each rounded to
//       cents, plus that surcharge, rounded to cents
//   VORTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(pedido)
//       queues the payment-link e-mail of the charge kind's automatic text
//       (ID_AUTO_TEXTO_INTEGRACAO; none without one), "<url_link>" and
//       "<numero_pedido>" replaced, for the order

namespace vorta {

class PackageRegistry;

void RegisterCheckoutPackages(PackageRegistry& registry);

}  // namespace vorta
