/*
 * Plays an SMTP server for one client on the loopback address, in a thread of its own, and records
 * the commands, the envelope and the message for a test to check. The constructor listens and
 * starts the thread, which accepts a connection, does the TLS handshake when asked and answers
 * commands until the client quits or is cut off. The record has no lock, so it is to be read
 * through Wait, which joins the thread first. The second half takes a received message apart:
 * headers, transfer encodings, encoded words, parameters and one level of multipart.
 */
#include "platform/net/tests/LocalSmtpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vorta {

namespace {

// Longest poll, in milliseconds, for the client to connect or to send more, so a silent client
// ends the exchange.
constexpr int kEsperaMs = 5000;

std::string Maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Text of blanks alone is caught first, since the length below needs a non-blank character: in "\t
// ab " b is 2, the last is 3, and 3 - 2 + 1 keeps "ab".
std::string Apara(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The key, the self-signed certificate for 127.0.0.1 and the server context
// of the run, made once; the certificate is also written to a file for the
// client to trust.
struct Identidade {
  SSL_CTX* Contexto = nullptr;
  std::string Arquivo;

  Identidade() {
    EVP_PKEY* chave = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!chave || !cert) throw std::runtime_error("test server: cannot make a key");
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, which leaves room for a clock slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, chave);
    X509_NAME* nome = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so this one file
    // is all a client has to trust.
    X509_set_issuer_name(cert, nome);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // Clients match the host they connect to against this extension; a numeric address needs the
    // IP entry.
    X509_EXTENSION* san =
        X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    if (!X509_sign(cert, chave, EVP_sha256())) throw std::runtime_error("test server: cannot sign");

    char modelo[] = "/tmp/vorta-smtp-ca-XXXXXX";
    // mkstemp replaces the X's in the array itself, so modelo holds the real path only from here
    // on.
    int fd = ::mkstemp(modelo);
    FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (!f || !PEM_write_X509(f, cert)) throw std::runtime_error("test server: cannot write cert");
    // Flushes the PEM text, so a client can read the whole file, and closes fd as well.
    std::fclose(f);
    Arquivo = modelo;

    Contexto = SSL_CTX_new(TLS_server_method());
    if (!Contexto || SSL_CTX_use_certificate(Contexto, cert) != 1 ||
        SSL_CTX_use_PrivateKey(Contexto, chave) != 1)
      throw std::runtime_error("test server: cannot set up TLS");
    // The context keeps its own references to the certificate and the key.
    X509_free(cert);
    EVP_PKEY_free(chave);
  }
  ~Identidade() {
    ::unlink(Arquivo.c_str());
    SSL_CTX_free(Contexto);
  }
};

// Made on the first call and shared by all servers of the process; its destructor removes the
// certificate file at normal exit.
Identidade& Tls() {
  static Identidade identidade;
  return identidade;
}

// "RCPT TO:<x>" gives "x". Missing brackets and an empty "<>" both give an empty text.
std::string EnderecoDe(const std::string& linha) {
  size_t a = linha.find('<'), f = linha.find('>', a);
  return a == std::string::npos || f == std::string::npos ? "" : linha.substr(a + 1, f - a - 1);
}

}  // namespace

// Once the thread runs, these fields are its own, apart from Cliente; others may read Recebido
// only after joining it.
struct LocalSmtpServer::Impl {
  Options Opcoes;
  int Escuta = -1;
  // Atomic because the destructor reads it from another thread to wake a blocked read; -1 means no
  // client.
  std::atomic<int> Cliente{-1};
  int Porta = 0;
  std::thread Fio;
  Received Recebido;
  SSL* Ssl = nullptr;
  // Bytes received but not yet taken as lines: it may hold several commands or part of one.
  std::string Buffer;

  bool Le() {
    char bloco[4096];
    // Bytes that OpenSSL has already decrypted no longer show on the socket, so polling then could
    // wait for data that is already here.
    if (!Ssl || SSL_pending(Ssl) == 0) {
      pollfd p{Cliente, POLLIN, 0};
      if (::poll(&p, 1, kEsperaMs) <= 0) return false;
    }
    const int n = Ssl ? SSL_read(Ssl, bloco, sizeof bloco)
                      : static_cast<int>(::recv(Cliente, bloco, sizeof bloco, 0));
    if (n <= 0) return false;
    Buffer.append(bloco, static_cast<size_t>(n));
    return true;
  }

  bool LeLinha(std::string& linha) {
    size_t fim;
    // A line may need several reads. With "NOOP\r\nQU" buffered, "NOOP" is returned without its
    // CRLF and "QU" stays for the next call.
    while ((fim = Buffer.find("\r\n")) == std::string::npos)
      if (!Le()) return false;
    linha = Buffer.substr(0, fim);
    Buffer.erase(0, fim + 2);
    return true;
  }

  // Failures are not reported: a client that has gone is noticed by the next read.
  void Escreve(const std::string& texto) {
    if (Ssl) {
      SSL_write(Ssl, texto.data(), static_cast<int>(texto.size()));
      return;
    }
    for (size_t enviado = 0; enviado < texto.size();) {
      // send may take only part of the text, hence the loop. MSG_NOSIGNAL covers this path;
      // SSL_write has no such flag and relies on SIGPIPE being ignored by the constructor.
      ssize_t n = ::send(Cliente, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
      if (n <= 0) return;
      enviado += static_cast<size_t>(n);
    }
  }

  bool IniciaTls() {
    // Whatever was buffered in clear is dropped, so it is not taken for a command of the encrypted
    // session.
    Buffer.clear();
    // Set before the handshake, so Atende frees it even when the handshake fails.
    Ssl = SSL_new(Tls().Contexto);
    SSL_set_fd(Ssl, Cliente);
    return SSL_accept(Ssl) == 1;
  }

  void Anota(const std::string& comando) {
    Recebido.Comandos.push_back(comando);
    // Keeps what arrived before TLS began, including the STARTTLS command itself, so a test can
    // see what travelled unencrypted.
    if (!Ssl) Recebido.EmClaro.push_back(comando);
  }

  // When TLS is configured, login is neither announced nor accepted until the connection is
  // encrypted; an earlier AUTH gets the 502 answer.
  bool AuthOferecido() const {
    return !Opcoes.Auth.empty() && (Opcoes.Tls == SemTls || Ssl != nullptr);
  }

  // One login exchange; false when the client went away in the middle.
  bool Autentica(const std::string& linha) {
    std::vector<std::string> partes;
    // Runs of spaces give no empty parts: "AUTH  PLAIN x" still splits into three.
    for (size_t i = 0, f; i < linha.size(); i = f + 1) {
      f = linha.find(' ', i);
      if (f == std::string::npos) f = linha.size();
      if (f > i) partes.push_back(linha.substr(i, f - i));
    }
    const std::string mecanismo = partes.size() > 1 ? Maiusculas(partes[1]) : "";
    // The spaces added on both sides force a whole-word match, so "PLAI" is not found in "LOGIN
    // PLAIN".
    if (mecanismo.empty() ||
        (" " + Opcoes.Auth + " ").find(" " + mecanismo + " ") == std::string::npos) {
      Escreve("504 5.5.4 Unrecognized authentication type\r\n");
      // A refusal is still a finished exchange: the conversation goes on and the client may try
      // another mechanism.
      return true;
    }
    // Sends a challenge and reads one reply, which is recorded as received and then decoded in
    // place. False means that no line came.
    auto pergunta = [&](const std::string& desafio, std::string& resposta) {
      Escreve("334 " + desafio + "\r\n");
      if (!LeLinha(resposta)) return false;
      Anota(resposta);
      resposta = DecodeBase64(resposta);
      return true;
    };
    std::string usuario, senha;
    if (mecanismo == "PLAIN") {
      std::string dados;
      // The client may send its data on the AUTH line itself; otherwise an empty challenge asks
      // for it.
      if (partes.size() > 2) {
        dados = DecodeBase64(partes[2]);
      } else if (!pergunta("", dados)) {
        return false;
      }
      // PLAIN carries an authorization identity, the user and the password, separated by NUL; the
      // first is ignored. For "\0u1\0pw" a is 0 and b is 3, giving "u1" and "pw".
      size_t a = dados.find('\0'), b = dados.find('\0', a + 1);
      if (a != std::string::npos && b != std::string::npos) {
        usuario = dados.substr(a + 1, b - a - 1);
        senha = dados.substr(b + 1);
      }
    } else {
      // Any offered mechanism other than PLAIN is handled as LOGIN: the user name, on the AUTH
      // line or asked for, and then the password.
      if (partes.size() > 2) {
        usuario = DecodeBase64(partes[2]);
      } else if (!pergunta("VXNlcm5hbWU6", usuario)) {
        return false;
      }
      if (!pergunta("UGFzc3dvcmQ6", senha)) return false;
    }
    if (usuario == Opcoes.Usuario && senha == Opcoes.Senha) {
      // A filled Login is the mark of an authenticated session: it opens MAIL and makes a further
      // AUTH fall through to the 502 answer.
      Recebido.Login = usuario;
      Escreve("235 2.7.0 Authentication successful\r\n");
    } else {
      Escreve("535 5.7.8 Error: authentication failed: bad credentials\r\n");
    }
    return true;
  }

  // The message up to its lone dot, dots unstuffed; false when cut off.
  bool LeMensagem() {
    std::string linha;
    while (LeLinha(linha)) {
      if (linha == ".") return true;
      // Senders double a leading dot so that no text line looks like the end mark: "..a" becomes
      // ".a", and ".." becomes ".".
      if (!linha.empty() && linha[0] == '.') linha.erase(0, 1);
      // LeLinha removed the CRLF; it is put back because ParseMail finds headers and delimiters by
      // it.
      Recebido.Data += linha + "\r\n";
    }
    return false;
  }

  void Atende() {
    pollfd p{Escuta, POLLIN, 0};
    if (::poll(&p, 1, kEsperaMs) <= 0) return;
    int c = ::accept(Escuta, nullptr, nullptr);
    if (c < 0) return;
    // Stored before the handshake, so the destructor can also wake a thread blocked inside it.
    Cliente = c;
    // With TlsDireto the handshake comes before the greeting, and a failed one skips the
    // conversation.
    if (Opcoes.Tls != TlsDireto || IniciaTls()) Conversa();
    // SSL_set_fd leaves the socket with the caller, so it is closed separately below.
    if (Ssl) SSL_free(Ssl);
    Ssl = nullptr;
    ::close(Cliente.exchange(-1));
  }

  void Conversa() {
    Escreve("220 smtp.teste ESMTP\r\n");
    std::string linha;
    while (LeLinha(linha)) {
      Anota(linha);
      // Without a space, find gives npos and the whole line is the verb; "mail FROM:<x>" gives
      // "MAIL".
      const std::string verbo = Maiusculas(linha.substr(0, linha.find(' ')));
      // Simulates a dropped connection: the command is already recorded but gets no answer. The
      // verb is in upper case here, so CaiEm must be too.
      if (verbo == Opcoes.CaiEm) return;
      if (verbo == "EHLO") {
        std::string r = "250-smtp.teste\r\n";
        // With StartTls and a mechanism set, the first EHLO shows STARTTLS without AUTH; repeated
        // after the handshake, it shows AUTH without STARTTLS.
        if (Opcoes.Tls == StartTls && !Ssl) r += "250-STARTTLS\r\n";
        if (AuthOferecido()) r += "250-AUTH " + Opcoes.Auth + "\r\n";
        Escreve(r + "250 8BITMIME\r\n");
      } else if (verbo == "HELO" || verbo == "NOOP") {
        Escreve("250 2.0.0 Ok\r\n");
      } else if (verbo == "STARTTLS" && Opcoes.Tls == StartTls && !Ssl) {
        Escreve("220 2.0.0 Ready to start TLS\r\n");
        if (!IniciaTls()) return;
      } else if (verbo == "AUTH" && AuthOferecido() && Recebido.Login.empty()) {
        if (!Autentica(linha)) return;
      } else if (verbo == "MAIL") {
        // Since login itself waits for TLS when TLS is configured, this also keeps mail from being
        // accepted in clear whenever a login is required.
        if (!Opcoes.Auth.empty() && Recebido.Login.empty()) {
          Escreve("530 5.7.0 Authentication required\r\n");
        } else {
          Recebido.MailFrom = EnderecoDe(linha);
          Escreve("250 2.1.0 Ok\r\n");
        }
      } else if (verbo == "RCPT") {
        const std::string endereco = EnderecoDe(linha);
        // Only this recipient is refused and left out of RcptTo; the message can still go to the
        // others.
        if (!Opcoes.Recusa.empty() && endereco == Opcoes.Recusa) {
          Escreve("550 5.1.1 <" + endereco + ">: Recipient address rejected: User unknown\r\n");
        } else {
          Recebido.RcptTo.push_back(endereco);
          Escreve("250 2.1.5 Ok\r\n");
        }
      } else if (verbo == "DATA") {
        // Without a sender and at least one accepted recipient no 354 is sent, and the next line
        // is read as a command.
        if (Recebido.MailFrom.empty() || Recebido.RcptTo.empty()) {
          Escreve("554 5.5.1 Error: no valid recipients\r\n");
          continue;
        }
        Escreve("354 End data with <CR><LF>.<CR><LF>\r\n");
        // With CaiEm "." the message is read in full but never acknowledged: Data is filled while
        // Entregue stays unset.
        if (!LeMensagem() || Opcoes.CaiEm == ".") return;
        Recebido.Entregue = true;
        Recebido.Tls = Ssl != nullptr;
        Escreve("250 2.0.0 Ok: queued\r\n");
      } else if (verbo == "RSET") {
        // Forgets the envelope only; the login and the recorded commands remain.
        Recebido.MailFrom.clear();
        Recebido.RcptTo.clear();
        Escreve("250 2.0.0 Ok\r\n");
      } else if (verbo == "QUIT") {
        Escreve("221 2.0.0 Bye\r\n");
        return;
      } else {
        Escreve("502 5.5.2 Error: command not recognized\r\n");
      }
    }
  }
};

LocalSmtpServer::LocalSmtpServer() : LocalSmtpServer(Options()) {}

LocalSmtpServer::LocalSmtpServer(Options options) : impl_(std::make_unique<Impl>()) {
  // The signal setting belongs to the whole process, so one call serves all servers.
  static std::once_flag sinal;
  // A client that hangs up mid-answer must not end the test run.
  std::call_once(sinal, [] { std::signal(SIGPIPE, SIG_IGN); });
  // Makes the identity in the calling thread, so a failure raises here; an exception escaping the
  // server thread would end the process.
  Tls();
  Impl& s = *impl_;
  s.Opcoes = std::move(options);
  s.Escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so the system picks a free one, and getsockname reads back which.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (s.Escuta < 0 || ::bind(s.Escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(s.Escuta, 1) != 0 ||
      ::getsockname(s.Escuta, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  s.Porta = ntohs(a.sin_port);
  // Started last, when the socket already listens and Porta is set. The thread refers to the
  // heap-held Impl, which outlives it because the destructor joins.
  s.Fio = std::thread([&s] { s.Atende(); });
}

LocalSmtpServer::~LocalSmtpServer() {
  // Wakes a thread still waiting for a client or for its next line.
  ::shutdown(impl_->Escuta, SHUT_RDWR);
  if (int c = impl_->Cliente; c >= 0) ::shutdown(c, SHUT_RDWR);
  // The listening socket is closed only after the join, so the thread cannot be left using a
  // descriptor number that was given out again.
  if (impl_->Fio.joinable()) impl_->Fio.join();
  ::close(impl_->Escuta);
}

int LocalSmtpServer::Port() const { return impl_->Porta; }

// Can be called again: the join happens once, and the reference lasts as long as the server.
const LocalSmtpServer::Received& LocalSmtpServer::Wait() {
  if (impl_->Fio.joinable()) impl_->Fio.join();
  return impl_->Recebido;
}

const std::string& LocalSmtpServer::CaFile() { return Tls().Arquivo; }

// The context stays owned by the shared identity, so the caller must not free it.
ssl_ctx_st* ContextoTlsDeTeste() { return Tls().Contexto; }

// ---- reading a message back -------------------------------------------------

std::string DecodeBase64(std::string_view text) {
  std::string saida;
  unsigned acumulado = 0;
  int bits = 0;
  for (char ch : text) {
    int v;
    if (ch >= 'A' && ch <= 'Z')
      v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z')
      v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9')
      v = ch - '0' + 52;
    else if (ch == '+')
      v = 62;
    else if (ch == '/')
      v = 63;
    else
      continue;  // padding and line breaks
    // Each character adds six bits and a byte leaves as soon as eight are there. For "TWE=", T and
    // W give 12 bits, "M" leaves and 4 remain; E makes 10, "a" leaves, and the last 2 are dropped.
    acumulado = (acumulado << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      saida += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return saida;
}

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Quoted-printable, or the Q form of an encoded word (where "_" is a space).
std::string DecodeQ(std::string_view text, bool palavra) {
  std::string saida;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '=' && text.substr(i + 1, 2) == "\r\n") {
      i += 2;  // soft line break
    } else if (text[i] == '=' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 &&
               Hex(text[i + 2]) >= 0) {
      // "=41" gives 4 * 16 + 1 = 65, "A". An escape without two hex digits, such as "=ZZ", is
      // copied as it stands.
      saida += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
      i += 2;
    } else if (palavra && text[i] == '_') {
      saida += ' ';
    } else {
      saida += text[i];
    }
  }
  return saida;
}

std::string DecodePercent(std::string_view text) {
  std::string saida;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
      // Yields raw bytes: "%C3%A9" becomes two bytes, with no charset conversion.
      saida += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
      i += 2;
    } else {
      saida += text[i];
    }
  }
  return saida;
}

// RFC 2047: encoded words decoded, the blanks between two of them dropped.
std::string DecodeWords(const std::string& texto) {
  // Blanks wait in branco until what follows is known: "=?utf-8?Q?a?= =?utf-8?Q?b?= c" gives "ab
  // c", losing the blank between the two words and keeping the one before plain text.
  std::string saida, branco;
  bool aposPalavra = false;
  size_t i = 0;
  while (i < texto.size()) {
    if (texto.compare(i, 2, "=?") == 0) {
      // The form is =?charset?mode?data?=. The charset is skipped, so the decoded bytes stay in
      // it, and an unfinished word is copied as plain text.
      size_t q1 = texto.find('?', i + 2);
      size_t q2 = q1 == std::string::npos ? q1 : texto.find('?', q1 + 1);
      // The search starts after q2 because data may begin with "=": in "?Q?=41?=" the "?=" at q2
      // itself would pass for the end.
      size_t fim = q2 == std::string::npos ? q2 : texto.find("?=", q2 + 1);
      if (fim != std::string::npos) {
        const char modo = static_cast<char>(std::toupper(texto[q1 + 1]));
        std::string_view dados(texto.data() + q2 + 1, fim - q2 - 1);
        if (!aposPalavra) saida += branco;
        branco.clear();
        saida += modo == 'B' ? DecodeBase64(dados) : DecodeQ(dados, true);
        aposPalavra = true;
        i = fim + 2;
        continue;
      }
    }
    if (texto[i] == ' ' || texto[i] == '\t') {
      branco += texto[i];
    } else {
      saida += branco;
      branco.clear();
      saida += texto[i];
      aposPalavra = false;
    }
    ++i;
  }
  return saida + branco;
}

// Header block into (name, value) pairs, folded lines joined.
void LeCabecalhos(const std::string& bloco, MimePart& parte) {
  size_t i = 0;
  while (i < bloco.size()) {
    size_t fim = bloco.find("\r\n", i);
    if (fim == std::string::npos) fim = bloco.size();
    std::string linha = bloco.substr(i, fim - i);
    i = fim + 2;
    // A folded line keeps its leading blank, which separates the pieces: "Subject: a" followed by
    // " b" gives "a b".
    if ((linha[0] == ' ' || linha[0] == '\t') && !parte.Headers.empty()) {
      parte.Headers.back().second += linha;
    } else if (size_t d = linha.find(':'); d != std::string::npos) {
      parte.Headers.emplace_back(linha.substr(0, d), Apara(linha.substr(d + 1)));
    }
  }
}

void LeParte(const std::string& texto, MimePart& parte) {
  // With no blank line, find gives npos: the whole text is read as headers and the body is empty.
  size_t corte = texto.find("\r\n\r\n");
  LeCabecalhos(texto.substr(0, corte), parte);
  std::string corpo = corte == std::string::npos ? "" : texto.substr(corte + 4);
  const std::string codificacao = Minusculas(parte.Header("Content-Transfer-Encoding"));
  if (codificacao == "base64") {
    parte.Body = DecodeBase64(corpo);
  } else if (codificacao == "quoted-printable") {
    parte.Body = DecodeQ(corpo, false);
  } else {
    // Any other encoding, or none, leaves the body as received.
    parte.Body = corpo;
  }
}

}  // namespace

std::string MimePart::Header(const std::string& name) const {
  for (const auto& [n, v] : Headers)
    if (Minusculas(n) == Minusculas(name)) return v;
  return {};
}

std::string MimePart::Decoded(const std::string& name) const { return DecodeWords(Header(name)); }

// The value before any parameter, in lower case: "Text/Plain; charset=x" gives "text/plain".
std::string MimePart::Value(const std::string& name) const {
  const std::string h = Header(name);
  return Minusculas(Apara(h.substr(0, h.find(';'))));
}

// Collects all the parameters first, then looks for the plain name, and only then for the extended
// and numbered forms.
std::string MimePart::Param(const std::string& name, const std::string& param) const {
  const std::string h = Header(name);
  std::vector<std::pair<std::string, std::string>> pares;
  size_t i = h.find(';');
  while (i != std::string::npos && i < h.size()) {
    size_t igual = h.find('=', i);
    if (igual == std::string::npos) break;
    std::string chave = Minusculas(Apara(h.substr(i + 1, igual - i - 1)));
    std::string valor;
    size_t j = igual + 1;
    while (j < h.size() && (h[j] == ' ' || h[j] == '\t')) ++j;
    if (j < h.size() && h[j] == '"') {
      // A semicolon inside quotes belongs to the value, and a backslash makes the next character
      // literal; the search for the next parameter resumes at the closing quote.
      for (++j; j < h.size() && h[j] != '"'; ++j) {
        if (h[j] == '\\' && j + 1 < h.size()) ++j;
        valor += h[j];
      }
      i = h.find(';', j);
    } else {
      i = h.find(';', j);
      valor = Apara(h.substr(j, i == std::string::npos ? std::string::npos : i - j));
    }
    pares.emplace_back(chave, valor);
  }
  const std::string alvo = Minusculas(param);
  for (const auto& [chave, valor] : pares)
    if (chave == alvo) return valor;
  // RFC 2231: name*=charset''text, or numbered pieces name*0*=, name*1*= ...
  std::string junto;
  // n = -1 stands for the unnumbered name*, then pieces are joined by number, whatever their order
  // in the header, until one is missing. "name*0*=utf-8''a%20; name*1=b" gives "a b".
  for (int n = -1;; ++n) {
    const std::string base = alvo + "*" + (n < 0 ? "" : std::to_string(n));
    bool achou = false;
    for (const auto& [chave, valor] : pares) {
      if (chave != base && chave != base + "*") continue;
      std::string v = valor;
      const bool codificado = chave.back() == '*';
      // Only the first piece carries charset'language'. If the two quotes are not there, npos + 1
      // wraps to 0 and the value stays whole.
      if (codificado && n <= 0) v = v.substr(v.find('\'', v.find('\'') + 1) + 1);
      junto += codificado ? DecodePercent(v) : v;
      achou = true;
    }
    if (n < 0 && achou) return junto;
    if (n >= 0 && !achou) break;
  }
  return junto;
}

ParsedMail ParseMail(const std::string& data) {
  ParsedMail mail;
  LeParte(data, mail);
  // A message that is not multipart has no Parts; its text is in Body, already decoded.
  if (mail.Value("Content-Type").rfind("multipart/", 0) != 0) return mail;
  // The CRLF before the dashes belongs to the delimiter, so it is not left at the end of a part.
  const std::string delimitador = "\r\n--" + mail.Param("Content-Type", "boundary");
  // The whole body again, undecoded, with the CRLF that makes the first
  // delimiter a line of its own.
  const std::string corpo = "\r\n" + data.substr(data.find("\r\n\r\n") + 4);
  size_t i = corpo.find(delimitador);
  while (i != std::string::npos) {
    size_t inicio = corpo.find("\r\n", i + delimitador.size());
    // "--" right after the delimiter marks the last one; anything beyond it is ignored.
    if (corpo.compare(i + delimitador.size(), 2, "--") == 0 || inicio == std::string::npos) break;
    size_t proximo = corpo.find(delimitador, inicio);
    MimePart parte;
    // The part begins after the CRLF of the delimiter line and, when no other delimiter follows,
    // runs to the end. A multipart inside it is not split further.
    LeParte(corpo.substr(inicio + 2,
                         proximo == std::string::npos ? std::string::npos : proximo - inicio - 2),
            parte);
    mail.Parts.push_back(std::move(parte));
    i = proximo;
  }
  return mail;
}

}  // namespace vorta
