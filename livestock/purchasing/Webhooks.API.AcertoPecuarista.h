#pragma once
// The "AcertoPecuarista" webhook document: one cattle settlement with its
// payment forms and its electronic fiscal documents (each with its items),
// posted to the webhooks API ("CorvellaWebhooks") through the webhook
// connector (integrations/webhooks/Webhooks.API.Conn.h). The settlement posts it when
// it is closed ("I") and released ("D"), as a step of that change's
// transaction: the post goes out on the caller's database session, while
// the transaction is open, and its log row is written in it, so a refusal
// takes the change back with the row (TConexao(TDatabase&)). The document
// always travels as a POST and tells the operation in its "operacao".
//
//   auto documento = std::make_unique<TAcertoPecuarista>();
//   AcertoPecuarista = documento.get();
//   std::string r = AcertoPecuarista->Post_AcertoPecuarista("17", "I", "N");
//
// Documents repeating a producer's note of the order (same number, series
// and species) are not sent: the API has them from the producer.
#include <string>

#include "platform/db/Query.h"

namespace vorta {

class TDatabase;

class TAcertoPecuarista {
 public:
  TAcertoPecuarista();
  // Forgets itself in AcertoPecuarista, so the global never dangles.
  ~TAcertoPecuarista();
  TAcertoPecuarista(const TAcertoPecuarista&) = delete;
  TAcertoPecuarista& operator=(const TAcertoPecuarista&) = delete;

  // The settlement, its payment forms and its documents by ID_ACERTO; the
  // items of one document by id_nota_fiscal. Their columns are the
  // document's members (a document's ID_NOTA_FISCAL excepted).
  Owned<TQuery> TDadosAcerto;
  Owned<TQuery> TFormaPagamentoAcerto;
  Owned<TQuery> TDocumentoAcerto;
  Owned<TQuery> TItemDocumentoAcerto;
  // The database whose transaction the post belongs to; unset, the one its
  // queries read ("Data_Base"), where the settlement's own work runs.
  TDatabase* Transacao = nullptr;

  // "OK" when the resource is off or the API accepted the document (with
  // AJsonRetorno "N"); otherwise the text of what failed - a settlement
  // without payment forms or documents cannot be posted. It raises nothing.
  std::string Post_AcertoPecuarista(const std::string& AId_Acerto, const std::string& AOperacao,
                                    const std::string& AJsonRetorno);
};
extern TAcertoPecuarista* AcertoPecuarista;

}  // namespace vorta
