// vorta-edoc-manager: the document-manager stand-in as a program, for the
// demo and for scripted runs of the console host. It accepts one account,
// given by the options and, for the password, by the environment variable
// VORTA_EDOC_SENHA (never on the command line, where other users could read
// it), prints "porta=<port>" once it listens on 127.0.0.1 and serves until
// it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "edocs/standin/ManagerEdocStandIn.h"

namespace {

volatile std::sig_atomic_t parar = 0;

void Para(int) { parar = 1; }

int Uso() {
  std::fprintf(stderr,
               "uso: vorta-edoc-manager --cnpj CNPJ --grupo GRUPO --usuario USUARIO\n"
               "                        [--porta N] [--delimitador D]\n"
               "  a senha da conta vem da variável de ambiente VORTA_EDOC_SENHA\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vorta::edoc::ManagerEdocStandIn::Opcoes opcoes;
  vorta::edoc::ManagerEdocStandIn::Conta conta;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Uso();
    std::string v = argv[++i];
    if (a == "--porta")
      opcoes.Porta = std::atoi(v.c_str());
    else if (a == "--delimitador")
      opcoes.Delimitador = v;
    else if (a == "--cnpj")
      conta.Cnpj = v;
    else if (a == "--grupo")
      conta.Grupo = v;
    else if (a == "--usuario")
      conta.Usuario = v;
    else
      return Uso();
  }
  const char* senha = std::getenv("VORTA_EDOC_SENHA");
  if (conta.Cnpj.empty() || conta.Grupo.empty() || conta.Usuario.empty() || !senha || !*senha)
    return Uso();
  conta.Senha = senha;

  std::signal(SIGINT, Para);
  std::signal(SIGTERM, Para);
  try {
    vorta::edoc::ManagerEdocStandIn manager(opcoes);
    manager.AceitaConta(conta);
    std::printf("porta=%d\n", manager.Porta());
    std::fflush(stdout);
    while (!parar) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-edoc-manager: %s\n", e.what());
    return 1;
  }
  return 0;
}
