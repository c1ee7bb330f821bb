/*
 * Fills the radio groups for an import item's intermediary type and transport route, pairing each
 * title with the text of its position in the list.
 */
#include "incoming/OpcoesImportacaoItemEntrada.h"

#include <string>

#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

constexpr const char* kTiposIntermediador[] = {
    "Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"};
// The order is the stored code: "Aérea", fourth, is saved as "4". Inserting or reordering a title
// would change the meaning of saved values.
constexpr const char* kViasTransporte[] = {"Marítima",       "Fluvial",
                                           "Lacustre",       "Aérea",
                                           "Postar",         "Ferroviária",
                                           "Rodoviária",     "Conduto / Rede Transmissão",
                                           "Meios Próprios", "Entrada / Saída Ficta",
                                           "Courier",        "Em mãos",
                                           "Por reboque"};

// N comes from the array, so Items and Values always grow together.
template <size_t N>
void Opcoes(TDBRadioGroup* grupo, const char* const (&titulos)[N]) {
  for (size_t i = 0; i < N; ++i) {
    grupo->Items.Add(titulos[i]);
    grupo->Values.Add(std::to_string(i + 1));
  }
}

}  // namespace

void OpcoesTipoIntermediador(TDBRadioGroup* grupo) { Opcoes(grupo, kTiposIntermediador); }
void OpcoesViaTransporteIntermediador(TDBRadioGroup* grupo) { Opcoes(grupo, kViasTransporte); }

}  // namespace vorta
