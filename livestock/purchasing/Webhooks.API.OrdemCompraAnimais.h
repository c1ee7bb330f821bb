#pragma once
// The "OrdemCompraAnimais" webhook document: a cattle purchase order with
// its payment forms and items, posted to the webhooks API ("CorvellaWebhooks")
// through the webhook connector (integrations/webhooks/Webhooks.API.Conn.h) when the
// order is approved ("I") or its approval undone ("D"). The document always
// travels as a POST; the operation is told by its "operacao".
//
//   auto documento = std::make_unique<TOrdemCompraAnimais>();
//   OrdemCompraAnimais = documento.get();
//   std::string r = OrdemCompraAnimais->Post_OrdemCompraAnimais("101", "I", "N");
#include <string>

#include "platform/db/Query.h"

namespace vorta {

class TOrdemCompraAnimais {
 public:
  TOrdemCompraAnimais();
  // Forgets itself in OrdemCompraAnimais, so the global never dangles.
  ~TOrdemCompraAnimais();
  TOrdemCompraAnimais(const TOrdemCompraAnimais&) = delete;
  TOrdemCompraAnimais& operator=(const TOrdemCompraAnimais&) = delete;

  // The order, its payment forms and its items, each by ID_ORDEM_COMPRA_GADO;
  // their columns are the document's members.
  Owned<TQuery> TDadosOrdemCompraAnimais;
  Owned<TQuery> TFormaPagamentoOrdemCompraAnimais;
  Owned<TQuery> TItemOrdemCompraAnimal;

  // "OK" when the resource is off or the API accepted the document (with
  // AJsonRetorno "N"; other modes give the API's whole answer); otherwise the
  // text of what failed. It raises nothing.
  std::string Post_OrdemCompraAnimais(const std::string& AId_OrdemCompraAnimais,
                                      const std::string& AOperacao,
                                      const std::string& AJsonRetorno);
};
extern TOrdemCompraAnimais* OrdemCompraAnimais;

}  // namespace vorta
