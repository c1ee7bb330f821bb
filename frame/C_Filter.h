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

 protected:
  // For the handler of a button that takes no focus: the focused edit is
  // left first, as a click elsewhere leaves it, so its exit fills in what
  // depends on it before the button uses it. An exit that keeps the focus
  // (it refused the text) stops the press; the focus then stays on the edit.
  void ExecutaOnExit();
};

}  // namespace vorta
