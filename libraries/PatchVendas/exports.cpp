// The exports of PatchVendas and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm;
// ex_nota_avulsa (stand-alone notes) joins as its screen lands. Print-layout exports are one-line
// forwarders to their layouts and join the table with them: configuration columns name them, so
// the table spells each exactly as exported.
#include <array>

#include "edocs/cte/CTeTransmissao.h"
#include "frame/U_Library.h"
#include "invoicing/U_Faturamento.h"
#include "libraries/shell/Shell.h"
#include "orders/U_DigitacaoPedido.h"

LIB_EXPORT void executa_faturamento(void*, bool modal) {
  vorta::ExecutaForm(vorta::F_Faturamento, modal);
}

// The sales-order list as a screen of its own: no screen of the library opens
// it for display, so the host's menu reaches it here.
LIB_EXPORT void executa_digitacao_pedido(void*, bool modal) {
  vorta::ExecutaForm(vorta::F_DigitacaoPedido, modal);
}

// The e-Doc console on the company's closed CT-e that wait to be sent or
// resolved, as the CT-e screens hand them over (key 15); always modal.
LIB_EXPORT void executa_edoc_cte(void*, bool) { vorta::GerenciaCTePendentes(); }

namespace {

const std::array<vorta::ExportEntry, 3> kOwnExports{{
    {"executa_faturamento", reinterpret_cast<void*>(&executa_faturamento)},
    {"executa_edoc_cte", reinterpret_cast<void*>(&executa_edoc_cte)},
    {"executa_digitacao_pedido", reinterpret_cast<void*>(&executa_digitacao_pedido)},
}};

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
