/*
 * Turns the settings gathered on a request into one HTTP exchange and leaves the final answer in
 * the bound response. Execute drives the rest: it joins client address and resource, chooses body
 * and content type, asks the client's authenticator for its header value, sends through
 * EnviaRequisicao and follows redirects. Fields, headers and body pile up on the request between
 * calls, so it must be reset before it is filled for another one.
 */
#include "integrations/RestCliente.h"

#include "frame/RotinasCodificacao.h"
#include "integrations/RotinasIntegracao.h"
#include "platform/core/Format.h"
#include "platform/net/Http.h"

namespace vorta {

namespace {

// scheme://host[:port] of an address, to tell whether a redirect stays with
// the peer the credentials were meant for.
std::string Origem(const std::string& url) {
  const size_t esquema = url.find("://");
  if (esquema == std::string::npos) return url;
  const size_t fim = url.find_first_of("/?#", esquema + 3);
  return LowerCase(url.substr(0, fim));
}

// A redirect's target, relative to the address that answered.
std::string Destino(const std::string& atual, const std::string& local) {
  if (local.find("://") != std::string::npos) return local;
  if (!local.empty() && local[0] == '/') return Origem(atual) + local;
  // A relative target replaces what follows the last slash: "/v1/a" answered with "b" becomes
  // "/v1/b".
  return atual.substr(0, atual.rfind('/') + 1) + local;
}

}  // namespace

std::string THTTPBasicAuthenticator::Autorizacao() const {
  return "Basic " + CodificaBase64(Username + ":" + Password);
}

std::string TOAuth2Authenticator::Autorizacao() const {
  // An empty value makes Execute leave the header out, instead of sending "Bearer " with no token.
  if (AccessToken.empty()) return {};
  return TokenType == ttBEARER ? "Bearer " + AccessToken : AccessToken;
}

std::string NomeMetodo(TRESTRequestMethod Metodo) {
  switch (Metodo) {
    case rmPOST:
      return "POST";
    case rmPUT:
      return "PUT";
    case rmDELETE:
      return "DELETE";
    case rmPATCH:
      return "PATCH";
    default:
      return "GET";
  }
}

// Client and Response stay bound; only what describes a single call is cleared.
void TRESTRequest::ResetToDefaults() {
  Method = rmGET;
  Resource.clear();
  campos_.clear();
  cabecalhos_.clear();
  corpo_.clear();
  tipoCorpo_.clear();
  temCorpo_ = false;
}

void TRESTRequest::AddParameter(const std::string& Nome, const std::string& Valor,
                                TRESTRequestParameterKind Tipo) {
  (Tipo == pkHTTPHEADER ? cabecalhos_ : campos_).emplace_back(Nome, Valor);
}

void TRESTRequest::AddBody(const std::string& Corpo, const std::string& TipoConteudo) {
  corpo_ = Corpo;
  tipoCorpo_ = TipoConteudo;
  // The flag, not the text, marks a body as given, so an empty body still counts and still brings
  // its content type.
  temCorpo_ = true;
}

std::string TRESTRequest::FullRequestURL() const {
  const std::string base = Client ? Client->BaseURL : "";
  return Resource.empty() ? base : base + "/" + Resource;
}

void TRESTRequest::Execute() {
  // Cleared before sending, so when the exchange raises the response shows status 0 and no text of
  // an earlier call.
  if (Response) Response->ResetToDefaults();
  HttpRequest pedido;
  pedido.Method = NomeMetodo(Method);
  pedido.Url = FullRequestURL();
  if (Client) pedido.TimeoutSeconds = Client->TimeoutSeconds;
  std::string tipo = temCorpo_ ? tipoCorpo_ : Client ? Client->ContentType : "";
  if (temCorpo_) {
    pedido.Body = corpo_;
  } else if (!campos_.empty()) {
    // Form fields travel in the body as the form content type says.
    tipo = "application/x-www-form-urlencoded";
    // Pairs are joined as "a=1&b=2"; the "&" is left out while the body is still empty.
    for (const auto& [nome, valor] : campos_)
      pedido.Body +=
          (pedido.Body.empty() ? "" : "&") + CodificaURL(nome) + "=" + CodificaURL(valor);
  }
  if (!tipo.empty()) pedido.Headers.emplace_back("Content-Type", tipo);
  for (const auto& cabecalho : cabecalhos_) pedido.Headers.push_back(cabecalho);
  const std::string autorizacao =
      Client && Client->Authenticator ? Client->Authenticator->Autorizacao() : "";
  if (!autorizacao.empty()) pedido.Headers.emplace_back("Authorization", autorizacao);

  const std::string origem = Origem(pedido.Url);
  HttpResponse resposta = EnviaRequisicao(pedido);
  // After the fifth hop the last answer is kept even if it is another redirect. Without a client
  // none is followed.
  for (int saltos = 0; Client && Client->FollowRedirects && saltos < 5; ++saltos) {
    const int s = resposta.Status;
    const std::string local = resposta.Header("Location");
    if ((s < 301 || s > 303) && s != 307 && s != 308) break;
    if (local.empty()) break;
    pedido.Url = Destino(pedido.Url, local);
    // 307 and 308 repeat the method and body; 301, 302 and 303 go on as a GET without body.
    if (s != 307 && s != 308) {
      pedido.Method = "GET";
      pedido.Body.clear();
    }
    // Compared with the first address, not the previous hop. Once erased the header is not put
    // back, even if a later hop returns to the first peer.
    if (Origem(pedido.Url) != origem)
      std::erase_if(pedido.Headers,
                    [](const auto& h) { return SameText(h.first, "Authorization"); });
    resposta = EnviaRequisicao(pedido);
  }
  if (Response) {
    Response->StatusCode = resposta.Status;
    Response->Content = TextoRecebido(resposta.Body);
  }
}

}  // namespace vorta
