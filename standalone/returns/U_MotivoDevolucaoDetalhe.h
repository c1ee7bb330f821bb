/*
 * Declares a form that holds no reason data itself: its controls edit the list's current record,
 * and its one query only offers the sectors.
 */
#pragma once
// "Motivo Devolução Detalhe": one return reason of the register
// (F_MotivoDevolucao), bound to the list's record.
#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

// Only a pointer to the list is needed here, so the two headers need not include each other.
class TF_MotivoDevolucao;

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
 public:
  explicit TF_MotivoDevolucaoDetalhe(TComponent* owner);
  ~TF_MotivoDevolucaoDetalhe() override;

  TDBEdit* DBText1{};
  TDBEdit* DBEdit1{};
  TDBCheckBox* ckbQuebraPeso{};
  TDBCheckBox* ckbConfirmar{};
  TDBCheckBox* ckbAtivo{};
  TDBLookupComboBox* cmbSetorOcorrenciaDevolucao{};
  TQuery* qrySetorOcorrenciaDevolucao{};
  TDataSource* DS_SetorOcorrencia{};

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

 private:
  // Can return null, which the constructor allows for.
  TF_MotivoDevolucao* Lista() const;
};

extern TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe;

}  // namespace vorta
