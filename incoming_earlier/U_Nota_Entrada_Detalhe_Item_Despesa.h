#pragma once
// "Distribuição Financiera de Despesa" of the earlier item form: the trip
// expenses of the note's supplier, ticked and written as the item's
// distribution lines; the same form as the current item form's. The earlier
// item form creates it for one press of its "Despesa" button.
#include "incoming/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Despesa : public TF_Nota_Entrada_Detalhe_Item_Despesa_Novo {
 public:
  TF_Nota_Entrada_Detalhe_Item_Despesa(TComponent* owner, TQuery* item);
  ~TF_Nota_Entrada_Detalhe_Item_Despesa() override;
};

// The form while the item form shows it; empty otherwise.
extern TF_Nota_Entrada_Detalhe_Item_Despesa* F_Nota_Entrada_Detalhe_Item_Despesa;

}  // namespace vorta
