#pragma once
// The person at the screen. Every message dialog, message box, input box,
// file or print dialog and every modal form goes through the one current
// Interaction object, so that tests can script the answers and a console
// front end can ask a real person.
//
// To implement a front end, derive from Interaction and implement the six
// calls below; install it with SetInteraction. Each call blocks until the
// person answers. runModal must return only when the form has been closed
// or its ModalResult set (typically by dispatching the person's clicks and
// keys to the form through Application().Dispatch).
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorta {

class TForm;
class TCommonDialog;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};

// A set of dialog buttons: {mbYes, mbNo}.
class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) bits_ |= 1u << b;
  }
  constexpr bool Contains(TMsgDlgBtn b) const { return bits_ & (1u << b); }
  constexpr unsigned Bits() const { return bits_; }
  constexpr bool operator==(const TMsgDlgButtons&) const = default;

 private:
  unsigned bits_ = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

// The modal result a button gives (mbYes -> mrYes).
TModalResult ModalResultOf(TMsgDlgBtn button);

// Message box flags and results.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The answers a message box with these flags offers, in button order.
std::vector<int> MessageBoxAnswers(int flags);

// A broken test script: an unexpected dialog, a wrong answer, a modal form
// left open. Not a vorta::Exception, so the system's own handlers
// (`catch (const Exception&)`) and Application.Dispatch let it through.
class ScriptFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Interaction {
 public:
  virtual ~Interaction() = default;

  // A message dialog; returns the modal result of the button chosen.
  virtual TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                                  int helpContext) = 0;
  // A message box with its own caption; returns IDOK, IDYES, IDNO ...
  virtual int messageBox(const std::string& text, const std::string& caption, int flags) = 0;
  // A plain message with an OK button.
  virtual void showMessage(const std::string& text) = 0;
  // An input box: true with `value` set when confirmed, false when cancelled
  // (`value` then stays as it was).
  virtual bool inputQuery(const std::string& caption, const std::string& prompt,
                          std::string& value) = 0;
  // An open, save or print dialog: true when confirmed, with the dialog's
  // FileName (or page range and printer) set.
  virtual bool executeDialog(TCommonDialog& dialog) = 0;
  // A modal form, already shown; returns once it is closed or has a
  // ModalResult.
  virtual void runModal(TForm& form) = 0;
};

// The interaction in use. Until one is installed every dialog raises
// ScriptFailure: nothing may silently answer for the person.
Interaction& CurrentInteraction();
// Installs an interaction (not owned); nullptr goes back to none.
void SetInteraction(Interaction* interaction);
// The installed interaction, nullptr when none.
Interaction* InstalledInteraction();

TModalResult MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                        int helpContext = 0);
void ShowMessage(const std::string& text);
// Returns the typed text, or `defaultValue` when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace vorta
