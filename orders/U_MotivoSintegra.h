#pragma once
// The reason dialog of an order enabled without its client's registry
// consultation: the caller shows it, reads ok and, when set, the reason.
#include "frame/C_Form5.h"

namespace vorta {

class TMemo;

class TF_MotivoSintegra : public TF_Single_Form5 {
 public:
  explicit TF_MotivoSintegra(TComponent* owner);

  TSpeedButton* B_Ok{};
  TSpeedButton* B_Cancelar{};
  TMemo* Memo1{};
  bool ok = false;

  void FormShow(TObject* Sender) override;
  void B_OkClick(TObject* Sender);
  void B_CancelarClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

}  // namespace vorta
