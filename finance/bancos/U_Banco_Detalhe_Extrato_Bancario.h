#pragma once
// One text a bank prints on its statements and the bank histories it is
// reconciled with: the credit history must be of a credit species, the
// debit one of a debit species.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
 public:
  TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TDataSource* Extrato);

  TDBEdit* DBEdit_Descricao{};
  TDBEdit* DBEdit_Credito{};
  TSpeedButton* b_credito{};
  TDBEdit* DBText_Credito{};
  TDBEdit* DBEdit_Debito{};
  TSpeedButton* b_debito{};
  TDBEdit* DBText_Debito{};
  TDBCheckBox* DBCheckBox_Atualiza{};
  TDBRadioGroup* DBRadioGroup_Forma{};

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  // Checks the code left in the credit ("C") or debit ("D") field.
  void ConfereHistorico(const char* Tipo);

 private:
  void Pesquisa(const char* Tipo);
};

}  // namespace vorta
