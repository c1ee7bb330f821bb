#include "freight_soap/ClientesFretes.h"

#include <mutex>

#include "freight_soap/WSCTe/WSCTe.h"
#include "freight_soap/WSCargas/WSCargas.h"
#include "freight_soap/WSMDFe/WSMDFe.h"
#include "freight_soap/WSNFe/WSNFe.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Environment.h"

namespace vorta {

std::string EnderecoPadraoFretes(const std::string& caminho) {
  const std::string host = Environment::GetEnv("VORTA_MULTICTE_HOST");
  if (host.empty())
    throw Exception(
        "O endereço padrão da plataforma de fretes não está configurado (VORTA_MULTICTE_HOST).");
  return "https://" + host + caminho;
}

TFabricaSoap FabricaFretes(const std::string& Interface, const std::string& Servico,
                           const std::string& Addr) {
  RegistraClientesFretes();
  const std::string caminho = "/VEZ.WebService/" + Servico + ".svc";
  return {Interface, Addr.empty() ? EnderecoPadraoFretes(caminho) : std::string(), Servico,
          "BasicHttpBinding_" + Interface};
}

void RegistraClientesFretes() {
  static std::once_flag uma;
  std::call_once(uma, [] {
    InicializaWSCargas();
    InicializaWSNFe();
    InicializaWSCTe();
    InicializaWSMDFe();
  });
}

}  // namespace vorta
