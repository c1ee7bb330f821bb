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
// With --checkout FILE the card checkout keeps its token, links and
// payments in FILE across its runs. VORTA_PARES_CHECKOUT_PAGAMENTO says how
// the links not yet paid are paid when their payments are next asked:
// "STATUS" for every link, or "LINK=STATUS,LINK=STATUS..." per link, STATUS
// a status word of the checkout (PAID, AUTHORIZED, DENIED, PENDING ...) or
// 404 for a link that expired unpaid. VORTA_PARES_CHECKOUT_TRANSACAO=N makes
// every capture and void answer the status N.
#include <sys/types.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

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

// The comma-separated parts of the text, the empty ones left out.
std::vector<std::string> Partes(const std::string& texto) {
  std::vector<std::string> partes;
  std::string parte;
  for (char c : texto + ",")
    if (c != ',') {
      parte += c;
    } else if (!parte.empty()) {
      partes.push_back(parte);
      parte.clear();
    }
  return partes;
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
  std::string checkout;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--checkout") == 0) {
      checkout = argv[i + 1];
    } else if (std::strcmp(argv[i], "--porta") == 0) {
      porta = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--escuta") == 0) {
      escuta = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--enquanto-pid") == 0) {
      pid = std::atol(argv[i + 1]);
    } else {
      std::cerr << "usage: vorta-integration-peers [--porta N | --escuta FD] [--enquanto-pid PID]\n"
                   "                               [--checkout FILE]\n";
      return 1;
    }
  }
  vorta::pares::ParesIntegracao pares(porta, escuta);
  Contas(pares);
  pares.Pathfind().LiberaAoPedir = true;
  if (const char* diario = std::getenv("VORTA_PARES_DIARIO")) pares.Servidor().Diario(diario);
  if (const char* resposta = std::getenv("VORTA_PARES_SAFETRACE_RESPOSTA"))
    pares.SafeTrace().RespostaPadrao = resposta;
  if (!checkout.empty()) pares.Checkout().GuardaEm(checkout);
  if (const char* pagamento = std::getenv("VORTA_PARES_CHECKOUT_PAGAMENTO"))
    for (const std::string& regra : Partes(pagamento)) {
      const size_t igual = regra.find('=');
      if (igual == std::string::npos)
        pares.Checkout().PagaAoConsultar("", regra);
      else
        pares.Checkout().PagaAoConsultar(regra.substr(0, igual), regra.substr(igual + 1));
    }
  if (const char* status = std::getenv("VORTA_PARES_CHECKOUT_TRANSACAO"))
    pares.Checkout().RespostaTransacoes(std::atoi(status));
  pares.Servidor().Serve();
  vorta::ServeAteInterromper(pares.Servidor().Porta(), static_cast<pid_t>(pid));
  for (const std::string& p : pares.Servidor().Problemas()) std::cerr << "problema: " << p << "\n";
  return 0;
}
