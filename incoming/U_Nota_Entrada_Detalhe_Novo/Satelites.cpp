// The satellite dialogs of the detail screen: created once with it, reused
// for every note and released with it. Each tab adds its own dialog here.
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

namespace vorta {

void TF_Nota_Entrada_Detalhe_Novo::CriaSatelites() {
  // Owned by this screen, so that it goes with it.
  F_Nota_Entrada_Detalhe_Anexos_Novo =
      make<TF_Nota_Entrada_Detalhe_Anexos_Novo>(this, "F_Nota_Entrada_Detalhe_Anexos_Novo");
  F_Consulta_Divergencia_Detalhe_Novo =
      make<TF_Consulta_Divergencia_Detalhe_Novo>(this, "F_Consulta_Divergencia_Detalhe_Novo");
  F_Nota_Entrada_Detalhe_Ordem_Novo =
      make<TF_Nota_Entrada_Detalhe_Ordem_Novo>(this, "F_Nota_Entrada_Detalhe_Ordem_Novo");
  F_Nota_Entrada_Detalhe_Item_Novo = make<TF_Nota_Entrada_Detalhe_Item_Novo>(
      this, "F_Nota_Entrada_Detalhe_Item_Novo", nullptr, this);
}

void TF_Nota_Entrada_Detalhe_Novo::LiberaSatelites() {
  if (F_Nota_Entrada_Detalhe_Anexos_Novo && F_Nota_Entrada_Detalhe_Anexos_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Anexos_Novo->Free();
    F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
  }
  if (F_Consulta_Divergencia_Detalhe_Novo && F_Consulta_Divergencia_Detalhe_Novo->Owner() == this) {
    F_Consulta_Divergencia_Detalhe_Novo->Free();
    F_Consulta_Divergencia_Detalhe_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Ordem_Novo && F_Nota_Entrada_Detalhe_Ordem_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Ordem_Novo->Free();
    F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Item_Novo && F_Nota_Entrada_Detalhe_Item_Novo->Owner() == this) {
    F_Nota_Entrada_Detalhe_Item_Novo->Free();
    F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
  }
}

}  // namespace vorta
