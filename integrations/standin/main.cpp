// vorta-integration-peers: the stand-ins of the outside services on a port
// of this machine, for a demo database. It prints "porta=N" once it
// listens and runs until it is stopped (or, with --enquanto-pid, until that
// process is gone).
//   vorta-integration-peers [--porta N] [--enquanto-pid PID]
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "integrations/standin/ParesIntegracao.h"

namespace {
volatile sig_atomic_t parar = 0;
void Para(int) { parar = 1; }
}  // namespace

int main(int argc, char** argv) {
  int porta = 0;
  long pid = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--porta") == 0) {
      porta = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--enquanto-pid") == 0) {
      pid = std::atol(argv[i + 1]);
    } else {
      std::cerr << "usage: vorta-integration-peers [--porta N] [--enquanto-pid PID]\n";
      return 1;
    }
  }
  signal(SIGTERM, Para);
  signal(SIGINT, Para);
  vorta::pares::ParesIntegracao pares(porta);
  std::cout << "porta=" << pares.Servidor().Porta() << std::endl;
  while (!parar) {
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  for (const std::string& p : pares.Servidor().Problemas()) std::cerr << "problema: " << p << "\n";
  return 0;
}
