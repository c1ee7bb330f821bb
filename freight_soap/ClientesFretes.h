#pragma once
// What the freight platform's four client units share: the host of their
// built-in endpoints and their registration at load.
//
// The units WSCargas, WSNFe, WSCTe and WSMDFe each bind a registered
// interface to an endpoint through their factory (GetICargas, GetINFe,
// GetICTe, GetIMDFe): in URL mode the address is the endpoint, in WSDL mode a
// WSDL document with the service and port the unit names; an empty address
// takes the built-in endpoint on the platform's host. Registration runs once,
// the units in that order, before the first factory binds anything.
#include <string>

#include "platform/net/SoapCliente.h"

namespace vorta {

// "https://" + the platform's host + `caminho`; the host is the setting
// VORTA_MULTICTE_HOST. Raises when it is not set: the built-in endpoint is
// only for a caller that names no address.
std::string EnderecoPadraoFretes(const std::string& caminho);

// Registers the four units' interfaces and types once, in unit order.
void RegistraClientesFretes();

// Where a unit's service lives on the platform's host, the service and port
// its WSDL names (the port is "BasicHttpBinding_" and the interface), and the
// SOAP action of its operations.
struct TServicoFretes {
  const char* Interface;
  const char* Servico;
  const char* Caminho;
  const char* CaminhoWsdl;
  const char* Porta;
  const char* Acao;
};

// The factory of a unit's interface; the registrations are made first.
TFabricaSoap FabricaFretes(const TServicoFretes& Servico, const std::string& Addr);

}  // namespace vorta
