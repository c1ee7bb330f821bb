#include "host/Console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <istream>
#include <ostream>

#include "host/Interrupt.h"
#include "libraries/shell/HostGlue.h"
#include "libraries/shell/TypedText.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

const char* const kHostUsage =
    R"(usage: vorta-host [--db FILE | --demo [FILE]] [--user NAME] [--language N]
                  [--company N] [--create-user] [--script FILE]
                  LIBRARY EXPORT [--modal | --no-modal]
                  [--notes KEY[,KEY...] [--property ID]]

Loads the plug-in LIBRARY (PatchVendas, ... or a path to a .so), hands it the
connection to the database, calls the screen EXPORT and lets you work the
screens from the console, then calls LibExit and unloads the library.

  --db FILE      the database file (created with the schema when missing)
  --demo [FILE]  a new demo database (in a temporary folder when no FILE)
  --user NAME    the clerk (default DEMO); the password comes from the
                 environment variable VORTA_PASSWORD or is asked for
  --create-user  with --db on a file this run creates: make the clerk of
                 --user a user of it with that password (a new file has no
                 users; without this its first login fails and the file is
                 removed again)
  --language N   1 Portuguese (default), 2 Spanish, 3 English; screens
                 without translated texts stay in Portuguese
  --company N    the session's company (default 1); it must exist
  --script FILE  read the commands from FILE instead of the terminal
  --modal        open the screen modally (default); --no-modal opens it
                 without the clock check and works it until it is closed

Commands on a form (CONTROL is a name the form prints; rows count from 1,
"new" is the row being inserted):
  show                      print the form again
  type CONTROL TEXT         type TEXT over the control's text (an edit, a
                            combo), or pick a lookup combo's row by its text
  leave                     the focus leaves the control (its exit runs)
  focus CONTROL             click into the control without changing it
  click CONTROL             click a button, check box, choice, link or menu
                            item
  click GRID ROW COLUMN     click a cell: its button (an ellipsis, a link)
                            when its column has one, else the cell
  click NAVIGATOR BUTTON    First, Prior, Next, Last, Insert, Delete, Edit,
                            Post, Cancel or Refresh
  dblclick CONTROL [ROW]    double-click a control, a grid's row, an item
  key KEY                   press a key: Enter, Esc, Tab, F3, Ins, Ctrl+S, A
  select CONTROL ITEM       pick an item of a combo, lookup combo, list, list
                            view or radio group, or a tab of a page control
                            by its caption (select pgcPrincipal Romaneio)
  menu CONTROL ENTRY        open the control's pop-up menu and pick an entry
                            by its caption ("Parent > Entry" in a submenu)
  row GRID N                click row N: it becomes the current row (>),
                            the one a button works on when the screen acts
                            on one row (also a list view's or planner's item)
  tick GRID N [COLUMN]      flip the tick box of row N ([x] / [ ]): ticked
                            rows are the ones a button works on when the
                            screen acts on several (also a list view's box);
                            in a grid that chooses several rows without a
                            tick box, a Ctrl-click on row N (chosen: *)
  cell GRID N COLUMN TEXT   type TEXT into the cell of row N
                            COLUMN: the column's title as the grid shows it,
                            its field or its name; quote a title with
                            blanks ("Valor Unitário")
  header GRID COLUMN        click a column's title
  hover GRID ROW COLUMN     rest the mouse over a cell (hover GRID: move it off)
  insert GRID               Ins in the grid: a new row (new)
  post GRID                 store the row being typed or inserted (leaving
                            the row for another stores it too)
  cancel GRID               give up the row being typed or inserted (Esc)
  move PLANNER N DATE [POS] drag a planner's item N to another day
  wait [MS]                 wait MS milliseconds (1000 when not given): the
                            screen's timers fire as they fall due (at the
                            terminal they also fire while you think)
  close                     close the form
  window [CAPTION]          work in another window that can be worked now:
                            the form, or a window its screen showed beside
                            it (alone: list them)
  help                      this list
TEXT is typed as it stands; quoted ("...") it keeps blanks at either end,
"" is an empty text, and inside the quotes \" is a quote, \\ a backslash
and \n a line break (a memo's next line).
Answers to a dialog (the next command after it is shown):
  answer BUTTON             ok, yes, no, cancel, abort, retry, ignore, all,
                            notoall, yestoall, close
  answer TEXT               an input box's text, a file dialog's file
                            (answer alone keeps the proposed one)
  cancel                    cancel an input box or a file dialog
  menu ENTRY                before the answer, an entry of the error
                            dialog's pop-up menu (Copiar informações
                            técnicas: what it copies is shown)
At the terminal Enter alone answers a dialog that offers only ok, and the
end of input (Ctrl-D) closes the open forms as their Sair button does.
Blank lines and lines starting with # are skipped.
)";

namespace {

// How often the terminal's idle console lets the screen's timers fire.
constexpr int kIdleMs = 250;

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

// A message as the dialog shows it: each of its lines on a line of its own
// (a line ends at CR LF, LF or a bare CR, which a terminal would take as a
// return to the start of the same line), the later ones indented under the
// first.
std::string Shown(const std::string& text) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      s += "\n   ";
    } else {
      s += text[i];
    }
  }
  return s;
}

// A window's caption as the person reads it: without the accelerator's &.
std::string CaptionRead(const std::string& caption) {
  std::string s;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&')
      ++i;
    else if (caption[i] == '&')
      continue;
    s += caption[i];
  }
  return s;
}

// A name typed with or without quotes.
std::string Unquoted(const std::string& name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
    return name.substr(1, name.size() - 2);
  return name;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

}  // namespace

ConsoleInteraction::ConsoleInteraction(std::istream& in, std::ostream& out, bool script)
    : in_(in), out_(out), script_(script) {}

// The first failure is the one that broke the script: what a command then
// reports is mostly that failure handed back, or a consequence of it.
void ConsoleInteraction::fail(const std::string& message) {
  if (!failure_) failure_ = message;
  throw ScriptFailure(*failure_);
}

void ConsoleInteraction::ThrowIfFailed() const {
  if (failure_) throw ScriptFailure(*failure_);
}

void ConsoleInteraction::beginEnding() {
  if (ending_) return;
  ending_ = true;
  out_ << "\n-- end of input: the open forms close as their Sair button closes them\n";
}

// At the end of input nobody answers. A dialog that was waiting for the
// person is refused (Cancel, else No, else OK): nothing the person did not
// confirm goes ahead. A question asked while the forms close takes the
// answer that leaves without saving: No to "save?" (which also offers
// Cancel), Yes to a question about leaving, else OK.
int ConsoleInteraction::answerAtEnd(const std::vector<std::string>& names,
                                    const std::vector<int>& results) {
  auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  const char* chosen = nullptr;
  if (!closing_)
    chosen = has("cancel") ? "cancel" : has("no") ? "no" : "ok";
  else
    chosen = has("no") && has("cancel") ? "no" : has("yes") ? "yes" : has("ok") ? "ok" : "cancel";
  size_t at = 0;
  while (at < names.size() && names[at] != chosen) ++at;
  if (at >= names.size()) at = 0;
  out_ << "> answer " << names[at] << " (end of input)\n";
  return results[at];
}

std::optional<std::string> ConsoleInteraction::nextCommand(TForm* form) {
  ThrowIfFailed();
  std::string line;
  for (;;) {
    // After an interrupt nothing more is read: the input has ended.
    ThrowIfInterrupted();
    if (InterruptRequested()) return std::nullopt;
    // A script read from a pipe may wait for its next command: what the
    // screen shows so far is out before the read waits.
    out_ << (script_ ? "" : "> ") << std::flush;
    if (!script_ && form) idleUntilInput(*form);
    if (form && !driver_->Showing(form)) return std::string();  // a timer closed it
    if (!std::getline(in_, line)) {
      ThrowIfInterrupted();
      return std::nullopt;
    }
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

// At the terminal the screen's timers fire while the person thinks, as
// they would at the screen; what they change is shown again. A script's
// screen sees the time pass only with `wait`, so that a replay does what
// its commands say whatever time it takes.
void ConsoleInteraction::idleUntilInput(TForm& form) {
  if (&in_ != &std::cin) return;
  std::string shown;
  for (;;) {
    if (in_.rdbuf()->in_avail() > 0 || InterruptRequested()) return;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, kIdleMs) != 0) return;  // input, its end, or a signal: the read takes it
    if (shown.empty()) shown = driver_->Describe(form);
    driver_->Execute(form, "wait 0");
    if (!driver_->Showing(&form) || form.ModalResult() != mrNone) return;
    if (std::string now = driver_->Describe(form); now != shown) {
      out_ << "\n" << now << "> " << std::flush;
      shown = now;
    }
  }
}

std::optional<ConsoleInteraction::Answer> ConsoleInteraction::readAnswer(
    const std::string& waitingFor) {
  for (;;) {
    if (ending_) return std::nullopt;
    std::optional<std::string> line = nextCommand();
    if (!line) {
      if (script_ && !InterruptRequested())
        fail("the commands ended while " + waitingFor + " waited for an answer");
      beginEnding();
      return std::nullopt;
    }
    if (*line == "cancel") return Answer{true, ""};
    if (*line == "answer") return Answer{false, ""};
    if (line->rfind("answer ", 0) == 0) {
      // Typed as a control's text is: quoted, it keeps blanks and quotes.
      std::string raw = line->substr(7), text, error;
      raw.erase(0, raw.find_first_not_of(' '));
      if (console::TypedText(raw, text, error)) return Answer{false, text};
      if (script_) fail(error);
      out_ << error << "\n";
      continue;
    }
    if (line->empty()) return Answer{false, ""};
    if (dialogMenu_ && line->rfind("menu ", 0) == 0) {
      // An entry that closes the dialog answers it as its only button does.
      if (!dialogMenu_(Trim(line->substr(5)))) return Answer{false, ""};
      continue;
    }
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
    std::optional<Answer> a = readAnswer(waitingFor);
    if (!a) return answerAtEnd(names, results);
    std::string chosen = a->cancel ? "cancel" : AnsiLowerCase(Trim(a->text));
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
  ThrowIfFailed();
  out_ << "<< " << KindName(kind) << ": " << Shown(text) << "\n";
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
  ThrowIfFailed();
  out_ << "<< box \"" << caption << "\": " << Shown(text) << "\n";
  std::vector<int> ids = MessageBoxAnswers(flags);
  std::vector<std::string> names;
  for (int id : ids) names.push_back(IdName(id));
  return chooseButton("the message box \"" + text + "\"", names, ids);
}

void ConsoleInteraction::showMessage(const std::string& text) {
  ThrowIfFailed();
  out_ << "<< message: " << Shown(text) << "\n";
  chooseButton("the message \"" + text + "\"", {"ok"}, {mrOk});
}

bool ConsoleInteraction::inputQuery(const std::string& caption, const std::string& prompt,
                                    std::string& value) {
  ThrowIfFailed();
  out_ << "<< input \"" << caption << "\": " << Shown(prompt) << " [" << value << "]\n";
  std::optional<Answer> a = readAnswer("the input box \"" + prompt + "\"");
  if (!a) out_ << "> cancel (end of input)\n";
  if (!a || a->cancel) return false;
  value = a->text;
  return true;
}

bool ConsoleInteraction::executeDialog(TCommonDialog& dialog) {
  ThrowIfFailed();
  out_ << "<< " << dialog.ClassName() << (dialog.Title.empty() ? "" : " \"" + dialog.Title + "\"");
  auto* file = dynamic_cast<TOpenDialog*>(&dialog);
  if (file && !file->FileName.empty()) out_ << " [" << file->FileName << "]";
  out_ << "\n";
  // A print dialog prints or does not, as a message is answered; `answer`
  // alone takes its OK, as it always has.
  if (!file) {
    out_ << "   answers: ok, cancel\n";
    for (;;) {
      std::optional<Answer> a = readAnswer("the " + dialog.ClassName());
      if (!a) out_ << "> cancel (end of input)\n";
      if (!a || a->cancel) return false;
      const std::string chosen = AnsiLowerCase(Trim(a->text));
      if (chosen.empty() || chosen == "ok") return true;
      if (chosen == "cancel") return false;
      std::string error = "not an answer here: \"" + chosen + "\" (ok, cancel)";
      if (script_) fail(error);
      out_ << error << "\n";
    }
  }
  std::optional<Answer> a = readAnswer("the " + dialog.ClassName());
  if (!a) out_ << "> cancel (end of input)\n";
  if (!a || a->cancel) return false;
  if (file && !a->text.empty()) file->FileName = a->text;
  return true;
}

void ConsoleInteraction::workOn(TForm& form) {
  // A closed form may be gone by the time the loop ends.
  const std::string className = form.ClassName();
  // The library's error dialog is a message to the person, answered as one.
  if (std::string message = driver_->DialogText(form); !message.empty()) {
    out_ << "<< error: " << Shown(Trim(message)) << "\n";
    // Its pop-up menu copies the technical information, which the console
    // then shows as the clipboard holds it.
    dialogMenu_ = [this, &form](const std::string& entry) {
      const std::string before = driver_->ClipboardText();
      std::string error = driver_->Execute(form, "menu Memo1 " + entry);
      if (!error.empty()) {
        if (script_) fail(error);
        out_ << "error: " << error << "\n";
        return true;
      }
      if (std::string copied = driver_->ClipboardText(); copied != before)
        out_ << "<< clipboard: " << Shown(TrimRight(copied)) << "\n";
      return driver_->Showing(&form) && form.ModalResult() == mrNone;
    };
    try {
      chooseButton("the error \"" + Trim(message) + "\"", {"ok"}, {mrOk});
    } catch (...) {
      dialogMenu_ = nullptr;
      throw;
    }
    dialogMenu_ = nullptr;
    if (driver_->Showing(&form) && form.ModalResult() == mrNone) driver_->Execute(form, "close");
    return;
  }
  out_ << driver_->Describe(form);
  // A window the form's screen shows beside it without making it modal (a
  // search window of a modal list) is the person's to work: the console
  // works in it once it comes up, as the person clicks into it, and back on
  // the form when it closes or `window` names the form. The windows already
  // up when the form came are under it and wait for it to close.
  std::vector<TForm*> under = driver_->ShownForms();
  std::vector<TForm*> known = under;
  TForm* at = &form;
  std::string atClass = className;
  auto has = [](const std::vector<TForm*>& forms, const TForm* f) {
    return std::find(forms.begin(), forms.end(), f) != forms.end();
  };
  // The windows the person can work now: the form first, then those it showed.
  auto windows = [&] {
    std::vector<TForm*> reach{&form};
    for (TForm* f : driver_->ShownForms())
      if (f != &form && !has(under, f)) reach.push_back(f);
    return reach;
  };
  auto workIn = [&](TForm* f) {
    at = f;
    atClass = f->ClassName();
    out_ << driver_->Describe(*f);
  };
  while (driver_->Showing(&form) && form.ModalResult() == mrNone) {
    if (at != &form && !driver_->Showing(at)) {
      out_ << "-- " << atClass << " closed\n";
      at = &form;
      atClass = className;
      if (!script_ && !ending_) out_ << driver_->Describe(form);
    }
    if (ending_) {
      // The form closes last, after the windows it showed.
      if (at == &form)
        for (TForm* f : windows())
          if (f != &form) {
            at = f;
            atClass = f->ClassName();
          }
      out_ << "> close\n";
      closing_ = true;
      std::string error = driver_->Execute(*at, "close");
      closing_ = false;
      if (driver_->Showing(at) && (at != &form || form.ModalResult() == mrNone))
        fail("the form " + atClass + " stayed open at the end of input" +
             (error.empty() ? "" : ": " + error));
      continue;
    }
    std::optional<std::string> line = nextCommand(at);
    if (!line) {
      if (script_ && !InterruptRequested())
        fail("the commands ended while the form " + atClass + " was open");
      beginEnding();
      continue;
    }
    if (line->empty()) continue;
    if (*line == "show") {
      out_ << driver_->Describe(*at);
      continue;
    }
    if (*line == "help") {
      out_ << kHostUsage;
      continue;
    }
    if (*line == "window" || line->rfind("window ", 0) == 0) {
      const std::string name = Trim(line->substr(6));
      std::string names;
      TForm* chosen = nullptr;
      for (TForm* f : windows()) {
        const std::string caption = CaptionRead(f->Caption);
        names += (names.empty() ? "" : ", ") + ("\"" + caption + "\"");
        if (!name.empty() &&
            (AnsiLowerCase(caption) == AnsiLowerCase(Unquoted(name)) || f->ClassName() == name))
          chosen = f;
      }
      if (chosen) {
        workIn(chosen);
        continue;
      }
      std::string error = name.empty()
                              ? "the windows: " + names
                              : "no window \"" + Unquoted(name) + "\" (the windows: " + names + ")";
      if (script_ && !name.empty()) fail(error);
      out_ << (name.empty() ? "" : "error: ") << error << "\n";
      continue;
    }
    std::string error = line->rfind("answer", 0) == 0 || *line == "cancel"
                            ? "no dialog is waiting for an answer"
                            : driver_->Execute(*at, *line);
    // A Ctrl-C in a screen this command opened ended that screen's commands;
    // the driver hands it back as the command's error, but it ends the run.
    if (InterruptRequested()) throw Interrupted();
    // A window the command brought up: the person works in it now.
    TForm* shown = nullptr;
    std::vector<TForm*> now = driver_->ShownForms();
    for (TForm* f : now)
      if (f != &form && !has(known, f) && !has(under, f)) shown = f;
    known = now;
    std::erase_if(under, [&](TForm* f) { return !has(now, f); });
    if (!error.empty()) {
      if (script_) fail(error);
      out_ << "error: " << error << "\n";
    }
    if (shown && driver_->Showing(&form) && form.ModalResult() == mrNone) {
      workIn(shown);
    } else if (error.empty() && !script_ && !ending_ && driver_->Showing(at) &&
               driver_->Showing(&form) && form.ModalResult() == mrNone) {
      out_ << driver_->Describe(*at);
    }
  }
  out_ << "-- " << className << " closed\n";
  // A failure its last command's screen caught ends the run here, not
  // after whatever the screen that opened it goes on to do.
  ThrowIfFailed();
}

void ConsoleInteraction::runModal(TForm& form) {
  ThrowIfFailed();
  if (!driver_) fail("no library attached to the console");
  workOn(form);
}

void ConsoleInteraction::RunOpenForms() {
  ThrowIfFailed();
  if (!driver_) return;
  while (TForm* form = driver_->ActiveForm()) workOn(*form);
}

}  // namespace vorta
