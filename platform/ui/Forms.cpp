#include "platform/ui/Forms.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

template <class T>
void eraseValue(std::vector<T*>& list, T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool Contains(const TWinControl* container, const TControl* control) {
  for (; control; control = control->Parent())
    if (control == container) return true;
  return false;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  TControl::SetVisible(false);
  TabStop = false;
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
  OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  Screen().forms_.push_back(this);
}

TForm::~TForm() {
  active_ = nullptr;
  TScreen& screen = Screen();
  eraseValue(screen.forms_, this);
  if (screen.active_ == this) screen.active_ = nullptr;
  TApplication& app = Application();
  eraseValue(app.modalStack_, this);
  eraseValue(app.released_, this);
}

void TForm::FormCreate(TObject*) {}
void TForm::FormShow(TObject*) {}
void TForm::FormActivate(TObject*) {}
void TForm::FormClose(TObject*, TCloseAction&) {}
void TForm::FormDestroy(TObject*) {}
void TForm::FormKeyPress(TObject*, TChar&) {}
void TForm::FormKeyDown(TObject*, Word&, TShiftState) {}

// Errors of OnCreate and OnDestroy are shown, not passed to whoever made or
// freed the form, as the class library does.
void TForm::handleCreateError(const std::function<void()>& step) {
  try {
    step();
  } catch (const ScriptFailure&) {
    throw;
  } catch (const std::exception& e) {
    Application().HandleException(this, e);
  }
}

void TForm::AfterConstruction() {
  handleCreateError([this] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::BeforeDestruction() {
  active_ = nullptr;
  if (modal_) {
    modal_ = false;
    eraseValue(Application().modalStack_, this);
  }
  handleCreateError([this] {
    if (OnDestroy) OnDestroy(this);
  });
}

bool TForm::SetActiveControl(TWinControl* control) {
  if (control == active_) {
    // The control being left asks for the focus back: the move gives way.
    if (control && control == exiting_) refocused_ = true;
    return true;
  }
  if (control && GetParentForm(control) != this)
    throw Exception("Invalid parameter: " + control->Name() + " is not on " + Name());
  if (TWinControl* old = active_; old && old != exiting_) {
    TWinControl* outer = exiting_;
    const bool outerRefocused = refocused_;
    exiting_ = old;
    refocused_ = false;
    auto restore = [&] {
      exiting_ = outer;
      refocused_ = outerRefocused;
    };
    // Only a value the person can change and did change since entering
    // holds them in the control.
    const std::optional<std::string> leaving = old->EditValue();
    auto refusalHolds = [&] {
      return refocused_ && old->AcceptsInput() && (!leaving || leaving != enteredValue_);
    };
    bool keeps = false;
    try {
      old->DoExit();  // may raise: the focus then stays
      keeps = refusalHolds();
      // Then every container the focus leaves, innermost first. Clearing
      // the focus leaves none: screens clear it to flush a pending edit
      // while they stay where they are.
      if (control && active_ == old && !keeps)
        for (TWinControl* c = old->Parent(); c && c != this && active_ == old; c = c->Parent())
          if (!Contains(c, control)) {
            refocused_ = false;
            c->DoExit();
            if (refusalHolds()) {
              keeps = true;
              break;
            }
          }
    } catch (...) {
      restore();
      throw;
    }
    restore();
    if (active_ != old) return false;  // an exit handler moved the focus itself
    if (keeps) return false;
  }
  active_ = control;
  if (control) {
    control->DoEnter();
    if (active_ == control) enteredValue_ = control->EditValue();
  }
  return true;
}

void TForm::FocusFirstControl() {
  if (!active_)
    if (TWinControl* first = FindNextControl(nullptr, true, true)) SetActiveControl(first);
}

namespace {
TFormShownHook& ShownHook() {
  static TFormShownHook hook;
  return hook;
}
}  // namespace

void SetFormShownHook(TFormShownHook hook) { ShownHook() = std::move(hook); }

void TForm::SetVisible(bool value) {
  if (value == Visible()) return;
  TControl::SetVisible(value);
  TScreen& screen = Screen();
  if (value) {
    if (OnShow) OnShow(this);
    FocusFirstControl();
    if (!modal_ && Visible() && ShownHook()) ShownHook()(*this);
  } else {
    if (OnHide) OnHide(this);
    if (screen.active_ == this) screen.active_ = nullptr;
  }
}

void TForm::BringToFront() {
  TScreen& screen = Screen();
  if (screen.active_ == this) return;
  screen.active_ = this;
  if (OnActivate) OnActivate(this);
}

void TForm::Show() {
  SetVisible(true);
  BringToFront();
}

TModalResult TForm::ShowModal() {
  if (Visible() || modal_) throw Exception("Cannot make a visible window modal");
  TApplication& app = Application();
  modalResult_ = mrNone;
  modal_ = true;
  app.modalStack_.push_back(this);
  struct InShowModal {
    std::vector<TForm*>& forms;
    TForm* form;
    ~InShowModal() { eraseValue(forms, form); }
  } inShowModal{app.inShowModal_, this};
  app.inShowModal_.push_back(this);
  try {
    // An error of the form's OnShow or OnActivate is shown like any other
    // and the form stays up for the clerk. An abort stops the showing
    // itself, silently: the form never comes up. A broken script ends it.
    auto shown = [&](auto step) {
      try {
        step();
      } catch (const ScriptFailure&) {
        throw;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        app.HandleException(this, e);
      }
    };
    shown([this] { SetVisible(true); });
    if (!ActiveControl()) FocusFirstControl();
    shown([this] { BringToFront(); });
    if (modalResult_ == mrNone)
      app.Dispatch([this] { CurrentInteraction().runModal(*this); }, this);
    EndModalIfRequested();
    if (modal_) throw ScriptFailure("modal form " + ClassName() + " was left open");
  } catch (...) {
    if (modal_) {
      modal_ = false;
      eraseValue(app.modalStack_, this);
      TControl::SetVisible(false);
      if (Screen().active_ == this) Screen().active_ = nullptr;
    }
    throw;
  }
  return modalResult_;
}

void TForm::doClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::EndModalIfRequested() {
  if (!modal_ || modalResult_ == mrNone || closeQuerying_) return;
  // While the close query and OnClose run, a modal form they open (a reason
  // asked for the row the close saves) ends its own loop, and the end of its
  // action must not start this form's close over again from within them.
  struct Closing {
    bool& flag;
    explicit Closing(bool& f) : flag(f) { flag = true; }
    ~Closing() { flag = false; }
  };
  bool canClose = true;
  TCloseAction action = caHide;
  try {
    if (OnCloseQuery) {
      Closing closing(closeQuerying_);
      OnCloseQuery(this, canClose);
    }
    action = canClose ? caHide : caNone;
    if (canClose) {
      Closing closing(closeQuerying_);
      doClose(action);
    }
  } catch (...) {
    // A close check or close that raises keeps the form open: the request
    // is dropped, so nothing takes the form for ended or asks again.
    modalResult_ = mrNone;
    throw;
  }
  if (action == caNone) {
    modalResult_ = mrNone;
    return;
  }
  modal_ = false;
  eraseValue(Application().modalStack_, this);
  SetVisible(false);
  if (action == caFree) Release();
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return;
  TCloseAction action = caHide;
  doClose(action);
  if (action == caNone) return;
  SetVisible(false);
  if (action == caFree) Release();
}

void TForm::Release() {
  auto& released = Application().released_;
  if (std::find(released.begin(), released.end(), this) == released.end()) released.push_back(this);
}

bool TForm::Released() const {
  const auto& released = Application().released_;
  return std::find(released.begin(), released.end(), this) != released.end();
}

void TForm::SetName(const std::string& name) {
  TComponent* owner = Owner();
  auto holder = [owner, this](const std::string& n) -> TForm* {
    TComponent* other = owner && !n.empty() ? owner->FindComponent(n) : nullptr;
    return other && other != this ? dynamic_cast<TForm*>(other) : nullptr;
  };
  TForm* first = holder(name);
  if (!first) return TComponent::SetName(name);
  if (first->Released()) {
    first->TComponent::SetName("");
    return TComponent::SetName(name);
  }
  std::string unique;
  for (int n = 1; unique.empty() || owner->FindComponent(unique); ++n)
    unique = name + "_" + std::to_string(n);
  TComponent::SetName(unique);
}

namespace {

// Enter clicks the focused button or else the form's default button; Esc the
// cancel button.
bool dialogKey(TForm& form, TWinControl* target, Word key) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  if (target->WantsKey(key)) return false;
  if (key == VK_RETURN)
    if (auto* focused = dynamic_cast<TButton*>(target)) {
      focused->Click();
      return true;
    }
  std::vector<TWinControl*> all = form.TabOrderList();
  for (TWinControl* w : all) {
    auto* button = dynamic_cast<TButton*>(w);
    if (!button || !button->Showing() || !button->EnabledChain()) continue;
    if ((key == VK_RETURN && button->Default) || (key == VK_ESCAPE && button->Cancel)) {
      button->Click();
      return true;
    }
  }
  return false;
}

}  // namespace

void TForm::pressKey(Word key, TShiftState shift) {
  Application().Dispatch(
      [&] {
        // A control that is hidden or disabled (itself or a container of it)
        // takes no keys, even when it held the focus as the screen switched
        // it off: the keys go to the form.
        TWinControl* target =
            active_ && active_->Showing() && active_->EnabledChain() ? active_ : this;
        TShortCut shortCut = ShortCut(key, shift);
        // A shortcut is an action elsewhere: the focused edit is read as left
        // (or discards its text when the shortcut's item leaves the screen).
        if ((key >= VK_F1 && key <= VK_F12) || (shift & (ssCtrl | ssAlt))) {
          TMenuItem* item = nullptr;
          for (TControl* c = target; c && !item; c = c->Parent())
            if (c->PopupMenu && shortCut != scNone)
              item = c->PopupMenu->Items().FindShortCut(shortCut);
          ValidateFocusedEdit(this, item && IsLeavingCaption(item->Caption));
        }
        for (TControl* c = target; c; c = c->Parent())
          if (c->PopupMenu && c->PopupMenu->IsShortCut(shortCut)) return;

        bool preview = KeyPreview && target != this;
        Word k = key;
        if (preview && OnKeyDown) OnKeyDown(this, k, shift);
        if (!k) return;
        if (target->OnKeyDown) target->OnKeyDown(target, k, shift);
        if (!k) return;
        TChar ch = KeyToChar(k, shift);
        if (ch) {
          if (preview && OnKeyPress) OnKeyPress(this, ch);
          if (!ch) return;
          if (target->OnKeyPress) target->OnKeyPress(target, ch);
          if (!ch) return;
        }
        target->DefaultKeyDown(k, shift);
        if (!k) return;
        if (dialogKey(*this, target, k)) return;
        if (ch) target->DefaultKeyPress(ch);
      },
      this);
}

void pressKey(Word key, TShiftState shift) {
  TForm* form = Screen().ActiveForm();
  if (!form) throw ScriptFailure("a key was pressed with no active form");
  form->pressKey(key, shift);
}

// ---------------------------------------------------------------------------

TApplication::~TApplication() {
  // Owned forms reach back here while they go; free them while we are whole.
  DestroyComponents();
}

void TApplication::Dispatch(const std::function<void()>& action, TObject* sender) {
  auto guarded = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const ScriptFailure&) {
      throw;
    } catch (const std::exception& e) {
      HandleException(sender, e);
    }
  };
  guarded(action);
  guarded([this] {
    if (!modalStack_.empty()) modalStack_.back()->EndModalIfRequested();
  });
}

void TApplication::HandleException(TObject* sender, const std::exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  if (OnException)
    OnException(sender, e);
  else
    ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
  std::string message = e.what();
  if (!message.empty() && message.back() > '.') message += '.';
  CurrentInteraction().messageBox(message, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::ProcessMessages() {
  double now = CurrentClock().Now();
  for (TTimer* timer : std::vector<TTimer*>(timers_)) {
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (!timer->enabled_ || timer->interval_ <= 0 || !timer->OnTimer) continue;
    double elapsedMs = (now - timer->start_) * 86400000.0;
    if (elapsedMs + 1e-3 < timer->interval_) continue;
    timer->start_ = now;
    Dispatch([timer] { timer->OnTimer(timer); }, timer);
  }
  freeReleased();
}

void TApplication::Wait(int ms) {
  Clock& clock = CurrentClock();
  constexpr double kMsPerDay = 86400000.0;
  const double end = clock.Now() + std::max(ms, 0) / kMsPerDay;
  ProcessMessages();
  for (double now = clock.Now(); now < end; now = clock.Now()) {
    // Asleep until the next timer falls due, or the wait ends.
    double next = end;
    for (const TTimer* timer : timers_)
      if (timer->enabled_ && timer->interval_ > 0 && timer->OnTimer)
        next = std::min(next, timer->start_ + timer->interval_ / kMsPerDay);
    clock.Sleep(std::max((next - now) * 86400.0, 0.001));
    ProcessMessages();
  }
}

void TApplication::freeReleased() {
  for (size_t i = 0; i < released_.size();) {
    TForm* form = released_[i];
    if (std::find(inShowModal_.begin(), inShowModal_.end(), form) != inShowModal_.end()) {
      ++i;
      continue;
    }
    released_.erase(released_.begin() + static_cast<std::ptrdiff_t>(i));
    form->Free();
    i = 0;  // freeing a form may release or free others
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  return CurrentInteraction().messageBox(text, caption, flags);
}

TApplication& Application() {
  Screen();  // the screen must outlive the application's forms
  static TApplication application(nullptr);
  return application;
}

TForm* TScreen::ActiveForm() const {
  const auto& modal = Application().ModalStack();
  if (!modal.empty()) return modal.back();
  return active_;
}

TWinControl* TScreen::ActiveControl() const {
  TForm* form = ActiveForm();
  return form ? form->ActiveControl() : nullptr;
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

// ---------------------------------------------------------------------------

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  Application().timers_.push_back(this);
  restart();
}

TTimer::~TTimer() { eraseValue(Application().timers_, this); }

void TTimer::restart() { start_ = CurrentClock().Now(); }

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (value) restart();
}

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  restart();
}

}  // namespace vorta
