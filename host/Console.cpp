#include "host/Console.h"

#include <istream>
#include <ostream>

#include "libraries/shell/HostGlue.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

const char* const kHostUsage =
    R"(usage: vorta-host [--db FILE | --demo [FILE]] [--user NAME] [--language N]
                  [--company N] [--script FILE] LIBRARY EXPORT [--modal | --no-modal]

Loads the plug-in LIBRARY (PatchVendas, ... or a path to a .so), hands it the
connection to the database, calls the screen EXPORT and lets you work the
screens from the console, then calls LibExit and unloads the library.

  --db FILE      the database file (created with the schema when missing)
  --demo [FILE]  a new demo database (in a temporary folder when no FILE)
  --user NAME    the clerk (default DEMO); the password comes from the
                 environment variable VORTA_PASSWORD or is asked for
  --language N   1 Portuguese (default), 2 Spanish, 3 English
  --company N    the session's company (default 1)
  --script FILE  read the commands from FILE instead of the terminal
  --modal        open the screen modally (default); --no-modal opens it
                 without the clock check and works it until it is closed

Commands on a form (CONTROL is a component name; rows count from 1):
  show                      print the form again
  type CONTROL TEXT         type TEXT over the control's text
  leave                     the focus leaves the control (its exit runs)
  click CONTROL             click a button, check box or menu item
  key KEY                   press a key: Enter, Esc, Tab, F3, Ctrl+S, A ...
  select CONTROL ITEM       pick an item of a combo, list or radio group
  row GRID N                click row N of a grid
  tick GRID N [COLUMN]      flip the check-box cell of row N
  close                     close the form
Answers to a dialog (the next command after it is shown):
  answer BUTTON             ok, yes, no, cancel, abort, retry, ignore ...
  answer TEXT               an input box's text, a file dialog's file
  cancel                    cancel an input box or a file dialog
Blank lines and lines starting with # are skipped.
)";

namespace {

const char* const kButtonNames[] = {"yes",    "no",  "ok",      "cancel",   "abort", "retry",
                                    "ignore", "all", "notoall", "yestoall", "help",  "close"};

const char* KindName(TMsgDlgType kind) {
  switch (kind) {
    case mtWarning:
      return "warning";
    case mtError:
      return "error";
    case mtInformation:
      return "information";
    case mtConfirmation:
      return "confirmation";
    case mtCustom:
      break;
  }
  return "message";
}

std::string IdName(int id) {
  switch (id) {
    case IDOK:
      return "ok";
    case IDCANCEL:
      return "cancel";
    case IDABORT:
      return "abort";
    case IDRETRY:
      return "retry";
    case IDIGNORE:
      return "ignore";
    case IDYES:
      return "yes";
    case IDNO:
      return "no";
  }
  return std::to_string(id);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

}  // namespace

ConsoleInteraction::ConsoleInteraction(std::istream& in, std::ostream& out, bool script)
    : in_(in), out_(out), script_(script) {}

void ConsoleInteraction::fail(const std::string& message) { throw ScriptFailure(message); }

std::optional<std::string> ConsoleInteraction::nextCommand(TForm* form) {
  std::string line;
  for (;;) {
    if (!script_) out_ << "> " << std::flush;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') {
      if (!script_ && trimmed.empty()) return trimmed;  // Enter at a prompt
      continue;
    }
    if (script_) out_ << "> " << (form ? driver_->Echo(*form, trimmed) : trimmed) << "\n";
    return trimmed;
  }
}

ConsoleInteraction::Answer ConsoleInteraction::readAnswer(const std::string& waitingFor) {
  for (;;) {
    std::optional<std::string> line = nextCommand();
    if (!line) fail("the commands ended while " + waitingFor + " waited for an answer");
    if (*line == "cancel") return {true, ""};
    if (*line == "answer") return {false, ""};
    if (line->rfind("answer ", 0) == 0) return {false, line->substr(7)};
    if (line->empty()) return {false, ""};
    std::string error = waitingFor + " waits for an answer (answer ... or cancel)";
    if (script_) fail(error);
    out_ << error << "\n";
  }
}

int ConsoleInteraction::chooseButton(const std::string& waitingFor,
                                     const std::vector<std::string>& names,
                                     const std::vector<int>& results) {
  out_ << "   answers: " << Joined(names) << "\n";
  for (;;) {
    Answer a = readAnswer(waitingFor);
    std::string chosen = a.cancel ? "cancel" : AnsiLowerCase(Trim(a.text));
    // Enter alone takes the only answer there is.
    if (chosen.empty() && names.size() == 1) chosen = names[0];
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == chosen) return results[i];
    std::string error = "not an answer here: \"" + chosen + "\" (" + Joined(names) + ")";
    if (script_) fail(error);
    out_ << error << "\n";
  }
}

TModalResult ConsoleInteraction::messageDlg(const std::string& text, TMsgDlgType kind,
                                            TMsgDlgButtons buttons, int) {
  out_ << "<< " << KindName(kind) << ": " << text << "\n";
  std::vector<std::string> names;
  std::vector<int> results;
  for (int b = mbYes; b <= mbClose; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b)) && b != mbHelp) {
      names.push_back(kButtonNames[b]);
      results.push_back(ModalResultOf(static_cast<TMsgDlgBtn>(b)));
    }
  if (names.empty()) {
    names.push_back("ok");
    results.push_back(mrOk);
  }
  return chooseButton("the " + std::string(KindName(kind)) + " \"" + text + "\"", names, results);
}

int ConsoleInteraction::messageBox(const std::string& text, const std::string& caption, int flags) {
  out_ << "<< box \"" << caption << "\": " << text << "\n";
  std::vector<int> ids = MessageBoxAnswers(flags);
  std::vector<std::string> names;
  for (int id : ids) names.push_back(IdName(id));
  return chooseButton("the message box \"" + text + "\"", names, ids);
}

void ConsoleInteraction::showMessage(const std::string& text) {
  out_ << "<< message: " << text << "\n";
  chooseButton("the message \"" + text + "\"", {"ok"}, {mrOk});
}

bool ConsoleInteraction::inputQuery(const std::string& caption, const std::string& prompt,
                                    std::string& value) {
  out_ << "<< input \"" << caption << "\": " << prompt << " [" << value << "]\n";
  Answer a = readAnswer("the input box \"" + prompt + "\"");
  if (a.cancel) return false;
  value = a.text;
  return true;
}

bool ConsoleInteraction::executeDialog(TCommonDialog& dialog) {
  out_ << "<< " << dialog.ClassName() << (dialog.Title.empty() ? "" : " \"" + dialog.Title + "\"");
  auto* file = dynamic_cast<TOpenDialog*>(&dialog);
  if (file && !file->FileName.empty()) out_ << " [" << file->FileName << "]";
  out_ << "\n";
  Answer a = readAnswer("the " + dialog.ClassName());
  if (a.cancel) return false;
  if (file && !a.text.empty()) file->FileName = a.text;
  return true;
}

void ConsoleInteraction::workOn(TForm& form) {
  // A closed form may be gone by the time the loop ends.
  const std::string className = form.ClassName();
  out_ << driver_->Describe(form);
  while (driver_->Showing(&form) && form.ModalResult() == mrNone) {
    std::optional<std::string> line = nextCommand(&form);
    if (!line) fail("the commands ended while the form " + className + " was open");
    if (line->empty()) continue;
    if (*line == "show") {
      out_ << driver_->Describe(form);
      continue;
    }
    if (*line == "help") {
      out_ << kHostUsage;
      continue;
    }
    std::string error = line->rfind("answer", 0) == 0 || *line == "cancel"
                            ? "no dialog is waiting for an answer"
                            : driver_->Execute(form, *line);
    if (!error.empty()) {
      if (script_) fail(error);
      out_ << "error: " << error << "\n";
    } else if (!script_ && driver_->Showing(&form) && form.ModalResult() == mrNone) {
      out_ << driver_->Describe(form);
    }
  }
  out_ << "-- " << className << " closed\n";
}

void ConsoleInteraction::runModal(TForm& form) {
  if (!driver_) fail("no library attached to the console");
  workOn(form);
}

void ConsoleInteraction::RunOpenForms() {
  if (!driver_) return;
  while (TForm* form = driver_->ActiveForm()) workOn(*form);
}

}  // namespace vorta
