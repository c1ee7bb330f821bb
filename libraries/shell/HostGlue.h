#pragma once
// What passes between the host stand-in and a plug-in library besides the
// system's own exports. Platform glue, not part of the system: each library
// carries its own copy of the platform (linked in and hidden), so the host
// cannot reach the library's application object, screen or interaction
// through the platform's globals. It installs its Interaction in the
// library's copy with vorta_host_attach and works the library's forms
// through the FormDriver it gets back, whose code runs on the library's copy.
//
// Entry points, all plain C symbols (the system's exports used the 32-bit
// register convention, which x86-64 does not have; every export here takes
// the C calling convention with the arguments in the same positions):
//   void DBSync(void* ignored, vorta::Connection* hostHandle, void* ignored2);
//   void LibExit();
//   void <screen export>(void* ignored, bool modal);
//   vorta::FormDriver* vorta_host_attach(vorta::Interaction* interaction);
//   void vorta_host_detach();
//   const vorta::ExportEntry* vorta_own_exports(size_t* count);
//   vorta::FormSurvey* vorta_host_survey();
//   void vorta_host_print(void* layout, const vorta::HostPrintRun* run);
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vorta {

class Connection;
class Interaction;
class TComponent;
class TForm;
class TRDprint;
struct ExportEntry;

// The host's hands on the library's forms. Commands are the console's
// command language (see host/README.md); the driver runs them as a person
// would, so errors reach the library's application-wide handler.
class FormDriver {
 public:
  // The form as text: caption, controls with their values, grids as tables.
  virtual std::string Describe(TForm& form) = 0;
  // Runs one command on the form; "" when done, else why it could not run.
  virtual std::string Execute(TForm& form, const std::string& command) = 0;
  // The text of a form that stands for a message dialog (the library's
  // error dialog), which the console shows as one; "" for other forms.
  virtual std::string DialogText(TForm& form) = 0;
  // The form the person works in now; nullptr when no form is showing.
  virtual TForm* ActiveForm() = 0;
  // Whether `form` is still showing (a closed non-modal form may be freed).
  virtual bool Showing(const TForm* form) = 0;
  // The forms showing without being modal, in the order they were made: a
  // modal form's screen may show one (a search window) that the person
  // then works beside it.
  virtual std::vector<TForm*> ShownForms() = 0;
  // The command as the console may echo it: text typed into a password
  // field masked, as Describe shows the field.
  virtual std::string Echo(TForm& form, const std::string& command) = 0;
  // The controls of the form, on screen or not, that the console can
  // neither show nor work (a class it does not know): "path\tclass" lines,
  // "" when the person can reach every one.
  virtual std::string Unworkable(TForm& form) = 0;
  // The text on the library's clipboard (what a screen's "copy" put there).
  virtual std::string ClipboardText() = 0;

 protected:
  ~FormDriver() = default;
};

// The screen sweep's hands on the library's forms (tools/sweep), beside the
// console's: what a person can work on a form, that part worked as the
// person works it, the form's bindings checked, and what the library's
// handlers saw meanwhile. Lines of tab-separated fields:
//   Acts:       verb, component path, argument, class, caption, one per part
//               (verbs: click, pick, tab, menu, row, dblclick, cellbutton,
//               tick, header, cellclick, title, key, leave, close; field
//               names a data edit's field, which "type", path, text types
//               into); a line given back to Perform works that part
//   Check:      component path, class, what is wrong with its binding
//   TakeEvents: "error", class, Oracle code, message: an error the
//               application's handler took; "lookup", owner's class, name,
//               class found, class asked: a lookup by name and class that
//               found another class
class FormSurvey {
 public:
  // Once the library is on the connection (after DBSync): records from now on.
  virtual void Begin() = 0;
  virtual std::string Acts(TForm& form) = 0;
  virtual std::string Check(TForm& form) = 0;
  // "" when done, else why the part could not be worked.
  virtual std::string Perform(TForm& form, const std::string& act) = 0;
  virtual std::string TakeEvents() = 0;
  // The forms showing: the modal ones innermost first, then the others.
  virtual std::vector<TForm*> ShowingForms() = 0;
  // Calls `seen` with each form shown without being made modal, as it
  // shows (it may be gone before anything else meets it); empty: no more.
  virtual void WatchShown(std::function<void(TForm&)> seen) = 0;

  // What a clerk sees held against what is stored, and what the person's
  // acts must leave as they found it. Findings are lines of
  //   invariant, component path, class, what is wrong (with the values)
  // (invariants: shown, date, grid, twice, typed, saved, state), then the
  // lines "checked", invariant, count: what was held.
  //
  // The names of the database's date columns: a field of one of those
  // names is a date field.
  virtual void DateColumns(std::vector<std::string> names) = 0;
  // The form as it stands: shown = stored, dates as dates, grids with
  // columns.
  virtual std::string Invariants(TForm& form) = 0;
  // The form as the person sees it, one line per control on screen with
  // its state and value, grids with their rows: two of the same form are
  // compared by Differences (lines of what changed, "" when nothing did).
  virtual std::string Snapshot(TForm& form) = 0;
  virtual std::string Differences(const std::string& before, const std::string& after) = 0;
  // A probe works the form to prove an invariant:
  //   "tabs"       each tab visited, left and visited again (twice);
  //   "signature"  the form's state as the controls it locks show it;
  //   "states"     the locked controls typed into and pressed, by every
  //                road the person has (state);
  //   "type"       a text typed into an edit (not left) and a zero into a
  //                number edit: lines "typed", path, field, table, text and
  //                "zero", path, field, table, for "typed" and the rows;
  //   "typed\tPATH\tTEXT"  whether the edit and its field still hold it;
  //   "class\tPATH" the class of the component there.
  virtual std::string Probe(TForm& form, const std::string& probe) = 0;
  // The act (a line of Acts) as the console's commands a person types to
  // work it (see host/README.md), one per line; a line "!" and a reason
  // when no command names the control or works that act.
  virtual std::string Console(TForm& form, const std::string& act) = 0;

 protected:
  ~FormSurvey() = default;
};

using DBSyncFn = void(void* ignored, Connection* hostHandle, void* ignored2);
using LibExitFn = void();
using ScreenExportFn = void(void* ignored, bool modal);
using HostAttachFn = FormDriver*(Interaction* interaction);
// Right before the host unloads the library: the library lets go of its
// screens, its data module and what its application owns, as its finaliser
// does at unload, while the host's console and connection still stand. A
// library kept mapped at unload runs no finaliser then.
using HostDetachFn = void();
using OwnExportsFn = const ExportEntry*(size_t* count);
using HostSurveyFn = FormSurvey*();

// A layout the host prints itself, as the host calls it, over the records
// it has listed under a key of VORTA.CLAUSULA_IN: the stand-alone notes'
// and the return notes' with an owner and its printer component, the
// stand-alone service notes' with the stand-alone notes' screen and the
// screen's printer component.
using HostLayoutFn = void(TComponent* owner, TRDprint* printer);
enum class HostPrintForm { Owner, StandaloneNotesScreen };
// What the host's print screen holds besides the list: the print job's
// title, the rural property chosen for the print (0: none, the client's
// address) and the record the clerk stands on (a return's layout hands its
// plant over by it).
struct HostPrintRun {
  HostPrintForm Form = HostPrintForm::Owner;
  const char* Title = "";
  double RuralProperty = 0;
  double CurrentRecord = 0;
};
// The library makes what the layout is given in its own copy of the
// platform (the host's objects are of another copy) and calls the layout
// at `layout` with them; the layout's errors are shown as its export's are.
using HostPrintFn = void(void* layout, const HostPrintRun* run);

// Library side: installs the host's interaction and answers the driver.
FormDriver* AttachHost(Interaction* interaction);
FormSurvey* SurveyForms();

}  // namespace vorta
