#pragma once
// The client of the XML-database SOAP service that keeps the electronic
// documents addressed to the ERP's customers: the interface ISDM, its
// document record NFeStruct, and GetISDM, which binds the interface to an
// HTTP transport. The detail screen asks it, by access key, whether a note
// exists at the tax authority and in which situation.
//
// The service's address is a setting of this client: the environment
// variable VORTA_XMLDB_HOST ("http://host:port"), else the key store's
// "XmlDbHost" under "Software\Corvella\Vorta"; the paths are the service's
// own. Only ConsultaNotasDestinadas is called by the system; the generic
// data-provider operations are declared as the service publishes them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta {

inline constexpr const char* kNamespaceISDM = "urn:U_SDM-ISDM";
inline constexpr const char* kNamespaceTiposSDM = "urn:U_SDM";

// One document as the service returns it; only chave and situacao are read.
class NFeStruct {
 public:
  std::string chave;
  std::string situacao;
  std::string serie;
  std::string dtautorizacao;
  std::string dtemissao;
  std::string dtcancelamento;
  std::string docdestinatario;
  std::string nomedestinatario;
  std::string cnpj;
  int nnf = 0;
  int codnf = 0;
  std::string xmldestinatario;
  int eventos = 0;
  std::string email;
};

// The array owns its elements.
using NFeStructArray = std::vector<std::unique_ptr<NFeStruct>>;

// The HTTP SOAP transport an interface is bound to.
class THTTPRIO {
 public:
  std::string URL;
  std::string WSDLLocation;
  std::string Service;
  std::string Port;
  int TimeoutSeconds = 30;
};

class ISDM {
 public:
  virtual ~ISDM() = default;
  virtual Variant AS_ApplyUpdates(const std::string& ProviderName, const Variant& Delta,
                                  int MaxErrors, Variant& OwnerData, int& ErrorCount) = 0;
  virtual Variant AS_GetRecords(const std::string& ProviderName, int Count, int Options,
                                const std::string& CommandText, Variant& Params, Variant& OwnerData,
                                int& RecsOut) = 0;
  virtual Variant AS_DataRequest(const std::string& ProviderName, const Variant& Data) = 0;
  virtual Variant AS_GetProviderNames() = 0;
  virtual Variant AS_GetParams(const std::string& ProviderName, Variant& OwnerData) = 0;
  virtual Variant AS_RowRequest(const std::string& ProviderName, const Variant& Row,
                                int RequestType, Variant& OwnerData) = 0;
  virtual void AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                          Variant& Params, Variant& OwnerData) = 0;
  // Whether the service holds the document's XML (0 or 1).
  virtual unsigned char XmlArmazenado(const std::string& grupo, const std::string& chave) = 0;
  // The documents addressed to cnpj in the group, issued between the dates
  // ("dd/mm/yyyy"), restricted by customwhere, at most limit of them.
  virtual NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                                 const std::string& datainicial,
                                                 const std::string& datafinal, int limit,
                                                 const std::string& customwhere) = 0;
};

// The service's default addresses: its WSDL document or its SOAP endpoint.
std::string EnderecoPadraoISDM(bool UseWSDL);

// Binds ISDM to HTTPRIO (or to a transport of its own, kept alive by the
// interface); an empty address takes the default one. With UseWSDL the
// transport reads the service from its WSDL document ("ISDMservice",
// "ISDMPort").
std::shared_ptr<ISDM> GetISDM(bool UseWSDL = false, const std::string& Addr = "",
                              std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);

}  // namespace vorta
