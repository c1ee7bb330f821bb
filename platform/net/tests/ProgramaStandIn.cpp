#include "platform/net/tests/ProgramaStandIn.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace vorta {

namespace {

volatile std::sig_atomic_t parar = 0;
// Written by the handler, whichever of the program's threads the signal
// lands on, so that the wait below ends at once rather than at its next
// look: the host (and each job of a sweep) waits for its stand-ins to end.
int despertador[2] = {-1, -1};

void Para(int) {
  parar = 1;
  const char c = 0;
  if (despertador[1] >= 0 && write(despertador[1], &c, 1) < 0) {
    // Full: the wait is woken already.
  }
}

}  // namespace

bool LeOpcoes(int argc, char** argv,
              const std::function<bool(const std::string& nome, const std::string& valor)>& opcao) {
  for (int i = 1; i < argc; i += 2)
    if (i + 1 >= argc || !opcao(argv[i], argv[i + 1])) return false;
  return true;
}

void ServeAteInterromper(int porta, pid_t enquantoPid) {
  if (despertador[0] < 0 && pipe2(despertador, O_CLOEXEC | O_NONBLOCK) != 0)
    despertador[0] = despertador[1] = -1;
  struct sigaction acao {};
  acao.sa_handler = Para;
  sigemptyset(&acao.sa_mask);
  sigaction(SIGINT, &acao, nullptr);
  sigaction(SIGTERM, &acao, nullptr);
  std::printf("porta=%d\n", porta);
  std::fflush(stdout);
  // The process it serves may end without a word: it is gone once this
  // program is no longer its child (a process that ends leaves its children
  // to another at once, before anyone collects it).
  while (!parar && (enquantoPid == 0 || getppid() == enquantoPid)) {
    pollfd p{despertador[0], POLLIN, 0};
    poll(&p, despertador[0] >= 0 ? 1 : 0, 100);
  }
}

}  // namespace vorta
