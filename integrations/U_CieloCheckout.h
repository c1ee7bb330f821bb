#pragma once
// The card checkout client: asks the checkout service for the payment link
// of an order paid by card and keeps the link with the order. The service is
// the one configured for the order's charge kind (VORTA_MAT.INTEGRACAO_API);
// its token travels in a header and is never written anywhere.
#include <string>

namespace vorta {

class TCieloCheckout {
 public:
  // `AIdPedido`: the order's SEQUENCIAL_PEDIDO as text. Answers "OK" or the
  // reason the link could not be made; `AJsonRetorno` gets the service's
  // answer as it came. Raises nothing: every failure comes back as text.
  // Makes an HTTP call: the caller holds no transaction while it runs.
  std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
};

}  // namespace vorta
