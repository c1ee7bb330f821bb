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

TFabricaSoap FabricaFretes(const TServicoFretes& Servico, const std::string& Addr) {
  RegistraClientesFretes();
  if (!Addr.empty()) return {Servico.Interface, {}, Servico.Servico, Servico.Porta};
  return {Servico.Interface, EnderecoPadraoFretes(Servico.Caminho), Servico.Servico, Servico.Porta,
          EnderecoPadraoFretes(Servico.CaminhoWsdl)};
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
