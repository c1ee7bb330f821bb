#pragma once
// Forms, the application object, the screen and the clipboard.
//
// A form's events are slots (OnCreate, OnShow ...) bound by the constructor
// to virtual published handlers (FormCreate, FormShow ...). A descendant
// overrides a handler and calls the base's first; code may read, swap or
// clear the slots at run time. Forms must be created through make<T>() or
// Create<T>() so that OnCreate runs once the whole object exists.
//
// Modal forms: ShowModal runs OnShow and OnActivate, then hands the form to
// the current Interaction's runModal; a non-zero ModalResult, or Close
// (which sets mrCancel), ends the modal loop, runs OnClose and hides the form.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

class TTimer;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

inline constexpr TClassInfo kTScrollingWinControl{"TScrollingWinControl", &kTWinControl};
inline constexpr TClassInfo kTCustomForm{"TCustomForm", &kTScrollingWinControl};
inline constexpr TClassInfo kTForm{"TForm", &kTCustomForm};

class TForm : public TWinControl {
  VORTA_CLASS(kTForm)
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  TForm* AsForm() const override { return const_cast<TForm*>(this); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnHide;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;
  // OnKeyDown / OnKeyPress are TWinControl's; with KeyPreview the form sees
  // keys before the focused control.
  bool KeyPreview = false;
  // How the window is shown: a screen that works on many fields at once
  // fills the desktop.
  TWindowState WindowState = wsNormal;

  // Published handlers; the constructor binds the slots to them.
  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  virtual void FormActivate(TObject* Sender);
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, TChar& Key);
  virtual void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  TWinControl* ActiveControl() const { return active_; }
  // nullptr clears the focus: the focused control's exit runs (a data edit
  // writes its text to its field, then OnExit). If the exit raises, the
  // focus stays where it was and the error propagates. An exit handler that
  // puts the focus back on its own control, or moves it elsewhere, cancels
  // the move: the focus stays where the handler put it and the target is not
  // entered. A control that does not accept input, or whose value is as it
  // was when it was entered, never keeps the focus that way. Returns whether
  // the move took place.
  bool SetActiveControl(TWinControl* control);
  // Forgets the active control without running its exit.
  void DropFocus() { active_ = nullptr; }
  // Focuses the first control in tab order when none is active.
  void FocusFirstControl();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  bool Modal() const { return modal_; }
  // The modal loop is running the form's close check or its close.
  bool Closing() const { return closeQuerying_; }

  void Show();
  TModalResult ShowModal();
  void Close();
  // Frees the form once the messages pending are processed (the close
  // action caFree does the same). Until then the form is still there for
  // the code that closed it, but its name is free for the next one.
  void Release();
  bool Released() const;

  // A form made under an owner that already holds a form of that name (a
  // dialog made on every press of its button, owned by the screen that
  // lives on) is made all the same, as the form library makes it: a form
  // released or closed to be freed gives its name up to the new one; one
  // that is still there keeps it, and the new one takes the name with the
  // first free "_1", "_2" ... after it. A name held by a component that is
  // no form is refused as for any component.
  void SetName(const std::string& name) override;
  void BringToFront();
  void SetVisible(bool value) override;

  // Ends the modal loop when ModalResult is set: OnClose, then hidden.
  // A close action of caNone keeps the form open and clears ModalResult.
  void EndModalIfRequested();

  // A key pressed by the person while this form is active (test harness):
  // (1) shortcuts of the popup menus of the focused control and its parents,
  // then of the form; (2) the form's OnKeyDown / OnKeyPress with KeyPreview;
  // (3) the focused control's own OnKeyDown / OnKeyPress; (4) the control's
  // default behaviour (Tab moves on, Enter/Esc click the default/cancel
  // button, characters are typed). Setting the key to 0 stops the chain.
  void pressKey(Word key, TShiftState shift = ssNone);

  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  void doClose(TCloseAction& action);
  void handleCreateError(const std::function<void()>& step);

  TWinControl* active_ = nullptr;
  TWinControl* exiting_ = nullptr;           // whose exit is running
  bool refocused_ = false;                   // that exit asked for the focus back
  std::optional<std::string> enteredValue_;  // the active control's value when entered
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  // OnCloseQuery of the modal loop is running: a modal form it opens ends
  // its own loop, not this one's again.
  bool closeQuerying_ = false;
  bool shown_ = false;
};

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

inline constexpr TClassInfo kTApplication{"TApplication", &kTComponent};

// The application object: owner of the library-wide forms, the
// application-wide exception handler, timers and deferred frees.
class TApplication : public TComponent {
  VORTA_CLASS(kTApplication)
 public:
  explicit TApplication(TComponent* owner) : TComponent(owner) {}
  ~TApplication() override;

  std::string Title;
  int Handle = 1;
  TExceptionEvent OnException;

  // Runs an action of the person (a click, a key, a timer, a modal handler):
  // errors go to HandleException; ScriptFailure passes through. Afterwards a
  // modal form whose ModalResult was set is closed.
  void Dispatch(const std::function<void()>& action, TObject* sender = nullptr);
  // EAbort is ignored; otherwise OnException, or by default the message is
  // shown through the Interaction.
  void HandleException(TObject* sender, const std::exception& e);
  void ShowException(const std::exception& e);

  // Fires the enabled timers whose interval has elapsed on CurrentClock()
  // (each at most once per call) and frees released forms.
  void ProcessMessages();
  // The person waits `ms` milliseconds: the time passes on CurrentClock()
  // (the system clock really waits) and each timer fires as it falls due,
  // as often as it does meanwhile.
  void Wait(int ms);
  // Frees the forms released so far (each is gone once the action that
  // released it is over), except one whose ShowModal has not returned.
  void FreeReleasedForms() { freeReleased(); }
  bool Terminated() const { return terminated_; }
  void Terminate() { terminated_ = true; }
  int MessageBox(const std::string& text, const std::string& caption, int flags);

  // Modal forms, innermost last.
  const std::vector<TForm*>& ModalStack() const { return modalStack_; }

 private:
  friend class TForm;
  friend class TTimer;
  void freeReleased();
  std::vector<TForm*> modalStack_;
  // Forms whose ShowModal has not returned yet (closed ones included): one
  // released meanwhile is freed after its ShowModal returns.
  std::vector<TForm*> inShowModal_;
  std::vector<TForm*> released_;
  std::vector<TTimer*> timers_;
  bool terminated_ = false;
};

TApplication& Application();

using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crSQLWait = -17;

class TScreen {
 public:
  TCursor Cursor = crDefault;
  // The form the person works in: the innermost modal form, else the form
  // shown or brought to front last.
  TForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int index) const { return forms_.at(index); }

 private:
  friend class TForm;
  std::vector<TForm*> forms_;  // every existing form
  TForm* active_ = nullptr;
};

TScreen& Screen();

// Called with every form shown without being made modal, once its OnShow
// has run: such a form may be closed and freed by the code that showed it
// before anything else reaches it (a progress window), so what watches the
// screen (the screen sweep) meets it only here. Empty: nothing watches.
using TFormShownHook = std::function<void(TForm& form)>;
void SetFormShownHook(TFormShownHook hook);

class TClipboard {
 public:
  std::string AsText;
  void Clear() { AsText.clear(); }
};

TClipboard& Clipboard();

inline constexpr TClassInfo kTTimer{"TTimer", &kTComponent};

// Fired by Application.ProcessMessages once its interval has passed on the
// run-time's clock; enabling it or changing the interval restarts the count.
class TTimer : public TComponent {
  VORTA_CLASS(kTTimer)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }  // milliseconds
  void SetInterval(int ms);
  TNotifyEvent OnTimer;

 private:
  friend class TApplication;
  void restart();
  bool enabled_ = true;
  int interval_ = 1000;
  double start_ = 0;
};

// Test harness: a key at the focused control of the active form.
void pressKey(Word key, TShiftState shift = ssNone);

}  // namespace vorta
