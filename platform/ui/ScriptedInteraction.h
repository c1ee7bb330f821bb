#pragma once
// The person at the screen, scripted by a test.
//
// Expected dialogs are answered in the order they were scripted (FIFO).
// A dialog with only an OK button that nobody scripted is acknowledged and
// logged. Anything else unscripted - a choice dialog, an input box, a file
// dialog, a modal form - fails the test: ScriptFailure is recorded and
// thrown. A modal form is handed to the handler scripted for its class; a
// handler must close it or set its ModalResult. verifyAllConsumed() fails
// when expectations are left over or a failure was recorded (also one that
// some code caught).
//
// Constructing a ScriptedInteraction installs it; destroying it puts the
// previous interaction back.
//
//   ScriptedInteraction ui;
//   ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
//   ui.onModal<TF_Detalhe>([](TF_Detalhe& f) { f.B_Grava->userClick(); });
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/ui/Interaction.h"

namespace vorta {

enum class DialogKind { MessageDlg, MessageBox, ShowMessage, InputBox, FileDialog, ModalForm };

// One dialog as it was shown and answered.
struct DialogRecord {
  DialogKind kind;
  std::string text;     // message, prompt, dialog class or form class
  std::string caption;  // message box caption, input box caption
  int answer = 0;       // modal result, message box ID, 1/0 for confirmed/cancelled
  std::string input;    // typed text or chosen file
  bool scripted = false;
};

class ScriptedInteraction : public Interaction {
 public:
  class Expectation {
   public:
    // The shown text need only contain the expected text.
    Expectation& containing();
    // The modal result (dialogs) or ID (message boxes) to answer with; it
    // must be one of the offered buttons.
    Expectation& reply(int answer);
    Expectation& withButtons(TMsgDlgButtons buttons);
    Expectation& withCaption(std::string caption);
    // Input boxes: confirm with this text. File dialogs: confirm with this file.
    Expectation& input(std::string text);
    Expectation& file(std::string fileName) { return input(std::move(fileName)); }
    // Print dialogs: confirm a page range (0, 0 = all pages) on a printer.
    Expectation& pages(int from, int to);
    Expectation& printer(std::string name);
    Expectation& confirm();
    Expectation& cancel();

   private:
    friend class ScriptedInteraction;
    std::string describe() const;
    DialogKind kind_ = DialogKind::MessageDlg;
    std::string text_;
    bool partial_ = false;
    std::optional<TMsgDlgType> type_;
    std::optional<TMsgDlgButtons> buttons_;
    std::optional<std::string> caption_;
    std::optional<int> answer_;
    std::optional<std::string> input_;
    std::optional<std::string> printer_;
    int fromPage_ = 0, toPage_ = 0;
  };

  ScriptedInteraction();
  ~ScriptedInteraction() override;

  // MessageDlg with this kind and text.
  Expectation& expectDlg(TMsgDlgType kind, std::string text);
  // Application.MessageBox with this text.
  Expectation& expectBox(std::string text);
  // ShowMessage with this text.
  Expectation& expectMessage(std::string text);
  // InputBox / InputQuery with this prompt.
  Expectation& expectInput(std::string prompt);
  // An open, save or print dialog, by class ("TSaveDialog") or by Title.
  Expectation& expectFileDialog(std::string classOrTitle);

  using ModalHandler = std::function<void(TForm&)>;
  // The next modal form of this class is handed to `handler`; with
  // `always`, every one is.
  void onModal(const std::string& className, ModalHandler handler, bool always = false);
  template <class T, class F>
  void onModal(F handler, bool always = false) {
    onModal(
        ClassNameOf(typeid(T)), [handler](TForm& form) { handler(dynamic_cast<T&>(form)); },
        always);
  }

  // The person stops following the script and leaves (the fault harness,
  // once the error dialog has shown the fault it injected): from here on a
  // dialog nobody scripted is answered as a person leaving answers it (No
  // to a question to save that also offers Cancel, else Yes, a question
  // about leaving, else OK, else Cancel), an input box or a file dialog
  // nobody scripted is cancelled, and a modal form nobody scripted, or one
  // its handler left open, is closed once as the person closes it. What
  // was scripted still takes its scripted answer.
  void leave() { leaving_ = true; }
  bool leaving() const { return leaving_; }
  // Closes a form as the person does (its close button): a modal form's
  // close runs as the modal loop ends it, with its questions answered as
  // above. Whether the form went.
  static bool closeAsThePerson(TForm& form);

  // Raises ScriptFailure listing what is left or what went wrong.
  void verifyAllConsumed() const;
  const std::vector<DialogRecord>& log() const { return log_; }
  const std::vector<std::string>& failures() const { return failures_; }
  // Whether any dialog shown so far contained this text.
  bool wasShown(std::string_view fragment) const;

  TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                          int helpContext) override;
  int messageBox(const std::string& text, const std::string& caption, int flags) override;
  void showMessage(const std::string& text) override;
  bool inputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override;
  bool executeDialog(TCommonDialog& dialog) override;
  void runModal(TForm& form) override;

 private:
  struct Handler {
    ModalHandler fn;
    bool always;
  };
  Expectation& push(DialogKind kind, std::string text);
  // The front expectation when it matches, else nullptr.
  std::optional<Expectation> take(DialogKind kind, const std::string& text,
                                  const std::function<bool(const Expectation&)>& extra);
  [[noreturn]] void fail(const std::string& message);
  std::string unexpected(const std::string& what, const std::string& text) const;

  Interaction* previous_;
  std::deque<Expectation> expected_;
  std::map<std::string, std::deque<Handler>> handlers_;
  std::vector<DialogRecord> log_;
  std::vector<std::string> failures_;
  bool leaving_ = false;
};

}  // namespace vorta
