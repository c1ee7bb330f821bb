#include "host/StandInProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>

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

namespace {

// Starts `program` with its secrets in its environment only; its output
// goes to `output` (a pipe's end, or -1 for none) and, with `listening`
// at or above 0, that socket is its descriptor 3. The copies of the
// secrets, and the secrets themselves, are blanked.
pid_t Spawn(const std::string& program, std::vector<std::string> args,
            std::vector<std::string>& secrets, int output, int listening) {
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

  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  if (output >= 0)
    posix_spawn_file_actions_adddup2(&acoes, output, 1);
  else
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  if (listening >= 0) posix_spawn_file_actions_adddup2(&acoes, listening, 3);
  pid_t pid = 0;
  int falha = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  // The copies of the secrets this process made go before anything else.
  for (std::string& e : ambiente) e.assign(e.size(), '\0');
  for (std::string& s : secrets) s.assign(s.size(), '\0');
  if (falha != 0) throw Exception("cannot start " + program);
  return pid;
}

}  // namespace

std::unique_ptr<StandInProcess> StandInProcess::Start(const std::string& program,
                                                      std::vector<std::string> args,
                                                      std::vector<std::string> secrets) {
  int saida[2];
  if (pipe2(saida, O_CLOEXEC) != 0) throw Exception("cannot start " + program + ": no pipe");
  pid_t pid = 0;
  try {
    pid = Spawn(program, std::move(args), secrets, saida[1], -1);
  } catch (...) {
    close(saida[0]);
    close(saida[1]);
    throw;
  }
  close(saida[1]);
  int porta = LePorta(saida[0]);
  close(saida[0]);
  std::unique_ptr<StandInProcess> processo(new StandInProcess(pid, porta));
  if (porta <= 0) throw Exception(program + " did not start");
  return processo;
}

std::unique_ptr<StandInProcess> StandInProcess::Listen(const std::string& program,
                                                       std::vector<std::string> args,
                                                       std::vector<std::string> secrets) {
  int escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Never descriptor 3 itself, which the program is to find it on: a
  // descriptor handed on as itself would stay closed at its start.
  if (escuta >= 0 && escuta <= 3) {
    const int outro = fcntl(escuta, F_DUPFD_CLOEXEC, 4);
    close(escuta);
    escuta = outro;
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (escuta < 0 || ::bind(escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta, 16) != 0 ||
      ::getsockname(escuta, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (escuta >= 0) close(escuta);
    throw Exception("cannot start " + program + ": cannot listen on 127.0.0.1");
  }
  std::unique_ptr<StandInProcess> processo(new StandInProcess(0, ntohs(a.sin_port)));
  processo->listening_ = escuta;
  if (pipe2(processo->wake_, O_CLOEXEC) != 0)
    throw Exception("cannot start " + program + ": no pipe");
  processo->program_ = program;
  processo->args_ = std::move(args);
  processo->args_.insert(processo->args_.end(), {"--escuta", "3"});
  processo->secrets_ = std::move(secrets);
  processo->watcher_ = std::thread([p = processo.get()] { p->watch(); });
  return processo;
}

void StandInProcess::watch() {
  pollfd p[2] = {{listening_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
  for (;;) {
    const int r = poll(p, 2, -1);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 || p[1].revents) return;
    if (p[0].revents) break;
  }
  try {
    pid_ = Spawn(program_, args_, secrets_, -1, listening_);
  } catch (const std::exception& e) {
    std::cerr << "vorta-host: " << e.what() << "\n";
  }
  // The program listens now, or nobody does and the port refuses.
  close(listening_);
  listening_ = -1;
}

StandInProcess::~StandInProcess() {
  if (watcher_.joinable()) {
    const char c = 0;
    if (write(wake_[1], &c, 1) < 0) {
      // The pipe is never full: one byte is all it is ever sent.
    }
    watcher_.join();
  }
  for (int fd : {listening_, wake_[0], wake_[1]})
    if (fd >= 0) close(fd);
  for (std::string& s : secrets_) s.assign(s.size(), '\0');
  const pid_t pid = pid_;
  if (pid <= 0) return;
  // Asked to stop, the program ends at once (its own checks at exit
  // included); one that has not within a few seconds is stopped outright,
  // so that whoever started it is never held at its end.
  kill(pid, SIGTERM);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  for (pid_t r; (r = waitpid(pid, &status, WNOHANG)) == 0 || (r < 0 && errno == EINTR);) {
    if (std::chrono::steady_clock::now() > limite) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return;
    }
    usleep(1000);
  }
}

}  // namespace vorta
