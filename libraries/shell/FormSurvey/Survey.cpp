// The library's side of the screen sweep (tools/sweep): lists what a
// person can work on a form, works one of those parts as the person would,
// checks the form's bindings, and records the errors the application's
// handler takes and the lookups by name that find another class. It runs on
// the library's own copy of the platform, as the console's driver does.
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace vorta {
namespace survey {

namespace {

class Survey : public FormSurvey {
 public:
  void Begin() override {
    TExceptionEvent inner = Application().OnException;
    Application().OnException = [this, inner](TObject* sender, const std::exception& e) {
      record(e);
      if (inner)
        inner(sender, e);
      else
        Application().ShowException(e);
    };
    SetLookupMismatchHandler([this](const TComponent& found, const std::string& asked) {
      const TComponent* owner = found.Owner();
      events_ << "lookup\t" << (owner ? owner->ClassName() : std::string()) << "\t" << found.Name()
              << "\t" << found.ClassName() << "\t" << asked << "\n";
    });
  }

  std::string Acts(TForm& form) override { return ListActs(form); }
  std::string Check(TForm& form) override { return CheckForm(form); }
  std::string Perform(TForm& form, const std::string& act) override {
    try {
      return survey::Perform(form, act);
    } catch (const ScriptFailure& e) {
      return e.what();
    }
  }
  std::string TakeEvents() override {
    std::string s = events_.str();
    events_.str("");
    return s;
  }
  std::vector<TForm*> ShowingForms() override {
    std::vector<TForm*> forms;
    const auto& modal = Application().ModalStack();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) forms.push_back(*it);
    for (int i = 0; i < Screen().FormCount(); ++i) {
      TForm* f = Screen().Forms(i);
      if (f->Visible() && std::find(forms.begin(), forms.end(), f) == forms.end())
        forms.push_back(f);
    }
    return forms;
  }
  void WatchShown(std::function<void(TForm&)> seen) override { SetFormShownHook(std::move(seen)); }
  void DateColumns(std::vector<std::string> names) override {
    DateNames() = std::set<std::string>(names.begin(), names.end());
  }
  std::string Invariants(TForm& form) override { return InspectForm(form); }
  std::string Snapshot(TForm& form) override { return TakeSnapshot(form); }
  std::string Differences(const std::string& before, const std::string& after) override {
    return DiffSnapshots(before, after);
  }
  std::string Console(TForm& form, const std::string& act) override {
    try {
      return ConsoleAct(form, act);
    } catch (const std::exception& e) {
      return std::string("!") + e.what();
    }
  }
  std::string Probe(TForm& form, const std::string& probe) override {
    const std::vector<std::string> a = Split(probe);
    try {
      if (a[0] == "tabs") return ProbeTabs(form);
      if (a[0] == "signature") return Signature(form);
      if (a[0] == "states") return ProbeStates(form);
      if (a[0] == "type") return ProbeType(form);
      if (a[0] == "typed") return ProbeTyped(form, a);
      if (a[0] == "show") {
        // The control a menu item's menu belongs to brought on screen, as
        // the person does before opening the menu.
        auto* item = dynamic_cast<TMenuItem*>(Resolve(form, a[1]));
        TPopupMenu* popup = item ? MenuOf(*item) : nullptr;
        TControl* at = popup ? AttachedTo(form, *popup) : nullptr;
        if (at && at != &form) BringOnScreen(*at);
        return "";
      }
      if (a[0] == "class") {
        TComponent* c = Resolve(form, a[1]);
        return c ? c->ClassName() : "";
      }
    } catch (const ScriptFailure&) {
      // The person could not go on (the form closed under the probe).
    }
    return "";
  }

 private:
  void record(const std::exception& e) {
    std::string type;
    int code = 0;
    if (auto* ve = dynamic_cast<const Exception*>(&e)) {
      type = ve->ClassName();
      if (auto* db = dynamic_cast<const EDatabaseError*>(&e)) code = db->OracleCode();
      if (type == "Exception" && typeid(e) != typeid(Exception)) type = ClassNameOf(typeid(e));
    } else {
      type = ClassNameOf(typeid(e));
    }
    events_ << "error\t" << type << "\t" << code << "\t" << Escaped(e.what()) << "\n";
  }

  std::ostringstream events_;
};

}  // namespace

}  // namespace survey

FormSurvey* SurveyForms() {
  static survey::Survey instance;
  return &instance;
}

}  // namespace vorta
