#pragma once
// Text prints made for a character printer: a file that already holds the
// printer's own control codes and must reach it byte for byte, as the host
// system's shell once copied such a file to the printer port. Here the file
// goes to the raw print command, which sends it through the spooler untouched.
#include <string>

#include "platform/os/Shell.h"

namespace vorta {

class ImpressaoTexto {
 public:
  // Hands the file to the raw print command ("lp -o raw" unless
  // VORTA_RAW_PRINT_COMMAND or SetComando names another) with the path as its
  // last argument, and waits until the command has taken the file (at most
  // half a minute), so that the next print may overwrite it. A command that
  // cannot be started or that fails raises Exception, as a file's print does.
  static void Envia(const std::string& path);
  static ArgumentVector Comando(const std::string& path);
  // The leading arguments of the command; empty restores the default.
  static void SetComando(ArgumentVector comando);

  // Where a print file named as the host system named it is written: a name
  // with a drive ("C:\Dup.txt") lands in the printer spool folder under its
  // own file name; a bare name stays in the current directory. A name that
  // would lead out of either is refused with an Exception.
  static std::string Caminho(const std::string& nome);
};

}  // namespace vorta
