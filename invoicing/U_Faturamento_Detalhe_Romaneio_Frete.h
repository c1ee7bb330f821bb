#pragma once
// "Valor Frete": an authorised change of a romaneio's automatic freight
// values with its justification. It edits the invoicing list's romaneio row
// like the romaneio detail screen that opens it; the romaneio's save rules
// demand the justification while the invoicing screen's
// GravandoFreteRomaneio is set.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Faturamento_Detalhe_Romaneio;

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner);

  TLabel* lblValorFrete{};
  TDBEdit* DBEdit_ValorFrete{};
  TDBEdit* DBEdit_ValorDescarga{};
  TDBEdit* DBEdit_ValorPedagio{};
  TDBEdit* DBEdit_ValorSeguro{};
  TDBEdit* DBEdit_DespesaAdicional{};
  TDBMemo* DBMemo_Justificativa{};

  void FormShow(TObject* Sender) override;
  virtual void DBEdit_ValorFreteExit(TObject* Sender);

 private:
  TF_Faturamento_Detalhe_Romaneio* romaneio_ = nullptr;
};

}  // namespace vorta
