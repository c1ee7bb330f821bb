#include "host/CepStandIn.h"

#include <stdlib.h>
#include <unistd.h>

#include <iostream>
#include <vector>

#include "database/demo/Demo.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// What the demo's postcode service knows, as the service answers it
// (cod_munic|cep|endereco|uf|nome_munic|bairro): postcodes of the demo's
// towns, some already in its postcode table, and one of a town the demo's
// city table does not hold yet.
const std::vector<std::string>& EnderecosDemo() {
  static const std::vector<std::string> e = {
      "3170107|38010000|AVENIDA LEOPOLDINO DE OLIVEIRA|MG|Uberaba|CENTRO",
      "3170107|38010100|RUA ARTUR MACHADO|MG|Uberaba|CENTRO",
      "3170107|38020200|RUA ARTUR DE MELO|MG|Uberaba|ABADIA",
      "3550308|01310100|AVENIDA PAULISTA|SP|São Paulo|BELA VISTA",
      "5208707|74015010|RUA 3|GO|Goiânia|SETOR CENTRAL",
      "3106200|30130010|AVENIDA AFONSO PENA|MG|Belo Horizonte|CENTRO",
  };
  return e;
}

}  // namespace

std::unique_ptr<CepStandIn> CepStandIn::StartFor(const std::string& databasePath) {
  if (!DirectoryExists(DemoFilesFolder(databasePath))) return nullptr;
  const std::string programa = StandInProcess::Find("vorta-edoc-manager", "edocs");
  if (programa.empty()) {
    std::cerr << "vorta-host: vorta-edoc-manager is not beside the host; the postcode lookups "
                 "cannot reach the demo's postcode service\n";
    return nullptr;
  }
  std::vector<std::string> args = {
      "--servico", "cep", "--porta", "0", "--enquanto-pid", std::to_string(getpid())};
  for (const std::string& e : EnderecosDemo()) {
    args.push_back("--endereco");
    args.push_back(e);
  }
  std::unique_ptr<CepStandIn> standIn(
      new CepStandIn(StandInProcess::Start(programa, std::move(args), {})));
  const std::string url = "http://127.0.0.1:" + std::to_string(standIn->Port());
  // The run's lookups find it here before the workstation's own setting.
  setenv("VORTA_CEP_URL", url.c_str(), 1);
  std::cerr << "vorta-host: the demo's postcode service listens on 127.0.0.1:" << standIn->Port()
            << "\n";
  return standIn;
}

CepStandIn::~CepStandIn() { unsetenv("VORTA_CEP_URL"); }

}  // namespace vorta
