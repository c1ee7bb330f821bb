// The satellite dialogs of the detail screen: created once with it, reused
// for every note and released with it. Each tab adds its own dialog here.
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"

namespace vorta {

void TF_Nota_Entrada_Detalhe_Novo::CriaSatelites() {
  // Owned by this screen, so that it goes with it.
  F_Nota_Entrada_Detalhe_Anexos_Novo =
      make<TF_Nota_Entrada_Detalhe_Anexos_Novo>(this, "F_Nota_Entrada_Detalhe_Anexos_Novo");
  F_Nota_Entrada_Detalhe_Item_Novo = make<TF_Nota_Entrada_Detalhe_Item_Novo>(
      this, "F_Nota_Entrada_Detalhe_Item_Novo", nullptr, this);
}

void TF_Nota_Entrada_Detalhe_Novo::LiberaSatelites() {
  if (F_Nota_Entrada_Detalhe_Anexos_Novo && F_Nota_Entrada_Detalhe_Anexos_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Anexos_Novo->Free();
    F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Item_Novo && F_Nota_Entrada_Detalhe_Item_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Item_Novo->Free();
    F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
  }
}

}  // namespace vorta
