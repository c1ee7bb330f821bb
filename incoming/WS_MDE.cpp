/*
 * Implements ISDM over SOAP. GetISDM settles the endpoint address, writes it into a transport and
 * wraps that transport in a ClienteISDM. The client's working operations pass their typed
 * parameters through Chama and convert the XML answer into C++ values, while the generic
 * data-provider operations throw. The transport is shared, so whoever else holds it sees, and can
 * change, the settings that the calls use.
 */
#include "incoming/WS_MDE.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/Soap.h"
#include "platform/os/Environment.h"
#include "platform/os/KeyStore.h"

namespace vorta {

namespace {

constexpr const char* kCaminhoWSDL = "/XmlDbWS.dll/wsdl/ISDM";
constexpr const char* kCaminhoSOAP = "/XmlDbWS.dll/soap/ISDM";

// Takes the first setting that isn't empty: environment, key store, then the local machine.
// Trailing slashes are dropped because the path constants begin with one; a host ending in "8080/"
// joins as "8080/XmlDbWS.dll/soap/ISDM".
std::string Host() {
  std::string host = Environment::GetEnv("VORTA_XMLDB_HOST");
  if (host.empty()) host = KeyStore().ReadString("Software\\Corvella\\Vorta", "XmlDbHost");
  if (host.empty()) host = "http://localhost";
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

// Text that is empty or not a number counts as 0, so a missing count in an answer can't be told
// from a real zero.
int Inteiro(const XmlNode& n) {
  int v = 0;
  return TryStrToInt(Trim(n.Text()), v) ? v : 0;
}

class ClienteISDM : public ISDM {
 public:
  explicit ClienteISDM(std::shared_ptr<THTTPRIO> rio) : rio_(std::move(rio)) {}

  // ISDM declares these operations pure virtual, so they need a body for the class to be created.
  // Each one throws with its own name, which makes an accidental call show up at once instead of
  // returning an empty result.
  Variant AS_ApplyUpdates(const std::string&, const Variant&, int, Variant&, int&) override {
    throw Exception("Operação não usada pelo sistema: AS_ApplyUpdates");
  }
  Variant AS_GetRecords(const std::string&, int, int, const std::string&, Variant&, Variant&,
                        int&) override {
    throw Exception("Operação não usada pelo sistema: AS_GetRecords");
  }
  Variant AS_DataRequest(const std::string&, const Variant&) override {
    throw Exception("Operação não usada pelo sistema: AS_DataRequest");
  }
  Variant AS_GetProviderNames() override {
    throw Exception("Operação não usada pelo sistema: AS_GetProviderNames");
  }
  Variant AS_GetParams(const std::string&, Variant&) override {
    throw Exception("Operação não usada pelo sistema: AS_GetParams");
  }
  Variant AS_RowRequest(const std::string&, const Variant&, int, Variant&) override {
    throw Exception("Operação não usada pelo sistema: AS_RowRequest");
  }
  void AS_Execute(const std::string&, const std::string&, Variant&, Variant&) override {
    throw Exception("Operação não usada pelo sistema: AS_Execute");
  }

  unsigned char XmlArmazenado(const std::string& grupo, const std::string& chave) override {
    SoapResposta r =
        Chama("XmlArmazenado", {{"grupo", "xsd:string", grupo}, {"chave", "xsd:string", chave}});
    return static_cast<unsigned char>(Inteiro(r.Retorno()));
  }

  NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                         const std::string& datainicial,
                                         const std::string& datafinal, int limit,
                                         const std::string& customwhere) override {
    SoapResposta r = Chama("ConsultaNotasDestinadas", {{"grupo", "xsd:string", grupo},
                                                       {"cnpj", "xsd:string", cnpj},
                                                       {"datainicial", "xsd:string", datainicial},
                                                       {"datafinal", "xsd:string", datafinal},
                                                       {"limit", "xsd:int", std::to_string(limit)},
                                                       {"customwhere", "xsd:string", customwhere}});
    NFeStructArray documentos;
    XmlNode retorno = r.Retorno();
    for (const XmlNode& item : retorno.Children()) {
      // An item of an encoded array may hold just a reference, such as "#2", to a structure placed
      // elsewhere in the body. Resolve has to come first, because the fields are read from that
      // structure.
      XmlNode d = r.Resolve(item);
      auto nfe = std::make_unique<NFeStruct>();
      nfe->chave = d.Child("chave").Text();
      nfe->situacao = d.Child("situacao").Text();
      nfe->serie = d.Child("serie").Text();
      nfe->dtautorizacao = d.Child("dtautorizacao").Text();
      nfe->dtemissao = d.Child("dtemissao").Text();
      nfe->dtcancelamento = d.Child("dtcancelamento").Text();
      nfe->docdestinatario = d.Child("docdestinatario").Text();
      nfe->nomedestinatario = d.Child("nomedestinatario").Text();
      nfe->cnpj = d.Child("cnpj").Text();
      nfe->nnf = Inteiro(d.Child("nnf"));
      nfe->codnf = Inteiro(d.Child("codnf"));
      nfe->xmldestinatario = d.Child("xmldestinatario").Text();
      nfe->eventos = Inteiro(d.Child("eventos"));
      nfe->email = d.Child("email").Text();
      documentos.push_back(std::move(nfe));
    }
    // The documents keep the order of the answer, and an answer without items gives an empty
    // array.
    return documentos;
  }

 private:
  SoapResposta Chama(const std::string& operacao, const std::vector<SoapParametro>& parametros) {
    // Read at each call, so a change made to the shared transport after binding takes effect on
    // the next one. WSDLLocation serves only while URL is empty. The SOAP action is the namespace,
    // "#" and the operation, as in "urn:U_SDM-ISDM#XmlArmazenado".
    const std::string url = rio_->URL.empty() ? rio_->WSDLLocation : rio_->URL;
    return SoapChama(url, kNamespaceISDM, std::string(kNamespaceISDM) + "#" + operacao, operacao,
                     parametros, rio_->TimeoutSeconds);
  }
  std::shared_ptr<THTTPRIO> rio_;
};

}  // namespace

std::string EnderecoPadraoISDM(bool UseWSDL) {
  return Host() + (UseWSDL ? kCaminhoWSDL : kCaminhoSOAP);
}

std::shared_ptr<ISDM> GetISDM(bool UseWSDL, const std::string& Addr,
                              std::shared_ptr<THTTPRIO> HTTPRIO) {
  // The default is looked up again at every binding, so a changed host setting reaches new
  // clients, while existing ones keep the address stored in their transport.
  const std::string endereco = Addr.empty() ? EnderecoPadraoISDM(UseWSDL) : Addr;
  // A transport passed in is not copied: its URL is overwritten below, and its timeout stays as
  // the caller set it.
  std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : std::make_shared<THTTPRIO>();
  if (UseWSDL) {
    // The WSDL document's service answers at its SOAP endpoint.
    rio->WSDLLocation = endereco;
    rio->Service = "ISDMservice";
    rio->Port = "ISDMPort";
    std::string soap = endereco;
    const auto wsdl = soap.find("/wsdl/");
    // Replaces the six characters of "/wsdl/", turning "/XmlDbWS.dll/wsdl/ISDM" into
    // "/XmlDbWS.dll/soap/ISDM". An address without that segment is called as given.
    if (wsdl != std::string::npos) soap.replace(wsdl, 6, "/soap/");
    rio->URL = soap;
  } else {
    rio->URL = endereco;
  }
  return std::make_shared<ClienteISDM>(std::move(rio));
}

}  // namespace vorta
