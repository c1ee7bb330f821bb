// The exports of PatchPecuaria and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm;
// Ex_F_Faturamento (livestock purchase settlement) join as their screens land. Print-layout exports
// are one-line forwarders to their layouts and join the table with them: configuration columns name
// them, so the table spells each exactly as exported.
#include <array>

#include "libraries/shell/Shell.h"

namespace {

const std::array<vorta::ExportEntry, 0> kOwnExports{};

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
