#pragma once
// Small modal dialogs confirmed with OK or left with Cancel.
//
// TFilter's speed buttons only close the dialog, so a modal TFilter always
// ends with mrCancel: a descendant overrides B_OKClick to check and use the
// values and keeps its own record of the outcome.
#include "frame/FaixaToolBar.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTFilter{"TFilter", &kTForm};

class TFilter : public TForm, public TFaixaToolBar {
  VORTA_CLASS(kTFilter)
 public:
  explicit TFilter(TComponent* owner);

  TSpeedButton* B_OK{};
  TSpeedButton* B_Cancela{};

  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  // Enter moves to the next control (a TDBGrid to its next column; a memo
  // keeps it).
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
