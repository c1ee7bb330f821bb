#include "platform/net/Mail.h"

#include <mutex>

#include "platform/core/Text.h"

namespace vorta {

namespace {

std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

std::vector<MailMessage>& Recorded() {
  static std::vector<MailMessage> recorded;
  return recorded;
}

MailSender& Installed() {
  static MailSender sender;
  return sender;
}

// The outside library takes short texts: longer ones lose their tail, cut
// at a character, never inside one.
std::string Curto(const std::string& text) {
  std::u16string wide = Utf8ToUtf16(text);
  if (wide.size() <= static_cast<size_t>(kMailTextMax)) return text;
  size_t n = kMailTextMax;
  // Keep a surrogate pair whole.
  if (wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;
  return Utf16ToUtf8(std::u16string_view(wide).substr(0, n));
}

}  // namespace

std::vector<std::string> MailMessage::ListaDestinatarios() const {
  std::vector<std::string> list;
  std::string current;
  for (char c : Destinatarios) {
    if (c == ';') {
      if (!current.empty()) list.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) list.push_back(current);
  return list;
}

std::string MailMessage::Describe() const {
  return "From " + Remetente + " to " + Destinatarios + " via " + HostSmtp + ":" +
         std::to_string(PortaSmtp) + " subject \"" + Assunto + "\" (password " +
         (Senha.empty() ? "empty" : "given") + ")";
}

void SetMailSender(MailSender sender) {
  std::lock_guard lock(Guard());
  Installed() = std::move(sender);
}

int RecordMail(const MailMessage& message) {
  std::lock_guard lock(Guard());
  Recorded().push_back(message);
  return 1;
}

const std::vector<MailMessage>& RecordedMails() { return Recorded(); }

void ClearRecordedMails() {
  std::lock_guard lock(Guard());
  Recorded().clear();
}

int Enviar(const std::string& hostPop, int portaPop, const std::string& conta, int prioridade,
           int confirmacao, const std::string& tipoConteudo, bool conexaoSegura, bool autenticacao,
           const char16_t* corpo, const std::string& anexos, const std::string& assunto,
           const std::string& destinatarios, const std::string& copiaOculta,
           const std::string& remetente, const std::string& senha, const std::string& usuario,
           int portaSmtp, const std::string& hostSmtp, const std::string& senhaAutenticacao) {
  MailMessage m;
  m.HostPop = Curto(hostPop);
  m.PortaPop = portaPop;
  m.Conta = Curto(conta);
  m.Prioridade = prioridade;
  m.Confirmacao = confirmacao;
  m.TipoConteudo = Curto(tipoConteudo);
  m.ConexaoSegura = conexaoSegura;
  m.Autenticacao = autenticacao;
  m.Corpo = corpo ? Utf16ToUtf8(corpo) : std::string();
  m.Anexos = Curto(anexos);
  m.Assunto = Curto(assunto);
  m.Destinatarios = Curto(destinatarios);
  m.CopiaOculta = Curto(copiaOculta);
  m.Remetente = Curto(remetente);
  m.Senha = Curto(senha);
  m.Usuario = Curto(usuario);
  m.PortaSmtp = portaSmtp;
  m.HostSmtp = Curto(hostSmtp);
  m.SenhaAutenticacao = Curto(senhaAutenticacao);

  MailSender sender;
  {
    std::lock_guard lock(Guard());
    sender = Installed();
  }
  return sender ? sender(m) : RecordMail(m);
}

}  // namespace vorta
