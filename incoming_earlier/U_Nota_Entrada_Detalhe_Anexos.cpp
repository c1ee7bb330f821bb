/*
 * Binds the shared attachment dialog to the earlier detail screen's attachment source and clears
 * the global pointer on destruction.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Anexos.h"

#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Anexos* F_Nota_Entrada_Detalhe_Anexos = nullptr;

// detalhe is dereferenced before the body runs: it must be non-null, with DS_NotaEntradaAnexos
// already created.
TF_Nota_Entrada_Detalhe_Anexos::TF_Nota_Entrada_Detalhe_Anexos(TComponent* owner,
                                                               TF_Nota_Entrada_Detalhe* detalhe)
    : TF_Nota_Entrada_Detalhe_Anexos_Novo(owner, detalhe->DS_NotaEntradaAnexos) {}

TF_Nota_Entrada_Detalhe_Anexos::~TF_Nota_Entrada_Detalhe_Anexos() {
  if (F_Nota_Entrada_Detalhe_Anexos == this) F_Nota_Entrada_Detalhe_Anexos = nullptr;
}

}  // namespace vorta
