#pragma once
// Controls: components with a parent, a place and a state. Windowed controls
// (TWinControl) hold child controls, take the focus and see keys; graphic
// controls (TSpeedButton, TLabel) never take the focus.
//
// Plain data (geometry, colour, hint, tab stop) are public fields; state
// whose change has effects (Enabled, Visible, Parent, focus) goes through
// methods. Event slots are public std::function members: readable,
// assignable and clearable.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/ui/Keys.h"

namespace vorta {

class TPopupMenu;
class TForm;
class TWinControl;

using TColor = int;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clBtnFace = static_cast<int>(0xFF00000F);
inline constexpr TColor clMenu = static_cast<int>(0xFF000004);
inline constexpr TColor clWindow = static_cast<int>(0xFF000005);
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clWindowText = static_cast<int>(0xFF000008);
inline constexpr TColor clInactiveBorder = static_cast<int>(0xFF00000B);
inline constexpr TColor clHighlight = static_cast<int>(0xFF00000D);

// How a control writes its text: colour, weight and strike-out.
struct TFont {
  TColor Color = clWindowText;
  bool Bold = false;
  bool StrikeOut = false;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, TChar& Key)>;

inline constexpr TClassInfo kTControl{"TControl", &kTComponent};
inline constexpr TClassInfo kTWinControl{"TWinControl", &kTControl};
inline constexpr TClassInfo kTGraphicControl{"TGraphicControl", &kTControl};
inline constexpr TClassInfo kTCustomControl{"TCustomControl", &kTWinControl};

class TControl : public TComponent {
  VORTA_CLASS(kTControl)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  void SetParentComponent(TWinControl* parent) override { SetParent(parent); }

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and enabled, and so are all its parents.
  bool Showing() const;
  bool EnabledChain() const;
  // This control when it is a form, else null: the parent-form walk runs on
  // every refresh of a data-aware control, and a dynamic_cast there costs
  // more than the refresh itself.
  virtual TForm* AsForm() const { return nullptr; }

  int Left = 0, Top = 0, Width = 0, Height = 0;
  TAlign Align = alNone;
  TColor Color = clBtnFace;
  TFont Font;
  std::string Caption;
  // The text the caption shows the person (CaptionText).
  virtual std::string ShownCaption() const;
  std::string Hint;
  bool ShowHint = false;
  TPopupMenu* PopupMenu = nullptr;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Whether pressing it leaves the screen: captioned "Sair", the system's
  // one caption for that (buttons add their cancel button). Leaving is never
  // held by a text the focused edit cannot read: that text is discarded.
  virtual bool LeavesScreen() const;

  // Runs the click behaviour in code; exceptions propagate to the caller.
  virtual void Click();
  virtual void DblClick();
  // A click by the person at the screen (test harness): inside
  // Application.Dispatch, so errors reach the application's handler.
  // Windowed controls take the focus first; graphic controls do not.
  // Raises ScriptFailure when the control cannot be clicked (hidden, disabled).
  virtual void userClick();
  void userDblClick();

 protected:
  void requireClickable(const char* what) const;
  // Runs after the control has moved to another parent (or none).
  virtual void ParentChanged() {}

 private:
  TWinControl* parent_ = nullptr;
  bool enabled_ = true;
  bool visible_ = true;
};

class TGraphicControl : public TControl {
  VORTA_CLASS(kTGraphicControl)
 public:
  using TControl::TControl;
};

class TWinControl : public TControl {
  VORTA_CLASS(kTWinControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;

  bool TabStop = true;
  int TabOrder = 0;  // set from the position among windowed siblings when parented

  bool CanFocus() const;
  bool Focused() const;
  // Makes this the form's active control: the previous one's exit runs first.
  // Raises when the control cannot take the focus.
  virtual void SetFocus();
  // The person moves the focus here (a click, a pick, typing): false when the
  // control being left keeps the focus, and then the person's action stops.
  // Raises when the control cannot take the focus.
  bool userFocus();
  // The person leaves the control (a click elsewhere), when it has the
  // focus: its exit runs as the form's focus goes off it.
  void userLeave();
  // Whether the person can change what the control holds. One that cannot
  // (read-only, disabled) never keeps the focus from its exit: its value is
  // not the person's to mend, so holding the focus would trap them there.
  virtual bool AcceptsInput() const { return EnabledChain(); }
  // What the person can change in the control, as text; none for controls
  // that hold no value of their own (buttons, grids, panels). An exit that
  // finds the value as it was when the control was entered does not keep
  // the focus either: the person brought nothing to refuse.
  virtual std::optional<std::string> EditValue() const { return std::nullopt; }

  // Moves the focus to the control after (or before) `current` in tab
  // order among this control's descendants, wrapping around. With
  // checkTabStop, controls without TabStop are skipped.
  void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
  TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
  // Descendants that can hold the focus, in tab order.
  std::vector<TWinControl*> TabOrderList() const;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  void userClick() override;

  // Refuses a text the control cannot read (EConvertError naming it by its
  // label); editors of dates and numbers override it. It runs when the focus
  // leaves the control and before an action the person starts while it keeps
  // the focus (a flat button, a menu item, a shortcut), so no action reads a
  // text that is no value.
  virtual void ValidateEdit() {}
  // Drops the text ValidateEdit refuses, when the person leaves the screen
  // instead of correcting it.
  virtual void DiscardEdit() {}
  // Before an action the person starts while the control keeps the focus,
  // other than leaving the screen: a data-aware control hands what was typed
  // or chosen to its field, as its exit would but without OnExit, so the
  // action reads the record as the screen shows it. Leaving, the text stays
  // for the screen's closing to ask about.
  virtual void CommitEdit() {}
  // Focus changes, run by the form. DoExit may raise to keep the focus.
  virtual void DoEnter();
  virtual void DoExit();
  // What the control does with a key nobody swallowed (step 4 of dispatch).
  virtual void DefaultKeyDown(Word& key, TShiftState shift);
  virtual void DefaultKeyPress(TChar& key);
  // Whether the control wants Enter/Tab/Esc itself (memos want Enter).
  virtual bool WantsKey(Word key) const;

 protected:
  // A click or pick by the person, inside Application.Dispatch: the control
  // takes the focus first when it can, so the exit of the control that had
  // it (a data edit handing its text to the field) runs first; if that exit
  // raises or keeps the focus, the pick does not happen.
  void dispatchWithFocus(const std::function<void()>& pick);

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
};

class TCustomControl : public TWinControl {
  VORTA_CLASS(kTCustomControl)
 public:
  using TWinControl::TWinControl;
};

// The form a control sits on (walking parents), or nullptr.
TForm* GetParentForm(const TControl* control);
// Before an action the person starts elsewhere on `form` while a control
// keeps the focus: that control refuses a text it cannot read. Before an
// action that leaves the screen the text is discarded instead, so nothing
// on the way out (a question to save) reads it.
void ValidateFocusedEdit(TForm* form, bool leaving = false);
// The text a caption shows: "&" marks the next character as the control's
// accelerator and is not shown; "&&" shows one "&". A caption that shows
// data (a name, an address) doubles its "&"s, or, on a label, is shown as
// it stands (ShowAccelChar off).
std::string CaptionText(const std::string& caption);
// Whether a caption is "Sair" (accelerator and case aside).
bool IsLeavingCaption(const std::string& caption);

// A colour written as the class library writes it: a name ("clRed",
// "clWindowText"), "$" and hexadecimal digits in blue-green-red order
// ("$AEFFFF") or a decimal number. Anything else raises EConvertError.
TColor StringToColor(const std::string& text);

}  // namespace vorta
