#include "host/IntegrationStandIn.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

#include "database/demo/Demo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

constexpr const char* kLocal = "http://127.0.0.1:";

// ---- statements -------------------------------------------------------------------

// The register's services on this machine, with the accounts they log in
// with.
constexpr const char* kSqlApisLocais = R"sql(
SELECT ID_INTEGRACAO_API, URL, USUARIO, SENHA, DOMINIO
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE URL LIKE 'http://127.0.0.1:%'
 ORDER BY ID_INTEGRACAO_API
)sql";

constexpr const char* kSqlUrlApi = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :URL WHERE ID_INTEGRACAO_API = :ID
)sql";

// The companies' route and traceability services on this machine.
constexpr const char* kSqlServicosLocais = R"sql(
SELECT CODIGO_EMPRESA, WEB_SERVICE_URL, WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA,
       URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE
  FROM VORTA_VEN.PARAMETROS
 WHERE WEB_SERVICE_URL LIKE 'http://127.0.0.1:%'
    OR URL_SAFE_TRACE LIKE 'http://127.0.0.1:%'
 ORDER BY CODIGO_EMPRESA
)sql";

constexpr const char* kSqlUrlRota = R"sql(
UPDATE VORTA_VEN.PARAMETROS SET WEB_SERVICE_URL = :URL WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlUrlSafeTrace = R"sql(
UPDATE VORTA_VEN.PARAMETROS SET URL_SAFE_TRACE = :URL WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// The peers the program serves, by the first part of their path.
const std::vector<std::string>& Pares() {
  static const std::vector<std::string> p = {"pathfind", "trafegus",   "ravex",    "webhooks",
                                             "checkout", "sivirafull", "safetrace"};
  return p;
}

// The peer an address of this machine names ("" for none of ours) and the
// path after the port.
std::string ParDe(const std::string& url, std::string& caminho) {
  if (url.rfind(kLocal, 0) != 0) return "";
  const size_t barra = url.find('/', std::string(kLocal).size());
  if (barra == std::string::npos) return "";
  caminho = url.substr(barra);
  const size_t fim = caminho.find('/', 1);
  const std::string par = caminho.substr(1, fim == std::string::npos ? std::string::npos : fim - 1);
  return std::find(Pares().begin(), Pares().end(), par) == Pares().end() ? "" : par;
}

std::string Maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

struct Endereco {
  const char* sql;
  BindValues chave;
  std::string caminho;
};

}  // namespace

std::unique_ptr<IntegrationStandIn> IntegrationStandIn::StartFor(Connection& connection,
                                                                 const std::string& databasePath) {
  if (!DirectoryExists(DemoFilesFolder(databasePath))) return nullptr;
  // What the rows name: the addresses to point at the program, and each
  // peer's account (the first row of a peer gives it).
  std::vector<Endereco> enderecos;
  std::vector<std::string> segredos, pares;
  auto conta = [&](const std::string& par, const Variant& usuario, const Variant& senha,
                   const Variant& dominio) {
    if (std::find(pares.begin(), pares.end(), par) != pares.end()) return;
    pares.push_back(par);
    const std::string v = "VORTA_PAR_" + Maiusculas(par) + "_";
    segredos.push_back(v + "USUARIO=" + usuario.AsString());
    segredos.push_back(v + "SENHA=" + senha.AsString());
    if (!dominio.IsNull()) segredos.push_back(v + "DOMINIO=" + dominio.AsString());
  };
  for (const auto& l : connection.Run(kSqlApisLocais).Rows) {
    std::string caminho;
    const std::string par = ParDe(l[1].AsString(), caminho);
    if (par.empty()) continue;
    enderecos.push_back({kSqlUrlApi, {{"ID", l[0]}}, caminho});
    conta(par, l[2], l[3], l[4]);
  }
  for (const auto& l : connection.Run(kSqlServicosLocais).Rows)
    for (const auto& [coluna, sql] : {std::pair{1, kSqlUrlRota}, std::pair{4, kSqlUrlSafeTrace}}) {
      std::string caminho;
      const std::string par = ParDe(l[static_cast<size_t>(coluna)].AsString(), caminho);
      if (par.empty()) continue;
      enderecos.push_back({sql, {{"EMPRESA", l[0]}}, caminho});
      conta(par, l[static_cast<size_t>(coluna) + 1], l[static_cast<size_t>(coluna) + 2], Variant());
    }
  if (enderecos.empty()) return nullptr;
  const std::string programa = StandInProcess::Find("vorta-integration-peers", "integrations");
  if (programa.empty()) {
    std::cerr << "vorta-host: vorta-integration-peers is not beside the host; the demo's "
                 "integrations cannot reach their services\n";
    return nullptr;
  }
  // The accounts reach the program only in its environment. Listened for:
  // most runs never reach a service. The card checkout's token, links and
  // payments are kept beside the demo, as the orders that hold them are.
  std::unique_ptr<IntegrationStandIn> standIn(new IntegrationStandIn(
      StandInProcess::Listen(programa,
                             {"--enquanto-pid", std::to_string(getpid()), "--checkout",
                              DemoFilesFolder(databasePath) + "/checkout.json"},
                             std::move(segredos))));
  const std::string base = kLocal + std::to_string(standIn->Port());
  for (Endereco& e : enderecos) {
    e.chave["URL"] = Variant(base + e.caminho);
    connection.Run(e.sql, e.chave);
  }
  std::cerr << "vorta-host: the demo's integration services listen on 127.0.0.1:" << standIn->Port()
            << "\n";
  return standIn;
}

IntegrationStandIn::~IntegrationStandIn() = default;

}  // namespace vorta
