#pragma once
// The SOAP client: THTTPRIO carries the calls of one registered invokable
// interface to its endpoint over HTTP(S), one request and one answer per
// call, on the caller's thread.
//
// A client serves one interface: binding it (the interface cast) takes the
// interface's invoke options, whatever options were set before, so a
// document-style interface without SOAP 1.2 sends SOAP 1.1 envelopes with
// the text/xml content type and the SOAPAction header. The endpoint is the
// client's URL, or, in WSDL mode, the address of the port that Service and
// Port name in the WSDL document at WSDLLocation. Outgoing headers are
// written into the envelope's Header element; OnBeforeExecute may rewrite
// the request's text before it leaves, OnAfterExecute sees the answer's.
//
// Failures: an interface the registry does not hold, or a second interface
// for one client, raises EIntfCastError ("Interface not supported"); a failed
// exchange (no connection, time-out, an HTTP error without a SOAP answer, an
// answer of type text/plain or text/html) raises ESOAPHTTPException, its text
// followed by " - URL:" and the address and " - SOAPAction:" and the action; a
// fault raises ERemotableException. Nothing is retried.
//
//   std::unique_ptr<ICargas> c = GetICargas(false, url, std::make_unique<THTTPRIO>());
//   std::unique_ptr<TRemotable> r = c->Chama("AdicionarCarga", {TSoapValor::Objeto(carga)});
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SoapEnvelope.h"
#include "platform/net/SoapRegistros.h"
#include "platform/net/SoapTipos.h"

namespace vorta {

class ESOAPHTTPException : public Exception {
 public:
  ESOAPHTTPException(std::string mensagem, int statusCode = 0)
      : Exception(std::move(mensagem)), StatusCode(statusCode) {}
  const char* ClassName() const override { return "ESOAPHTTPException"; }
  int StatusCode;
};

class EIntfCastError : public Exception {
 public:
  EIntfCastError() : Exception("Interface not supported") {}
  const char* ClassName() const override { return "EIntfCastError"; }
};

// The converter's options.
enum TSOAPConvertOption : unsigned {
  soSendMultiRefObj = 1,
  soTryAllSchema = 2,
  soRootRefNodesToBody = 4,
  soCacheMimeResponse = 8,
  soUTF8EncodeXML = 16,
  soSOAP12 = 32,
  soDocument = 64,
  soLiteralParams = 128,
};
// The web node's options.
enum TWebNodeOption : unsigned { wnoSOAP12 = 1 };

class THTTPRIO {
 public:
  THTTPRIO();
  ~THTTPRIO();
  THTTPRIO(const THTTPRIO&) = delete;
  THTTPRIO& operator=(const THTTPRIO&) = delete;

  const std::string& URL() const { return url_; }
  void SetURL(std::string url);  // clears WSDLLocation
  const std::string& WSDLLocation() const { return wsdl_; }
  void SetWSDLLocation(std::string wsdl);  // clears URL, Service and Port
  std::string Service, Port;

  struct {
    unsigned Options =
        soSendMultiRefObj | soTryAllSchema | soRootRefNodesToBody | soCacheMimeResponse;
  } Converter;
  struct {
    unsigned InvokeOptions = 0;
    int ReceiveTimeout = 30000;  // milliseconds
  } HTTPWebNode;

  // Adds an outgoing header, written into every call's envelope; the client
  // owns it.
  void SendHeader(std::unique_ptr<TSOAPHeader> cabecalho);
  std::function<void(const std::string& MethodName, std::string& SOAPRequest)> OnBeforeExecute;
  std::function<void(const std::string& MethodName, std::string& SOAPResponse)> OnAfterExecute;

  // The interface cast: binds the client to the registered interface and
  // takes its invoke options. Raises EIntfCastError.
  const TInterfaceInfo& Vincula(std::string_view interface);
  const TInterfaceInfo* Interface() const { return interface_; }

  // One call of an operation of the bound interface, one value per
  // parameter.
  std::unique_ptr<TRemotable> Invoca(const TMethodInfo& op,
                                     const std::vector<TSoapValor>& argumentos);
  // The same for an operation of any result: its contract, its plain value,
  // or the list an array result holds.
  TSoapValor InvocaValor(const TMethodInfo& op, const std::vector<TSoapValor>& argumentos);

 private:
  XmlDocument Troca(const TMethodInfo& op, const std::vector<TSoapValor>& argumentos);
  std::string Endereco();
  std::string url_, wsdl_, enderecoWsdl_;
  std::vector<std::unique_ptr<TSOAPHeader>> cabecalhos_;
  const TInterfaceInfo* interface_ = nullptr;
};

// An invokable interface bound to a client. A client made for it (or given
// to it) lives as long as the interface; one given by reference stays its
// owner's.
class IInvokable {
 public:
  // `rio` must be bound to the interface (the factories do it); `dono`, when
  // given, is `rio` itself, which the interface then frees.
  IInvokable(THTTPRIO& rio, std::unique_ptr<THTTPRIO> dono);
  virtual ~IInvokable();
  IInvokable(const IInvokable&) = delete;
  IInvokable& operator=(const IInvokable&) = delete;

  THTTPRIO& RIO() const { return *rio_; }
  const TInterfaceInfo& Info() const { return *info_; }
  // Calls an operation by name (ignoring case); raises for a name the
  // interface does not have or the wrong number of values.
  std::unique_ptr<TRemotable> Chama(std::string_view operacao,
                                    const std::vector<TSoapValor>& argumentos);
  // Calls an operation of any result: its contract, plain value or list.
  TSoapValor ChamaValor(std::string_view operacao, const std::vector<TSoapValor>& argumentos);
  // Calls an operation that answers an array: its items, in the order they
  // came (none for an empty or nil answer).
  std::vector<TSoapValor> ChamaLista(std::string_view operacao,
                                     const std::vector<TSoapValor>& argumentos);
  // The operation in a slot of the interface (counted from 0; the first
  // three are the base interface's own).
  const TMethodInfo& Slot(int n) const;
  // The value named `nome` of an enumeration parameter of an operation;
  // raises for a name the enumeration lacks.
  TSoapValor Enumeracao(std::string_view operacao, std::string_view parametro,
                        std::string_view nome) const;

 private:
  const TMethodInfo& Confere(std::string_view operacao,
                             const std::vector<TSoapValor>& argumentos) const;
  THTTPRIO* rio_;
  std::unique_ptr<THTTPRIO> dono_;
  const TInterfaceInfo* info_;
};

// The steps of every client unit's factory: the client given (or a new one
// when none) is cast to the interface, then set in WSDL mode to the address
// with the service and port names, or in URL mode to the address; an empty
// address takes the default endpoint (plus "?wsdl" in WSDL mode). When the
// cast fails a client made here is freed and a given one stays the caller's.
struct TFabricaSoap {
  std::string Interface, EnderecoPadrao, Servico, Porta;
  // The default WSDL's address; empty: the default endpoint plus "?wsdl".
  std::string WsdlPadrao = {};
  // Prepares `rio` and answers the address it was given.
  void Prepara(THTTPRIO& rio, bool UseWSDL, std::string Addr) const;
};

template <class I>
std::unique_ptr<I> VinculaCliente(const TFabricaSoap& f, bool UseWSDL, const std::string& Addr,
                                  std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  std::unique_ptr<THTTPRIO> novo;
  THTTPRIO* rio = HTTPRIO.get();
  if (!rio) {
    novo = std::make_unique<THTTPRIO>();
    rio = novo.get();
  }
  f.Prepara(*rio, UseWSDL, Addr);
  return std::unique_ptr<I>(new I(*rio, novo ? std::move(novo) : std::move(HTTPRIO)));
}

template <class I>
std::unique_ptr<I> VinculaCliente(const TFabricaSoap& f, bool UseWSDL, const std::string& Addr,
                                  THTTPRIO& HTTPRIO) {
  f.Prepara(HTTPRIO, UseWSDL, Addr);
  return std::unique_ptr<I>(new I(HTTPRIO, nullptr));
}

}  // namespace vorta
