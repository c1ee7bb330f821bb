// The exports of PatchPecuaria and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm;
// Ex_F_Faturamento (livestock purchase settlement) join as their screens land. Print-layout exports
// are one-line forwarders to their layouts and join the table with them: configuration columns name
// them, so the table spells each exactly as exported.
#include <array>

#include "frame/U_Library.h"
#include "libraries/shell/Shell.h"
#include "livestock/purchasing/U_OrdemCompra.h"

// The cattle purchase-order list as a screen of its own, as a menu entry of
// the host opens it: the settlement reaches it hidden, to open one order.
LIB_EXPORT void executa_ordem_compra(void*, bool modal) {
  vorta::ExecutaForm(vorta::F_OrdemCompra, modal);
}

namespace {

const std::array<vorta::ExportEntry, 1> kOwnExports{{
    {"executa_ordem_compra", reinterpret_cast<void*>(&executa_ordem_compra)},
}};

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
