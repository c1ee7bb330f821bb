/*
 * Leaves the whole dialog to its base class and adds only a global pointer to the open instance.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Despesa.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Item_Despesa* F_Nota_Entrada_Detalhe_Item_Despesa = nullptr;

TF_Nota_Entrada_Detalhe_Item_Despesa::TF_Nota_Entrada_Detalhe_Item_Despesa(TComponent* owner,
                                                                           TQuery* item)
    : TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(owner, item) {}

TF_Nota_Entrada_Detalhe_Item_Despesa::~TF_Nota_Entrada_Detalhe_Item_Despesa() {
  // Another instance may already hold the pointer, so only its own address is cleared.
  if (F_Nota_Entrada_Detalhe_Item_Despesa == this) F_Nota_Entrada_Detalhe_Item_Despesa = nullptr;
}

}  // namespace vorta
