// The outgoing-note layouts that print a run on one job or list their own
// notes, and their table, which the library's main block adds to its own.
// Each is a one-line forwarder; CONFIG_VORTA.imprime_nota_saida names them,
// so the table spells each exactly as exported.
#include "frame/U_Library.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Amastel.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Dalverin.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Ostravel.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Quilbra.h"
#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Velmora.h"
#include "libraries/shell/Shell.h"

// The invoiced-notes list hands over the address of its form variable.
using FormNotaFaturada2 = vorta::TF_Nota_Faturada**;
LIB_EXPORT void ex_impressao_nota_saida_velmora(FormNotaFaturada2 f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Velmora(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_ostravel(FormNotaFaturada2 f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Ostravel(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_quilbra(FormNotaFaturada2 f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Quilbra(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_dalverin(FormNotaFaturada2 f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Dalverin(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_amastel(FormNotaFaturada2 f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Amastel(f); });
}

namespace {

const vorta::ExportEntry kExportsLayoutsNotasSaida2[] = {
    {"ex_impressao_nota_saida_velmora", reinterpret_cast<void*>(&ex_impressao_nota_saida_velmora)},
    {"ex_impressao_nota_saida_ostravel",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_ostravel)},
    {"ex_impressao_nota_saida_quilbra", reinterpret_cast<void*>(&ex_impressao_nota_saida_quilbra)},
    {"ex_impressao_nota_saida_dalverin",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_dalverin)},
    {"ex_impressao_nota_saida_amastel", reinterpret_cast<void*>(&ex_impressao_nota_saida_amastel)},
};

}  // namespace

namespace vorta {

ExportTable ExportsLayoutsNotasSaida2() { return kExportsLayoutsNotasSaida2; }

}  // namespace vorta
