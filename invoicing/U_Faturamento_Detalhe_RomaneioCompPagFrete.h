#pragma once
// One component of a freight payment: its type, value and, for the free-text
// type "99" only, a description. Owned by the payment dialog, whose
// component list it edits.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
 public:
  explicit TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner);

  TDBLookupComboBox* DBLookup_TipoComponente{};
  TDBEdit* DBEdit_ValorComponente{};
  TDBEdit* DBEdit_Descricao{};

  void FormShow(TObject* Sender) override;
  virtual void TipoComponenteChange(TObject* Sender);
};

}  // namespace vorta
