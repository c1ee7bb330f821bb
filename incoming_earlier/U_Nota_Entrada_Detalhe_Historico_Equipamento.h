#pragma once
// "Detalhes Histórico do Equipamento": one remark about an asset that the
// items of the note on the earlier detail screen charge, edited on the
// detail screen's Q_HistoricoEquip. Created with the detail screen; each
// remark is saved by the dialog's own transaction.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe_Historico_Equipamento{
    "TF_Nota_Entrada_Detalhe_Historico_Equipamento", &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe_Historico_Equipamento : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe_Historico_Equipamento)
 public:
  explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Historico_Equipamento() override;

  TDBEdit* DBEdit4{};  // "Bem": CODIGO_BEM
  TSpeedButton* b_equipamento{};
  TDBEdit* DBText1{};  // the asset's DESCRICAO
  TDBMemo* DBMemo1{};  // "Observações", at most 512 characters

  virtual void b_equipamentoClick(TObject* Sender);
  virtual void DBEdit4Exit(TObject* Sender);
};

extern TF_Nota_Entrada_Detalhe_Historico_Equipamento* F_Nota_Entrada_Detalhe_Historico_Equipamento;

}  // namespace vorta
