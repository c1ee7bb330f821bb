#pragma once
// "Motivo Devolução": the register of the reasons for which customers
// return goods (VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA), active or inactive; the
// detail (F_MotivoDevolucaoDetalhe) edits one reason. The goods-return
// wizard opens it from its reason page.
#include "frame/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_MotivoDevolucao : public TF_EntryGrid2 {
 public:
  explicit TF_MotivoDevolucao(TComponent* owner);
  ~TF_MotivoDevolucao() override;

  TQuery* Q_MotivoDevolucao{};
  TUpdateSQL* UpdateSQL1{};
  TDataSource* DS_MainTable{};
  TDBGrid* DBGrid1{};
  TRadioGroup* rdgAtivos{};

  // Reopens the list for the reasons of the chosen state.
  void Reabre();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  void Q_MotivoDevolucaoAfterInsert(TDataSet& DataSet);
  void Q_MotivoDevolucaoBeforePost(TDataSet& DataSet);
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;

}  // namespace vorta
