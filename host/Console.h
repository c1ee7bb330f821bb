#pragma once
// The console front end: the person at the screen on a terminal, or a
// script of the same commands replayed without one. Dialogs are shown as
// prompts and answered with "answer ..." / "cancel"; forms are shown as text
// and worked with the commands of host/README.md through the library's
// FormDriver.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Interaction.h"

namespace vorta {

class FormDriver;

class ConsoleInteraction : public Interaction {
 public:
  // `script`: commands come from a file, are echoed, and a command that
  // cannot run, or the end of the script while something waits for the
  // person, ends the run with an error.
  ConsoleInteraction(std::istream& in, std::ostream& out, bool script);

  void SetDriver(FormDriver* driver) { driver_ = driver; }
  // Works the forms left open by a non-modal export until none is showing.
  void RunOpenForms();
  // Raises the script's failure again when one was raised before: a screen
  // that caught it (as it catches its own errors) must not have the run go
  // on, or end well, without it.
  void ThrowIfFailed() const;

  TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                          int helpContext) override;
  int messageBox(const std::string& text, const std::string& caption, int flags) override;
  void showMessage(const std::string& text) override;
  bool inputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
  bool executeDialog(TCommonDialog& dialog) override;
  void runModal(TForm& form) override;

 private:
  struct Answer {
    bool cancel = false;
    std::string text;  // what follows "answer"
  };
  // The next command; a script's is echoed, as `form` would show it.
  std::optional<std::string> nextCommand(TForm* form = nullptr);
  // Lets the form's timers fire until the person types (the terminal only).
  void idleUntilInput(TForm& form);
  // Reads until an answer comes; other commands are refused meanwhile.
  // Nothing at the end of input (the console is then ending).
  std::optional<Answer> readAnswer(const std::string& waitingFor);
  // The end of input at the terminal: from now on the forms are closed and
  // their questions answered without the person.
  void beginEnding();
  int answerAtEnd(const std::vector<std::string>& names, const std::vector<int>& results);
  // A button among the offered ones, by its name.
  int chooseButton(const std::string& waitingFor, const std::vector<std::string>& names,
                   const std::vector<int>& results);
  void workOn(TForm& form);
  [[noreturn]] void fail(const std::string& message);

  std::istream& in_;
  std::ostream& out_;
  bool script_;
  bool ending_ = false;   // the input has ended
  bool closing_ = false;  // the console is closing a form at the end of input
  FormDriver* driver_ = nullptr;
  // The pop-up menu of the dialog that waits (the error dialog's), worked
  // before the answer with `menu ENTRY`; false once the entry closed it.
  std::function<bool(const std::string& entry)> dialogMenu_;
  // The first failure of the script; from then on every call of the
  // screens into the console raises it again, and nothing more is read.
  std::optional<std::string> failure_;
};

// The usage text of vorta-host, also the summary of the command language.
extern const char* const kHostUsage;

}  // namespace vorta
