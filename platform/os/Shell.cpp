#include "platform/os/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

bool spawn(const ArgumentVector& argv, pid_t& pid) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ChildEnvironment environment;
  return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environment.Envp()) == 0;
}

// A program left running is never watched by a thread of ours: the plug-in
// that started it may be unloaded while a document is still open, and a
// thread waiting in the unloaded code would crash the host when the program
// ends. What is left unwaited is reaped at the next start instead.
std::mutex& pendingLock() {
  static std::mutex m;
  return m;
}
std::vector<pid_t>& pending() {
  static std::vector<pid_t> p;
  return p;
}
void reapLater(pid_t pid) {
  std::lock_guard<std::mutex> g(pendingLock());
  pending().push_back(pid);
}
void reapFinished() {
  std::lock_guard<std::mutex> g(pendingLock());
  std::erase_if(pending(), [](pid_t pid) {
    int status;
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  });
}

// Whether a program name can be started: a path that is executable, or a
// name found executable on PATH.
bool startable(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate;
    if (end == start)
      candidate = ".";
    else
      candidate.assign(dirs, start, end - start);
    candidate.push_back('/');
    candidate.append(program);
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A file name must never be read as an option of the program it is given to.
std::string asOperand(const std::string& path) {
  return !path.empty() && path[0] == '-' ? "./" + path : path;
}

class SpawnRunner : public ShellRunner {
 public:
  // The program is started by a shell that leaves it running and ends at
  // once, so the program belongs to the system's reaper, not to us.
  bool Start(const ArgumentVector& argv) override {
    reapFinished();
    if (argv.empty() || !startable(argv[0])) return false;
    ArgumentVector detached{"/bin/sh", "-c", "\"$@\" &", "sh"};
    detached.insert(detached.end(), argv.begin(), argv.end());
    pid_t pid;
    if (!spawn(detached, pid)) return false;
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
  }

  bool StartAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting,
                    int* exitStatus) override {
    reapFinished();
    if (exitStatus) *exitStatus = 0;
    pid_t pid;
    if (!spawn(argv, pid)) return false;
    int status;
    while (true) {
      pid_t r = waitpid(pid, &status, keepWaiting ? WNOHANG : 0);
      if (r == pid) {
        if (exitStatus) *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
      }
      if (r < 0 && errno != EINTR) return true;
      if (keepWaiting && !keepWaiting()) {
        reapLater(pid);  // the program runs on, unwatched
        return true;
      }
      if (keepWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
};

struct State {
  std::mutex lock;
  ShellRunner* runner = nullptr;
  ArgumentVector opener, printCommand;
};

State& state() {
  static State s;
  return s;
}

ArgumentVector commandFor(const ArgumentVector& configured, const char* variable,
                          const char* fallback) {
  if (!configured.empty()) return configured;
  const char* env = std::getenv(variable);
  return {env && *env ? env : fallback};
}

ArgumentVector configuredPrintCommand() {
  if (!state().printCommand.empty()) return state().printCommand;
  const char* env = std::getenv("VORTA_PRINT_COMMAND");
  if (env && *env) return {env};
  return {};
}

}  // namespace

bool ShellRecorder::Start(const ArgumentVector& argv) {
  Calls.push_back(argv);
  return Answer;
}

bool ShellRecorder::StartAndWait(const ArgumentVector& argv, const std::function<bool()>&,
                                 int* exitStatus) {
  if (exitStatus) *exitStatus = ExitStatus;
  return Start(argv);
}

ShellRunner& Shell::Runner() {
  static SpawnRunner spawner;
  std::lock_guard<std::mutex> g(state().lock);
  return state().runner ? *state().runner : spawner;
}

void Shell::SetRunner(ShellRunner* runner) {
  std::lock_guard<std::mutex> g(state().lock);
  state().runner = runner;
}

void Shell::SetOpener(ArgumentVector command) {
  std::lock_guard<std::mutex> g(state().lock);
  state().opener = std::move(command);
}

void Shell::SetPrintCommand(ArgumentVector command) {
  std::lock_guard<std::mutex> g(state().lock);
  state().printCommand = std::move(command);
}

ArgumentVector Shell::OpenCommand(const std::string& path) {
  std::lock_guard<std::mutex> g(state().lock);
  ArgumentVector argv = commandFor(state().opener, "VORTA_OPENER", "xdg-open");
  argv.push_back(asOperand(path));
  return argv;
}

ArgumentVector Shell::ConfiguredPrintCommand() {
  std::lock_guard<std::mutex> g(state().lock);
  return configuredPrintCommand();
}

ArgumentVector Shell::PrintCommand(const std::string& path) {
  ArgumentVector argv = ConfiguredPrintCommand();
  if (!argv.empty()) argv.push_back(asOperand(path));
  return argv;
}

namespace {
std::atomic<int64_t> lastOpened{0};  // steady-clock milliseconds
int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

bool Shell::Open(const std::string& path) {
  const bool started = Runner().Start(OpenCommand(path));
  if (started) lastOpened = nowMs();
  return started;
}

void Shell::GraceForOpened() {
  const int64_t opened = lastOpened.load();
  if (opened == 0) return;
  const int64_t left = opened + 2000 - nowMs();
  if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
}
bool Shell::OpenURL(const std::string& url) {
  std::string resto;
  for (const char* esquema : {"http://", "https://"}) {
    const std::string e = esquema;
    if (url.size() > e.size() && std::equal(e.begin(), e.end(), url.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      resto = url.substr(e.size());
  }
  if (resto.empty() || resto[0] == '/' || resto[0] == ':') return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  ArgumentVector argv;
  {
    std::lock_guard<std::mutex> g(state().lock);
    argv = commandFor(state().opener, "VORTA_OPENER", "xdg-open");
  }
  argv.push_back(url);
  return Runner().Start(argv);
}

// The print command reads the file while it runs; callers remove their
// temporary files once the print is handed over, so it is waited for (a
// spooler takes a moment), though never longer than half a minute.
void Shell::RunPrintCommand(const ArgumentVector& command, const std::string& path) {
  ArgumentVector argv = command;
  argv.push_back(asOperand(path));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  const std::string name = ExtractFileName(path);
  if (!Runner().StartAndWait(
          argv, [limite] { return std::chrono::steady_clock::now() < limite; }, &status))
    throw Exception("Não foi possível imprimir o arquivo " + name + ": o comando de impressão \"" +
                    argv[0] + "\" não pôde ser executado.");
  if (status != 0)
    throw Exception("A impressão do arquivo " + name + " falhou: o comando de impressão \"" +
                    argv[0] + "\" terminou com o código " + std::to_string(status) + ".");
}

bool Shell::Print(const std::string& path) {
  const ArgumentVector command = ConfiguredPrintCommand();
  if (command.empty())
    SpoolCopy(path);
  else
    RunPrintCommand(command, path);
  return true;
}
bool Shell::Run(const ArgumentVector& argv) { return Runner().Start(argv); }
bool Shell::RunAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting) {
  return Runner().StartAndWait(argv, keepWaiting);
}

}  // namespace vorta
