// vorta-freight-platform: the freight platform's stand-in as a program, for
// the demo and for scripted runs of the console host. It accepts the token
// of the environment variable VORTA_MULTICTE_TOKEN (never on the command
// line, where other users could read it), prints "porta=<port>" once it
// listens on 127.0.0.1 and serves until it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "freight_soap/standin/PlataformaFretesStandIn.h"

namespace {

volatile std::sig_atomic_t parar = 0;

void Para(int) { parar = 1; }

int Uso() {
  std::fprintf(stderr,
               "uso: vorta-freight-platform [--porta N] [--cnpj-transportadora CNPJ]\n"
               "                            [--nome-transportadora NOME] [--valor-frete V]\n"
               "  o token da conta vem da variável de ambiente VORTA_MULTICTE_TOKEN\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vorta::PlataformaFretesStandIn::Opcoes opcoes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Uso();
    std::string v = argv[++i];
    if (a == "--porta")
      opcoes.Porta = std::atoi(v.c_str());
    else if (a == "--cnpj-transportadora")
      opcoes.CnpjTransportadora = v;
    else if (a == "--nome-transportadora")
      opcoes.NomeTransportadora = v;
    else if (a == "--valor-frete")
      opcoes.ValorFrete = v;
    else
      return Uso();
  }
  const char* token = std::getenv("VORTA_MULTICTE_TOKEN");
  if (!token || !*token) return Uso();
  opcoes.Token = token;

  std::signal(SIGINT, Para);
  std::signal(SIGTERM, Para);
  try {
    vorta::PlataformaFretesStandIn plataforma(opcoes);
    std::printf("porta=%d\n", plataforma.Porta());
    std::fflush(stdout);
    while (!parar) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-freight-platform: %s\n", e.what());
    return 1;
  }
  return 0;
}
