#pragma once
// "Acréscimo Pauta Gado": the pauta surcharges of one day, one row per
// species, each a value per head the settlement calculation adds to the
// pauta's net value (U_CalculoFaturamentoEntrada.h uses today's). Rows are
// kept on their detail (U_AcrescimoPautaDetalhe.h).
#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_AcrescimoPauta : public TF_EntryGrid5 {
 public:
  using TF_EntryGrid5::TF_EntryGrid5;
};

class TF_AcrescimoPauta : public TCF_AcrescimoPauta {
 public:
  explicit TF_AcrescimoPauta(TComponent* owner);
  ~TF_AcrescimoPauta() override;

  TEdit* cxDateEdit1{};  // the day listed
  TDBGrid* DBGrid1{};

  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  // The day in the field; today on the server when it is not a date.
  TDateTime Data() const;

 private:
  void Recarrega();
};

extern TF_AcrescimoPauta* F_AcrescimoPauta;

}  // namespace vorta
