#pragma once
// "Detalhes Bônus": one bonus header of the order (the loyalty bonus and
// its justification) with its bonuses per slaughter lot (finishing,
// weight, age, U.E.). Lot rows are written as soon as they are posted; a
// changed one must say why.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_BonusDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_BonusDetalhe(TComponent* owner);

  TDBEdit* DBEdit1{};            // "Bônus Fidelidade"
  TDBMemo* DBMemo1{};            // "Justificativa"
  TDBGrid* DBGrid1{};            // "Bônus Lote"
  TSpeedButton* SpeedButton1{};  // "Inclui Item na Oferta"
  TSpeedButton* SpeedButton2{};  // "Exclui Item da Oferta"
  TQuery* Q_BonusLote{};
  TDataSource* DS_BonusLote{};
  TDataSource* DS_Bonus{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void PesquisaLote();

 private:
  void GravaCabecalho();
};

}  // namespace vorta
