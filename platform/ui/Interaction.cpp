/*
 * Routes each dialog helper to the one Interaction pointer held here, or to a fallback object that
 * throws ScriptFailure while that pointer is null. The helpers look the pointer up on every call,
 * so a newly installed interaction answers from the next dialog on. Two pure mappings sit beside
 * this: dialog buttons to modal results, and message box flags to the answers offered.
 */
#include "platform/ui/Interaction.h"

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Without a front end nobody can answer: every dialog is a broken setup.
class NoInteraction : public Interaction {
 public:
  TModalResult messageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons, int) override {
    return none("message dialog", text);
  }
  int messageBox(const std::string& text, const std::string&, int) override {
    return none("message box", text);
  }
  void showMessage(const std::string& text) override { none("message", text); }
  bool inputQuery(const std::string&, const std::string& prompt, std::string&) override {
    return none("input box", prompt);
  }
  bool executeDialog(TCommonDialog& dialog) override { return none("dialog", dialog.Name()); }
  void runModal(TForm& form) override { none("modal form", form.ClassName()); }

 private:
  // Declared int so that overrides returning int or bool can all write "return none(...)"; it
  // throws before any value is produced.
  [[noreturn]] int none(const std::string& what, const std::string& text) {
    throw ScriptFailure("no interaction installed for the " + what + ": " + text);
  }
};

// Returns a reference to the pointer itself, so SetInteraction can assign through it. Being a
// local static, it is ready even when first used during static initialisation.
Interaction*& installed() {
  static Interaction* interaction = nullptr;
  return interaction;
}

}  // namespace

TModalResult ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
    case mbClose:
      return mrClose;
    case mbHelp:
      // Help has no modal result of its own and falls out to mrNone.
      break;
  }
  return mrNone;
}

std::vector<int> MessageBoxAnswers(int flags) {
  // Only the low four bits select the buttons; icon and default-button bits are masked off.
  // MB_YESNO | MB_ICONQUESTION is 0x24, which masks to 0x4 and gives IDYES, IDNO.
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {IDOK};
  }
}

Interaction& CurrentInteraction() {
  static NoInteraction none;
  Interaction* interaction = installed();
  return interaction ? *interaction : none;
}

void SetInteraction(Interaction* interaction) { installed() = interaction; }

Interaction* InstalledInteraction() { return installed(); }

TModalResult MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                        int helpContext) {
  return CurrentInteraction().messageDlg(text, kind, buttons, helpContext);
}

void ShowMessage(const std::string& text) { CurrentInteraction().showMessage(text); }

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue) {
  // The call edits a copy, so a cancelled box returns the untouched default.
  std::string value = defaultValue;
  if (!CurrentInteraction().inputQuery(caption, prompt, value)) return defaultValue;
  return value;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  return CurrentInteraction().inputQuery(caption, prompt, value);
}

}  // namespace vorta
