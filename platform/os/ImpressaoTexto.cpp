/*
 * Picks the command line that prints a text file and the path where such a file is written. The
 * command is looked up afresh for each print: first the list stored in the process-wide state,
 * then the environment variable, then lp. The stored list is touched only under its mutex.
 */
#include "platform/os/ImpressaoTexto.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/os/Files.h"

namespace vorta {

namespace {

struct Estado {
  std::mutex lock;
  ArgumentVector comando;
};

Estado& estado() {
  static Estado e;
  return e;
}

std::string diretorioAtual() {
  std::vector<char> buf(4096);
  if (!getcwd(buf.data(), buf.size())) return ".";
  return buf.data();
}

ArgumentVector comandoConfigurado() {
  ArgumentVector argv;
  {
    // The list is copied under the lock and used after it, so a print waiting on its command does
    // not hold up SetComando.
    std::lock_guard<std::mutex> g(estado().lock);
    argv = estado().comando;
  }
  if (argv.empty()) {
    const char* env = std::getenv("VORTA_RAW_PRINT_COMMAND");
    argv = env && *env ? ArgumentVector{env} : ArgumentVector{"lp", "-o", "raw"};
  }
  return argv;
}

}  // namespace

ArgumentVector ImpressaoTexto::Comando(const std::string& path) {
  ArgumentVector argv = comandoConfigurado();
  // A file name must never be read as an option of the command.
  argv.push_back(!path.empty() && path[0] == '-' ? "./" + path : path);
  return argv;
}

void ImpressaoTexto::SetComando(ArgumentVector comando) {
  std::lock_guard<std::mutex> g(estado().lock);
  estado().comando = std::move(comando);
}

void ImpressaoTexto::Envia(const std::string& path) {
  Shell::RunPrintCommand(comandoConfigurado(), path);
}

std::string ImpressaoTexto::Caminho(const std::string& nome) {
  const bool comUnidade = nome.size() > 2 && nome[1] == ':' && (nome[2] == '\\' || nome[2] == '/');
  if (!comUnidade) return PathInside(diretorioAtual(), nome, true);
  // Drops the drive, colon and separator: "C:\Dup.txt" leaves "Dup.txt". A folder still in the
  // rest fails the plain-name check.
  std::string arquivo = nome.substr(3);
  return PathInside(Folders::PrinterSpoolFolder(), arquivo, true);
}

}  // namespace vorta
