// A job's child process: a copy of the demo, the library put on it as the
// host puts it, the export opened, the way to the form worked, the act done
// and every question on the way answered; then the forms close as a person
// leaving closes them, and the report says what was seen.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "database/demo/Demo.h"
#include "host/EdocStandIn.h"
#include "host/IntegrationStandIn.h"
#include "host/Library.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"
#include "tools/sweep/Sweep.h"

#include <dlfcn.h>

namespace vorta::sweep {

std::string Job::Text() const {
  std::string s = "export\t" + Export + "\n";
  for (size_t i = 0; i < Steps.size(); ++i) {
    const Step& st = Steps[i];
    s += i == ActIndex ? "act\t" : "";
    if (st.Answer)
      s += "answer\t" + st.Reply + "\n";
    else
      s += "on\t" + st.Form + "\t" + st.Act + "\n";
  }
  return s;
}

Job Job::Parse(const std::string& text) {
  Job job;
  job.ActIndex = std::string::npos;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    if (line.empty()) continue;
    bool act = line.rfind("act\t", 0) == 0;
    if (act) line = line.substr(4);
    if (line.rfind("export\t", 0) == 0) {
      job.Export = line.substr(7);
      continue;
    }
    Step st;
    if (line.rfind("answer\t", 0) == 0) {
      st.Answer = true;
      st.Reply = line.substr(7);
    } else if (line.rfind("on\t", 0) == 0) {
      size_t tab = line.find('\t', 3);
      st.Form = line.substr(3, tab - 3);
      st.Act = tab == std::string::npos ? "" : line.substr(tab + 1);
    } else {
      throw std::runtime_error("not a step: " + line);
    }
    if (act) job.ActIndex = job.Steps.size();
    job.Steps.push_back(std::move(st));
  }
  if (job.ActIndex == std::string::npos) job.ActIndex = job.Steps.size();
  return job;
}

namespace {

// Ends the job from inside the library's call chain: no std::exception, so
// neither the system's handlers nor Application.Dispatch nor the survey
// take it for an error of the screen; it unwinds to the job.
struct JobEnd {
  const char* why;
};

std::string OneField(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n') s += "\\n";
    else if (c == '\r') s += "\\r";
    else if (c == '\t') s += ' ';
    else s += c;
  }
  return s;
}

// The rows a form's grids show, from its parts' prime lines (the last
// field of each is its grid's row count).
int RowsShown(const std::string& parts) {
  int n = 0;
  for (size_t at = parts.find("prime\t"); at != std::string::npos;
       at = parts.find("prime\t", at + 1)) {
    if (at != 0 && parts[at - 1] != '\n') continue;
    size_t end = parts.find('\n', at);
    std::string line = parts.substr(at, end == std::string::npos ? std::string::npos : end - at);
    n += std::max(StrToIntDef(line.substr(line.rfind('\t') + 1), 1), 1);
  }
  return n;
}

const char* const kButtonNames[] = {"yes",    "no",  "ok",      "cancel",   "abort", "retry",
                                    "ignore", "all", "notoall", "yestoall", "help",  "close"};

std::string IdName(int id) {
  switch (id) {
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    case IDABORT: return "abort";
    case IDRETRY: return "retry";
    case IDIGNORE: return "ignore";
    case IDYES: return "yes";
    case IDNO: return "no";
  }
  return std::to_string(id);
}

const char* KindName(TMsgDlgType kind) {
  switch (kind) {
    case mtWarning: return "warning";
    case mtError: return "error";
    case mtInformation: return "information";
    case mtConfirmation: return "confirmation";
    case mtCustom: break;
  }
  return "message";
}

}  // namespace

// More questions than a person would ever answer in one job.
constexpr int kMaxQuestions = 60;

class SweepInteraction : public vorta::Interaction {
 public:
  void Start(const ChildContext& context, const Job& job, std::ofstream& out) {
    context_ = &context;
    job_ = &job;
    out_ = &out;
  }

  TModalResult messageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                          int) override {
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
    return choose(KindName(kind), text, names, results);
  }

  int messageBox(const std::string& text, const std::string& caption, int flags) override {
    std::vector<int> ids = MessageBoxAnswers(flags);
    std::vector<std::string> names;
    for (int id : ids) names.push_back(IdName(id));
    int icon = flags & 0xF0;
    const char* kind = icon == MB_ICONSTOP ? "error" : icon == MB_ICONQUESTION ? "confirmation"
                       : icon == MB_ICONWARNING ? "warning" : "box";
    return choose(kind, caption.empty() ? text : caption + ": " + text, names, ids);
  }

  void showMessage(const std::string& text) override { choose("message", text, {"ok"}, {mrOk}); }

  bool inputQuery(const std::string& caption, const std::string& prompt,
                  std::string&) override {
    std::string chosen = choose("input", caption + ": " + prompt, {"cancel", "ok"}, {0, 1}) == 1
                             ? "ok" : "cancel";
    return chosen == "ok";
  }

  bool executeDialog(TCommonDialog& dialog) override {
    // A file is never chosen; a print dialog may be confirmed.
    bool print = dialog.ClassName() == "TPrintDialog";
    if (print) return choose("print", dialog.Title, {"cancel", "ok"}, {0, 1}) == 1;
    choose("file", dialog.ClassName() + " " + dialog.Title, {"cancel"}, {0});
    return false;
  }

  void runModal(TForm& form) override;
  // A form shown without being made modal: one the act shows is seen as it
  // shows, for it may be closed and freed before the act ends.
  void Shown(TForm& form);

  // The forms shown before the act and the act's own end: the job's report
  // lines for them.
  void Emit(const std::string& line) { *out_ << line << "\n"; }
  void EmitEvents() {
    std::string events = context_->Survey->TakeEvents();
    if (events.empty()) return;
    *out_ << events;
    const size_t at = events.rfind("error\t", 0) == 0 ? 0 : events.find("\nerror\t");
    if (at != std::string::npos) {
      ++errorsSeen_;
      // error, class, code, message: the message, for the twice invariant.
      const size_t from = at == 0 ? 0 : at + 1;
      const std::string line = events.substr(from, events.find('\n', from) - from);
      lastError_ = line.substr(line.find('\t', line.find('\t', 6) + 1) + 1);
    }
  }
  bool Ending() const { return actStarted_; }
  void SetDatabase(sqlite3* db) { db_ = db; }
  // The form the probe closed to open it again, when the export opened it:
  // the export is called again.
  bool ReopensExport() const { return reopenPending_ && !reopenTried_; }
  void ExportReopened() {
    reopenTried_ = true;
    if (reopenPending_) reopenFailed("the screen's export");
  }
  void Replaying(bool on) {
    replaying_ = on;
    replayAt_ = 0;
    reopenClosed_ = false;
    if (on) errorsSeen_ = 0;
  }

 private:
  int choose(const std::string& kind, const std::string& text,
             const std::vector<std::string>& names, const std::vector<int>& results);
  // The part of the way that must be worked on `form` next; false when the
  // way is done (the act is under way or over).
  void work(TForm& form);
  void closeForm(TForm& form);
  void listParts(TForm& form);
  // The next step is for another form, and none of that class is showing
  // beside this one: this form opened on the way and was closed there.
  bool inTheWay(TForm& form);
  // The part worked through the console's command layer, as a person's
  // script works it (FormDriver::Execute); what the console cannot work
  // is reported ("console") and worked from inside the form model, so
  // that the sweep still reaches what lies beyond it.
  std::string perform(TForm& form, const std::string& act);
  void fail(const std::string& what) {
    Emit("diverge\t" + OneField(what));
    diverged_ = true;
  }
  // The findings of the survey's invariants and probes on `form`, each
  // told what the person did (`act`); "checked" lines counted.
  void findings(const std::string& cls, const std::string& lines, const std::string& act);
  // The probe act of a probe job on `form`: "0" the whole probe, "states"
  // the states only, N the acts from the Nth on.
  void probe(TForm& form, const std::string& from);
  // Each menu item of the caption of a locked button, pressed: nothing may
  // come of it (the states probe's "pair" lines).
  void lockedItems(TForm& form, const std::string& states);
  // The rows the act wrote hold what the probe typed.
  struct Typed {
    bool Zero = false;
    std::string Path, Field, Table, Text, Class;
  };
  void savedAsTyped(const std::string& cls, const std::vector<Typed>& typed,
                    const std::string& act);
  void reopenFailed(const std::string& opener);

  const ChildContext* context_ = nullptr;
  const Job* job_ = nullptr;
  std::ofstream* out_ = nullptr;
  size_t pos_ = 0;
  bool actStarted_ = false;  // the act is under way or done: what opens now is closed
  bool actDone_ = false;
  bool closing_ = false;
  bool diverged_ = false;
  bool typing_ = false;  // a code is typed on the way
  int asked_ = 0;  // questions the act asked
  int questions_ = 0;
  std::vector<std::string> forms_;  // the modal forms, innermost last
  int depth_ = 0;
  std::set<std::string> listed_;
  // The forms the act showed without making them modal, with their class,
  // caption and binding checks as they showed.
  struct ShownForm {
    TForm* Form;
    std::string Class, Caption, Check;
  };
  std::vector<ShownForm> shown_;
  // The probe of a probe job: forms it opens are closed at once and its
  // questions answered with the answer that lets nothing go ahead.
  bool probing_ = false;
  // The form the probe closes to open it again by the step that opened it
  // (its answers replayed), and what it showed the first time.
  bool reopenPending_ = false, reopenTried_ = false, reopened_ = false;
  std::string reopenForm_, firstSnapshot_;
  std::vector<std::string> stepAnswers_;
  bool replaying_ = false;
  size_t replayAt_ = 0;
  bool reopenClosed_ = false;  // the form is closed, the opener not yet worked again
  int errorsSeen_ = 0;         // errors the application's handler took, since the replay began
  int opened_ = 0;             // forms the probe's act opened
  std::string lastError_;      // the message of the last of them
  sqlite3* db_ = nullptr;
  // The rows written while the probe's act ran.
  std::vector<std::pair<std::string, sqlite3_int64>> written_;
};

namespace {
SweepInteraction& ThePerson() {
  static SweepInteraction person;
  return person;
}
}  // namespace

Interaction* Person() { return &ThePerson(); }

int SweepInteraction::choose(const std::string& kind, const std::string& text,
                             const std::vector<std::string>& names,
                             const std::vector<int>& results) {
  EmitEvents();
  // A question that keeps coming back whatever is answered traps the person.
  if (++questions_ > kMaxQuestions) {
    Emit("stuck\t" + (forms_.empty() ? "-" : forms_.back()) +
         "\tthe question keeps coming back: " + OneField(text));
    throw JobEnd{"questions"};
  }
  std::string offered;
  for (const std::string& n : names) offered += (offered.empty() ? "" : ",") + n;
  auto index = [&](const std::string& n) -> int {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return static_cast<int>(i);
    return -1;
  };
  int at = -1;
  std::string how;
  if (replaying_) {
    // The step that opened the form once more: answered as the first time.
    if (replayAt_ < stepAnswers_.size()) at = index(stepAnswers_[replayAt_++]);
    how = "replay";
    if (at < 0)
      for (const char* n : {"cancel", "no", "ok"})
        if (at < 0) at = index(n);
  } else if (reopenClosed_) {
    how = "leaving";
  } else if (probing_ && !closing_) {
    how = "probe";
    ++asked_;
    for (const char* n : {"cancel", "no", "ok"})
      if (at < 0) at = index(n);
  } else if (typing_ && !diverged_ && !closing_ && pos_ < job_->Steps.size() &&
             job_->Steps[pos_].Answer) {
    // A code typed on the way whose question the way answers (a person
    // confirms the client typed, or a typing act answered before).
    at = index(job_->Steps[pos_].Reply);
    ++pos_;
    how = "way";
    if (at < 0) fail("the way answers " + job_->Steps[pos_ - 1].Reply + " to " + text);
  } else if (typing_) {
    // A code typed on the way: what it asks is answered as below, the way
    // holds no answers for it.
    how = "typing";
  } else if (!actStarted_ && !diverged_ && !closing_) {
    // On the way: the way says what was answered (a form the way closes
    // is left as below).
    if (pos_ < job_->Steps.size() && job_->Steps[pos_].Answer) {
      at = index(job_->Steps[pos_].Reply);
      ++pos_;
      how = "way";
      if (at < 0) fail("the way answers " + job_->Steps[pos_ - 1].Reply + " to " + text);
    } else if (forms_.empty()) {
      // The export's own question, before its screen (the key it opens the
      // screen for): answered as a person going ahead answers it, and
      // answered so again when the export is called once more.
      for (const char* n : {"ok", "yes"})
        if (at < 0) at = index(n);
      how = "way";
    } else {
      fail("a question the way did not expect: " + text);
    }
  } else if (actStarted_ && !actDone_ && !closing_ && !diverged_) {
    // The act's own questions: as the job says, else the answer that lets
    // nothing go ahead; the scheduler tries the others in other jobs.
    if (pos_ < job_->Steps.size() && job_->Steps[pos_].Answer) {
      at = index(job_->Steps[pos_].Reply);
      ++pos_;
      how = "given";
    } else {
      how = "chosen";
    }
    ++asked_;
  }
  if (at < 0) {
    // Leaving: No to saving (when Cancel is offered too), Yes to leaving,
    // else OK. Otherwise the answer that lets nothing go ahead: Cancel, else
    // No, else OK.
    const bool leaving = actDone_ || closing_;
    if (leaving && index("no") >= 0 && index("cancel") >= 0) at = index("no");
    for (const char* n : leaving ? std::vector<const char*>{"yes", "ok", "no", "cancel"}
                                 : std::vector<const char*>{"cancel", "no", "ok"})
      if (at < 0) at = index(n);
    if (at < 0) at = 0;
    if (how.empty()) how = "leaving";
  }
  if (how == "way" || how == "typing") stepAnswers_.push_back(names[at]);
  Emit("dialog\t" + kind + "\t" + OneField(text) + "\t" + offered + "\t" + names[at] + "\t" + how);
  return results[at];
}

void SweepInteraction::listParts(TForm& form) {
  const std::string cls = form.ClassName();
  if (listed_.count(cls)) return;
  // A form the scheduler knows, opened by the act (on another row, in
  // another state): the parts that act, for it to work those it has not.
  const bool known = context_->Known->count(cls) > 0;
  // Opened by the act, or after it (the screen a login gives way to).
  if (known && !(actStarted_ && !closing_)) return;
  listed_.insert(cls);
  // A control of a class the console can neither show nor work is out of a
  // person's reach, whatever the sweep works on it from inside the form.
  if (!known) {
    const std::string unworkable = context_->Driver->Unworkable(form);
    for (size_t start = 0; start < unworkable.size();) {
      size_t end = unworkable.find('\n', start);
      if (end == std::string::npos) end = unworkable.size();
      const std::string line = unworkable.substr(start, end - start);
      start = end + 1;
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      Emit("console\t" + cls + "\t" + line.substr(0, tab) + "\t" + line.substr(tab + 1) +
           "\tshow or work\tthe console knows nothing of its class");
    }
  }
  std::string acts = context_->Survey->Acts(form);
  if (known) Emit("variantrows\t" + cls + "\t" + std::to_string(RowsShown(acts)));
  size_t start = 0;
  while (start < acts.size()) {
    size_t end = acts.find('\n', start);
    std::string line = acts.substr(start, end - start);
    start = end + 1;
    if (!known) {
      Emit("part\t" + cls + "\t" + line);
      continue;
    }
    const std::string verb = line.substr(0, line.find('\t'));
    if (verb == "click" || verb == "menu" || verb == "cellbutton" || verb == "dblclick" ||
        verb == "column")
      Emit("variant\t" + cls + "\t" + line);
  }
}

void SweepInteraction::closeForm(TForm& form) {
  closing_ = true;
  std::string r = perform(form, "close\t-\t");
  closing_ = false;
  EmitEvents();
  if (!r.empty()) Emit("stuck\t" + form.ClassName() + "\t" + OneField(r));
}

void SweepInteraction::runModal(TForm& form) {
  const std::string cls = form.ClassName();
  EmitEvents();
  // The library's error dialog is a message to the person, answered with OK;
  // the first the act shows is also a form of its own, whose parts a way
  // through that act then works.
  if (std::string message = context_->Driver->DialogText(form); !message.empty()) {
    Emit("errordialog\t" + OneField(Trim(message)));
    if (++questions_ > kMaxQuestions) {
      Emit("stuck\t" + (forms_.empty() ? "-" : forms_.back()) +
           "\tthe error keeps coming back: " + OneField(Trim(message)));
      throw JobEnd{"questions"};
    }
    const bool worked = !actStarted_ && !diverged_ && !closing_ && pos_ < job_->Steps.size() &&
                        pos_ <= job_->ActIndex && !job_->Steps[pos_].Answer &&
                        job_->Steps[pos_].Form == cls;
    if (!worked) {
      if (actStarted_ && !actDone_ && !closing_ && !diverged_ && !context_->Known->count(cls) &&
          !listed_.count(cls)) {
        Emit("open\t" + cls + "\t" + OneField(form.Caption) + "\t" + std::to_string(depth_ + 1) +
             "\terror");
        listParts(form);
      }
      context_->Driver->Execute(form, "close");
      return;
    }
  }
  if (probing_) {
    ++opened_;
    // What the probe's act opens is closed again, unlooked at.
    for (int tries = 0; context_->Driver->Showing(&form) && form.ModalResult() == mrNone;) {
      closeForm(form);
      if (context_->Driver->Showing(&form) && form.ModalResult() == mrNone && ++tries > 2) {
        Emit("stuck\t" + cls + "\tthe form stays open when it is closed");
        throw JobEnd{"stuck"};
      }
    }
    return;
  }
  ++depth_;
  forms_.push_back(cls);
  struct Pop {
    std::vector<std::string>& f;
    ~Pop() { f.pop_back(); }
  } pop{forms_};
  if (reopenPending_ && cls == reopenForm_) {
    // The form again, opened as it was the first time: it shows the same.
    reopenPending_ = false;
    reopened_ = true;
    // What follows is the probe's, within the step replayed.
    replaying_ = false;
    Emit("reopened\t" + cls);
    findings(cls, "checked\ttwice\t1\n", "");
    if (std::string d =
            context_->Survey->Differences(firstSnapshot_, context_->Survey->Snapshot(form));
        !d.empty())
      Emit("invariant\ttwice\t" + cls + "\t-\t" + cls +
           "\t\tclosed and opened again: " + OneField(d));
  }
  Emit("open\t" + cls + "\t" + OneField(form.Caption) + "\t" + std::to_string(depth_) + "\t" +
       (closing_ ? "leaving" : actDone_ ? "after" : actStarted_ ? "act" : "way"));
  listParts(form);
  std::string check = context_->Survey->Check(form);
  for (size_t start = 0; start < check.size();) {
    size_t end = check.find('\n', start);
    Emit("check\t" + cls + "\t" + check.substr(start, end - start));
    start = end + 1;
  }
  // A form the way opens was held to them in the job whose act (or whose
  // opening of the export) opened it first; each job after it passes it on
  // the same way, as it was.
  if (actStarted_ || job_->ActIndex >= job_->Steps.size())
    findings(cls, context_->Survey->Invariants(form), "as it opens");
  Emit("signature\t" + cls + "\t" + context_->Survey->Probe(form, "signature"));
  int tries = 0;
  while (context_->Driver->Showing(&form) && form.ModalResult() == mrNone) {
    if (actStarted_ || diverged_ || pos_ >= job_->Steps.size() || pos_ > job_->ActIndex ||
        inTheWay(form)) {
      closeForm(form);
      if (context_->Driver->Showing(&form) && form.ModalResult() == mrNone && ++tries > 2) {
        Emit("stuck\t" + cls + "\tthe form stays open when it is closed");
        --depth_;
        throw JobEnd{"stuck"};
      }
      continue;
    }
    work(form);
  }
  EmitEvents();
  --depth_;
}

void SweepInteraction::Shown(TForm& form) {
  if (!actStarted_ || actDone_ || closing_ || diverged_) return;
  for (const ShownForm& s : shown_)
    if (s.Form == &form) return;
  shown_.push_back({&form, form.ClassName(), form.Caption, context_->Survey->Check(form)});
}

bool SweepInteraction::inTheWay(TForm& form) {
  const Step& st = job_->Steps[pos_];
  if (st.Answer || st.Form == form.ClassName()) return false;
  for (TForm* f : context_->Survey->ShowingForms())
    if (f != &form && f->ClassName() == st.Form && !f->Modal()) return false;
  return true;
}

void SweepInteraction::work(TForm& form) {
  const Step& st = job_->Steps[pos_];
  if (st.Answer) {
    fail("the way waits for a question that did not come (" + st.Reply + ")");
    return;
  }
  TForm* target = nullptr;
  if (form.ClassName() == st.Form) {
    target = &form;
  } else {
    for (TForm* f : context_->Survey->ShowingForms())
      if (f->ClassName() == st.Form) {
        target = f;
        break;
      }
  }
  if (!target) {
    fail("no form " + st.Form + " showing (on " + form.ClassName() + ")");
    return;
  }
  const bool isAct = pos_ == job_->ActIndex;
  if (isAct && st.Act.rfind("probe\t", 0) == 0) {
    const std::string from = st.Act.substr(st.Act.rfind('\t') + 1);
    // Closed and opened again first, by what opened it: a modal form the
    // export or a way's click (a key, a menu) opened.
    if (from == "0" && !reopened_ && !reopenTried_ && !forms_.empty() &&
        forms_.back() == target->ClassName() && target == &form) {
      const Step* opener = nullptr;
      for (size_t i = pos_; i-- > 0;)
        if (!job_->Steps[i].Answer) {
          opener = &job_->Steps[i];
          break;
        }
      const std::string verb = opener ? opener->Act.substr(0, opener->Act.find('\t')) : "";
      const std::string beneath = forms_.size() >= 2 ? forms_[forms_.size() - 2] : "";
      if ((!opener && forms_.size() == 1) || (opener && opener->Form == beneath &&
                                              (verb == "click" || verb == "menu" || verb == "key" ||
                                               verb == "dblclick" || verb == "cellbutton"))) {
        firstSnapshot_ = context_->Survey->Snapshot(form);
        reopenForm_ = form.ClassName();
        reopenPending_ = true;
        Emit("reopen\t" + reopenForm_);
        closeForm(form);
        // What the opener asks once the form is closed is left as a person
        // leaving answers it, until the opener is worked again.
        if (!context_->Driver->Showing(&form) || form.ModalResult() != mrNone) {
          reopenClosed_ = true;
          return;
        }
        reopenPending_ = false;
      }
    }
    ++pos_;
    actStarted_ = true;
    Emit("acting\t" + st.Form + "\t" + st.Act);
    probe(*target, from);
    actDone_ = true;
    Emit("done");
    return;
  }
  ++pos_;
  std::vector<TForm*> before = context_->Survey->ShowingForms();
  std::string partsBefore;
  // A login confirmed with the code typed into it gives way to what it
  // guards on the form beneath (a button shown once a supervisor confirms):
  // that form's parts are compared too.
  TForm* beneath = nullptr;
  std::string beneathBefore;
  if (isAct) {
    partsBefore = context_->Survey->Acts(*target);
    bool typedHere = false;
    for (size_t i = 0; i + 1 < pos_; ++i)
      typedHere = typedHere || (!job_->Steps[i].Answer && job_->Steps[i].Form == st.Form &&
                                job_->Steps[i].Act.rfind("type\t", 0) == 0);
    auto at = std::find(before.begin(), before.end(), target);
    if (typedHere && at != before.end() && at + 1 != before.end() && (*(at + 1))->Modal()) {
      beneath = *(at + 1);
      beneathBefore = context_->Survey->Acts(*beneath);
    }
    actStarted_ = true;
    Emit("acting\t" + st.Form + "\t" + st.Act);
  }
  // A code field the person cannot type into (a code typed before locked
  // it) is passed over. What typing a code or choosing the rows asks (a
  // row's check on leaving it) is answered with the answer that lets
  // nothing go ahead: the way holds no answers for it.
  typing_ = !isAct && (st.Act.rfind("type\t", 0) == 0 || st.Act.rfind("prime\t", 0) == 0);
  if (!isAct) Emit("step\t" + st.Form + "\t" + st.Act);
  stepAnswers_.clear();
  std::string r = perform(*target, st.Act);
  const bool typed = typing_;
  typing_ = false;
  EmitEvents();
  if (!isAct) {
    if (!r.empty() && !typed) fail("on the way, " + st.Act + ": " + r);
    if (reopenPending_ && !reopenTried_) {
      // The probe closed the form this step opened: the step once more.
      reopenTried_ = true;
      reopenClosed_ = false;
      errorsSeen_ = 0;
      replaying_ = true;
      replayAt_ = 0;
      if (context_->Driver->Showing(target)) perform(*target, st.Act);
      replaying_ = false;
      EmitEvents();
      if (reopenPending_) reopenFailed(st.Form + " " + st.Act);
    }
    return;
  }
  actDone_ = true;
  Emit(r.empty() ? "done" : "notdone\t" + OneField(r));
  // A search that fills a grid the form opened empty, or a filter that
  // brings rows in other states (a box ticked for the romaneios ready to
  // invoice): the parts that work on its rows now, with the rows shown, for
  // the scheduler to work after this act.
  // The parts the act switched on (a button shown for the row chosen, a
  // save enabled once a record is being edited): for the scheduler to work
  // after this act.
  auto switchedOn = [this](TForm& form, const std::string& was, const std::string& is) {
    auto key = [](const std::string& line) {
      return line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1));
    };
    std::set<std::string> had;
    for (size_t start = 0; start < was.size();) {
      size_t end = was.find('\n', start);
      had.insert(key(was.substr(start, end - start)));
      start = end + 1;
    }
    for (size_t start = 0; start < is.size();) {
      size_t end = is.find('\n', start);
      std::string line = is.substr(start, end - start);
      start = end + 1;
      const std::string verb = line.substr(0, line.find('\t'));
      if (verb != "click" && verb != "menu" && verb != "cellbutton" && verb != "dblclick" &&
          verb != "column")
        continue;
      if (!had.count(key(line))) Emit("enabled\t" + form.ClassName() + "\t" + line);
    }
  };
  if (r.empty() && beneath && !context_->Driver->Showing(target) &&
      context_->Driver->Showing(beneath))
    switchedOn(*beneath, beneathBefore, context_->Survey->Acts(*beneath));
  if (r.empty() && context_->Driver->Showing(target)) {
    std::string partsAfter = context_->Survey->Acts(*target);
    switchedOn(*target, partsBefore, partsAfter);
    if (const int rows = RowsShown(partsAfter); rows > RowsShown(partsBefore)) {
      Emit("rows\t" + target->ClassName() + "\t" + std::to_string(rows));
      for (size_t start = 0; start < partsAfter.size();) {
        size_t end = partsAfter.find('\n', start);
        Emit("filled\t" + target->ClassName() + "\t" + partsAfter.substr(start, end - start));
        start = end + 1;
      }
    }
  }
  // A form the act showed without making it modal is met here; one it
  // closed again before it ended was met only as it showed, and is reported
  // as such ("gone"): nothing of it is left to work.
  const std::vector<TForm*> after = context_->Survey->ShowingForms();
  for (TForm* f : after)
    if (std::find(before.begin(), before.end(), f) == before.end() && f != &form &&
        context_->Driver->Showing(f)) {
      Emit("open\t" + f->ClassName() + "\t" + OneField(f->Caption) + "\t" +
           std::to_string(depth_ + 1) + "\tshown");
      listParts(*f);
    }
  for (const ShownForm& s : shown_) {
    auto at = std::find(after.begin(), after.end(), s.Form);
    if (at != after.end() && (*at)->ClassName() == s.Class && context_->Driver->Showing(*at))
      continue;
    Emit("open\t" + s.Class + "\t" + OneField(s.Caption) + "\t" + std::to_string(depth_ + 1) +
         "\tgone");
    for (size_t start = 0; start < s.Check.size();) {
      size_t end = s.Check.find('\n', start);
      Emit("check\t" + s.Class + "\t" + s.Check.substr(start, end - start));
      start = end + 1;
    }
  }
  if (context_->Driver->Showing(target)) {
    std::string check = context_->Survey->Check(*target);
    for (size_t start = 0; start < check.size();) {
      size_t end = check.find('\n', start);
      Emit("check\t" + target->ClassName() + "\t" + check.substr(start, end - start));
      start = end + 1;
    }
    const std::string verb = st.Act.substr(0, st.Act.find('\t'));
    const std::string rest = st.Act.substr(st.Act.find('\t') + 1);
    findings(target->ClassName(), context_->Survey->Invariants(*target),
             "after " + verb + " " + rest.substr(0, rest.find('\t')));
  }
}

std::string SweepInteraction::perform(TForm& form, const std::string& act) {
  const std::string commands = context_->Survey->Console(form, act);
  std::string refused;
  if (!commands.empty() && commands[0] == '!') {
    refused = commands.substr(1);
  } else {
    for (size_t start = 0; start < commands.size();) {
      size_t end = commands.find('\n', start);
      if (end == std::string::npos) end = commands.size();
      const std::string command = commands.substr(start, end - start);
      start = end + 1;
      const std::string r = context_->Driver->Execute(form, command);
      if (!r.empty()) {
        refused = "\"" + command + "\": " + r;
        break;
      }
      if (!context_->Driver->Showing(&form)) break;
    }
    if (refused.empty()) return "";
  }
  // What the console refused, the form model may still do: then a person
  // cannot, and the sweep goes on as before.
  if (!context_->Driver->Showing(&form)) return refused;
  const std::string r = context_->Survey->Perform(form, act);
  // A field whose exit refused the value keeps the focus, and the person
  // cannot type elsewhere until it is put right: a refusal the person meets
  // too, not a part the console cannot reach.
  const bool focusKept = refused.find(" kept the focus as it was left") != std::string::npos;
  if (r.empty() && !focusKept) {
    const size_t tab = act.find('\t');
    const std::string path = act.substr(tab + 1, act.find('\t', tab + 1) - tab - 1);
    const std::string cls =
        path == "-" ? form.ClassName() : context_->Survey->Probe(form, "class\t" + path);
    Emit("console\t" + form.ClassName() + "\t" + path + "\t" + cls + "\t" +
         OneField(act.substr(0, tab)) + "\t" + OneField(refused));
  }
  return r;
}

void SweepInteraction::findings(const std::string& cls, const std::string& lines,
                                const std::string& act) {
  for (size_t start = 0; start < lines.size();) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    std::string line = lines.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line.rfind("pair\t", 0) == 0) continue;  // the host's to press (lockedItems)
    if (line.rfind("checked\t", 0) == 0) {
      // checked, invariant, count
      const size_t tab = line.find('\t', 8);
      Emit("checked\t" + line.substr(8, tab - 8) + "\t" + cls + "\t" + line.substr(tab + 1));
      continue;
    }
    // invariant, path, class, text
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    const size_t c = b == std::string::npos ? b : line.find('\t', b + 1);
    if (c == std::string::npos) continue;
    Emit("invariant\t" + line.substr(0, a) + "\t" + cls + "\t" + line.substr(a + 1, c - a - 1) +
         "\t" + act + "\t" + OneField(line.substr(c + 1)));
  }
}

void SweepInteraction::reopenFailed(const std::string& opener) {
  reopenPending_ = false;
  // An opener that, worked again, does something else in the state the
  // first time left (undoes what it did) is the screen's; one that fails is
  // the fault of a form made twice.
  if (errorsSeen_ > 0)
    Emit("invariant\ttwice\t" + reopenForm_ + "\t-\t" + reopenForm_ + "\t\tclosed, " +
         OneField(opener) + " did not open it again: " + OneField(lastError_));
  else
    Emit("notreopened\t" + reopenForm_ + "\t" + OneField(opener));
  // Nothing is left of the way: the forms close.
  pos_ = job_->Steps.size();
  actStarted_ = true;
}

namespace {

void Written(void* self, int op, const char*, const char* table, sqlite3_int64 rowid) {
  if (op == SQLITE_INSERT || op == SQLITE_UPDATE)
    static_cast<std::vector<std::pair<std::string, sqlite3_int64>>*>(self)->push_back(
        {AnsiLowerCase(table), rowid});
}

// A text in a finding: its beginning, quoted, and how long it is.
std::string Cut(const std::string& text) {
  size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  std::string s = OneField(text.size() > 60 ? text.substr(0, 57) + "..." : text);
  return "\"" + s + "\" (" + std::to_string(characters) + " characters)";
}

// A component path's last name, for a finding.
std::string Last(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void SweepInteraction::savedAsTyped(const std::string& cls, const std::vector<Typed>& typed,
                                    const std::string& act) {
  for (const Typed& t : typed) {
    if (t.Table.empty() || t.Field.empty() || t.Field[0] == '@') continue;
    std::vector<sqlite3_int64> rows;
    for (const auto& [table, rowid] : written_)
      if (table == t.Table && std::find(rows.begin(), rows.end(), rowid) == rows.end())
        rows.push_back(rowid);
    if (rows.empty()) continue;
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "SELECT \"" + t.Field + "\" FROM \"" + t.Table + "\" WHERE rowid = ?";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      continue;
    }
    bool held = false;
    std::string found;
    for (sqlite3_int64 rowid : rows) {
      sqlite3_reset(stmt);
      sqlite3_bind_int64(stmt, 1, rowid);
      if (sqlite3_step(stmt) != SQLITE_ROW) continue;
      const int type = sqlite3_column_type(stmt, 0);
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      const std::string value = type == SQLITE_NULL ? "NULL" : text ? text : "";
      if (t.Zero ? type != SQLITE_NULL && sqlite3_column_double(stmt, 0) == 0
                 : type != SQLITE_NULL && AnsiUpperCase(value) == AnsiUpperCase(t.Text))
        held = true;
      else if (found.empty())
        found = value;
    }
    sqlite3_finalize(stmt);
    Emit("checked\tsaved\t" + cls + "\t1");
    if (!held)
      Emit("invariant\tsaved\t" + cls + "\t" + t.Path + "\t" + t.Class + "\t\t" +
           (t.Zero ? std::string("0") : Cut(t.Text)) + " typed into " + t.Field + ", then " + act +
           ": the row of " + t.Table + " written holds " + (found == "NULL" ? found : Cut(found)));
  }
}

void SweepInteraction::lockedItems(TForm& form, const std::string& states) {
  const std::string cls = form.ClassName();
  for (size_t start = 0; start < states.size();) {
    size_t end = states.find('\n', start);
    const std::string line = states.substr(start, end - start);
    start = end == std::string::npos ? states.size() : end + 1;
    if (line.rfind("pair\t", 0) != 0) continue;
    // pair, button's path, its class, the item's path, its caption
    std::vector<std::string> f = Fields(line);
    if (f.size() < 5 || !context_->Driver->Showing(&form) || form.ModalResult() != mrNone) break;
    context_->Survey->Probe(form, "show\t" + f[3]);
    const std::string before = context_->Survey->Snapshot(form);
    asked_ = 0;
    opened_ = 0;
    errorsSeen_ = 0;
    written_.clear();
    if (db_) sqlite3_update_hook(db_, Written, &written_);
    context_->Survey->Perform(form, "menu\t" + f[3] + "\t");
    if (db_) sqlite3_update_hook(db_, nullptr, nullptr);
    EmitEvents();
    const bool showing = context_->Driver->Showing(&form) && form.ModalResult() == mrNone;
    std::string came;
    if (asked_) came += ", it asked " + std::to_string(asked_) + " question(s)";
    if (opened_) came += ", it opened " + std::to_string(opened_) + " form(s)";
    if (!written_.empty()) came += ", it wrote " + std::to_string(written_.size()) + " row(s)";
    if (errorsSeen_) came += ", it raised an error";
    if (!showing)
      came += ", the form closed";
    else if (std::string d =
                 context_->Survey->Differences(before, context_->Survey->Snapshot(form));
             !d.empty())
      came += ", the form changed: " + d;
    Emit("checked\tstate\t" + cls + "\t1");
    if (!came.empty())
      Emit("invariant\tstate\t" + cls + "\t" + f[1] + "\t" + f[2] +
           "\t\tis disabled, and its menu item " + f[3] + " \"" + OneField(f[4]) +
           "\" still works" + OneField(came));
    if (!showing) break;
  }
}

void SweepInteraction::probe(TForm& form, const std::string& from) {
  const std::string cls = form.ClassName();
  probing_ = true;
  struct Off {
    bool& b;
    ~Off() { b = false; }
  } off{probing_};
  if (from == "0" || from == "states") {
    const std::string states = context_->Survey->Probe(form, "states");
    findings(cls, states, "");
    EmitEvents();
    lockedItems(form, states);
    if (from == "states" || !context_->Driver->Showing(&form)) return;
    findings(cls, context_->Survey->Probe(form, "tabs"), "");
    EmitEvents();
  }
  // The acts a typed text must survive: a tab changed, each key the form
  // handles, each button and menu item pressed (its shortcut where it has
  // one); Esc, which leaves, last.
  std::vector<std::string> acts, last;
  const std::string listed = context_->Survey->Acts(form);
  for (int pass = 0; pass < 3; ++pass)
    for (size_t start = 0; start < listed.size();) {
      size_t end = listed.find('\n', start);
      const std::string line = listed.substr(start, end - start);
      start = end + 1;
      std::vector<std::string> f = Fields(line);
      f.resize(std::max<size_t>(f.size(), 5));
      const std::string& cl = f[3];
      const bool button =
          cl == "TButton" || cl == "TBitBtn" || cl == "TSpeedButton" || cl == "TcxButton";
      if (pass == 0 && f[0] == "tab") acts.push_back(f[0] + "\t" + f[1] + "\t" + f[2]);
      if (pass == 1 && f[0] == "key" && f[1] == "-")
        (f[2] == "Esc" ? last : acts).push_back(f[0] + "\t" + f[1] + "\t" + f[2]);
      if (pass == 2 && ((f[0] == "click" && button) || f[0] == "menu"))
        acts.push_back((f[0] == "menu" ? "menukey" : f[0]) + "\t" + f[1] + "\t" + f[2]);
    }
  acts.insert(acts.end(), last.begin(), last.end());
  const size_t first = from == "0" ? 0 : static_cast<size_t>(StrToIntDef(from, 0));
  for (size_t i = first; i < acts.size(); ++i) {
    if (!context_->Driver->Showing(&form) || form.ModalResult() != mrNone) {
      Emit("probed\t" + std::to_string(i) + "\t" + std::to_string(acts.size()));
      return;
    }
    std::vector<Typed> typed;
    std::string own;
    const std::string lines = context_->Survey->Probe(form, "type");
    EmitEvents();
    for (size_t start = 0; start < lines.size();) {
      size_t end = lines.find('\n', start);
      std::string line = lines.substr(start, end - start);
      start = end + 1;
      std::vector<std::string> f = Fields(line);
      if (f[0] == "zero" && f.size() >= 5) typed.push_back({true, f[1], f[2], f[3], "0", f[4]});
      if (f[0] == "typed" && f.size() >= 7) typed.push_back({false, f[1], f[2], f[3], f[4], f[6]});
      if (f[0] == "typed" && f.size() >= 6) own = "," + f[5] + ",";
    }
    const std::string& act = acts[i];
    if (typed.empty()) continue;
    // A key the edit typed into takes itself is more typing, not an act.
    if (act.rfind("key\t-\t", 0) == 0 && own.find("," + act.substr(6) + ",") != std::string::npos)
      continue;
    written_.clear();
    if (db_) sqlite3_update_hook(db_, Written, &written_);
    perform(form, act);
    if (db_) sqlite3_update_hook(db_, nullptr, nullptr);
    EmitEvents();
    const std::string verb = act.substr(0, act.find('\t'));
    const std::string rest = act.substr(act.find('\t') + 1);
    const std::string path = rest.substr(0, rest.find('\t'));
    const std::string arg = rest.substr(rest.find('\t') + 1);
    const std::string told =
        (verb == "menukey" ? "menu" : verb) + " " + (path == "-" ? arg : Last(path));
    savedAsTyped(cls, typed, told);
    if (!context_->Driver->Showing(&form) || form.ModalResult() != mrNone) {
      Emit("probed\t" + std::to_string(i + 1) + "\t" + std::to_string(acts.size()));
      return;
    }
    for (const Typed& t : typed)
      if (!t.Zero)
        findings(cls,
                 context_->Survey->Probe(form, "typed\t" + t.Path + "\t" + t.Text + "\t" +
                                                   (verb == "menukey" ? "menu" : verb) + "\t" +
                                                   path + "\t" + arg),
                 "");
    EmitEvents();
  }
  Emit("probed\t" + std::to_string(acts.size()) + "\t" + std::to_string(acts.size()));
}

namespace {

void WriteSession(Connection& connection, const std::string& company, const std::string& path) {
  const std::pair<const char*, std::string> rows[] = {{"LANGUAGE", "1"},
                                                      {"DEFAULT COMPANY", company},
                                                      {"USER NAME", "DEMO"},
                                                      {"SERVER NAME", path},
                                                      {"PASSWORD", "demo"}};
  double order = 0;
  for (const auto& [name, value] : rows) {
    BindValues binds{{"NAME", Variant(std::string("*BDE*") + name)},
                     {"N_VALUE", Variant(++order)},
                     {"C_VALUE", Variant(value)}};
    connection.Run(
        "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:name, :n_value, "
        ":c_value)",
        binds);
  }
}

}  // namespace

int RunJob(const ChildContext& context, const Job& job, const std::string& folder,
           const std::string& report) {
  std::ofstream out(report);
  SweepInteraction& interaction = ThePerson();
  interaction.Start(context, job, out);
  const std::string db = folder + "/demo.db";
  std::filesystem::copy_file(context.BaseDatabase, db);
  if (!context.DemoFiles.empty())
    std::filesystem::create_directory_symlink(context.DemoFiles, DemoFilesFolder(db));
  ConnectionOptions options;
  options.User = "DEMO";
  options.Packages = context.Packages;
  options.Warm = context.Warm;
  int status = 0;
  {
    Connection connection(db, options);
    WriteSession(connection, context.Company, db);
    BindValues empresa{{"EMPRESA", Variant(StrToFloatDef(context.Company, 1))}};
    connection.Run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", empresa);
    // Stand-ins of its own: a peer's state (the document manager's
    // transmission mode, a trip registered) must not pass from one job to
    // the next. They stop as the job ends, as the host's do at the end of
    // its run.
    const std::unique_ptr<EdocStandIn> manager = EdocStandIn::StartFor(connection, db);
    const std::unique_ptr<IntegrationStandIn> services =
        IntegrationStandIn::StartFor(connection, db);
    auto* dbsync = reinterpret_cast<DBSyncFn*>(dlsym(context.Handle, "DBSync"));
    auto* libExit = reinterpret_cast<LibExitFn*>(dlsym(context.Handle, "LibExit"));
    auto* screen = reinterpret_cast<ScreenExportFn*>(dlsym(context.Handle, job.Export.c_str()));
    try {
      dbsync(nullptr, &connection, nullptr);
      context.Survey->Begin();
      context.Survey->WatchShown([&interaction](TForm& form) { interaction.Shown(form); });
      interaction.SetDatabase(connection.Native());
      screen(nullptr, true);
      if (interaction.ReopensExport()) {
        // The probe closed the export's form to open it again, as a
        // person calls the screen a second time.
        interaction.Replaying(true);
        screen(nullptr, true);
        interaction.Replaying(false);
        interaction.ExportReopened();
      }
    } catch (const JobEnd&) {
      status = 3;
    } catch (const std::exception& e) {
      interaction.EmitEvents();
      interaction.Emit("uncaught\t" + OneField(e.what()));
    }
    interaction.EmitEvents();
    if (status == 0) {
      try {
        libExit();
      } catch (const std::exception& e) {
        interaction.Emit("uncaught\tLibExit: " + OneField(e.what()));
      }
      if (!sqlite3_get_autocommit(connection.Native()))
        interaction.Emit("transaction\tleft open");
      // As the host lets go of the library: while the connection stands and
      // before the process's statics go (the application's forms among them).
      try {
        DetachLibrary(context.Handle);
      } catch (const std::exception& e) {
        interaction.Emit("uncaught\tdetach: " + OneField(e.what()));
      }
    }
    WriteStatements(connection, folder + "/statements");
    interaction.Emit("end");
  }
  out.flush();
  return status;
}

// Each statement as its length, a line break, its text and a line break:
// a statement's text may hold line breaks of its own.
void WriteStatements(const Connection& connection, const std::string& file) {
  const std::vector<std::string> texts = connection.TranslatedHere();
  if (texts.empty()) return;
  std::ofstream out(file, std::ios::binary);
  for (const std::string& text : texts) out << text.size() << '\n' << text << '\n';
}

void LearnStatements(Connection& warm, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  size_t size = 0;
  while (in >> size && in.get() == '\n') {
    std::string text(size, '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size)) || in.get() != '\n') return;
    try {
      warm.Translate(text);
    } catch (const std::exception&) {
      // What does not translate the job met as an error of its own.
    }
  }
}

}  // namespace vorta::sweep
