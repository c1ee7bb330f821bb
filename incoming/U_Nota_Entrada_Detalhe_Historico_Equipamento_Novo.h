#pragma once
// "Detalhes Histórico do Equipamento": one history entry of an asset that the
// note's items charge, edited on the detail screen's Q_HistoricoEquip. The
// detail screen creates it with itself and reuses it; each entry is saved by
// the dialog's own transaction.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() override;

  TDBEdit* DBEdit4{};  // "Bem": CODIGO_BEM
  TSpeedButton* b_equipamento{};
  TDBEdit* DBText1{};  // the asset's DESCRICAO
  TDBMemo* DBMemo1{};  // "Observações"

  virtual void b_equipamentoClick(TObject* Sender);
  virtual void DBEdit4Exit(TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Novo* detalhe_ = nullptr;
};

extern TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

}  // namespace vorta
