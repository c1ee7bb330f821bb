#include "host/EdocStandIn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include "database/demo/Demo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/os/Files.h"

extern char** environ;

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

constexpr const char* kSqlPortaXml = R"sql(
UPDATE VORTA_NFE.PARAMETROS SET XML_PORTA = :PORTA WHERE XML_HOST = '127.0.0.1'
)sql";

std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// The stand-in program: beside the host, or where the build tree keeps it.
std::string Programa() {
  const std::string aqui = Folders::ExecutableFolder();
  for (const std::string& p : {aqui + "/vorta-edoc-manager", aqui + "/../edocs/vorta-edoc-manager"})
    if (FileExists(p)) return p;
  return "";
}

// The first line the program prints, "porta=N", within a few seconds.
int LePorta(int fd) {
  std::string linha;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (linha.find('\n') == std::string::npos) {
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    if (resta.count() <= 0) return 0;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(resta.count())) <= 0) continue;
    char c[256];
    ssize_t n = read(fd, c, sizeof c);
    if (n <= 0) return 0;
    linha.append(c, static_cast<size_t>(n));
  }
  if (linha.rfind("porta=", 0) != 0) return 0;
  return StrToIntDef(Trim(linha.substr(6, linha.find('\n') - 6)), 0);
}

}  // namespace

std::unique_ptr<EdocStandIn> EdocStandIn::StartFor(Connection& connection,
                                                   const std::string& databasePath) {
  const std::string pasta = DemoFilesFolder(databasePath);
  if (!DirectoryExists(pasta)) return nullptr;
  StatementResult contas = connection.Run(kSqlContasLocais);
  if (contas.Rows.empty()) return nullptr;
  const std::string programa = Programa();
  if (programa.empty()) {
    std::cerr << "vorta-host: vorta-edoc-manager is not beside the host; the e-Doc screens "
                 "cannot reach the demo's document manager\n";
    return nullptr;
  }
  // The demo's companies share one manager account but their CNPJs.
  const std::vector<Variant>& primeira = contas.Rows[0];
  std::vector<std::string> args = {programa,
                                   "--porta",
                                   "0",
                                   "--grupo",
                                   primeira[1].AsString(),
                                   "--usuario",
                                   primeira[2].AsString(),
                                   "--enquanto-pid",
                                   std::to_string(getpid())};
  for (const auto& conta : contas.Rows)
    if (conta[1].AsString() == primeira[1].AsString() &&
        conta[2].AsString() == primeira[2].AsString()) {
      args.push_back("--cnpj");
      args.push_back(Digitos(conta[0].AsString()));
    }
  std::error_code ignorado;
  for (const auto& e : std::filesystem::directory_iterator(pasta + "/nfe", ignorado))
    if (e.path().extension() == ".xml") {
      args.push_back("--xml");
      args.push_back(e.path().string());
    }

  // The account's password reaches the program only in its environment.
  std::vector<std::string> ambiente = {"VORTA_EDOC_SENHA=" + primeira[3].AsString()};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("VORTA_EDOC_SENHA=", 0) != 0) ambiente.push_back(*e);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : ambiente) envp.push_back(e.data());
  envp.push_back(nullptr);

  int saida[2];
  if (pipe(saida) != 0) throw Exception("cannot start the document manager: no pipe");
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&acoes, saida[1], 1);
  posix_spawn_file_actions_addclose(&acoes, saida[0]);
  pid_t pid = 0;
  int falha = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  close(saida[1]);
  for (std::string& e : ambiente) e.assign(e.size(), '\0');
  if (falha != 0) {
    close(saida[0]);
    throw Exception("cannot start " + programa);
  }
  int porta = LePorta(saida[0]);
  close(saida[0]);
  std::unique_ptr<EdocStandIn> standIn(new EdocStandIn(pid, porta));
  if (porta <= 0) throw Exception(programa + " did not start");
  BindValues binds{{"PORTA", Variant(static_cast<double>(porta))}};
  connection.Run(kSqlPortaEdoc, binds);
  connection.Run(kSqlPortaXml, binds);
  std::cerr << "vorta-host: the demo's document manager listens on 127.0.0.1:" << porta
            << "; the demo's files are in " << pasta << "\n";
  return standIn;
}

EdocStandIn::~EdocStandIn() {
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace vorta
