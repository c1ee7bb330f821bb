#include "host/EdocStandIn.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "database/demo/Demo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// The accounts of the companies whose manager is this machine.
constexpr const char* kSqlContasLocais = R"sql(
SELECT E.CGC, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA
  FROM VORTA_NFE.PARAMETROS P, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.EDOC_HOST = '127.0.0.1'
 ORDER BY P.CODIGO_EMPRESA
)sql";

constexpr const char* kSqlPortaEdoc = R"sql(
UPDATE VORTA_NFE.PARAMETROS SET EDOC_PORTA = :PORTA WHERE EDOC_HOST = '127.0.0.1'
)sql";

// XML_HOST is tested apart from EDOC_HOST, so a company may get one port changed and keep the
// other.
constexpr const char* kSqlPortaXml = R"sql(
UPDATE VORTA_NFE.PARAMETROS SET XML_PORTA = :PORTA WHERE XML_HOST = '127.0.0.1'
)sql";

// Keeps ASCII digits only: "12.345.678/0001-90" becomes "12345678000190", and text without digits
// becomes empty.
std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

}  // namespace

std::unique_ptr<EdocStandIn> EdocStandIn::StartFor(Connection& connection,
                                                   const std::string& databasePath) {
  const std::string pasta = DemoFilesFolder(databasePath);
  if (!DirectoryExists(pasta)) return nullptr;
  StatementResult contas = connection.Run(kSqlContasLocais);
  if (contas.Rows.empty()) return nullptr;
  const std::string programa = StandInProcess::Find("vorta-edoc-manager", "edocs");
  if (programa.empty()) {
    std::cerr << "vorta-host: vorta-edoc-manager is not beside the host; the e-Doc screens "
                 "cannot reach the demo's document manager\n";
    return nullptr;
  }
  // The demo's companies share one manager account but their CNPJs.
  const std::vector<Variant>& primeira = contas.Rows[0];
  std::vector<std::string> args = {"--grupo",        primeira[1].AsString(),
                                   "--usuario",      primeira[2].AsString(),
                                   "--enquanto-pid", std::to_string(getpid())};
  // Rows with another group or user are left out. The first row matches itself, so at least one
  // --cnpj is passed.
  for (const auto& conta : contas.Rows)
    if (conta[1].AsString() == primeira[1].AsString() &&
        conta[2].AsString() == primeira[2].AsString()) {
      args.push_back("--cnpj");
      args.push_back(Digitos(conta[0].AsString()));
    }
  // With the error code, a missing nfe folder gives an empty loop instead of an exception, and no
  // --xml is passed.
  std::error_code ignorado;
  for (const auto& e : std::filesystem::directory_iterator(pasta + "/nfe", ignorado))
    if (e.path().extension() == ".xml") {
      args.push_back("--xml");
      args.push_back(e.path().string());
    }

  // The account's password reaches the program only in its environment.
  // Listened for: most runs never send a document.
  std::unique_ptr<EdocStandIn> standIn(new EdocStandIn(StandInProcess::Listen(
      programa, std::move(args), {"VORTA_EDOC_SENHA=" + primeira[3].AsString()})));
  // If an update below throws, standIn's destructor still releases the process.
  const int porta = standIn->Port();
  BindValues binds{{"PORTA", Variant(static_cast<double>(porta))}};
  connection.Run(kSqlPortaEdoc, binds);
  connection.Run(kSqlPortaXml, binds);
  std::cerr << "vorta-host: the demo's document manager listens on 127.0.0.1:" << porta
            << "; the demo's files are in " << pasta << "\n";
  return standIn;
}

EdocStandIn::~EdocStandIn() = default;

}  // namespace vorta
