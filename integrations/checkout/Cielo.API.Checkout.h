#pragma once
// The card checkout client for orders paid by card: the order's payment
// link (created when the order is saved, updated, read, deleted before the
// order may change), the payment made through it, its capture once the
// order is invoiced and its void when the order is cancelled. The service
// is the API of the order's charge kind (VORTA_FIN.ESPECIE_COBRANCA with
// TIPO_INTEGRACAO_API 1), reached through the checkout connector
// (CorvellaCheckout.API.Conn.h) with an OAuth2 bearer token that is renewed
// from the API's basic credentials when it has expired.
//
//   TCieloCheckout checkout;
//   std::string json;
//   if (checkout.CriarLinkPagamento("507", json) != "OK") ... the reason ...
//
// Every operation answers "OK" or the reason it failed, never raising; the
// service's answer comes back in AJsonRetorno. An operation whose resource
// the API does not list sends nothing and answers "OK" (its record is made
// of what AJsonRetorno held). Each one that changes the card state records
// it on the order (ID_LINK, URL_LINK, ORDER_NUMBER_LINK, SITUACAO,
// CARTAO_SITUACAO) and adds a row to VORTA_VEN.HISTORICO_TRANSACAO_CARTAO,
// all or nothing. Requests are made with no transaction open on
// "Data_Base".
#include <string>

namespace vorta {

class TCorvellaCheckoutConn;

class TCieloCheckout {
 public:
  std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Deleting a link forgets it on the order (card state 'C') even when the
  // API does not list the resource.
  std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);

  // The payment made through the link; once the authorisation has lapsed,
  // a payment the service no longer knows is recorded as expired.
  std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                    std::string& AJsonRetorno);
  // Captures what the order's receivables came to (the whole amount sent
  // when they equal it, the invoiced part when less; refused when more).
  // A payment already captured is not captured again.
  std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);
  // Refused once the card state is 'C'.
  std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

  // The text of the first scalar member named `value` (trimmed, any case),
  // searched depth first, an array through its first element; empty when
  // there is none or `json` is not an object.
  static std::string getCamposJsonString(const std::string& json, const std::string& value);
};

}  // namespace vorta
