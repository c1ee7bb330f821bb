#pragma once
// The card checkout client: asks the checkout service for the payment link
// of an order paid by card and keeps the link with the order, captures the
// payment once the order is invoiced, and undoes it when the order is
// cancelled. The service is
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

  // The order's cancellation at the checkout, in the same manner: "OK" or
  // the reason, never an exception, each an HTTP call made with no
  // transaction held. A resource the installation has not enabled sends
  // nothing and answers "OK".
  // The payments made through the order's link; a payment found is kept
  // with the order (its checkout order number and card state).
  std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Voids the card transaction of the order's checkout order number.
  std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Captures the authorised payment of the order's checkout order number for
  // what its authorised notes came to: the whole authorisation when that is
  // what was sent for payment, only the invoiced amount when less; refused
  // when more was invoiced than sent. Captured once: the capture is kept
  // with the order and a later call answers "OK" without asking again.
  std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Deletes the order's payment link and marks its card state cancelled.
  std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);

  // The text of the first scalar member named `value` (trimmed, any case),
  // searched depth first, an array through its first element; empty when
  // there is none or `json` is not an object.
  static std::string getCamposJsonString(const std::string& json, const std::string& value);
};

}  // namespace vorta
