// The print-layout exports of incoming notes and their table, which the
// library's main block adds to its own. Each is a one-line forwarder: the
// incoming-note list hands over itself, its printer component and the key of
// the note it stands on. The configuration names the export, so the table
// spells each exactly as exported.
#include "frame/U_Library.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaEkron.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaKantremoIlvaro.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaUlvenorNovo.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaZolvita.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Amastel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_BrantelCP.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Fenwald.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Continuo.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Hostrava.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Plimvar.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Lumbrel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pirulan.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Tavessa.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Ulvenor.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Yorvela.h"
#include "libraries/shell/Shell.h"

LIB_EXPORT void ex_ImprimeNotaEntradaEkron(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                           double Nota) {
  vorta::RunExport([&] { vorta::ImpressaoNotaEntradaEkron(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_lumbrel(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Lumbrel(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane_belquino(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD, double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane_Belquino(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane_carvessi(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD, double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane_Carvessi(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane(Owner, RD, Nota); });
}
LIB_EXPORT void ex_ImpressaoNotaEntradaZolvita(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                               double Nota) {
  vorta::RunExport([&] { vorta::ImpressaoNotaEntradaZolvita(Owner, RD, Nota); });
}

LIB_EXPORT void ex_ImpressaoNotaEntradaKantremoIlvaro(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                      double Nota) {
  vorta::RunExport([&] { vorta::ImpressaoNotaEntradaKantremoIlvaro(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane_continuo(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD, double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane_Continuo(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane_plimvar(vorta::TComponent* Owner,
                                                        vorta::TRDprint* RD, double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane_Plimvar(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_gorvane_hostrava(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD, double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Gorvane_Hostrava(Owner, RD, Nota); });
}

LIB_EXPORT void ex_imprime_nota_entrada_brantelCP(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                  double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_BrantelCP(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_fenwald(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Fenwald(Owner, RD, Nota); });
}

LIB_EXPORT void ex_imprime_nota_entrada_yorvela(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Yorvela(Owner, RD, Nota); });
}

LIB_EXPORT void ex_imprime_nota_entrada_tavessa(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Tavessa(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_pirulan(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Pirulan(Owner, RD, Nota); });
}

LIB_EXPORT void ex_imprime_nota_entrada_amastel(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Amastel(Owner, RD, Nota); });
}
LIB_EXPORT void ex_imprime_nota_entrada_ulvenor(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                double Nota) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Entrada_Ulvenor(Owner, RD, Nota); });
}
LIB_EXPORT void ex_ImprimeNotaEntradaUlvenorNovo(vorta::TComponent* Owner, vorta::TRDprint* RD,
                                                 double Nota) {
  vorta::RunExport([&] { vorta::ImpressaoNotaEntradaUlvenorNovo(Owner, RD, Nota); });
}

namespace {

const vorta::ExportEntry kExportsLayoutsNotasEntrada[] = {
    {"ex_ImprimeNotaEntradaEkron", reinterpret_cast<void*>(&ex_ImprimeNotaEntradaEkron)},
    {"ex_imprime_nota_entrada_lumbrel", reinterpret_cast<void*>(&ex_imprime_nota_entrada_lumbrel)},
    {"ex_imprime_nota_entrada_gorvane_belquino",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane_belquino)},
    {"ex_imprime_nota_entrada_gorvane_carvessi",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane_carvessi)},
    {"ex_imprime_nota_entrada_gorvane", reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane)},
    {"ex_ImpressaoNotaEntradaZolvita", reinterpret_cast<void*>(&ex_ImpressaoNotaEntradaZolvita)},
    {"ex_ImpressaoNotaEntradaKantremoIlvaro",
     reinterpret_cast<void*>(&ex_ImpressaoNotaEntradaKantremoIlvaro)},
    {"ex_imprime_nota_entrada_gorvane_continuo",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane_continuo)},
    {"ex_imprime_nota_entrada_gorvane_plimvar",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane_plimvar)},
    {"ex_imprime_nota_entrada_gorvane_hostrava",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_gorvane_hostrava)},
    {"ex_imprime_nota_entrada_brantelCP",
     reinterpret_cast<void*>(&ex_imprime_nota_entrada_brantelCP)},
    {"ex_imprime_nota_entrada_fenwald", reinterpret_cast<void*>(&ex_imprime_nota_entrada_fenwald)},
    {"ex_imprime_nota_entrada_yorvela", reinterpret_cast<void*>(&ex_imprime_nota_entrada_yorvela)},
    {"ex_imprime_nota_entrada_tavessa", reinterpret_cast<void*>(&ex_imprime_nota_entrada_tavessa)},
    {"ex_imprime_nota_entrada_pirulan", reinterpret_cast<void*>(&ex_imprime_nota_entrada_pirulan)},
    {"ex_imprime_nota_entrada_amastel", reinterpret_cast<void*>(&ex_imprime_nota_entrada_amastel)},
    {"ex_imprime_nota_entrada_ulvenor", reinterpret_cast<void*>(&ex_imprime_nota_entrada_ulvenor)},
    {"ex_ImprimeNotaEntradaUlvenorNovo",
     reinterpret_cast<void*>(&ex_ImprimeNotaEntradaUlvenorNovo)},
};

}  // namespace

namespace vorta {

ExportTable ExportsLayoutsNotasEntrada() { return kExportsLayoutsNotasEntrada; }

}  // namespace vorta
