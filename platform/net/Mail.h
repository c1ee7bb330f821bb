#pragma once
// The outside e-mail library's one entry point, `Enviar`, with the argument
// list its callers pass in a fixed order. What happens to a message is up to
// the installed sender. The plug-in libraries install the SMTP sender
// (Smtp.h), which delivers a message that names an SMTP host and records one
// that names none; with no sender installed (the tests) every call is kept
// by the recorder, and no mail leaves the machine.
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

// How the SMTP sender reads the arguments: the POP pair (1, 2) is not used
// (the sender logs into the SMTP server itself); the address lists take
// "addr" or "Name <addr>" entries separated by ";".
struct MailMessage {
  std::string HostPop;            // (1) not used for sending
  int PortaPop = 0;               // (2) not used for sending
  std::string Conta;              // (3) account e-mail: the sender when (14) is empty
  int Prioridade = 0;             // (4) 1 highest .. 3 normal .. 5 lowest; other: not marked
  int Confirmacao = 0;            // (5) not 0: a read confirmation to the sender is asked
  std::string TipoConteudo;       // (6) "text/plain" or "text/html"; sent as UTF-8
  bool ConexaoSegura = false;     // (7) TLS: from the start on port 465, else by STARTTLS
  bool Autenticacao = false;      // (8) the server is logged into with (16) and (19)
  std::string Corpo;              // (9) the body, from a zero-terminated wide text
  std::string Anexos;             // (10) files to attach, separated by ";"
  std::string Assunto;            // (11)
  std::string Destinatarios;      // (12) each followed by ";"
  std::string CopiaOculta;        // (13) hidden copies, separated by ";"
  std::string Remetente;          // (14) sender address
  std::string Senha;              // (15) account password: used when (19) is empty
  std::string Usuario;            // (16) login user: (3) when empty
  int PortaSmtp = 0;              // (17) 0: 587 with TLS, 25 without
  std::string HostSmtp;           // (18) empty: the message is only recorded
  std::string SenhaAutenticacao;  // (19) login password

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

// The recorder: keeps the message and answers 1, as a delivered one does.
int RecordMail(const MailMessage& message);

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
