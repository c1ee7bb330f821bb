// The outgoing-note print layouts and their table, which the library's main
// block adds to its own. Each is a one-line forwarder; the configuration
// column CONFIG_VORTA.imprime_nota_saida names them, so the table spells
// each exactly as exported.
#include "layouts/notas_saida/U_ImpressaoNotaSaidaAvulsaServicoKantremo.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaEkron.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaUlvenorNovo.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaZolvita.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Brantel.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_BrantelCP.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Belquino.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Carvessi.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Continuo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Hostrava.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Plimvar.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Lumbrel.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Morvalia.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Nestavo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_NestavoNorte.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Pirulan.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Tavessa.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Ulvenor.h"
#include "libraries/shell/Shell.h"

// The invoiced-notes list hands over the address of its form variable.
using FormNotaFaturada = vorta::TF_Nota_Faturada**;
// Like the other one-argument forwarders here, this one hands f on without reading or checking it.
// It stays a pointer to the form variable, not the form, so the layout does the dereferencing and
// decides what an empty variable means.
LIB_EXPORT void ex_ImpressaoNotaSaidaZolvita(FormNotaFaturada f) {
  // RunExport calls the lambda before it returns, so capturing f by reference is sound. After a
  // failed start-up it throws before the layout is reached. When the host calls directly, the
  // entry count goes from 0 to 1 and a standard exception is shown here. When library code already
  // under way makes the call, the count goes from 1 to 2 and the error passes to that caller, so a
  // failed print can stop the step that asked for it. A ScriptFailure passes through in both
  // cases.
  vorta::RunExport([&] { vorta::ImpressaoNotaSaidaZolvita(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_lumbrel(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Lumbrel(f); });
}
LIB_EXPORT void ex_ImpressaoNotaSaidaEkron(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::ImpressaoNotaSaidaEkron(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_nestavo(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Nestavo(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_nestavonorte(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_NestavoNorte(f); });
}
// This name is also the beginning of the carvessi, belquino, continuo and hostrava exports, so a
// lookup has to compare whole names. A prefix match could pick the wrong layout.
LIB_EXPORT void ex_impressao_nota_saida_gorvane(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_gorvane_carvessi(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane_Carvessi(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_gorvane_belquino(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane_Belquino(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_gorvane_continuo(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane_Continuo(f); });
}
// The exported name leaves out "gorvane" although the layout called is
// Impressao_Nota_Saida_Gorvane_Plimvar. The table row repeats the short form, so bringing it into
// line with its neighbours would break a configuration that names it.
LIB_EXPORT void ex_impressao_nota_saida_plimvar(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane_Plimvar(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_gorvane_hostrava(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Gorvane_Hostrava(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_brantel(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Brantel(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_brantelcp(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_BrantelCP(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_ulvenor(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Ulvenor(f); });
}
// A layout of its own beside ex_impressao_nota_saida_ulvenor. Both stay exported, and the
// configured name alone decides which one prints.
LIB_EXPORT void ex_ImpressaoNotaSaidaUlvenorNovo(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::ImpressaoNotaSaidaUlvenorNovo(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_tavessa(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Tavessa(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_pirulan(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Pirulan(f); });
}
LIB_EXPORT void ex_impressao_nota_saida_morvalia(FormNotaFaturada f) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Saida_Morvalia(f); });
}

// Service notes: the stand-alone-notes form itself and the print component.
LIB_EXPORT void ex_impressao_nota_saida_avulsa_servico_Kantremo(vorta::TF_Nota_Avulsa* f,
                                                                vorta::TRDprint* rd) {
  // Here f is the form itself, one level of pointer less than in the forwarders above, and the
  // printer component comes from the caller. vorta_host_print calls a layout with these same two
  // arguments for its StandaloneNotesScreen case.
  vorta::RunExport([&] { vorta::ImpressaoNotaSaidaAvulsaServicoKantremo(f, rd); });
}

namespace {

// Casting to void* drops the signature, so the compiler cannot check a call made through this
// table. A caller must cast back to the exact type: one TF_Nota_Faturada** for the first 18 rows,
// a TF_Nota_Avulsa* and a TRDprint* for the last. Each row pairs its name with its own function,
// so row order need not follow the definitions above. A new layout needs both a forwarder and a
// row, and the compiler does not report a forgotten row.
const vorta::ExportEntry kExportsLayoutsNotasSaida[] = {
    {"ex_ImpressaoNotaSaidaZolvita", reinterpret_cast<void*>(&ex_ImpressaoNotaSaidaZolvita)},
    {"ex_impressao_nota_saida_lumbrel", reinterpret_cast<void*>(&ex_impressao_nota_saida_lumbrel)},
    {"ex_ImpressaoNotaSaidaEkron", reinterpret_cast<void*>(&ex_ImpressaoNotaSaidaEkron)},
    {"ex_impressao_nota_saida_nestavo", reinterpret_cast<void*>(&ex_impressao_nota_saida_nestavo)},
    {"ex_impressao_nota_saida_nestavonorte",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_nestavonorte)},
    {"ex_impressao_nota_saida_ulvenor", reinterpret_cast<void*>(&ex_impressao_nota_saida_ulvenor)},
    {"ex_ImpressaoNotaSaidaUlvenorNovo",
     reinterpret_cast<void*>(&ex_ImpressaoNotaSaidaUlvenorNovo)},
    {"ex_impressao_nota_saida_gorvane", reinterpret_cast<void*>(&ex_impressao_nota_saida_gorvane)},
    {"ex_impressao_nota_saida_gorvane_carvessi",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_gorvane_carvessi)},
    {"ex_impressao_nota_saida_gorvane_belquino",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_gorvane_belquino)},
    {"ex_impressao_nota_saida_gorvane_continuo",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_gorvane_continuo)},
    {"ex_impressao_nota_saida_plimvar", reinterpret_cast<void*>(&ex_impressao_nota_saida_plimvar)},
    {"ex_impressao_nota_saida_gorvane_hostrava",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_gorvane_hostrava)},
    {"ex_impressao_nota_saida_brantel", reinterpret_cast<void*>(&ex_impressao_nota_saida_brantel)},
    {"ex_impressao_nota_saida_brantelcp",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_brantelcp)},
    {"ex_impressao_nota_saida_tavessa", reinterpret_cast<void*>(&ex_impressao_nota_saida_tavessa)},
    {"ex_impressao_nota_saida_pirulan", reinterpret_cast<void*>(&ex_impressao_nota_saida_pirulan)},
    {"ex_impressao_nota_saida_morvalia",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_morvalia)},
    {"ex_impressao_nota_saida_avulsa_servico_Kantremo",
     reinterpret_cast<void*>(&ex_impressao_nota_saida_avulsa_servico_Kantremo)},
};

}  // namespace

namespace vorta {

// The array is local to this file, so other code gets the rows through this function. It has
// static storage and lasts as long as the library is loaded, so the returned table never refers to
// a dead local.
ExportTable ExportsLayoutsNotasSaida() { return kExportsLayoutsNotasSaida; }

}  // namespace vorta
