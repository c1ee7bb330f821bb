#pragma once
// Delivery of the mail routine's messages to an SMTP server.
//
// A message becomes one MIME text (ComposeMail): the body in UTF-8 as
// quoted-printable in the content type given, subject and display names as
// RFC 2047 encoded words, each attached file as a base64 part with its name,
// the priority and read-confirmation headers when the arguments ask for
// them. Hidden copies go into the envelope only. Bad input (no recipient, an
// address that is not one, a missing attachment, a content type that is not
// text) raises before any connection is made.
//
// SendMailSmtp hands the text to the server named in the message: TLS from
// the first byte on the implicit-TLS port (465) or by STARTTLS on any other
// port when the secure switch is on (a server that cannot do STARTTLS gets nothing), the
// certificate always checked; a login with the account's user and password
// when the authentication switch is on. It answers 1 only once the server
// has accepted the message; a refusal or a failed exchange raises
// vorta::Exception with the server's answer. No password reaches a message,
// a log or a file.
//
//   SmtpOptions smtp;
//   smtp.CaFile = Environment::GetEnv("VORTA_SMTP_CA_FILE");
//   SetMailSender(SmtpSender(smtp));
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Mail.h"

namespace vorta {

struct SmtpOptions {
  // PEM file of the authorities a server certificate is checked against;
  // empty: the system's.
  std::string CaFile;
  // The port on which a server speaks TLS from the first byte.
  int ImplicitTlsPort = 465;
  int ConnectTimeoutSeconds = 30;
  // The exchange is given up when less than a byte a second moves, or the
  // server leaves a command unanswered, for this long.
  int StallTimeoutSeconds = 60;
};

struct ComposedMail {
  std::string From;                     // envelope sender, the bare address
  std::vector<std::string> Recipients;  // envelope: recipients, then hidden copies
  std::string Text;                     // headers and body, CRLF line ends
};

ComposedMail ComposeMail(const MailMessage& message);

int SendMailSmtp(const MailMessage& message, const SmtpOptions& options = {});

// The sender the libraries install: delivers a message that names an SMTP
// host and records one that names none.
MailSender SmtpSender(SmtpOptions options = {});

// Reads the server's side of an exchange as it arrives, in pieces of any
// size, and keeps the last refusal (a 4xx or 5xx reply, continuation lines
// joined) to explain a failed send with, even when a polite QUIT followed it.
// The server is outside input: a line is kept to the 512 bytes a reply line
// may have, a reply to kMaxReply bytes however many lines it continues over,
// and control characters and bytes that are not UTF-8 become '?', so what
// reaches a message is one readable line of bounded size.
class SmtpReplyReader {
 public:
  static constexpr size_t kMaxLine = 512;
  static constexpr size_t kMaxReply = 2048;

  void Feed(std::string_view bytes);
  const std::string& Refusal() const { return refusal_; }

 private:
  void EndLine();

  std::string line_;     // the line being received, cut at kMaxLine
  std::string reply_;    // the reply so far, cut at kMaxReply
  std::string refusal_;  // the last complete refusal
};

}  // namespace vorta
