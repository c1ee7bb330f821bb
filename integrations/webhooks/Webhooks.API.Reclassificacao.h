#pragma once
// The "Reclassificacao" webhook document: one stock reclassification (stock
// leaving under one product code and entering under another) posted to the
// webhooks API "CorvellaWebhooks" through the webhook connector
// (Webhooks.API.Conn.h). Four kinds of document select it:
//
//   "OP"  a production table that reclassifies products (operation 'C'),
//   "NF"  an incoming note whose products were received under composed ones,
//   "FAT" an invoiced romaneio whose lots carry another product than the
//         order item's product current account,
//   "EP"  a deboning production table whose product has a composition.
//
//   auto documento = std::make_unique<TReclassificacao>();
//   Reclassificacao = documento.get();
//   std::string r = Reclassificacao->Post_Reclassificacao("601", "I", "FAT", "N");
//
// The document always travels as a POST; "operacao" and the log word tell
// the caller's operation. The post is an HTTP request: callers make it with
// no transaction open (before they open theirs, so that a refusal stops
// their work with nothing written), or, when it is a step of their own
// transaction, name that transaction's database in Transacao (and run the
// transaction through NaTransacaoComLogWebhook, so that the exchange's log
// row outlives its rollback).
#include <string>

#include "platform/core/Classes.h"

namespace vorta {

class TDatabase;
class TQuery;

class TReclassificacao {
 public:
  TReclassificacao();
  // Forgets itself in Reclassificacao, so the global never dangles.
  ~TReclassificacao();
  TReclassificacao(const TReclassificacao&) = delete;
  TReclassificacao& operator=(const TReclassificacao&) = delete;

  // The document's header (one row per qualifying source row, the first
  // taken) and its items, by id_reclassificacao and tipo, on "Data_Base".
  Owned<TQuery> TReclassificacao_;
  Owned<TQuery> TItemReclassificacao;
  // When set, the post is a step of the caller's transaction on it: it goes
  // out while that is open (TConexao(TDatabase&)).
  TDatabase* Transacao = nullptr;

  // "OK" when the resource is off, when the id selects no document, or when
  // the API accepted it; otherwise the text of what failed (a document
  // without items, the API's refusal or answer out of shape, a failed
  // exchange, an HTTP error body). A failure to open the connector's
  // connection or to read whether the resource is on is raised.
  std::string Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                   const std::string& AOperacao,
                                   const std::string& ATipoReclassificacao,
                                   const std::string& AJsonRetorno);
};
extern TReclassificacao* Reclassificacao;

// Whether the romaneio has orders whose items leave a product current account.
bool RomaneioPossuiReclassificacao(double Romaneio);

// Whether an order of the romaneio whose items leave a product current
// account is still invoiced.
bool RomaneioPossuiReclassificacaoFaturada(double Romaneio);

// Posts the romaneio's reclassification ("FAT") with the operation, when it
// has reclassified goods and the service's resource is on; the undo ("D")
// only once none of the orders carrying them stays invoiced, read on the
// caller's transaction (so after its own undo of them). A refusal or a
// failure raises "Erro ao comunicar com o WebHooks " + CR + its text, which
// stops the caller's work. It makes an HTTP request: call it with no
// transaction open, or name in Transacao the database whose open
// transaction the post belongs to, opened by NaTransacaoComLogWebhook (the
// exchange is logged once that transaction has ended, whichever way).
void EnviaWebhookReclassificacao(const std::string& Romaneio, const std::string& Operacao,
                                 TDatabase* Transacao = nullptr);

}  // namespace vorta
