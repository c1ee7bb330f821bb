// vorta-edoc-manager: the document-manager stand-in as a program, for the
// demo and for scripted runs of the console host. It accepts one account,
// given by the options and, for the password, by the environment variable
// VORTA_EDOC_SENHA (never on the command line, where other users could read
// it), prints "porta=<port>" once it listens on 127.0.0.1 and serves until
// it is interrupted.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "platform/net/tests/ProgramaStandIn.h"

namespace {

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
  const bool lidas = vorta::LeOpcoes(argc, argv, [&](const std::string& a, const std::string& v) {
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
      return false;
    return true;
  });
  if (!lidas) return Uso();
  const char* senha = std::getenv("VORTA_EDOC_SENHA");
  if (conta.Cnpj.empty() || conta.Grupo.empty() || conta.Usuario.empty() || !senha || !*senha)
    return Uso();
  conta.Senha = senha;

  try {
    vorta::edoc::ManagerEdocStandIn manager(opcoes);
    manager.AceitaConta(conta);
    vorta::ServeAteInterromper(manager.Porta());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-edoc-manager: %s\n", e.what());
    return 1;
  }
  return 0;
}
