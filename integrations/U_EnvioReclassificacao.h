#pragma once
// The "Reclassificacao" webhook of the integrations service: when a romaneio
// moves goods out of a product current account (its lots carry another
// product than the account's), invoicing it and undoing its invoicing are
// posted to the webhooks API registered as "CorvellaWebhooks" with the
// resource "Reclassificacao". Invoicing posts operation "I", the e-Doc
// console's undo of invoicing "D" (type "FAT"); closing an incoming note
// whose composite items entered as their components posts "I", reopening it
// "D" (type "NF").
#include <functional>
#include <string>

namespace vorta {

// One post of the "Reclassificacao" webhook: the service's address and token
// from the integration registry, and what the caller passed.
struct TPostReclassificacao {
  std::string Url;
  std::string Token;  // a secret: never logged, never put into a message
  std::string AId_Reclassificacao;
  std::string AOperacao;
  std::string AJsonRetorno;
  std::string ATipoReclassificacao;
  std::string Usuario;  // the service's user, sent with the token
};

// Delivers a post and answers "OK" or the error text. The installed one is
// replaceable; by default EnviaReclassificacaoWebhooks posts the document to
// the service.
using TEnvioReclassificacao = std::function<std::string(const TPostReclassificacao&)>;
// An empty function puts the default back.
void SetEnvioReclassificacao(TEnvioReclassificacao envio);

class TReclassificacao {
 public:
  TReclassificacao() = default;
  // Forgets itself in Reclassificacao, so the global never dangles.
  ~TReclassificacao();
  TReclassificacao(const TReclassificacao&) = delete;
  TReclassificacao& operator=(const TReclassificacao&) = delete;

  // Result "OK" when the resource is off or the post was delivered, else the
  // error text.
  void Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                            std::string& Resultado, const std::string& AJsonRetorno,
                            const std::string& ATipoReclassificacao);
};
extern TReclassificacao* Reclassificacao;

// Whether the romaneio has orders whose items leave a product current account.
bool RomaneioPossuiReclassificacao(double Romaneio);

// Posts the romaneio's reclassification with the operation, when it has
// reclassified goods and the service's resource is on. A refusal or a failure
// raises "Erro ao comunicar com o WebHooks " + CR + its text, which stops the
// caller's work. It makes an HTTP request: call it with no transaction open.
void EnviaWebhookReclassificacao(const std::string& Romaneio, const std::string& Operacao);

// Answers "OK" when the service accepted the document or there was nothing
// to send, otherwise the text of what went wrong (the service's message, its
// error body, or the transport's failure). It raises only on database errors.
std::string EnviaReclassificacaoWebhooks(const TPostReclassificacao& Post);

}  // namespace vorta
