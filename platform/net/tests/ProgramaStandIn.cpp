#include "platform/net/tests/ProgramaStandIn.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace vorta {

namespace {

volatile std::sig_atomic_t parar = 0;

void Para(int) { parar = 1; }

}  // namespace

bool LeOpcoes(int argc, char** argv,
              const std::function<bool(const std::string& nome, const std::string& valor)>& opcao) {
  for (int i = 1; i < argc; i += 2)
    if (i + 1 >= argc || !opcao(argv[i], argv[i + 1])) return false;
  return true;
}

void ServeAteInterromper(int porta, pid_t enquantoPid) {
  std::signal(SIGINT, Para);
  std::signal(SIGTERM, Para);
  std::printf("porta=%d\n", porta);
  std::fflush(stdout);
  // The process it serves may end without a word: it is gone once this
  // program is no longer its child (a process that ends leaves its children
  // to another at once, before anyone collects it).
  while (!parar && (enquantoPid == 0 || getppid() == enquantoPid))
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace vorta
