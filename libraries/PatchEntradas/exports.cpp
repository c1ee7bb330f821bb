// The exports of PatchEntradas and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm.
// Print-layout exports are one-line forwarders to their layouts and join the table with them:
// configuration columns name them, so the table spells each exactly as exported.
#include <array>
#include <vector>

#include "frame/U_Library.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "libraries/shell/Shell.h"
#include "platform/ui/Forms.h"

// "Dados XML" for the current company: a supplier's NF-e by its key or a
// CT-e from a file or folder, mapped on the form of its layout generation.
// Always modal, as the dialog is. A company without its XML server's settings
// is told so on the error screen: no error may cross into the host.
LIB_EXPORT void executa_dados_xml(void*, bool) {
  vorta::RunExport([&] { vorta::ExecutaDadosXML(); });
}

// The earlier incoming-note list, as the ERP's menu opens it; the list
// itself refuses while the unified incoming-note screens are on.
LIB_EXPORT void executa_nota_entrada(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Nota_Entrada, modal); });
}

namespace vorta {
// The table of the exports kept in a file of its own.
ExportTable ExportsLayoutsNotasEntrada();
}  // namespace vorta

namespace {

const std::array<vorta::ExportEntry, 2> kOwnExports{{
    {"executa_dados_xml", reinterpret_cast<void*>(&executa_dados_xml)},
    {"executa_nota_entrada", reinterpret_cast<void*>(&executa_nota_entrada)},
}};

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() {
  static const std::vector<vorta::ExportEntry> kExports = [] {
    std::vector<vorta::ExportEntry> t(kOwnExports.begin(), kOwnExports.end());
    const vorta::ExportTable layouts = vorta::ExportsLayoutsNotasEntrada();
    t.insert(t.end(), layouts.begin(), layouts.end());
    return t;
  }();
  vorta::LibraryLoaded(kExports);
}

}  // namespace
