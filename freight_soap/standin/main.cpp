// vorta-freight-platform: the freight platform's stand-in as a program, for
// the demo and for scripted runs of the console host. It accepts the token
// of the environment variable VORTA_MULTICTE_TOKEN (never on the command
// line, where other users could read it), prints "porta=<port>" once it
// listens on 127.0.0.1 and serves until it is interrupted. --cte-em-emissao N
// leaves the CT-e of each load's Nth order (and so the load's MDF-e) still
// being issued.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "freight_soap/standin/PlataformaFretesStandIn.h"
#include "platform/net/tests/ProgramaStandIn.h"

namespace {

int Uso() {
  std::fprintf(stderr,
               "uso: vorta-freight-platform [--porta N] [--cnpj-transportadora CNPJ]\n"
               "                            [--nome-transportadora NOME] [--valor-frete V]\n"
               "                            [--cte-em-emissao N]\n"
               "  o token da conta vem da variável de ambiente VORTA_MULTICTE_TOKEN\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vorta::PlataformaFretesStandIn::Opcoes opcoes;
  const bool lidas = vorta::LeOpcoes(argc, argv, [&](const std::string& a, const std::string& v) {
    if (a == "--porta")
      opcoes.Porta = std::atoi(v.c_str());
    else if (a == "--cnpj-transportadora")
      opcoes.CnpjTransportadora = v;
    else if (a == "--nome-transportadora")
      opcoes.NomeTransportadora = v;
    else if (a == "--valor-frete")
      opcoes.ValorFrete = v;
    else if (a == "--cte-em-emissao")
      opcoes.CTeEmEmissao = std::atoi(v.c_str());
    else
      return false;
    return true;
  });
  if (!lidas) return Uso();
  const char* token = std::getenv("VORTA_MULTICTE_TOKEN");
  if (!token || !*token) return Uso();
  opcoes.Token = token;

  try {
    vorta::PlataformaFretesStandIn plataforma(opcoes);
    vorta::ServeAteInterromper(plataforma.Porta());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorta-freight-platform: %s\n", e.what());
    return 1;
  }
  return 0;
}
