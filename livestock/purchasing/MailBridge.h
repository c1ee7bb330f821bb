#pragma once
// The purchase-order list's e-mail library: one call sends one message with
// its attachment, in the argument order its callers pass. Each text but the
// body is a short text of at most 255 characters (the rest is cut off). The
// message goes to the installed mail sender (platform/net/Mail.h), which
// delivers it to the SMTP server it names; the result is 1 when it was
// handed over.
#include <string>

namespace vorta {

int MailBridgeEnviar(const std::string& HostPop, int PortaPop, const std::string& UsuarioPop,
                     const std::string& SenhaPop, const std::string& HostSmtp, int PortaSmtp,
                     const std::string& UsuarioSmtp, const std::string& SenhaSmtp,
                     const std::string& Remetente, const std::string& NomeRemetente,
                     const std::string& Destinatario, const std::string& Assunto,
                     const std::string& Anexo, const char16_t* Corpo, int Autenticacao,
                     int ConexaoSegura, const std::string& TipoConteudo, int Confirmacao,
                     int Prioridade);

}  // namespace vorta
