#include "platform/net/Smtp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/CurlInit.h"

namespace vorta {

namespace {

struct Leitura {
  const std::string& Texto;
  size_t Posicao = 0;
};

size_t EntregaTexto(char* destino, size_t tamanho, size_t n, void* dados) {
  auto* leitura = static_cast<Leitura*>(dados);
  const size_t quanto = std::min(tamanho * n, leitura->Texto.size() - leitura->Posicao);
  std::memcpy(destino, leitura->Texto.data() + leitura->Posicao, quanto);
  leitura->Posicao += quanto;
  return quanto;
}

int OuveServidor(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* destino) {
  // Only what the server says is looked at: what the client sends, its
  // login among it, never is.
  if (tipo == CURLINFO_HEADER_IN)
    static_cast<SmtpReplyReader*>(destino)->Feed(std::string_view(dados, tamanho));
  return 0;
}

// A host name or an IP address, nothing that could make the address say
// something else (a user, a path, another scheme).
bool HostValido(const std::string& host) {
  return !host.empty() &&
         host.find_first_not_of(
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_:") ==
             std::string::npos;
}

// The text with control characters and bytes that are not UTF-8 as '?'
// (the carriage return that ends a line is kept for the caller to drop).
std::string Legivel(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool valido = n > 0 && i + n <= texto.size() &&
                  (n > 1 || c >= 0x20 || c == '\t' || (c == '\r' && i + 1 == texto.size()));
    if (n == 1 && c == 0x7F) valido = false;
    for (size_t k = 1; valido && k < n; ++k)
      valido = (static_cast<unsigned char>(texto[i + k]) & 0xC0) == 0x80;
    if (valido) {
      r.append(texto, i, n);
      i += n;
    } else {
      r += '?';
      ++i;
    }
  }
  return r;
}

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using ListaCurl = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

int SendMailSmtp(const MailMessage& m, const SmtpOptions& options) {
  const std::string host = Trim(m.HostSmtp);
  if (!HostValido(host)) throw Exception("Servidor de e-mail (SMTP) inválido: \"" + host + "\"");
  const int porta = m.PortaSmtp != 0 ? m.PortaSmtp : (m.ConexaoSegura ? 587 : 25);
  if (porta < 1 || porta > 65535)
    throw Exception("Porta do servidor de e-mail (SMTP) inválida: " + std::to_string(porta));
  // The implicit-TLS port speaks TLS from the first byte; any other port
  // starts in the clear and must switch with STARTTLS before the login and
  // the message.
  const bool tlsDireto = m.ConexaoSegura && porta == options.ImplicitTlsPort;
  const std::string servidor =
      (host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" + std::to_string(porta);
  auto falha = [&](const std::string& causa) {
    return Exception("Falha no envio do e-mail por " + servidor + ": " + causa);
  };

  const ComposedMail mail = ComposeMail(m);

  InitCurlOnce();
  Curl curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw falha("não foi possível iniciar o cliente de e-mail");
  ListaCurl destinatarios(nullptr, &curl_slist_free_all);
  for (const std::string& d : mail.Recipients) {
    curl_slist* nova = curl_slist_append(destinatarios.get(), ("<" + d + ">").c_str());
    if (!nova) throw falha("memória insuficiente");
    destinatarios.release();
    destinatarios.reset(nova);
  }

  CURL* c = curl.get();
  const std::string url = (tlsDireto ? "smtps://" : "smtp://") + servidor;
  const std::string de = "<" + mail.From + ">";
  Leitura leitura{mail.Text};
  SmtpReplyReader respostas;
  char erro[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_USE_SSL,
                   static_cast<long>(m.ConexaoSegura ? CURLUSESSL_ALL : CURLUSESSL_NONE));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.CaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options.CaFile.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.ConnectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.StallTimeoutSeconds));
  // A server that goes quiet between commands holds the clerk's screen no
  // longer than one that stalls a transfer.
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                   static_cast<long>(options.StallTimeoutSeconds));
  if (m.Autenticacao) {
    const std::string& usuario = Trim(m.Usuario).empty() ? m.Conta : m.Usuario;
    const std::string& senha = m.SenhaAutenticacao.empty() ? m.Senha : m.SenhaAutenticacao;
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, senha.c_str());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &EntregaTexto);
  curl_easy_setopt(c, CURLOPT_READDATA, &leitura);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail.Text.size()));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  // The exchange is followed only to keep the server's replies (see
  // OuveServidor); nothing of it is printed.
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &OuveServidor);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &respostas);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

  const CURLcode r = curl_easy_perform(c);
  if (r != CURLE_OK) {
    std::string causa = erro[0] ? std::string(erro) : curl_easy_strerror(r);
    if (!respostas.Refusal().empty()) causa += ". Resposta do servidor: " + respostas.Refusal();
    throw falha(causa);
  }
  return 1;
}

void SmtpReplyReader::Feed(std::string_view bytes) {
  for (char ch : bytes) {
    if (ch == '\n') {
      EndLine();
    } else if (line_.size() < kMaxLine) {
      line_ += ch;
    }
  }
}

void SmtpReplyReader::EndLine() {
  std::string linha = Legivel(std::exchange(line_, {}));
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  const bool codigo = linha.size() >= 3 && std::isdigit(static_cast<unsigned char>(linha[0])) &&
                      std::isdigit(static_cast<unsigned char>(linha[1])) &&
                      std::isdigit(static_cast<unsigned char>(linha[2]));
  if (reply_.size() < kMaxReply) {
    if (!reply_.empty()) reply_ += ' ';
    reply_ += linha.substr(0, kMaxReply - std::min(reply_.size(), kMaxReply));
  }
  // "250-..." lines go on; "250 ..." ends the reply.
  if (codigo && linha.size() > 3 && linha[3] == '-') return;
  if (codigo && (linha[0] == '4' || linha[0] == '5')) refusal_ = reply_;
  reply_.clear();
}

MailSender SmtpSender(SmtpOptions options) {
  return [options](const MailMessage& m) {
    return Trim(m.HostSmtp).empty() ? RecordMail(m) : SendMailSmtp(m, options);
  };
}

}  // namespace vorta
