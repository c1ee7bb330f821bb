// The exports of PatchEntradas and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm.
// Print-layout exports are one-line forwarders to their layouts and join the table with them:
// configuration columns name them, so the table spells each exactly as exported.
#include <array>

#include "frame/U_Library.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "libraries/shell/Shell.h"

// The incoming-note list, as the ERP's menu opens it.
LIB_EXPORT void executa_nota_entrada(void*, bool modal) {
  vorta::ExecutaForm(vorta::F_Nota_Entrada_Novo, modal);
}

namespace {

const std::array<vorta::ExportEntry, 1> kOwnExports{{
    {"executa_nota_entrada", reinterpret_cast<void*>(&executa_nota_entrada)},
}};

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
