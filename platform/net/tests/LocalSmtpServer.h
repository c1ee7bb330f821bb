#pragma once
// An SMTP server for tests: listens on 127.0.0.1 on a free port, takes one
// connection in a thread of its own and plays a mail server's part (EHLO,
// STARTTLS or TLS from the first byte on a certificate made for the run,
// AUTH PLAIN and LOGIN, the envelope and the message). It keeps what it was
// told; it can refuse a recipient and drop the connection at a chosen
// command. Nothing outside the machine is reached.
//
//   LocalSmtpServer::Options o;
//   o.Tls = LocalSmtpServer::StartTls;
//   LocalSmtpServer srv(o);
//   ... send to 127.0.0.1:srv.Port(), CA file LocalSmtpServer::CaFile() ...
//   const LocalSmtpServer::Received& r = srv.Wait();
//   ParsedMail mail = ParseMail(r.Data);
//
// ParseMail reads the message back with decoders of its own (base64,
// quoted-printable, RFC 2047 words, RFC 2231 parameters), so that a test
// sees what a mail reader would show.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ssl_ctx_st;

namespace vorta {

class LocalSmtpServer {
 public:
  enum Seguranca { SemTls, StartTls, TlsDireto };
  struct Options {
    Seguranca Tls = SemTls;
    // Login mechanisms offered ("PLAIN LOGIN"); empty: none. When offered,
    // a MAIL before a login is refused, and with STARTTLS they are offered
    // only once the connection is encrypted.
    std::string Auth;
    std::string Usuario, Senha;  // the login accepted
    std::string Recusa;          // this recipient is refused (550)
    // "MAIL", "RCPT", "DATA" or "." (the message's end): the connection is
    // closed there instead of answered.
    std::string CaiEm;
  };
  struct Received {
    std::vector<std::string> Comandos;  // command lines, login lines included
    std::vector<std::string> EmClaro;   // those of them that came unencrypted
    std::string Login;                  // the user that logged in; empty: none
    std::string MailFrom;
    std::vector<std::string> RcptTo;  // accepted recipients
    std::string Data;                 // the message, dots unstuffed, CRLF line ends
    bool Entregue = false;            // the server took the message
    bool Tls = false;                 // it came over an encrypted connection
  };

  LocalSmtpServer();
  explicit LocalSmtpServer(Options options);
  ~LocalSmtpServer();
  LocalSmtpServer(const LocalSmtpServer&) = delete;
  LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

  int Port() const;
  // Waits for the exchange to end (a few seconds at most) and gives what came.
  const Received& Wait();

  // The PEM file of the certificate every TLS server of the run shows
  // (subject 127.0.0.1, made at first use).
  static const std::string& CaFile();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The server context of that certificate, for the other TLS servers of the
// tests (LocalTlsRelay).
ssl_ctx_st* ContextoTlsDeTeste();

struct MimePart {
  std::vector<std::pair<std::string, std::string>> Headers;  // unfolded, in order
  std::string Body;                                          // transfer encoding undone

  // The first header of that name (any case), raw; empty when absent.
  std::string Header(const std::string& name) const;
  // Its RFC 2047 words decoded.
  std::string Decoded(const std::string& name) const;
  // The value of the header without parameters, lower case ("text/plain").
  std::string Value(const std::string& name) const;
  // A parameter of the header, unquoted, RFC 2231 pieces joined and decoded.
  std::string Param(const std::string& name, const std::string& param) const;
};

struct ParsedMail : MimePart {
  std::vector<MimePart> Parts;  // of a multipart message; empty for a single part
};

ParsedMail ParseMail(const std::string& data);
std::string DecodeBase64(std::string_view text);

}  // namespace vorta
