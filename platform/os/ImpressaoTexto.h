#pragma once
// Text prints for dot-matrix printers: a file written with the printer's
// own control sequences goes to it byte for byte, not through a driver that
// would lay it out again. The raw print command ("lp -o raw" unless
// VORTA_RAW_PRINT_COMMAND, words split at blanks, or DefineComandoImpressao-
// Bruta names another) gets the path as its last argument and is started
// without waiting: the file stays where it was written.
#include <string>

#include "platform/os/Shell.h"

namespace vorta {

// Whether the print command started.
bool ImprimeTextoBruto(const std::string& Arquivo);
ArgumentVector ComandoImpressaoBruta(const std::string& Arquivo);
// The leading arguments of the command; empty restores the default.
void DefineComandoImpressaoBruta(ArgumentVector Comando);

}  // namespace vorta
