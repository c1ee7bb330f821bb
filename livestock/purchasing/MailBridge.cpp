/*
 * Adapts the callers' flat argument list to the mail sender's Enviar, shortening the texts and
 * composing sender and recipients on the way.
 */
#include "livestock/purchasing/MailBridge.h"

#include "platform/net/Mail.h"

namespace vorta {

namespace {

// Counts bytes, so an accented letter in UTF-8 may be split at the limit; shorter texts pass
// unchanged.
std::string Curto(const std::string& texto) { return texto.substr(0, kMailTextMax); }

}  // namespace

int MailBridgeEnviar(const std::string& HostPop, int PortaPop, const std::string& UsuarioPop,
                     const std::string& SenhaPop, const std::string& HostSmtp, int PortaSmtp,
                     const std::string& UsuarioSmtp, const std::string& SenhaSmtp,
                     const std::string& Remetente, const std::string& NomeRemetente,
                     const std::string& Destinatario, const std::string& Assunto,
                     const std::string& Anexo, const char16_t* Corpo, int Autenticacao,
                     int ConexaoSegura, const std::string& TipoConteudo, int Confirmacao,
                     int Prioridade) {
  std::string remetente = Curto(Remetente);
  // Name and address are cut separately before joining, so the combined sender may exceed the
  // limit.
  if (!NomeRemetente.empty()) remetente = Curto(NomeRemetente) + " <" + remetente + ">";
  std::string destinatarios = Curto(Destinatario);
  // Added after the cut, so a full-length list grows by one; an empty list stays empty.
  if (!destinatarios.empty() && destinatarios.back() != ';') destinatarios += ";";
  // Enviar takes its arguments in another order, and swapped strings would still compile.
  return Enviar(Curto(HostPop), PortaPop, Curto(UsuarioPop), Prioridade, Confirmacao,
                Curto(TipoConteudo), ConexaoSegura != 0, Autenticacao != 0, Corpo, Curto(Anexo),
                Curto(Assunto), destinatarios, "", remetente, Curto(SenhaPop), Curto(UsuarioSmtp),
                PortaSmtp, Curto(HostSmtp), Curto(SenhaSmtp));
}

}  // namespace vorta
