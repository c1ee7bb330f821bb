#pragma once
// The real sender of the "Reclassificacao" webhook: turns a romaneio's
// reclassified goods into the webhook document and posts it to the service.
#include <string>

#include "invoicing/U_Faturamento.h"

namespace vorta {

// Answers "OK" when the service accepted the document or there was nothing
// to send, otherwise the text of what went wrong (the service's message, its
// error body, or the transport's failure). It raises only on database errors.
std::string EnviaReclassificacaoWebhooks(const TPostReclassificacao& Post);

}  // namespace vorta
