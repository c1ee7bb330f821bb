// The exports of PatchPecuaria and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm. Print-layout exports are
// one-line forwarders to their layouts and join the table with them: configuration columns name
// them, so the table spells each exactly as exported.
#include <array>

#include "finance/bancos/U_Banco.h"
#include "frame/U_Library.h"
#include "libraries/shell/Shell.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_NotaEntrada.h"

// The cattle purchase-order list as a screen of its own, as a menu entry of
// the host opens it: the settlement reaches it hidden, to open one order.
LIB_EXPORT void executa_ordem_compra(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_OrdemCompra, modal); });
}

// The livestock purchase settlement: the list of the orders released to
// it, from which every settlement screen is reached.
LIB_EXPORT void Ex_F_Faturamento(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_FaturamentoEntrada, modal); });
}

// The incoming notes of the livestock purchase: the service notes typed by
// hand and the notes the settlement writes.
LIB_EXPORT void Ex_F_NotaEntrada(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_NotaEntrada, modal); });
}

// The page of a settlement note, the layout "imprime_nota_servico_gado"
// names.
LIB_EXPORT void ex_impressao_nota_servico_gado(vorta::TF_NotaEntrada** lista, double nota) {
  vorta::RunExport([&] { vorta::ImprimeNotaServicoGado(lista, nota); });
}

namespace {

const std::array<vorta::ExportEntry, 4> kOwnExports{{
    {"executa_ordem_compra", reinterpret_cast<void*>(&executa_ordem_compra)},
    {"Ex_F_Faturamento", reinterpret_cast<void*>(&Ex_F_Faturamento)},
    {"Ex_F_NotaEntrada", reinterpret_cast<void*>(&Ex_F_NotaEntrada)},
    {"ex_impressao_nota_servico_gado", reinterpret_cast<void*>(&ex_impressao_nota_servico_gado)},
}};

// The library's own step of its main block: the payables the settlement
// opens reach this library's own bank register.
void InstalaTelas() { vorta::DefineCadastroBancos(vorta::TCadastroBancos::Pecuaria); }

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports, &InstalaTelas); }

}  // namespace
