/*
 * Stands in for the person at the screen by answering dialogs from a queue of expectations and
 * modal forms from handlers kept per class. Each dialog method asks take for the front
 * expectation, works out an answer from it or from the unscripted defaults, and logs the result. A
 * failure is both stored and thrown, so verifyAllConsumed can report it even when the calling code
 * swallowed the exception. Once leave has been called, dialogs that match no expectation get the
 * answers of a person on the way out.
 */
#include "platform/ui/ScriptedInteraction.h"

#include <algorithm>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

const char* kindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::MessageDlg:
      return "message dialog";
    case DialogKind::MessageBox:
      return "message box";
    case DialogKind::ShowMessage:
      return "message";
    case DialogKind::InputBox:
      return "input box";
    case DialogKind::FileDialog:
      return "file dialog";
    case DialogKind::ModalForm:
      return "modal form";
  }
  return "dialog";
}

const char* typeName(TMsgDlgType type) {
  // Indexed by the enum's value, so the names must stay in the order of TMsgDlgType.
  static const char* names[] = {"mtWarning", "mtError", "mtInformation", "mtConfirmation",
                                "mtCustom"};
  return names[type];
}

// The answer of a person leaving, among the buttons offered (ids as the
// dialog gives them back): No to "save?" (it offers Cancel too), else Yes
// (a question about leaving), else OK, else Cancel, else the first.
int leavingAnswer(const std::vector<int>& offered, int yes, int no, int ok, int cancel) {
  auto has = [&](int id) { return std::find(offered.begin(), offered.end(), id) != offered.end(); };
  // Yes/No/Cancel gives No, but plain Yes/No falls through to the loop and gives Yes.
  if (has(no) && has(cancel)) return no;
  for (int id : {yes, ok, cancel, no})
    if (has(id)) return id;
  // Reached when none of the four known buttons is offered, as with Abort/Retry/Ignore, where the
  // first one is taken.
  return offered.empty() ? ok : offered.front();
}

}  // namespace

// ---- expectations ----------------------------------------------------------------

using Expectation = ScriptedInteraction::Expectation;

Expectation& Expectation::containing() {
  partial_ = true;
  return *this;
}
Expectation& Expectation::reply(int answer) {
  answer_ = answer;
  return *this;
}
Expectation& Expectation::withButtons(TMsgDlgButtons buttons) {
  buttons_ = buttons;
  return *this;
}
Expectation& Expectation::withCaption(std::string caption) {
  caption_ = std::move(caption);
  return *this;
}
Expectation& Expectation::input(std::string text) {
  input_ = std::move(text);
  // Giving a text implies confirming. A later cancel() overrides this, since the last call to set
  // answer_ wins.
  answer_ = 1;
  return *this;
}
Expectation& Expectation::pages(int from, int to) {
  fromPage_ = from;
  toPage_ = to;
  answer_ = 1;
  return *this;
}
Expectation& Expectation::printer(std::string name) {
  printer_ = std::move(name);
  answer_ = 1;
  return *this;
}
Expectation& Expectation::confirm() {
  answer_ = 1;
  return *this;
}
Expectation& Expectation::cancel() {
  answer_ = 0;
  return *this;
}

// Names the expectation in failure messages, for example: message dialog mtConfirmation containing
// "excluir".
std::string Expectation::describe() const {
  std::string out = kindName(kind_);
  if (type_) out += std::string(" ") + typeName(*type_);
  out += partial_ ? " containing \"" : " \"";
  return out + text_ + "\"";
}

// ---- the interaction -----------------------------------------------------------

ScriptedInteraction::ScriptedInteraction() : previous_(InstalledInteraction()) {
  SetInteraction(this);
}

ScriptedInteraction::~ScriptedInteraction() {
  // Restores the previous interaction only while this one is still installed, so a newer one is
  // not displaced.
  if (InstalledInteraction() == this) SetInteraction(previous_);
}

// The returned reference stays valid while more expectations are appended, because a deque does
// not move its elements when it grows at the end. It dies when take removes the expectation, so it
// must not be kept past that.
Expectation& ScriptedInteraction::push(DialogKind kind, std::string text) {
  Expectation& e = expected_.emplace_back();
  e.kind_ = kind;
  e.text_ = std::move(text);
  return e;
}

Expectation& ScriptedInteraction::expectDlg(TMsgDlgType kind, std::string text) {
  Expectation& e = push(DialogKind::MessageDlg, std::move(text));
  e.type_ = kind;
  return e;
}

Expectation& ScriptedInteraction::expectBox(std::string text) {
  return push(DialogKind::MessageBox, std::move(text));
}

Expectation& ScriptedInteraction::expectMessage(std::string text) {
  return push(DialogKind::ShowMessage, std::move(text));
}

Expectation& ScriptedInteraction::expectInput(std::string prompt) {
  return push(DialogKind::InputBox, std::move(prompt));
}

Expectation& ScriptedInteraction::expectFileDialog(std::string classOrTitle) {
  return push(DialogKind::FileDialog, std::move(classOrTitle));
}

// Handlers of one class queue up and are used in order. One added with `always` stays at the
// front, so handlers queued behind it are not reached.
void ScriptedInteraction::onModal(const std::string& className, ModalHandler handler, bool always) {
  handlers_[className].push_back({std::move(handler), always});
}

// Recorded before the throw, so the failure outlives a catch in the code under test.
void ScriptedInteraction::fail(const std::string& message) {
  failures_.push_back(message);
  throw ScriptFailure(message);
}

std::string ScriptedInteraction::unexpected(const std::string& what,
                                            const std::string& text) const {
  std::string message = "unexpected " + what + ": \"" + text + "\"";
  if (!expected_.empty()) message += " (next expected: " + expected_.front().describe() + ")";
  return message;
}

// Looks only at the front of the queue. With "A" and then "B" expected, showing "B" first matches
// nothing and leaves both in place. `extra` adds the checks particular to one kind of dialog.
std::optional<Expectation> ScriptedInteraction::take(
    DialogKind kind, const std::string& text,
    const std::function<bool(const Expectation&)>& extra) {
  if (expected_.empty()) return std::nullopt;
  const Expectation& e = expected_.front();
  bool textMatches = e.partial_ ? text.find(e.text_) != std::string::npos : text == e.text_;
  if (e.kind_ != kind || !textMatches || !extra(e)) return std::nullopt;
  // Copied out before pop_front destroys the element that `e` refers to.
  Expectation taken = e;
  expected_.pop_front();
  return taken;
}

TModalResult ScriptedInteraction::messageDlg(const std::string& text, TMsgDlgType kind,
                                             TMsgDlgButtons buttons, int) {
  bool okOnly = buttons == TMsgDlgButtons{mbOK};
  // A type or button set that was not scripted matches anything.
  auto e = take(DialogKind::MessageDlg, text, [&](const Expectation& x) {
    return (!x.type_ || *x.type_ == kind) && (!x.buttons_ || *x.buttons_ == buttons);
  });
  int answer = mrOk;
  // An unscripted dialog with just an OK button skips this and keeps mrOk; any other needs a
  // person who is leaving.
  if (!e && !okOnly) {
    if (!leaving_) fail(unexpected(std::string("message dialog ") + typeName(kind), text));
    std::vector<int> offered;
    // Walks the button enum and collects the modal results of the buttons offered, in enum order,
    // which decides the fallback to the first one.
    for (int b = mbYes; b <= mbClose; ++b)
      if (buttons.Contains(static_cast<TMsgDlgBtn>(b)))
        offered.push_back(ModalResultOf(static_cast<TMsgDlgBtn>(b)));
    answer = leavingAnswer(offered, mrYes, mrNo, mrOk, mrCancel);
  }
  if (e && e->answer_) {
    answer = *e->answer_;
    // A scripted reply must belong to a button on the dialog, otherwise the test would follow a
    // path no person could take.
    bool offered = false;
    for (int b = mbYes; b <= mbClose; ++b)
      if (buttons.Contains(static_cast<TMsgDlgBtn>(b)) &&
          ModalResultOf(static_cast<TMsgDlgBtn>(b)) == answer)
        offered = true;
    if (!offered) fail("answer " + std::to_string(answer) + " is not a button of \"" + text + "\"");
  } else if (e && !okOnly) {
    fail("no answer scripted for \"" + text + "\"");
  }
  log_.push_back({DialogKind::MessageDlg, text, typeName(kind), answer, {}, e.has_value()});
  return answer;
}

int ScriptedInteraction::messageBox(const std::string& text, const std::string& caption,
                                    int flags) {
  std::vector<int> answers = MessageBoxAnswers(flags);
  // A single possible answer means there is nothing to choose, so the box may go unscripted.
  bool okOnly = answers.size() == 1;
  auto e = take(DialogKind::MessageBox, text,
                [&](const Expectation& x) { return !x.caption_ || *x.caption_ == caption; });
  int answer = IDOK;
  if (!e && !okOnly) {
    if (!leaving_) fail(unexpected("message box", text));
    answer = leavingAnswer(answers, IDYES, IDNO, IDOK, IDCANCEL);
  }
  if (e && e->answer_) {
    answer = *e->answer_;
    if (std::find(answers.begin(), answers.end(), answer) == answers.end())
      fail("answer " + std::to_string(answer) + " is not a button of \"" + text + "\"");
  } else if (e && !okOnly) {
    // The expectation has already left the queue here, so the recorded failure is what reports it.
    fail("no answer scripted for \"" + text + "\"");
  }
  log_.push_back({DialogKind::MessageBox, text, caption, answer, {}, e.has_value()});
  return answer;
}

// A message that does not match never fails by itself. The expectation it missed stays queued and
// shows up in verifyAllConsumed or in the next unexpected dialog's text.
void ScriptedInteraction::showMessage(const std::string& text) {
  auto e = take(DialogKind::ShowMessage, text, [](const Expectation&) { return true; });
  log_.push_back({DialogKind::ShowMessage, text, {}, mrOk, {}, e.has_value()});
}

bool ScriptedInteraction::inputQuery(const std::string& caption, const std::string& prompt,
                                     std::string& value) {
  auto e = take(DialogKind::InputBox, prompt,
                [&](const Expectation& x) { return !x.caption_ || *x.caption_ == caption; });
  // A scripted input box is still answered from the script while leaving; only an unmatched one is
  // cancelled.
  if (!e && leaving_) {
    log_.push_back({DialogKind::InputBox, prompt, caption, 0, {}, false});
    return false;
  }
  if (!e) fail(unexpected("input box", prompt));
  if (!e->answer_) fail("no answer scripted for the input box \"" + prompt + "\"");
  bool confirmed = *e->answer_ != 0;
  // Confirming without a scripted text keeps the value the caller passed in, as when a person
  // accepts the default.
  if (confirmed && e->input_) value = *e->input_;
  log_.push_back({DialogKind::InputBox, prompt, caption, confirmed ? 1 : 0,
                  confirmed ? value : std::string(), true});
  return confirmed;
}

bool ScriptedInteraction::executeDialog(TCommonDialog& dialog) {
  std::string className = dialog.ClassName();
  // The class name is tried first and the title second. A failed take removes nothing, so the
  // second attempt sees the same front expectation.
  auto e = take(DialogKind::FileDialog, className, [](const Expectation&) { return true; });
  if (!e && !dialog.Title.empty())
    e = take(DialogKind::FileDialog, dialog.Title, [](const Expectation&) { return true; });
  if (!e && leaving_) {
    log_.push_back({DialogKind::FileDialog, className, dialog.Title, 0, {}, false});
    return false;
  }
  if (!e) fail(unexpected("file dialog", className + " " + dialog.Title));
  if (!e->answer_) fail("no answer scripted for the " + className);
  bool confirmed = *e->answer_ != 0;
  std::string chosen;
  if (confirmed) {
    // Only dialogs derived from TOpenDialog receive the file name; without a scripted one, the
    // dialog keeps its own.
    if (auto* open = dynamic_cast<TOpenDialog*>(&dialog); open && e->input_) {
      open->FileName = *e->input_;
      chosen = open->FileName;
    }
    if (auto* print = dynamic_cast<TPrintDialog*>(&dialog)) {
      if (e->printer_) print->PrinterName = *e->printer_;
      // pages(2, 5) selects the range 2 to 5, while pages(0, 0), or no call to pages, prints
      // everything.
      if (e->fromPage_ || e->toPage_) {
        print->PrintRange = prPageNums;
        print->FromPage = e->fromPage_;
        print->ToPage = e->toPage_;
      } else {
        print->PrintRange = prAllPages;
      }
      chosen = print->PrinterName;
    }
  }
  log_.push_back(
      {DialogKind::FileDialog, className, dialog.Title, confirmed ? 1 : 0, chosen, true});
  return confirmed;
}

bool ScriptedInteraction::closeAsThePerson(TForm& form) {
  // A form that is already hidden counts as gone.
  if (!form.Visible()) return true;
  // Close runs inside Dispatch like any action of the person. The modal loop's end is then checked
  // separately, and the result is false if the form is still visible.
  Application().Dispatch([&form] { form.Close(); }, &form);
  form.EndModalIfRequested();
  return !form.Visible();
}

void ScriptedInteraction::runModal(TForm& form) {
  std::string className = form.ClassName();
  auto it = handlers_.find(className);
  // A queue emptied by earlier forms counts the same as no handler at all.
  const bool scripted = it != handlers_.end() && !it->second.empty();
  if (!scripted && !leaving_) fail(unexpected("modal form", className));
  log_.push_back({DialogKind::ModalForm, className, form.Caption, 0, {}, scripted});
  // An index rather than a reference, because dialogs shown by the handler append to log_ and may
  // reallocate it. Logging first also puts the form ahead of the dialogs it opens.
  size_t entry = log_.size() - 1;
  if (scripted) {
    // Copied before the pop, which destroys the stored function. The handler may also open further
    // forms or script new ones, changing the queue while it runs.
    ModalHandler handler = it->second.front().fn;
    if (!it->second.front().always) it->second.pop_front();
    handler(form);
    // Lets a handler finish by setting ModalResult alone, without closing the form itself.
    form.EndModalIfRequested();
  }
  // The person who leaves closes what is left open, once.
  if (form.Modal() && leaving_) closeAsThePerson(form);
  if (form.Modal()) fail("the handler left the modal form " + className + " open");
  // Filled in only now, since the result is not known until the form has ended.
  log_[entry].answer = form.ModalResult();
}

void ScriptedInteraction::verifyAllConsumed() const {
  // Gathers every problem before throwing, so one run lists them all. Handlers marked `always` may
  // go unused and are not counted.
  std::string problems;
  for (const auto& f : failures_) problems += "\n  failed: " + f;
  for (const auto& e : expected_) problems += "\n  not shown: " + e.describe();
  for (const auto& [name, queue] : handlers_)
    for (const auto& h : queue)
      if (!h.always) problems += "\n  modal form not shown: " + name;
  if (!problems.empty()) throw ScriptFailure("the script was not played out:" + problems);
}

bool ScriptedInteraction::wasShown(std::string_view fragment) const {
  // Modal forms are passed over because their text is a class name, not something shown to the
  // person.
  return std::any_of(log_.begin(), log_.end(), [&](const DialogRecord& r) {
    return r.kind != DialogKind::ModalForm && r.text.find(fragment) != std::string::npos;
  });
}

}  // namespace vorta
