#include "platform/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"

namespace vorta {

TForm* GetParentForm(const TControl* control) {
  const TControl* c = control;
  while (c && c->Parent()) c = c->Parent();
  return c ? c->AsForm() : nullptr;
}

TColor StringToColor(const std::string& text) {
  static const std::pair<const char*, TColor> kNomes[] = {
      {"clBlack", clBlack},     {"clRed", clRed},       {"clGreen", clGreen},
      {"clNavy", clNavy},       {"clWhite", clWhite},   {"clBtnFace", clBtnFace},
      {"clMenu", clMenu},       {"clWindow", clWindow}, {"clBlue", clBlue},
      {"clFuchsia", clFuchsia}, {"clPurple", clPurple}, {"clWindowText", clWindowText},
      {"clMaroon", 0x000080},   {"clOlive", 0x008080},  {"clTeal", 0x808000},
      {"clGray", 0x808080},     {"clSilver", 0xC0C0C0}, {"clLime", 0x00FF00},
      {"clYellow", 0x00FFFF},   {"clAqua", 0xFFFF00},
  };
  for (const auto& [nome, cor] : kNomes) {
    if (text.size() != std::char_traits<char>::length(nome)) continue;
    if (std::equal(text.begin(), text.end(), nome, [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return cor;
  }
  const bool hex = !text.empty() && text[0] == '$';
  const std::string digitos = hex ? text.substr(1) : text;
  if (digitos.empty() ||
      !std::all_of(digitos.begin(), digitos.end(),
                   [hex](char c) {
                     return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                : std::isdigit(static_cast<unsigned char>(c)) != 0;
                   }) ||
      digitos.size() > (hex ? 8u : 10u))
    throw EConvertError("'" + text + "' is not a valid color");
  return static_cast<TColor>(std::stoul(digitos, nullptr, hex ? 16 : 10));
}

// ---------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() { SetParent(nullptr); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) {
    // A control leaving its form must not stay its active control.
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
      TForm* form = GetParentForm(this);
      if (form && form->ActiveControl()) {
        for (TControl* c = form->ActiveControl(); c; c = c->Parent())
          if (c == self) {
            // A control being destroyed loses the focus without its exit.
            if (Destroying() || form->Destroying())
              form->DropFocus();
            else
              form->SetActiveControl(nullptr);
            break;
          }
      }
    }
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) {
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
      int windowed = 0;
      for (TControl* c : parent_->controls_)
        if (dynamic_cast<TWinControl*>(c)) ++windowed;
      self->TabOrder = windowed;
    }
    parent_->controls_.push_back(this);
  }
  ParentChanged();
}

void TControl::SetEnabled(bool value) { enabled_ = value; }
void TControl::SetVisible(bool value) { visible_ = value; }

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (dynamic_cast<const TForm*>(c)) return true;  // a hidden form still holds focusable controls
    if (!c->visible_) return false;
  }
  return true;
}

bool TControl::EnabledChain() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::requireClickable(const char* what) const {
  if (!Showing() || !EnabledChain())
    throw ScriptFailure(std::string(what) + " " + ClassName() + " " + Name() +
                        " is hidden or disabled");
}

bool TControl::LeavesScreen() const { return IsLeavingCaption(Caption); }

std::string TControl::ShownCaption() const { return CaptionText(Caption); }

void TControl::userClick() {
  requireClickable("click on");
  Application().Dispatch(
      [this] {
        // A flat button takes no focus: the edit that keeps it is read as left.
        ValidateFocusedEdit(GetParentForm(this), LeavesScreen());
        Click();
      },
      this);
}

void TControl::userDblClick() {
  requireClickable("double click on");
  Application().Dispatch(
      [this] {
        if (auto* w = dynamic_cast<TWinControl*>(this); w && w->CanFocus() && !w->userFocus())
          return;
        DblClick();
      },
      this);
}

namespace {

// Set while the focus moves to a control that leaves the screen: the edit
// left behind then discards a text it cannot read instead of refusing.
bool leavingScreen = false;

void validateOrDiscard(TWinControl& edit, bool leaving) {
  if (!leaving) return edit.ValidateEdit();
  try {
    edit.ValidateEdit();
  } catch (const EConvertError&) {
    edit.DiscardEdit();
  }
}

}  // namespace

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Children owned elsewhere outlive us as orphans.
  for (TControl* c : std::vector<TControl*>(controls_)) c->SetParent(nullptr);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[index];
}

bool TWinControl::CanFocus() const {
  if (!GetParentForm(this) || dynamic_cast<const TForm*>(this)) return false;
  return Showing() && EnabledChain();
}

bool TWinControl::Focused() const {
  TForm* form = GetParentForm(this);
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw Exception("Cannot focus a disabled or invisible window");
  GetParentForm(this)->SetActiveControl(this);
}

bool TWinControl::userFocus() {
  if (Focused()) return true;
  if (!CanFocus()) throw Exception("Cannot focus a disabled or invisible window");
  return GetParentForm(this)->SetActiveControl(this);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> children;
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
  std::stable_sort(children.begin(), children.end(),
                   [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
  std::vector<TWinControl*> out;
  for (TWinControl* w : children) {
    out.push_back(w);
    auto inner = w->TabOrderList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward,
                                          bool checkTabStop) const {
  auto list = TabOrderList();
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[i] == current) start = i;
  if (start < 0) start = forward ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    int i = forward ? (start + step) % n : (start - step + n) % n;
    TWinControl* w = list[i];
    if (w == current) break;
    if (w->CanFocus() && (!checkTabStop || w->TabStop)) return w;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

void TWinControl::userLeave() {
  Application().Dispatch(
      [this] {
        if (TForm* form = GetParentForm(this); form && Focused()) form->SetActiveControl(nullptr);
      },
      this);
}

void TWinControl::dispatchWithFocus(const std::function<void()>& pick) {
  Application().Dispatch(
      [this, &pick] {
        if (CanFocus()) {
          const bool outer = leavingScreen;
          leavingScreen = LeavesScreen();
          bool focused = false;
          try {
            focused = userFocus();
          } catch (...) {
            leavingScreen = outer;
            throw;
          }
          leavingScreen = outer;
          if (!focused) return;
        }
        pick();
      },
      this);
}

void TWinControl::userClick() {
  requireClickable("click on");
  dispatchWithFocus([this] { Click(); });
}

std::string CaptionText(const std::string& caption) {
  std::string shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

bool IsLeavingCaption(const std::string& caption) {
  std::string plain;
  for (char c : caption)
    if (c != '&') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return plain == "sair";
}

void ValidateFocusedEdit(TForm* form, bool leaving) {
  if (!form) return;
  TWinControl* active = form->ActiveControl();
  if (!active) return;
  validateOrDiscard(*active, leaving);
  if (!leaving) active->CommitEdit();
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  validateOrDiscard(*this, leavingScreen);
  if (OnExit) OnExit(this);
}

void TWinControl::DefaultKeyDown(Word& key, TShiftState shift) {
  if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
    if (TForm* form = GetParentForm(this)) form->SelectNext(this, !(shift & ssShift), true);
    key = 0;
  }
}

void TWinControl::DefaultKeyPress(TChar&) {}

bool TWinControl::WantsKey(Word) const { return false; }

}  // namespace vorta
