#pragma once
// The console's reading of a form, shared by the form driver's commands
// (FormDriver.cpp) and its text (FormText.cpp): the names the person reads
// the controls by, what kind of control each is to the console, the words
// of a command line, and the form printed as text.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "libraries/shell/TypedText.h"

namespace vorta {

class TControl;
class TForm;
class TLabel;
class TWinControl;
class TcxGridDBColumn;
class TcxGridDBTableView;

namespace console {

// The words of a command line. The last of `maxWords` takes the rest of the
// line, blanks included; a word before it may be quoted to hold blanks
// ("Valor Unitário").
std::vector<std::string> Words(const std::string& line, int maxWords);
// A name that stands last on its command line, where Words leaves it as
// typed: quoted to hold blanks (`focus "Entregador 2"`, `tick grdItens 1
// "Em Falta"`), it is read without its quotes, as a name before it is.
std::string Unquoted(const std::string& word);

// A caption as the screen shows it: "&Faturar" reads "Faturar", "&&" one "&".
std::string WithoutAccelerator(const std::string& caption);
std::string Quoted(const std::string& text);
// The lines of a text on one line, joined by `joint`.
std::string OneLine(const std::string& text, const std::string& joint = " / ");
// What a caption or a hint reads as a name.
std::string ReadAs(const std::string& text);
// What a text as the screen shows it, or a control's caption as it shows
// it (a label that shows its "&"s keeps them), reads as a name.
std::string ReadShown(const std::string& shown);
std::string ReadShown(const TControl& c);
bool SameName(const std::string& a, const std::string& b);

// What a control is to the console: how it is shown and worked. Unknown is
// a control of a class the console can neither show nor work; the survey of
// the libraries' forms fails on it.
enum class Kind {
  Unknown,
  Container,   // panels, group boxes, tool bars, sheets: their controls inside
  Decoration,  // bevels, pictures: nothing to read or work
  Label,       // text; a label that opens what it names when clicked is a Link
  Link,
  Button,
  CheckBox,
  Radio,
  RadioGroup,
  Edit,
  Combo,
  Lookup,
  ListBox,
  ListView,
  Planner,
  DBGrid,
  CxGrid,
  VerticalGrid,
  Navigator,
  RecordPanel,  // a panel of data controls repeated per row
  Pages,
  Progress,
  Lamp,
};
Kind KindOf(const TControl& c);
const char* KindName(Kind kind);

bool IsButton(const TControl& c);
// Whether the person can change what the control holds (its own switch; a
// disabled or hidden control says so apart).
bool ReadOnly(const TControl& c);

// The names the form shows for its controls, as the person reads them: an
// edit, combo or list by its label (the label whose FocusControl it is,
// else the label just before it), a button by its caption or, showing only
// a picture, by its hint, a check box, choice, radio group or link by its
// caption. A name that two controls on screen share is shown with the
// control's own name beside it, in brackets, and that is the name to type.
class ScreenNames {
 public:
  explicit ScreenNames(TForm& form);

  // The name to print; empty when the control has none of its own.
  std::string Shown(const TControl& c) const;
  std::string Read(const TControl& c) const;
  bool Repeated(const std::string& name) const;
  // Whether the label is read on its control's line rather than alone.
  bool Consumed(const TControl& label) const { return consumed_.count(&label) > 0; }

  // The control the person names, on screen or not: by the name the form
  // shows, else by the control's own name (its owner's component, which the
  // form may hold on another page, hidden or disabled). `error` says why
  // none is found. Among controls that share the name, those `fits` takes
  // (all when it is empty) are the ones meant.
  TControl* Find(TForm& form, const std::string& name, std::string& error,
                 const std::function<bool(const TControl&)>& fits = {}) const;

 private:
  struct Entry {
    TControl* Control;
    std::string Name;
  };
  const Entry* entry(const TControl& c) const;
  void collectFocusLabels(TWinControl& parent);
  void walk(TWinControl& parent);
  const TLabel* labelBefore(TWinControl& parent, int i) const;

  std::map<const TWinControl*, const TLabel*> focusLabel_;
  std::set<const TControl*> consumed_;
  std::vector<Entry> entries_;
  std::map<std::string, int> counts_;
};

// A control as the form prints it: its name as the person reads it (the
// control's own name when it has none), and whether it can be used.
std::string ControlLabel(const TControl& c, const ScreenNames& names);

// Why a command cannot work the control, as the person would find it: on a
// page not shown, hidden, disabled, or (`changes`: the command changes what
// it holds) read-only; "" when it can.
std::string Refusal(const TControl& c, const ScreenNames& names, bool changes);

// ---- grid columns ------------------------------------------------------------------

// What the screen shows over a column: its caption, else its field.
std::string ColumnTitle(const TcxGridDBColumn& column);
std::vector<TcxGridDBColumn*> VisibleColumns(TcxGridDBTableView& view);
// A column by what the screen shows over it, its field or its component
// name; `error` tells when a title names two columns.
TcxGridDBColumn* FindColumn(TcxGridDBTableView& view, const std::string& name, std::string& error);
std::string ColumnList(TcxGridDBTableView& view, bool ticksOnly);
bool Editable(TcxGridDBTableView& view, TcxGridDBColumn& column);
// A column whose cells have a button (an ellipsis, a button column, a link).
bool HasButton(const TcxGridDBColumn& column);

// ---- the form as text ---------------------------------------------------------------

// The form as the console prints it (host/README.md, "The console").
std::string Describe(TForm& form);
// The controls of the form, on screen or not, whose class the console can
// neither show nor work: one line each, "path\tclass".
std::string Unworkable(TForm& form);

}  // namespace console
}  // namespace vorta
