#pragma once
// SOAP envelopes of document/literal, wrapped calls: the request a client
// writes for an operation of a registered interface and the answer it reads
// back, and the same two from the service's side (a stand-in reads the
// request and writes the answer or a fault).
//
// The body holds one element named after the operation, in the interface's
// namespace, with one element per parameter in order; a data contract's
// members follow in member order, each in the namespace of the contract, and
// an array's items carry the item name, in the array type's namespace. A
// member travels when its flag is set (or always, when its type says so); an
// object member set to no object travels as nil. Values are written in their
// XML Schema forms and enumerations by the name of their value.
//
// Reading matches members by element name, whatever the prefix; a member the
// answer lacks keeps its empty value. A type whose schema leaves its element
// forms unqualified writes its members without a namespace, and a list
// member marked unbounded travels as repeated elements of its own name. A fault raises
// ERemotableException with the fault's text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/SoapRegistros.h"
#include "platform/net/SoapTipos.h"
#include "platform/net/Xml.h"

namespace vorta {

// A fault the service answered: its fault string as the message, its code
// kept.
class ERemotableException : public Exception {
 public:
  ERemotableException(std::string mensagem, std::string faultCode = {}, std::string faultActor = {})
      : Exception(std::move(mensagem)),
        FaultCode(std::move(faultCode)),
        FaultActor(std::move(faultActor)) {}
  const char* ClassName() const override { return "ERemotableException"; }
  std::string FaultCode, FaultActor;
};

// Where an outgoing header writes itself: the envelope's Header element.
class TSoapCabecalhoXml {
 public:
  // Adds a child element of that name, in the header's own namespace, whose
  // text is `texto` (escaped).
  void AddChild(const std::string& nome, const std::string& texto);
  const std::string& Xml() const { return xml_; }

 private:
  friend class TSoapEnvelope;
  explicit TSoapCabecalhoXml(std::string prefixo) : prefixo_(std::move(prefixo)) {}
  std::string prefixo_, xml_;
};

// An outgoing SOAP header; descendants write what they carry.
class TSOAPHeader {
 public:
  virtual ~TSOAPHeader() = default;
  virtual void ObjectToSOAP(TSoapCabecalhoXml& cabecalho) const = 0;
};

class TSoapEnvelope {
 public:
  // ---- the client's side
  // The request of `op` (of `interface`, whose unit's registered types it
  // may use) with one value per parameter (an empty value for none).
  // Raises "Remotable Type %s not registered" for a type the unit did not
  // register.
  static std::string Requisicao(const TInterfaceInfo& interface, const TMethodInfo& op,
                                const std::vector<TSoapValor>& argumentos,
                                const std::vector<const TSOAPHeader*>& cabecalhos, bool soap12);
  // The result contract of an answer's text (none for an operation without
  // a result); a fault raises ERemotableException, a text that is no
  // envelope Exception.
  static std::unique_ptr<TRemotable> Resposta(const TMethodInfo& op, const std::string& texto);
  static std::unique_ptr<TRemotable> Resposta(const TMethodInfo& op, const XmlDocument& documento);
  // The result of any operation: its contract, its plain value, or for an
  // operation that answers an array the list of its items (each element of
  // the item name the result's record gives, else the array's own); nothing
  // for an operation without a result.
  static TSoapValor RespostaValor(const TMethodInfo& op, const XmlDocument& documento);

  // ---- the service's side
  struct Chamada {
    const TMethodInfo* Operacao = nullptr;
    std::vector<TSoapValor> Argumentos;  // one per parameter, empty when absent
    // The header's child elements by local name, with their text.
    std::vector<std::pair<std::string, std::string>> Cabecalhos;
  };
  // Reads a request of the interface; raises Exception for a text that is no
  // envelope, an operation the interface lacks or a value of the wrong form.
  static Chamada LeRequisicao(const TInterfaceInfo& interface, const std::string& texto);
  static std::string RespostaDe(const TInterfaceInfo& interface, const TMethodInfo& op,
                                const TRemotable& resultado);
  // A result of any kind (a contract or the list of an array result).
  static std::string RespostaDe(const TInterfaceInfo& interface, const TMethodInfo& op,
                                const TSoapValor& resultado);
  static std::string Falha(const std::string& faultCode, const std::string& faultString);

  // The Body of a parsed envelope; raises ERemotableException for a fault
  // and Exception when the document is no SOAP envelope.
  static XmlNode Corpo(const XmlDocument& documento);
};

}  // namespace vorta
