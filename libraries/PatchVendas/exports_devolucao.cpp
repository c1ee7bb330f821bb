// The print-layout exports of boletos on pre-printed forms, duplicatas and
// return notes, and their table, which the library's main block adds to its
// own. Each is a one-line forwarder; configuration columns name them, so the
// table spells each exactly as exported.
#include "layouts/bancos/U_Impressao_Boleto_Velmora.h"
#include "layouts/bancos/U_Impressao_Duplicata_Amastel.h"
#include "layouts/bancos/U_Impressao_Duplicata_Ostravel.h"
#include "layouts/bancos/U_Impressao_Duplicata_Rusmelo.h"
#include "layouts/bancos/U_Impressao_Duplicata_Ulvenor.h"
#include "layouts/bancos/U_Impressao_Duplicata_Velmora.h"
#include "layouts/bancos/U_Imprime_Boletos_Nota_Saida.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoEkron.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoUlvenorNovo.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoZolvita.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_BrantelCP.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Continuo.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Hostrava.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Plimvar.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Lumbrel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Morvalia.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_NestavoNorte.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Ulvenor.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"
#include "libraries/shell/Shell.h"

// Boletos, by the name VORTA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO holds: the
// caller's boleto query and printer component, by the address of each.
using BoletosBanco = vorta::TQuery**;
using ImpressoraBoletos = vorta::TRDprint**;
LIB_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(BoletosBanco q,
                                                              ImpressoraBoletos rd) {
  vorta::RunExport([&] { vorta::Imprime_Boletos_Nota_Saida_Banco_do_Brasil(q, rd); });
}
LIB_EXPORT void ex_imprime_boletos_nota_saida_bradesco(BoletosBanco q, ImpressoraBoletos rd) {
  vorta::RunExport([&] { vorta::Imprime_Boletos_Nota_Saida_Bradesco(q, rd); });
}
LIB_EXPORT void ex_imprime_boletos_nota_saida_credinosp(BoletosBanco q, ImpressoraBoletos rd) {
  vorta::RunExport([&] { vorta::Imprime_Boletos_Nota_Saida_Credinosp(q, rd); });
}
LIB_EXPORT void ex_imprime_boletos_nota_saida_real(BoletosBanco q, ImpressoraBoletos rd) {
  vorta::RunExport([&] { vorta::Imprime_Boletos_Nota_Saida_Real(q, rd); });
}
LIB_EXPORT void ex_impressao_boleto_velmora(BoletosBanco q, ImpressoraBoletos rd) {
  vorta::RunExport([&] { vorta::Impressao_Boleto_Velmora(q, rd); });
}

// Duplicatas, by the name CONFIG_VORTA.IMPRIME_DUPLICATA holds: the address
// of the caller's invoiced-note form variable.
using TelaDuplicatas = vorta::TF_Nota_Faturada**;
LIB_EXPORT void ex_impressao_duplicata_rusmelo(TelaDuplicatas f) {
  vorta::RunExport([&] { vorta::Impressao_Duplicata_Rusmelo(f); });
}
LIB_EXPORT void ex_impressao_duplicata_ulvenor(TelaDuplicatas f) {
  vorta::RunExport([&] { vorta::Impressao_Duplicata_Ulvenor(f); });
}
LIB_EXPORT void ex_impressao_duplicata_ostravel(TelaDuplicatas f) {
  vorta::RunExport([&] { vorta::Impressao_Duplicata_Ostravel(f); });
}
LIB_EXPORT void ex_impressao_duplicata_amastel(TelaDuplicatas f) {
  vorta::RunExport([&] { vorta::Impressao_Duplicata_Amastel(f); });
}
LIB_EXPORT void ex_impressao_duplicata_velmora(TelaDuplicatas f) {
  vorta::RunExport([&] { vorta::Impressao_Duplicata_Velmora(f); });
}

// Return notes: the return-notes screen and its printer component.
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane_carvessi(vorta::TComponent* Owner,
                                                             vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane_Carvessi(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane_belquina(vorta::TComponent* Owner,
                                                             vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane_Belquino(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaDevolucaoZolvita(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaDevolucaoZolvita(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_nestavonorte(vorta::TComponent* Owner,
                                                         vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_NestavoNorte(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_morvalia(vorta::TComponent* Owner,
                                                     vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Morvalia(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_ulvenor(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Ulvenor(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaDevolucaoUlvenorNovo(vorta::TComponent* Owner,
                                                     vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaDevolucaoUlvenorNovo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane_continuo(vorta::TComponent* Owner,
                                                             vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane_Continuo(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane_plimvar(vorta::TComponent* Owner,
                                                            vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane_Plimvar(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_gorvane_hostrava(vorta::TComponent* Owner,
                                                             vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Gorvane_Hostrava(Owner, RD); });
}

LIB_EXPORT void ex_impressao_nota_devolucao_brantel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Brantel(Owner, RD); });
}

LIB_EXPORT void ex_impressao_nota_devolucao_brantelcp(vorta::TComponent* Owner,
                                                      vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_BrantelCP(Owner, RD); });
}

LIB_EXPORT void ex_impressao_nota_devolucao_lumbrel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Lumbrel(Owner, RD); });
}

LIB_EXPORT void ex_ImpressaoNotaDevolucaoEkron(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaDevolucaoEkron(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_tavessa(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Tavessa(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_pirulan(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Pirulan(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_dalverine(vorta::TComponent* Owner,
                                                      vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Dalverine(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_amastel(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Amastel(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_devolucao_velmora(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Devolucao_Velmora(Owner, RD); });
}

namespace {

const vorta::ExportEntry kExportsLayoutsBancos[] = {
    {"ex_imprime_boletos_nota_saida_banco_do_brasil",
     reinterpret_cast<void*>(&ex_imprime_boletos_nota_saida_banco_do_brasil)},
    {"ex_imprime_boletos_nota_saida_bradesco",
     reinterpret_cast<void*>(&ex_imprime_boletos_nota_saida_bradesco)},
    {"ex_imprime_boletos_nota_saida_credinosp",
     reinterpret_cast<void*>(&ex_imprime_boletos_nota_saida_credinosp)},
    {"ex_imprime_boletos_nota_saida_real",
     reinterpret_cast<void*>(&ex_imprime_boletos_nota_saida_real)},
    {"ex_impressao_boleto_velmora", reinterpret_cast<void*>(&ex_impressao_boleto_velmora)},
    {"ex_impressao_duplicata_rusmelo", reinterpret_cast<void*>(&ex_impressao_duplicata_rusmelo)},
    {"ex_impressao_duplicata_ulvenor", reinterpret_cast<void*>(&ex_impressao_duplicata_ulvenor)},
    {"ex_impressao_duplicata_ostravel", reinterpret_cast<void*>(&ex_impressao_duplicata_ostravel)},
    {"ex_impressao_duplicata_amastel", reinterpret_cast<void*>(&ex_impressao_duplicata_amastel)},
    {"ex_impressao_duplicata_velmora", reinterpret_cast<void*>(&ex_impressao_duplicata_velmora)},
    {"ex_impressao_nota_devolucao_gorvane_carvessi",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane_carvessi)},
    {"ex_impressao_nota_devolucao_gorvane_belquina",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane_belquina)},
    {"ex_ImpressaoNotaDevolucaoZolvita",
     reinterpret_cast<void*>(&ex_ImpressaoNotaDevolucaoZolvita)},
    {"ex_impressao_nota_devolucao_nestavonorte",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_nestavonorte)},
    {"ex_impressao_nota_devolucao_morvalia",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_morvalia)},
    {"ex_impressao_nota_devolucao_ulvenor",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_ulvenor)},
    {"ex_ImpressaoNotaDevolucaoUlvenorNovo",
     reinterpret_cast<void*>(&ex_ImpressaoNotaDevolucaoUlvenorNovo)},
    {"ex_impressao_nota_devolucao_gorvane",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane)},
    {"ex_impressao_nota_devolucao_gorvane_continuo",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane_continuo)},
    {"ex_impressao_nota_devolucao_gorvane_plimvar",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane_plimvar)},
    {"ex_impressao_nota_devolucao_gorvane_hostrava",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_gorvane_hostrava)},
    {"ex_impressao_nota_devolucao_brantel",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_brantel)},
    {"ex_impressao_nota_devolucao_brantelcp",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_brantelcp)},
    {"ex_impressao_nota_devolucao_lumbrel",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_lumbrel)},
    {"ex_ImpressaoNotaDevolucaoEkron", reinterpret_cast<void*>(&ex_ImpressaoNotaDevolucaoEkron)},
    {"ex_impressao_nota_devolucao_tavessa",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_tavessa)},
    {"ex_impressao_nota_devolucao_pirulan",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_pirulan)},
    {"ex_impressao_nota_devolucao_dalverine",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_dalverine)},
    {"ex_impressao_nota_devolucao_amastel",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_amastel)},
    {"ex_impressao_nota_devolucao_velmora",
     reinterpret_cast<void*>(&ex_impressao_nota_devolucao_velmora)},
};

}  // namespace

namespace vorta {

ExportTable ExportsLayoutsBancos() { return kExportsLayoutsBancos; }

}  // namespace vorta
