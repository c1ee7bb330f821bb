#pragma once
// The outside e-mail library's one entry point, `Enviar`, with the argument
// list its callers pass in a fixed order. What happens to a message is up to
// the installed sender; by default no mail leaves the machine and every
// call is kept by a recorder that tests and the console host read.
//
// The account password travels in the message (arguments 15 and 19) because
// a real sender needs it; nothing here writes it anywhere, and Describe()
// masks it.
//
//   Enviar(popHost, popPort, conta, 1, 0, "text/plain", ssl, auth, body.c_str(), "", subject,
//          "a@x;b@y;", "", conta, senha, conta, smtpPort, smtpHost, senha);
//   RecordedMails().back().Assunto
#include <functional>
#include <string>
#include <vector>

namespace vorta {

// Every text argument but the body is a short text of the outside library:
// at most this many characters, the rest cut off.
inline constexpr int kMailTextMax = 255;

struct MailMessage {
  std::string HostPop;            // (1)
  int PortaPop = 0;               // (2)
  std::string Conta;              // (3) account e-mail
  int Prioridade = 0;             // (4)
  int Confirmacao = 0;            // (5)
  std::string TipoConteudo;       // (6) "text/plain"
  bool ConexaoSegura = false;     // (7)
  bool Autenticacao = false;      // (8)
  std::string Corpo;              // (9) the body, from a zero-terminated wide text
  std::string Anexos;             // (10)
  std::string Assunto;            // (11)
  std::string Destinatarios;      // (12) each followed by ";"
  std::string CopiaOculta;        // (13)
  std::string Remetente;          // (14)
  std::string Senha;              // (15)
  std::string Usuario;            // (16)
  int PortaSmtp = 0;              // (17)
  std::string HostSmtp;           // (18)
  std::string SenhaAutenticacao;  // (19)

  // The recipients one by one, without the separators.
  std::vector<std::string> ListaDestinatarios() const;
  // A one-line description for logs and messages; passwords masked.
  std::string Describe() const;
};

// Receives each message; an exception it raises reaches the caller of Enviar.
// Its answer is what Enviar answers.
using MailSender = std::function<int(const MailMessage&)>;

// Installs `sender`; an empty one puts the recorder back.
void SetMailSender(MailSender sender);

// The messages the recorder kept, oldest first, and clearing them.
const std::vector<MailMessage>& RecordedMails();
void ClearRecordedMails();

int Enviar(const std::string& hostPop, int portaPop, const std::string& conta, int prioridade,
           int confirmacao, const std::string& tipoConteudo, bool conexaoSegura, bool autenticacao,
           const char16_t* corpo, const std::string& anexos, const std::string& assunto,
           const std::string& destinatarios, const std::string& copiaOculta,
           const std::string& remetente, const std::string& senha, const std::string& usuario,
           int portaSmtp, const std::string& hostSmtp, const std::string& senhaAutenticacao);

}  // namespace vorta
