/*
 * Builds the envelope text of one operation, posts it through HttpSend and wraps the parsed answer
 * in an object that owns the tree. That object finds the body once, when it is built, and the two
 * readers walk down from there: one picks the return part, the other follows its reference to an
 * element elsewhere in the body. Nothing is shared between calls.
 */
#include "platform/net/Soap.h"

#include <functional>

#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/net/SoapEnvelope.h"

namespace vorta {

// corpo_ is taken from the member documento_, since the argument has been moved from; documento_
// must therefore stay declared before corpo_.
SoapResposta::SoapResposta(XmlDocument documento)
    : documento_(std::move(documento)), corpo_(TSoapEnvelope::Corpo(documento_)) {}

// An empty body or an operation element without children gives an empty node, not an exception.
XmlNode SoapResposta::Retorno() const {
  std::vector<XmlNode> filhos = corpo_.Children();
  if (filhos.empty()) return {};
  std::vector<XmlNode> partes = filhos.front().Children();
  return partes.empty() ? XmlNode() : Resolve(partes.front());
}

XmlNode SoapResposta::Resolve(const XmlNode& node) const {
  const std::string href = node.Attribute("href");
  if (href.size() < 2 || href[0] != '#') return node;
  const std::string id = href.substr(1);
  // Depth-first over the descendants of a node; the first element with the id wins.
  std::function<XmlNode(const XmlNode&)> procura = [&](const XmlNode& n) -> XmlNode {
    for (const XmlNode& c : n.Children()) {
      if (c.Attribute("id") == id) return c;
      if (XmlNode f = procura(c)) return f;
    }
    return {};
  };
  XmlNode alvo = procura(corpo_);
  // A reference without a target gives back the referring node itself.
  return alvo ? alvo : node;
}

std::string SoapEnvelope(const std::string& Namespace, const std::string& Operacao,
                         const std::vector<SoapParametro>& Parametros) {
  std::string corpo;
  // Only Valor is escaped here; Nome and Tipo go in as written and must already be valid in
  // markup.
  for (const SoapParametro& p : Parametros)
    corpo +=
        "<" + p.Nome + " xsi:type=\"" + p.Tipo + "\">" + XmlEscape(p.Valor) + "</" + p.Nome + ">";
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
         "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
         "<NS1:" +
         Operacao + " xmlns:NS1=\"" + XmlEscape(Namespace) + "\">" + corpo + "</NS1:" + Operacao +
         "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

SoapResposta SoapChama(const std::string& Url, const std::string& Namespace,
                       const std::string& SoapAction, const std::string& Operacao,
                       const std::vector<SoapParametro>& Parametros, int TimeoutSeconds) {
  HttpRequest pedido;
  pedido.Method = "POST";
  pedido.Url = Url;
  pedido.Headers = {{"Content-Type", "text/xml; charset=\"utf-8\""},
                    {"SOAPAction", "\"" + SoapAction + "\""}};
  pedido.Body = SoapEnvelope(Namespace, Operacao, Parametros);
  pedido.TimeoutSeconds = TimeoutSeconds;
  HttpResponse resposta = HttpSend(pedido);
  // A fault comes with status 500 and is read like any answer.
  return SoapResposta(XmlDocument::Parse(resposta.Body));
}

}  // namespace vorta
