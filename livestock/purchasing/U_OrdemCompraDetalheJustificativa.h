#pragma once
// Why the unit price of a batch-price row was changed, asked while that row
// of a dead-weight order is saved. "&OK" stores the chosen reason on the
// order detail's current batch-price row (its Q_LoteAbatePreco) at once and
// ends with mrOk; "&Cancela" stores nothing and ends with mrCancel, and the
// caller refuses the save.
#include "frame/C_Filter5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalheJustificativa : public TFilter5 {
 public:
  explicit TF_OrdemCompraDetalheJustificativa(TComponent* owner);

  TLabel* Label1{};  // "Informe a justificativa por modificar o valor unitário"
  TDBLookupComboBox* DBLookupComboBox1{};
  TQuery* Q_MotivoReclassificacao{};
  TDataSource* DS_MotivoReclassificacao{};

  void FormShow(TObject* Sender) override;
  void SpeedButton2Click(TObject* Sender) override;
};

}  // namespace vorta
