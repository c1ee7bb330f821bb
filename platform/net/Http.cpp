/*
 * Sends HTTP requests through an installed transport or, when none is set, through libcurl. The
 * real send checks the request, sets the options and blocks on a transfer whose callbacks fill one
 * Recepcao with headers, body and byte count. A refused request or failed transfer is thrown as an
 * Exception naming the method and the shortened URL. An HTTP error status such as 404 is not a
 * failure here: it comes back in the response.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/net/CurlInit.h"
#include "platform/os/Environment.h"

namespace vorta {

namespace {

bool IgualSemCaixa(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter because tolower is undefined for negative char values, which
           // accented bytes can be.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Apara(const std::string& s) {
  size_t ini = s.find_first_not_of(" \t\r\n");
  if (ini == std::string::npos) return {};
  size_t fim = s.find_last_not_of(" \t\r\n");
  return s.substr(ini, fim - ini + 1);
}

// Empty until a transport is set; being a function static, it is built on first use.
HttpTransport& Instalado() {
  static HttpTransport transporte;
  return transporte;
}

// The answer being received, and how much of it there may be.
struct Recepcao {
  HttpResponse Resposta;
  size_t Limite = 0, Recebido = 0;
  bool Excedeu = false;
  // Counts `n` more bytes; false (and the transfer stops) past the limit.
  bool Cabe(size_t n) {
    // Headers and body share the count: with a limit of 100, 60 header bytes and 41 of body go
    // over. Headers dropped from an earlier answer still count.
    Recebido += n;
    if (Recebido > Limite) Excedeu = true;
    return !Excedeu;
  }
};

size_t RecebeCorpo(char* dados, size_t tamanho, size_t n, void* destino) {
  auto* r = static_cast<Recepcao*>(destino);
  // Returning fewer bytes than were delivered makes libcurl abort the transfer.
  if (!r->Cabe(tamanho * n)) return 0;
  r->Resposta.Body.append(dados, tamanho * n);
  return tamanho * n;
}

size_t RecebeCabecalho(char* dados, size_t tamanho, size_t n, void* destino) {
  auto* r = static_cast<Recepcao*>(destino);
  if (!r->Cabe(tamanho * n)) return 0;
  HttpResponse* resposta = &r->Resposta;
  std::string linha(dados, tamanho * n);
  // A new status line (after a 100 Continue or a proxy's answer) starts the
  // headers of another answer: only the last one's are kept.
  if (linha.rfind("HTTP/", 0) == 0) {
    resposta->Headers.clear();
  } else if (size_t p = linha.find(':'); p != std::string::npos) {
    // Only the first colon splits, so a value may hold others; trimming also takes off the line's
    // CRLF.
    resposta->Headers.emplace_back(Apara(linha.substr(0, p)), Apara(linha.substr(p + 1)));
  }
  return tamanho * n;
}

// A line break inside a name or value would end that header and begin another.
bool CabecalhoValido(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

// The first match wins when a header is repeated; a missing one gives "", the same as an empty
// one.
std::string HttpResponse::Header(const std::string& name) const {
  for (const auto& [nome, valor] : Headers)
    if (IgualSemCaixa(nome, name)) return valor;
  return {};
}

// Cuts the query, the fragment and any user and password, so they stay out of error messages:
// "u:p@h/a?k=1" becomes "h/a". Only an '@' before the path counts; one in the path is kept.
std::string HttpUrlForMessages(const std::string& url) {
  std::string u = url.substr(0, url.find_first_of("?#"));
  size_t esquema = u.find("://");
  size_t inicio = esquema == std::string::npos ? 0 : esquema + 3;
  size_t fimHost = u.find('/', inicio);
  size_t arroba = u.rfind('@', fimHost == std::string::npos ? u.size() : fimHost);
  if (arroba != std::string::npos && arroba >= inicio) u.erase(inicio, arroba + 1 - inicio);
  return u;
}

// Passing an empty function brings the libcurl transport back.
void SetHttpTransport(HttpTransport transport) { Instalado() = std::move(transport); }

HttpResponse HttpSend(const HttpRequest& request) {
  const HttpTransport& transporte = Instalado();
  return transporte ? transporte(request) : HttpSendReal(request);
}

HttpResponse HttpSendReal(const HttpRequest& request) {
  const std::string endereco = HttpUrlForMessages(request.Url);
  auto falha = [&](const std::string& causa) {
    return Exception("Falha na requisição HTTP " + request.Method + " " + endereco + ": " + causa);
  };
  // Without "://" the whole URL is compared, so "host/a" is refused.
  const std::string esquema = request.Url.substr(0, request.Url.find("://"));
  if (!IgualSemCaixa(esquema, "http") && !IgualSemCaixa(esquema, "https"))
    throw falha("endereço sem http:// ou https://");
  // Only upper-case letters pass, so "get" is refused.
  if (request.Method.empty() ||
      !std::all_of(request.Method.begin(), request.Method.end(),
                   [](char ch) { return std::isupper(static_cast<unsigned char>(ch)); }))
    throw falha("método inválido");
  for (const auto& [nome, valor] : request.Headers)
    if (nome.empty() || nome.find(':') != std::string::npos || !CabecalhoValido(nome) ||
        !CabecalhoValido(valor))
      throw falha("cabeçalho inválido");

  InitCurlOnce();
  // The owning pointers free the handle and the header list on every throw below.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw falha("não foi possível iniciar o cliente HTTP");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> cabecalhos(nullptr,
                                                                         &curl_slist_free_all);
  auto acrescenta = [&](const std::string& linha) {
    // On failure the old list is untouched and still owned. On success the returned head is
    // usually the same pointer, so ownership is released before reset, which would otherwise free
    // the list just extended.
    curl_slist* nova = curl_slist_append(cabecalhos.get(), linha.c_str());
    if (!nova) throw falha("memória insuficiente");
    cabecalhos.release();
    cabecalhos.reset(nova);
  };
  // libcurl sends a header with no value when it is written "Name;", while "Name:" would remove
  // it.
  for (const auto& [nome, valor] : request.Headers)
    acrescenta(valor.empty() ? nome + ";" : nome + ": " + valor);
  // The whole body goes at once, without waiting for the server's go-ahead.
  acrescenta("Expect:");

  Recepcao recepcao;
  recepcao.Limite = request.MaxResponseBytes;
  HttpResponse& resposta = recepcao.Resposta;
  char erro[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which would be a problem in a program with
  // several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string autoridades = Environment::GetEnv("VORTA_HTTP_CA_FILE");
  // When the variable is empty, libcurl's default authorities stay in use.
  if (!autoridades.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, autoridades.c_str());
  // A redirect is returned as its 3xx answer, with the Location header for the caller to act on.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // libcurl takes 0 as no timeout, so the floor is one second. The limit covers the whole
  // transfer.
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 1)));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &RecebeCorpo);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RecebeCabecalho);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &recepcao);

  const std::string& metodo = request.Method;
  if (IgualSemCaixa(metodo, "HEAD")) {
    // Tells libcurl not to wait for a body, which a HEAD answer never carries.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else if (!IgualSemCaixa(metodo, "GET") || !request.Body.empty()) {
    // The post fields below make libcurl send a POST, so other methods, even a GET with a body,
    // need their name set.
    if (!IgualSemCaixa(metodo, "POST")) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, metodo.c_str());
    // The explicit size lets the body hold zero bytes. libcurl does not copy the data, so
    // request.Body must outlive the transfer.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.Body.data());
  }

  CURLcode r = curl_easy_perform(c);
  // Tested before the result code, because stopping at the limit also ends in a libcurl error that
  // says less.
  if (recepcao.Excedeu)
    throw falha("resposta maior que o limite de " + std::to_string(request.MaxResponseBytes) +
                " bytes");
  // The buffer may be left empty, and then the code's general text is used.
  if (r != CURLE_OK) throw falha(erro[0] ? std::string(erro) : curl_easy_strerror(r));
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  resposta.Status = static_cast<int>(status);
  return std::move(recepcao.Resposta);
}

}  // namespace vorta
