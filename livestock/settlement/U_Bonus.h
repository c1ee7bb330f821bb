#pragma once
// "Bônus": the bonus headers a rancher earns on the current purchase order
// under the company's bonus programme (a loyalty bonus, each change
// justified); each is edited with its lot bonuses in U_BonusDetalhe.h.
#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_BonusDetalhe;

class TF_Bonus : public TF_EntryGrid5 {
 public:
  explicit TF_Bonus(TComponent* owner);

  TDBLookupComboBox* DBLookupComboBox1{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TF_BonusDetalhe* F_BonusDetalhe{};

  void FormShow(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
};

}  // namespace vorta
