#include "host/StandInProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

extern char** environ;

namespace vorta {

namespace {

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

std::string Nome(const std::string& variavel) { return variavel.substr(0, variavel.find('=')); }

}  // namespace

std::string StandInProcess::Find(const std::string& name, const std::string& area) {
  const std::string aqui = Folders::ExecutableFolder();
  for (const std::string& p : {aqui + "/" + name, aqui + "/../" + area + "/" + name})
    if (FileExists(p)) return p;
  return "";
}

std::unique_ptr<StandInProcess> StandInProcess::Start(const std::string& program,
                                                      std::vector<std::string> args,
                                                      std::vector<std::string> secrets) {
  args.insert(args.begin(), program);
  std::vector<std::string> ambiente = secrets;
  for (char** e = environ; *e; ++e) {
    const std::string nome = Nome(*e);
    bool substituida = false;
    for (const std::string& s : secrets) substituida = substituida || Nome(s) == nome;
    if (!substituida) ambiente.push_back(*e);
  }
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : ambiente) envp.push_back(e.data());
  envp.push_back(nullptr);

  int saida[2];
  if (pipe(saida) != 0) throw Exception("cannot start " + program + ": no pipe");
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&acoes, saida[1], 1);
  posix_spawn_file_actions_addclose(&acoes, saida[0]);
  pid_t pid = 0;
  int falha = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  close(saida[1]);
  // The copies of the secrets this process made go before anything else.
  for (std::string& e : ambiente) e.assign(e.size(), '\0');
  for (std::string& s : secrets) s.assign(s.size(), '\0');
  if (falha != 0) {
    close(saida[0]);
    throw Exception("cannot start " + program);
  }
  int porta = LePorta(saida[0]);
  close(saida[0]);
  std::unique_ptr<StandInProcess> processo(new StandInProcess(pid, porta));
  if (porta <= 0) throw Exception(program + " did not start");
  return processo;
}

StandInProcess::~StandInProcess() {
  // Asked to stop, the program ends at once (its own checks at exit
  // included); one that has not within a few seconds is stopped outright,
  // so that whoever started it is never held at its end.
  kill(pid_, SIGTERM);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  for (pid_t r; (r = waitpid(pid_, &status, WNOHANG)) == 0 || (r < 0 && errno == EINTR);) {
    if (std::chrono::steady_clock::now() > limite) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      return;
    }
    usleep(1000);
  }
}

}  // namespace vorta
