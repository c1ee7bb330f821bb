#include "platform/os/ImpressaoTexto.h"

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <utility>

namespace vorta {

namespace {

std::mutex trava;
ArgumentVector comando;

}  // namespace

ArgumentVector ComandoImpressaoBruta(const std::string& Arquivo) {
  ArgumentVector argv;
  {
    std::lock_guard<std::mutex> g(trava);
    argv = comando;
  }
  if (argv.empty()) {
    const char* env = std::getenv("VORTA_RAW_PRINT_COMMAND");
    std::istringstream palavras(env && *env ? env : "lp -o raw");
    for (std::string p; palavras >> p;) argv.push_back(p);
  }
  // A path is never read as an option of the command.
  argv.push_back(!Arquivo.empty() && Arquivo[0] == '-' ? "./" + Arquivo : Arquivo);
  return argv;
}

bool ImprimeTextoBruto(const std::string& Arquivo) {
  return Shell::Runner().Start(ComandoImpressaoBruta(Arquivo));
}

void DefineComandoImpressaoBruta(ArgumentVector Comando) {
  std::lock_guard<std::mutex> g(trava);
  comando = std::move(Comando);
}

}  // namespace vorta
