// vorta-integration-peers: the stand-ins of the outside services on a port
// of this machine, for a demo database. It prints "porta=N" once it
// listens and runs until it is stopped (or, with --enquanto-pid, until that
// process is gone).
//   vorta-integration-peers [--porta N | --escuta FD] [--enquanto-pid PID]
// --escuta: the socket FD it inherits already listens (its starter listened
// first and started it at the first connection).
// The accounts the peers accept come in the environment, as the demo's
// rows name them: VORTA_PAR_<PEER>_USUARIO, _SENHA and, for Pathfind, its
// operator in _DOMINIO (<PEER> one of PATHFIND TRAFEGUS RAVEX WEBHOOKS
// CHECKOUT SIVIRAFULL SAFETRACE); a peer without them keeps its own.
// With VORTA_PARES_DIARIO naming a file, every request and every problem
// the peers find in one is added to it as it comes. With
// VORTA_PARES_SAFETRACE_RESPOSTA set, the traceability service answers every
// document with that text instead of its acceptance. Pathfind releases a
// route as soon as its release is asked.
#include <sys/types.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "integrations/standin/ParesIntegracao.h"
#include "platform/net/tests/ProgramaStandIn.h"

namespace {
// The variable's value, taken out of the environment; false when unset.
bool Toma(const std::string& nome, std::string& valor) {
  const char* v = std::getenv(nome.c_str());
  if (!v) return false;
  valor = v;
  unsetenv(nome.c_str());
  return true;
}

void Conta(const char* par, vorta::pares::Conta& conta) {
  const std::string v = std::string("VORTA_PAR_") + par + "_";
  Toma(v + "USUARIO", conta.Usuario);
  Toma(v + "SENHA", conta.Senha);
}

void Contas(vorta::pares::ParesIntegracao& p) {
  Conta("TRAFEGUS", p.Trafegus().Acesso);
  Conta("RAVEX", p.Ravex().Acesso);
  Conta("WEBHOOKS", p.Webhooks().Acesso);
  Conta("CHECKOUT", p.Checkout().Acesso);
  Conta("SIVIRAFULL", p.SiviraFull().Acesso);
  Conta("SAFETRACE", p.SafeTrace().Acesso);
  vorta::pares::ParPathfind& pf = p.Pathfind();
  Toma("VORTA_PAR_PATHFIND_USUARIO", pf.Usuario);
  Toma("VORTA_PAR_PATHFIND_SENHA", pf.Uuid);
  Toma("VORTA_PAR_PATHFIND_DOMINIO", pf.Operador);
}
}  // namespace

int main(int argc, char** argv) {
  int porta = 0;
  int escuta = -1;
  long pid = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--porta") == 0) {
      porta = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--escuta") == 0) {
      escuta = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--enquanto-pid") == 0) {
      pid = std::atol(argv[i + 1]);
    } else {
      std::cerr
          << "usage: vorta-integration-peers [--porta N | --escuta FD] [--enquanto-pid PID]\n";
      return 1;
    }
  }
  vorta::pares::ParesIntegracao pares(porta, escuta);
  Contas(pares);
  pares.Pathfind().LiberaAoPedir = true;
  if (const char* diario = std::getenv("VORTA_PARES_DIARIO")) pares.Servidor().Diario(diario);
  if (const char* resposta = std::getenv("VORTA_PARES_SAFETRACE_RESPOSTA"))
    pares.SafeTrace().RespostaPadrao = resposta;
  pares.Servidor().Serve();
  vorta::ServeAteInterromper(pares.Servidor().Porta(), static_cast<pid_t>(pid));
  for (const std::string& p : pares.Servidor().Problemas()) std::cerr << "problema: " << p << "\n";
  return 0;
}
