#pragma once
// The SOAP client of the postcode service (interface ISDMCep, namespace
// "urn:U_SDM-ISDMCep", rpc style with SOAP encoding): the address of a
// postcode, or the postcodes of an address. The service is the maker's and
// stands outside the plant; its endpoint is a setting of the installation
// (key "Software\Corvella\Vorta\CEP", value "Endereco": scheme, host and
// port), the paths under it are the service's own.
#include <memory>
#include <string>
#include <vector>

namespace vorta {

// One address, as the service sends it.
struct CepStruct {
  std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<CepStruct>;

class ISDMCep {
 public:
  virtual ~ISDMCep() = default;
  // A SOAP fault or a failed exchange raises Exception.
  virtual CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                                     const std::string& pInfo) = 0;
  virtual CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                          const std::string& bairro, const std::string& nome_munic,
                                          const std::string& uf, int limit,
                                          const std::string& pInfo) = 0;
};

// The service's address from the installation's settings; empty when none.
std::string EnderecoServicoCep();

// With UseWSDL the address is the service description's (path
// "/WS/ConsultaCepWS.dll/wsdl/ISDMCep"), otherwise the SOAP endpoint's
// ("/WS/ConsultaCepWS.dll/soap/ISDMCep"); an empty Addr means the configured
// service. Either way the requests go to the SOAP endpoint.
std::unique_ptr<ISDMCep> GetISDMCep(bool UseWSDL = false, const std::string& Addr = "");

}  // namespace vorta
