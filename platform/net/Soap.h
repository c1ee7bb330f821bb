#pragma once
// SOAP calls in the RPC/encoded style some of the ERP's outside services
// speak: an operation of a namespace with typed parameters, sent as an
// envelope by HTTP POST; the answer's body comes back as an XML tree, a fault
// raises ERemotableException as every SOAP answer does (SoapEnvelope.h).
// Services of registered document/literal interfaces go through THTTPRIO
// (SoapCliente.h) instead.
//
//   SoapResposta r = SoapChama(url, "urn:U_SDM-ISDM", "urn:U_SDM-ISDM#ConsultaNotasDestinadas",
//                              "ConsultaNotasDestinadas", {{"grupo", "xsd:string", grupo}, ...});
//   XmlNode retorno = r.Retorno();   // the operation's return part
#include <string>
#include <vector>

#include "platform/net/Xml.h"

namespace vorta {

struct SoapParametro {
  std::string Nome;
  std::string Tipo;  // "xsd:string", "xsd:int"
  std::string Valor;
};

class SoapResposta {
 public:
  explicit SoapResposta(XmlDocument documento);
  // The first element inside the operation's response element.
  XmlNode Retorno() const;
  // The element an encoded reference ("#1") points at, or the node itself
  // when it carries no reference.
  XmlNode Resolve(const XmlNode& node) const;

 private:
  XmlDocument documento_;
  XmlNode corpo_;
};

// The envelope of an RPC/encoded call.
std::string SoapEnvelope(const std::string& Namespace, const std::string& Operacao,
                         const std::vector<SoapParametro>& Parametros);

// Posts the call to Url and reads the answer. A SOAP fault raises
// vorta::Exception with its fault string; a failed exchange raises as
// HttpSend does; an answer that is no SOAP envelope raises too.
SoapResposta SoapChama(const std::string& Url, const std::string& Namespace,
                       const std::string& SoapAction, const std::string& Operacao,
                       const std::vector<SoapParametro>& Parametros, int TimeoutSeconds = 30);

}  // namespace vorta
