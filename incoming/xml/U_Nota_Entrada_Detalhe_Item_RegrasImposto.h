#pragma once
// "Regras de Impostos de Entrada": the three automatic incoming-tax rules an
// item took (ICMS, IPI, PIS/COFINS), side by side, each read by the id the
// item keeps. Read-only. One shared instance lives in the global; the forms
// that offer the viewer create it with no owner and show it through
// ChamaTela, which re-reads the rules on every showing. An id of 0, or of a
// rule that is gone, leaves its panel empty.
#include "frame/FaixaToolBar.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public TForm, public TFaixaToolBar {
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() override;

  TSpeedButton* B_Sair{};
  TGroupBox *GroupBox3{}, *GroupBox2{}, *GroupBox1{};  // " ICMS ", " IPI ", " PIS/COFINS "
  TcxDBVerticalGrid *cxDBVerticalGridICMS{}, *cxDBVerticalGridIPI{}, *cxDBVerticalGridPISCOFINS{};
  TQuery *Q_ICMS{}, *Q_IPI{}, *Q_PISCOFINS{};
  TDataSource *DS_ICMS{}, *DS_IPI{}, *DS_PISCOFINS{};

  double vID_ParametroICMS = 0, vID_ParametroIPI = 0, vID_ParametroPISCOFINS = 0;

  // Keeps the ids, shows the shared instance modally and closes it.
  void ChamaTela(double IdICMS, double IdIPI, double IdPISCOFINS);

  void FormShow(TObject* Sender) override;
  virtual void FormResize(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void Q_ICMSAfterOpen(TDataSet& DataSet);
  virtual void Q_IPIAfterOpen(TDataSet& DataSet);
  virtual void Q_PISCOFINSAfterOpen(TDataSet& DataSet);
};

extern TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto;

}  // namespace vorta
