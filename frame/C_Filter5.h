#pragma once
// Small modal dialogs, second generation: OK and Cancel end the dialog with
// mrOk and mrCancel, after a pending edit has written its value.
#include "frame/FaixaToolBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTFilter5{"TFilter5", &kTForm};

class TFilter5 : public TForm, public TFaixaToolBar {
  VORTA_CLASS(kTFilter5)
 public:
  explicit TFilter5(TComponent* owner);

  TSpeedButton* SpeedButton2{};  // "&OK"
  TSpeedButton* SpeedButton1{};  // "&Cancela"

  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  // Enter moves to the next control, memos included; a TDBGrid goes to its
  // next column.
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
