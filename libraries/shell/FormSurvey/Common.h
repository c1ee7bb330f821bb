#pragma once
// The parts of the screen sweep's library side, one file a concern, and
// what they share. Only the files of this folder include it.
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

class TComponent;
class TControl;
class TField;
class TForm;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TTabSheet;
class TcxGridDBColumn;
class TcxGridDBTableView;

// Its own namespace: the shell's sources are compiled together.
namespace survey {

// The keys a form's own key handlers are tried with, and those of a
// control that handles keys itself.
// The keys the screens' handlers ask for; a key that is the shortcut of
// one of the form's menu items is that item's act.
inline constexpr const char* kFormKeys[] = {
    "Enter",          "Esc", "F3",       "F4",        "F5",    "F8", "F9", "F12", "Ctrl+F12",
    "Shift+Ctrl+F12", "Ins", "Ctrl+Del", "Alt+Enter", "Ctrl+S"};
inline constexpr const char* kControlKeys[] = {"F3", "F8", "Enter"};

// ---- Common.cpp
// A field in a line of the survey's answers: tabs and line ends would break it.
std::string Plain(const std::string& text);

// The component's names from the form down its owners ("B_Grava",
// "PageControl1"...); empty when the form does not own it.
std::string PathOf(const TForm& form, const TComponent& c);

TComponent* Resolve(TForm& form, const std::string& path);

// The sheets to pick, outermost first, before the control is on screen;
// false when it cannot be brought there (hidden, or on a hidden tab).
bool WayOnScreen(const TControl& c, std::vector<std::pair<TPageControl*, TTabSheet*>>& tabs);

bool Reachable(const TControl& c);

// Picks the sheets that bring the control on screen, as the person clicks
// their tabs; false when one of them could not be picked.
bool BringOnScreen(TControl& c);

std::vector<int> Entries(int count, int current);

bool Editable(const TcxGridDBTableView& v, const TcxGridDBColumn& col);

bool IsButton(const TControl& c);

// ---- Lister.cpp
// The acts a person can work on the form, one a line.
std::string ListActs(TForm& form);

// Every component under c, forms owned by it left out of their own.
void CollectComponents(TComponent& c, std::vector<TComponent*>& all);

// The control (or the form) a popup menu is attached to; nullptr when none.
TControl* AttachedTo(TForm& form, TPopupMenu& popup);

// ---- Checker.cpp
// The findings of the form's bindings, one a line.
std::string CheckForm(TForm& form);

// ---- Acts.cpp
std::vector<std::string> Split(const std::string& act);

TPopupMenu* MenuOf(TMenuItem& item);

std::string Perform(TForm& form, const std::string& act);

std::string Escaped(const std::string& text);

// ---- Invariants.cpp
// A value in a finding: on one line, cut, quoted.
std::string Quote(const std::string& text);

// The database's date columns, by name (upper case).
std::set<std::string>& DateNames();

bool IsDateField(const TField& field);

bool OverDateColumn(const TField& field);

bool OnScreenWay(const TControl& c);

// The findings of what must hold of the form as it stands, one a line.
std::string InspectForm(TForm& form);

// ---- Snapshot.cpp
std::string TakeSnapshot(TForm& form);

// What changed from one snapshot to the other, "" when nothing did.
std::string DiffSnapshots(const std::string& before, const std::string& after);

// ---- Probes.cpp
// Each tab of each page control on screen visited, left and visited again:
// the second visit shows what the first did.
std::string ProbeTabs(TForm& form);

// The state of a form as the controls it locks show it: the paths of the
// controls on screen that are disabled or read-only.
std::string Signature(TForm& form);

// The controls a state locks (disabled, read-only) refuse the person's
// typing and pressing, by every road: the control itself, the menu item of
// the same caption, the form's keys.
std::string ProbeStates(TForm& form);

// A zero typed into a number edit and left, then a text typed into a text
// edit and not left: what "typed" holds the probe to after the act.
std::string ProbeType(TForm& form);

// Whether the edit the probe typed into, and its field, still hold the
// text after the act (verb, path, argument) it was followed by.
std::string ProbeTyped(TForm& form, const std::vector<std::string>& a);

// ---- Console.cpp
std::string ConsoleAct(TForm& form, const std::string& act);

}  // namespace survey
}  // namespace vorta
