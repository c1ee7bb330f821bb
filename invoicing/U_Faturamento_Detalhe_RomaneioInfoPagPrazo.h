#pragma once
// One instalment of a freight payment: due date and value. Owned by the
// payment dialog, whose instalment list it edits; the checks live there.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
 public:
  explicit TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner);

  TcxDBDateEdit* DBEdit_Vencimento{};
  TDBEdit* DBEdit_ValorParcela{};
};

}  // namespace vorta
