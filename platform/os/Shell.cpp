#include "platform/os/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/os/Environment.h"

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

// Nobody waits for an opened document; reap it so it leaves no zombie.
void reapLater(pid_t pid) {
  std::thread([pid] {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// A file name must never be read as an option of the program it is given to.
std::string asOperand(const std::string& path) {
  return !path.empty() && path[0] == '-' ? "./" + path : path;
}

class SpawnRunner : public ShellRunner {
 public:
  bool Start(const ArgumentVector& argv) override {
    pid_t pid;
    if (!spawn(argv, pid)) return false;
    reapLater(pid);
    return true;
  }

  bool StartAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting) override {
    pid_t pid;
    if (!spawn(argv, pid)) return false;
    int status;
    while (true) {
      pid_t r = waitpid(pid, &status, keepWaiting ? WNOHANG : 0);
      if (r == pid || (r < 0 && errno != EINTR)) return true;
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

}  // namespace

bool ShellRecorder::Start(const ArgumentVector& argv) {
  Calls.push_back(argv);
  return Answer;
}

bool ShellRecorder::StartAndWait(const ArgumentVector& argv, const std::function<bool()>&) {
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

ArgumentVector Shell::PrintCommand(const std::string& path) {
  std::lock_guard<std::mutex> g(state().lock);
  ArgumentVector argv = commandFor(state().printCommand, "VORTA_PRINT_COMMAND", "lp");
  argv.push_back(asOperand(path));
  return argv;
}

bool Shell::Open(const std::string& path) { return Runner().Start(OpenCommand(path)); }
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
bool Shell::Print(const std::string& path) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  return Runner().StartAndWait(PrintCommand(path),
                               [limite] { return std::chrono::steady_clock::now() < limite; });
}
bool Shell::Run(const ArgumentVector& argv) { return Runner().Start(argv); }
bool Shell::RunAndWait(const ArgumentVector& argv, const std::function<bool()>& keepWaiting) {
  return Runner().StartAndWait(argv, keepWaiting);
}

}  // namespace vorta
