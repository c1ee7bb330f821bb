#pragma once
// "Fechar Previsão de Abate": closes, or opens again, the slaughter forecast
// of one production line and day. The order list creates it for its current
// order, sets vDataAbate and vIdLinhaProducao, copies its own forecast
// button's caption and hint into btnFechar (the caption decides whether the
// dialog closes or reopens), shows it modally and releases it. The day acted
// on is the one typed in edtDataAbate, which starts at vDataAbate.
#include "frame/C_Form5.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5 {
 public:
  explicit TF_OrdemCompraFecharPrevisaoEscala(TComponent* owner);
  ~TF_OrdemCompraFecharPrevisaoEscala() override;

  TDateTime vDataAbate;
  double vIdLinhaProducao = 0;

  TcxDateEdit* edtDataAbate{};  // "Data Abate"
  TSpeedButton* btnFechar{};

  void FormShow(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  virtual void btnFecharClick(TObject* Sender);

 private:
  // The forecast's stored routine and its commit, in one block.
  void ExecutaPrevisao(const char* bloco, TDateTime data);
};

extern TF_OrdemCompraFecharPrevisaoEscala* F_OrdemCompraFecharPrevisaoEscala;

}  // namespace vorta
