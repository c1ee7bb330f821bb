#pragma once
// The REST client the service integrations talk through, as a form holds
// it: a client (base address, default content type, authenticator), a
// request bound to the client and a response, and the two authenticators
// (basic credentials, an OAuth2 bearer token). Each call resets what it
// uses first, so nothing of a previous call leaks into the next.
//
//   restClient->ResetToDefaults();
//   restClient->BaseURL = recurso + CodificaURL(placa);
//   restRequest->ResetToDefaults();
//   restRequest->Method = rmPOST;
//   restRequest->AddBody(json, "application/json");
//   restRequest->Execute();                 // restResponse->StatusCode, ->Content
//
// The body goes as given; form fields (AddParameter with pkGETorPOST) go as
// "application/x-www-form-urlencoded". Redirects are followed (at most
// five; the credentials go only to the address first asked). Requests go
// through EnviaRequisicao: refused while the session holds a transaction.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"

namespace vorta {

inline constexpr TClassInfo kTCustomAuthenticator{"TCustomAuthenticator", &kTComponent};
inline constexpr TClassInfo kTHTTPBasicAuthenticator{"THTTPBasicAuthenticator",
                                                     &kTCustomAuthenticator};
inline constexpr TClassInfo kTOAuth2Authenticator{"TOAuth2Authenticator", &kTCustomAuthenticator};
inline constexpr TClassInfo kTRESTClient{"TRESTClient", &kTComponent};
inline constexpr TClassInfo kTRESTRequest{"TRESTRequest", &kTComponent};
inline constexpr TClassInfo kTRESTResponse{"TRESTResponse", &kTComponent};

class TCustomAuthenticator : public TComponent {
  VORTA_CLASS(kTCustomAuthenticator)
 public:
  using TComponent::TComponent;
  // The header value of "Authorization"; empty when there is nothing to send.
  virtual std::string Autorizacao() const = 0;
  virtual void ResetToDefaults() = 0;
};

class THTTPBasicAuthenticator : public TCustomAuthenticator {
  VORTA_CLASS(kTHTTPBasicAuthenticator)
 public:
  using TCustomAuthenticator::TCustomAuthenticator;
  std::string Username, Password;
  std::string Autorizacao() const override;
  void ResetToDefaults() override { Username.clear(), Password.clear(); }
};

enum TOAuth2TokenType { ttNONE, ttBEARER };

class TOAuth2Authenticator : public TCustomAuthenticator {
  VORTA_CLASS(kTOAuth2Authenticator)
 public:
  using TCustomAuthenticator::TCustomAuthenticator;
  std::string AccessToken;
  TOAuth2TokenType TokenType = ttNONE;
  std::string Autorizacao() const override;
  void ResetToDefaults() override { AccessToken.clear(), TokenType = ttNONE; }
};

class TRESTClient : public TComponent {
  VORTA_CLASS(kTRESTClient)
 public:
  using TComponent::TComponent;
  std::string BaseURL;
  std::string ContentType;
  TCustomAuthenticator* Authenticator = nullptr;  // not owned
  bool FollowRedirects = true;
  int TimeoutSeconds = 30;
  // Forgets address and content type; the authenticator stays, as the
  // client's own reset leaves it.
  void ResetToDefaults() { BaseURL.clear(), ContentType.clear(); }
};

class TRESTResponse : public TComponent {
  VORTA_CLASS(kTRESTResponse)
 public:
  using TComponent::TComponent;
  std::string Content;  // the body as UTF-8 text
  int StatusCode = 0;
  void ResetToDefaults() { Content.clear(), StatusCode = 0; }
};

enum TRESTRequestMethod { rmGET, rmPOST, rmPUT, rmDELETE, rmPATCH };
enum TRESTRequestParameterKind { pkGETorPOST, pkHTTPHEADER };

class TRESTRequest : public TComponent {
  VORTA_CLASS(kTRESTRequest)
 public:
  using TComponent::TComponent;
  TRESTClient* Client = nullptr;      // not owned
  TRESTResponse* Response = nullptr;  // not owned
  TRESTRequestMethod Method = rmGET;
  // Appended to the client's address after a "/" when not empty.
  std::string Resource;

  void ResetToDefaults();
  void AddParameter(const std::string& Nome, const std::string& Valor,
                    TRESTRequestParameterKind Tipo = pkGETorPOST);
  void AddBody(const std::string& Corpo, const std::string& TipoConteudo);
  // The address the request goes to (client address and resource).
  std::string FullRequestURL() const;
  // Sends; the response gets the status and the body of the final answer.
  // A failed exchange raises (Http.h); an HTTP error status does not.
  void Execute();

 private:
  std::vector<std::pair<std::string, std::string>> campos_, cabecalhos_;
  std::string corpo_, tipoCorpo_;
  bool temCorpo_ = false;
};

// The method's name on the wire.
std::string NomeMetodo(TRESTRequestMethod Metodo);

}  // namespace vorta
