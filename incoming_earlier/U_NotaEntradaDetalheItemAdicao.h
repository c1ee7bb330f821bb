#pragma once
// "Adição" of the earlier item form: one addition of an item's import
// declaration edited on the form's Q_Adicao. The item is stored before its
// first addition, so each addition is written when it is saved.
#include "incoming/U_NotaEntradaDetalheItemAdicao_Novo.h"

namespace vorta {

class TF_NotaEntradaDetalheItemAdicao : public TF_NotaEntradaDetalheItemAdicao_Novo {
 public:
  TF_NotaEntradaDetalheItemAdicao(TComponent* owner, TDataSource* ds)
      : TF_NotaEntradaDetalheItemAdicao_Novo(owner, ds) {}
};

}  // namespace vorta
