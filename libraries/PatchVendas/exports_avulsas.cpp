// The print-layout exports of stand-alone notes on customers' forms added
// since the first layouts, and their table, which the library's main block
// adds to its own. The host calls each with an owner and its printer
// component; configuration columns name them, so the table spells each
// exactly as exported.
#include "layouts/avulsas/U_ImpressaoNotaAvulsaEkron.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaUlvenorNovo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Amastel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_BrantelCP.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Dalverin.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Continuo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Hostrava.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Plimvar.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Jolvent.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Lumbrel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Morvalia.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nestavo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_NestavoNorte.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pirulan.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Quilbra.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Rusmelo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Tavessa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Ulvenor.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Velmora.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Yorvela.h"
#include "libraries/shell/Shell.h"

LIB_EXPORT void ex_impressao_nota_avulsa_gorvane_continuo(vorta::TComponent* Owner,
                                                          vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane_Continuo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_gorvane_plimvar(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane_Plimvar(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_gorvane_hostrava(vorta::TComponent* Owner,
                                                          vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane_Hostrava(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_morvalia(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Morvalia(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_nestavo(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Nestavo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_nestavonorte(vorta::TComponent* Owner,
                                                      vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_NestavoNorte(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_rusmelo(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Rusmelo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_yorvela(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Yorvela(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_ulvenor(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Ulvenor(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaAvulsaUlvenorNovo(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaAvulsaUlvenorNovo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_brantel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Brantel(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_brantelcp(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_BrantelCP(Owner, RD); });
}

LIB_EXPORT void ex_impressao_nota_avulsa_lumbrel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Lumbrel(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaAvulsaEkron(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaAvulsaEkron(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_quilbra(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Quilbra(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_tavessa(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Tavessa(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_pirulan(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Pirulan(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_dalverin(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Dalverin(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_jolvent(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Jolvent(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_amastel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Amastel(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_velmora(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Velmora(Owner, RD); });
}

namespace {

const vorta::ExportEntry kExportsLayoutsAvulsas[] = {
    {"ex_impressao_nota_avulsa_gorvane_continuo",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane_continuo)},
    {"ex_impressao_nota_avulsa_gorvane_plimvar",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane_plimvar)},
    {"ex_impressao_nota_avulsa_gorvane_hostrava",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane_hostrava)},
    {"ex_impressao_nota_avulsa_morvalia",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_morvalia)},
    {"ex_impressao_nota_avulsa_nestavo",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_nestavo)},
    {"ex_impressao_nota_avulsa_nestavonorte",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_nestavonorte)},
    {"ex_impressao_nota_avulsa_rusmelo",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_rusmelo)},
    {"ex_impressao_nota_avulsa_yorvela",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_yorvela)},
    {"ex_impressao_nota_avulsa_ulvenor",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_ulvenor)},
    {"ex_ImpressaoNotaAvulsaUlvenorNovo",
     reinterpret_cast<void*>(&ex_ImpressaoNotaAvulsaUlvenorNovo)},
    {"ex_impressao_nota_avulsa_brantel",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_brantel)},
    {"ex_impressao_nota_avulsa_brantelcp",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_brantelcp)},
    {"ex_impressao_nota_avulsa_lumbrel",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_lumbrel)},
    {"ex_ImpressaoNotaAvulsaEkron", reinterpret_cast<void*>(&ex_ImpressaoNotaAvulsaEkron)},
    {"ex_impressao_nota_avulsa_quilbra",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_quilbra)},
    {"ex_impressao_nota_avulsa_tavessa",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_tavessa)},
    {"ex_impressao_nota_avulsa_pirulan",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_pirulan)},
    {"ex_impressao_nota_avulsa_dalverin",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_dalverin)},
    {"ex_impressao_nota_avulsa_jolvent",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_jolvent)},
    {"ex_impressao_nota_avulsa_amastel",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_amastel)},
    {"ex_impressao_nota_avulsa_velmora",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_velmora)},
};

}  // namespace

namespace vorta {

ExportTable ExportsLayoutsAvulsas() { return kExportsLayoutsAvulsas; }

}  // namespace vorta
