#pragma once
// Groups invoiced romaneios into the lowest-numbered one: every order and
// note of the others moves to it, the orders keeping their previous
// romaneio and going to the end of its loading order. All or nothing.
//
// The caller lists the romaneio numbers under key 14 of VORTA.CLAUSULA_IN,
// copies their rows into its memory table and hands that table over
// through DS_Romaneios before showing the dialog.
#include "frame/C_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Faturamento_Agrupar_Romaneios : public TF_Single_Form5 {
 public:
  explicit TF_Faturamento_Agrupar_Romaneios(TComponent* owner);
  ~TF_Faturamento_Agrupar_Romaneios() override;

  TSpeedButton* B_Agrupar{};
  TSpeedButton* B_Cancelar{};
  TDataSource* DS_Romaneios{};  // its data set is the caller's memory table
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  virtual void B_AgruparClick(TObject* Sender);
  virtual void B_CancelarClick(TObject* Sender);
};

extern TF_Faturamento_Agrupar_Romaneios* F_Faturamento_Agrupar_Romaneios;

}  // namespace vorta
