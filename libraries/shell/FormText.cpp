// The form as the console prints it, and the names the person reads its
// controls by (host/README.md, "The console").
#include "libraries/shell/FormText.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace console {

constexpr int kMaxGridRows = 50;
// Hidden controls named at the end of the form, at most.
constexpr int kMaxHidden = 40;

std::vector<std::string> Words(const std::string& line, int maxWords) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    if (static_cast<int>(words.size()) == maxWords - 1) {
      words.push_back(line.substr(i));
      break;
    }
    size_t end;
    if (line[i] == '"' && (end = line.find('"', i + 1)) != std::string::npos) {
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

std::string Unquoted(const std::string& word) {
  std::string text, error;
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"' && TypedText(word, text, error))
    return text;
  return word;
}

std::string WithoutAccelerator(const std::string& caption) { return CaptionText(caption); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string OneLine(const std::string& text, const std::string& joint) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      s += joint;
    } else {
      s += text[i];
    }
  }
  return s;
}

std::string ReadAs(const std::string& text) { return ReadShown(WithoutAccelerator(text)); }

std::string ReadShown(const std::string& shown) {
  std::string s = Trim(OneLine(shown, " "));
  if (!s.empty() && s.back() == ':') s = Trim(s.substr(0, s.size() - 1));
  return s;
}

std::string ReadShown(const TControl& c) { return ReadShown(c.ShownCaption()); }

bool SameName(const std::string& a, const std::string& b) {
  return AnsiUpperCase(ReadAs(a)) == AnsiUpperCase(ReadAs(b));
}

// ---- kinds -----------------------------------------------------------------------

bool IsButton(const TControl& c) {
  return dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c) ||
         dynamic_cast<const TcxButton*>(&c);
}

Kind KindOf(const TControl& c) {
  if (dynamic_cast<const TLabel*>(&c)) return c.OnClick ? Kind::Link : Kind::Label;
  if (dynamic_cast<const TImage*>(&c)) return c.OnClick ? Kind::Link : Kind::Decoration;
  if (dynamic_cast<const TBevel*>(&c)) return Kind::Decoration;
  if (dynamic_cast<const TComLed*>(&c)) return Kind::Lamp;
  if (IsButton(c)) return Kind::Button;
  if (dynamic_cast<const TCustomCheckBox*>(&c)) return Kind::CheckBox;
  if (dynamic_cast<const TRadioButton*>(&c)) return Kind::Radio;
  if (dynamic_cast<const TCustomRadioGroup*>(&c)) return Kind::RadioGroup;
  if (dynamic_cast<const TCustomEdit*>(&c)) return Kind::Edit;
  if (dynamic_cast<const TComboBox*>(&c)) return Kind::Combo;
  if (dynamic_cast<const TDBLookupComboBox*>(&c)) return Kind::Lookup;
  if (dynamic_cast<const TCustomListChoice*>(&c)) return Kind::ListBox;
  if (dynamic_cast<const TListView*>(&c)) return Kind::ListView;
  if (dynamic_cast<const TDBPlanner*>(&c)) return Kind::Planner;
  if (dynamic_cast<const TDBGrid*>(&c)) return Kind::DBGrid;
  if (dynamic_cast<const TcxGrid*>(&c)) return Kind::CxGrid;
  if (dynamic_cast<const TcxDBVerticalGrid*>(&c)) return Kind::VerticalGrid;
  if (dynamic_cast<const TDBNavigator*>(&c)) return Kind::Navigator;
  if (dynamic_cast<const TDBCtrlGrid*>(&c)) return Kind::RecordPanel;
  if (dynamic_cast<const TPageControl*>(&c)) return Kind::Pages;
  if (dynamic_cast<const TProgressBar*>(&c)) return Kind::Progress;
  if (dynamic_cast<const TPanel*>(&c) || dynamic_cast<const TGroupBox*>(&c) ||
      dynamic_cast<const TToolBar*>(&c) || dynamic_cast<const TTabSheet*>(&c) || c.AsForm())
    return Kind::Container;
  return Kind::Unknown;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Unknown:
      return "unknown";
    case Kind::Container:
      return "container";
    case Kind::Decoration:
      return "decoration";
    case Kind::Label:
      return "label";
    case Kind::Link:
      return "link";
    case Kind::Button:
      return "button";
    case Kind::CheckBox:
      return "check box";
    case Kind::Radio:
      return "choice";
    case Kind::RadioGroup:
      return "radio group";
    case Kind::Edit:
      return "edit";
    case Kind::Combo:
      return "combo";
    case Kind::Lookup:
      return "lookup";
    case Kind::ListBox:
      return "list";
    case Kind::ListView:
      return "list view";
    case Kind::Planner:
      return "planner";
    case Kind::DBGrid:
    case Kind::CxGrid:
      return "grid";
    case Kind::VerticalGrid:
      return "record";
    case Kind::Navigator:
      return "navigator";
    case Kind::RecordPanel:
      return "record panel";
    case Kind::Pages:
      return "pages";
    case Kind::Progress:
      return "progress";
    case Kind::Lamp:
      return "lamp";
  }
  return "unknown";
}

namespace {

bool TakesALabel(const TControl& c) {
  return dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TCustomListChoice*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c);
}

// The kinds that hold something the person reads or works; the others
// (containers, decoration, plain labels) are what they hold, or nothing.
bool Workable(Kind kind) {
  return kind != Kind::Container && kind != Kind::Decoration && kind != Kind::Label &&
         kind != Kind::Unknown;
}

std::string OwnName(const TControl& c) {
  if (IsButton(c)) return ReadAs(!ReadAs(c.Caption).empty() ? c.Caption : c.Hint);
  const Kind kind = KindOf(c);
  if (kind == Kind::CheckBox || kind == Kind::Radio || kind == Kind::RadioGroup)
    return ReadShown(c);
  if (kind == Kind::Link)
    return !ReadShown(c).empty() ? ReadShown(c) : ReadAs(!c.Hint.empty() ? c.Hint : c.Name());
  return "";
}

// The sheet the control stands on that is not the current one of its
// pages, the outermost first; nullptr when every sheet above it is shown.
const TTabSheet* SheetNotShown(const TControl& c) {
  const TTabSheet* found = nullptr;
  for (const TControl* at = &c; at && !at->AsForm(); at = at->Parent())
    if (auto* sheet = dynamic_cast<const TTabSheet*>(at))
      if (TPageControl* pages = sheet->PageControl(); pages && pages->ActivePage() != sheet)
        found = sheet;
  return found;
}

bool HiddenOnItsPage(const TControl& c) {
  for (const TControl* at = &c; at && !at->AsForm(); at = at->Parent()) {
    if (dynamic_cast<const TTabSheet*>(at)) continue;
    if (!at->Visible()) return true;
  }
  return false;
}

}  // namespace

bool ReadOnly(const TControl& c) {
  if (auto* edit = dynamic_cast<const TCustomEdit*>(&c)) return edit->ReadOnly;
  if (auto* check = dynamic_cast<const TDBCheckBox*>(&c)) return check->ReadOnly;
  if (auto* group = dynamic_cast<const TDBRadioGroup*>(&c)) return group->ReadOnly;
  if (auto* combo = dynamic_cast<const TDBComboBox*>(&c)) return combo->ReadOnly;
  if (auto* lookup = dynamic_cast<const TDBLookupComboBox*>(&c)) return lookup->ReadOnly;
  if (auto* grid = dynamic_cast<const TDBGrid*>(&c)) return grid->ReadOnly;
  if (auto* vertical = dynamic_cast<const TcxDBVerticalGrid*>(&c)) return !vertical->Editing;
  if (auto* grid = dynamic_cast<const TcxGrid*>(&c)) {
    for (int l = 0; l < grid->LevelCount(); ++l)
      if (grid->LevelVisible(grid->Levels(l)) && grid->Levels(l)->OptionsData.Editing) return false;
    return grid->LevelCount() > 0;
  }
  return false;
}

// ---- names -----------------------------------------------------------------------

ScreenNames::ScreenNames(TForm& form) {
  collectFocusLabels(form);
  walk(form);
  // A control that cannot be used does not take a name from one that can.
  for (const Entry& e : entries_)
    if (e.Control->EnabledChain()) ++counts_[AnsiUpperCase(ReadAs(e.Name))];
}

const ScreenNames::Entry* ScreenNames::entry(const TControl& c) const {
  for (const Entry& e : entries_)
    if (e.Control == &c) return &e;
  return nullptr;
}

std::string ScreenNames::Shown(const TControl& c) const {
  const Entry* e = entry(c);
  if (!e) return "";
  return c.EnabledChain() && Repeated(e->Name) ? e->Name + " [" + c.Name() + "]" : e->Name;
}

std::string ScreenNames::Read(const TControl& c) const {
  const Entry* e = entry(c);
  return e ? e->Name : "";
}

bool ScreenNames::Repeated(const std::string& name) const {
  auto it = counts_.find(AnsiUpperCase(ReadAs(name)));
  return it != counts_.end() && it->second > 1;
}

void ScreenNames::collectFocusLabels(TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& c = *parent.Controls(i);
    if (auto* label = dynamic_cast<TLabel*>(&c)) {
      if (label->FocusControl && !ReadShown(*label).empty() &&
          !focusLabel_.count(label->FocusControl))
        focusLabel_[label->FocusControl] = label;
    } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
      collectFocusLabels(*win);
    }
  }
}

void ScreenNames::walk(TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& c = *parent.Controls(i);
    if (!c.Visible()) continue;
    std::string name = OwnName(c);
    if (TakesALabel(c)) {
      if (auto it = focusLabel_.find(dynamic_cast<TWinControl*>(&c)); it != focusLabel_.end()) {
        if (it->second->Visible()) {
          name = ReadShown(*it->second);
          consumed_.insert(it->second);
        }
      } else if (const TLabel* before = labelBefore(parent, i)) {
        name = ReadShown(*before);
        consumed_.insert(before);
      }
    }
    if (!name.empty()) entries_.push_back({&c, name});
    if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
      if (TTabSheet* page = pages->ActivePage()) walk(*page);
    } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
      if (!TakesALabel(c)) walk(*win);
    }
  }
}

const TLabel* ScreenNames::labelBefore(TWinControl& parent, int i) const {
  for (int j = i - 1; j >= 0; --j) {
    TControl& c = *parent.Controls(j);
    if (!c.Visible()) continue;
    auto* label = dynamic_cast<TLabel*>(&c);
    if (!label || ReadShown(*label).empty() || label->FocusControl || label->OnClick)
      return nullptr;
    return label;
  }
  return nullptr;
}

namespace {

// The name a control off screen would read by: its caption or hint, or for
// an edit, a combo or a list the label whose FocusControl it is.
std::string NameOffScreen(const TControl& c) {
  std::string name = OwnName(c);
  if (name.empty() && TakesALabel(c)) name = LabelOf(static_cast<const TWinControl&>(c));
  return name;
}

void EachControl(TWinControl& parent, const std::function<void(TControl&)>& visit) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& c = *parent.Controls(i);
    visit(c);
    if (auto* win = dynamic_cast<TWinControl*>(&c)) EachControl(*win, visit);
  }
}

}  // namespace

TControl* ScreenNames::Find(TForm& form, const std::string& name, std::string& error,
                            const std::function<bool(const TControl&)>& fits) const {
  std::vector<TControl*> matches, usable;
  for (const Entry& e : entries_)
    if (SameName(e.Name, name) && (!fits || fits(*e.Control))) {
      matches.push_back(e.Control);
      if (e.Control->EnabledChain()) usable.push_back(e.Control);
    }
  if (usable.size() == 1) return usable[0];
  if (usable.size() > 1) matches = usable;
  if (matches.size() == 1) return matches[0];
  if (matches.size() > 1) {
    std::string names;
    for (TControl* c : matches) names += (names.empty() ? "" : ", ") + c->Name();
    error = "more than one control reads " + Quoted(ReadAs(name)) +
            ": name it as the form shows it in brackets (" + names + ")";
    return nullptr;
  }
  if (auto* c = dynamic_cast<TControl*>(form.FindComponent(name))) return c;
  // A control the form does not show now still answers to its name: the
  // command then says why it cannot reach it.
  TControl* off = nullptr;
  EachControl(form, [&](TControl& c) {
    if (!off && !entry(c) && !NameOffScreen(c).empty() && SameName(NameOffScreen(c), name))
      off = &c;
  });
  if (off) return off;
  error = "no control " + name;
  return nullptr;
}

std::string ControlLabel(const TControl& c, const ScreenNames& names) {
  std::string s = names.Shown(c);
  if (s.empty()) s = c.Name().empty() ? c.ClassName() : c.Name();
  if (!c.EnabledChain()) s += " (disabled)";
  return s;
}

namespace {

std::string ControlLabel(const TControl& c) {
  std::string s = c.Name().empty() ? c.ClassName() : c.Name();
  if (!c.EnabledChain()) s += " (disabled)";
  return s;
}

// How a refusal names the control: as the form shows it, else its own name
// with its caption or label.
std::string Named(const TControl& c, const ScreenNames& names) {
  if (std::string shown = names.Shown(c); !shown.empty()) return shown;
  const std::string read = NameOffScreen(c);
  if (read.empty() || SameName(read, c.Name())) return c.Name();
  return c.Name() + " (" + read + ")";
}

}  // namespace

std::string Refusal(const TControl& c, const ScreenNames& names, bool changes) {
  if (const TTabSheet* sheet = SheetNotShown(c)) {
    const std::string tab = ReadAs(sheet->Caption);
    TPageControl* pages = sheet->PageControl();
    if (!sheet->TabVisible)
      return Named(c, names) + " is on the page " + Quoted(tab) + " of " + pages->Name() +
             ", whose tab is hidden";
    return Named(c, names) + " is on the page " + Quoted(tab) + " of " + pages->Name() +
           ": select " + pages->Name() + " " + tab + " first";
  }
  if (HiddenOnItsPage(c)) return Named(c, names) + " is hidden";
  if (!c.EnabledChain()) return Named(c, names) + " is disabled";
  if (changes && ReadOnly(c)) return Named(c, names) + " is read-only";
  return "";
}

// ---- grid columns ------------------------------------------------------------------

std::string ColumnTitle(const TcxGridDBColumn& column) {
  if (column.Properties.CheckBox) return column.Caption;
  return column.Caption.empty() ? column.DataBinding.FieldName : column.Caption;
}

namespace {

// Titles read alike (blanks around and letter case aside).
bool SameTitle(const std::string& a, const std::string& b) {
  return AnsiUpperCase(Trim(a)) == AnsiUpperCase(Trim(b));
}

// The visible columns' titles as the header shows them: a title two columns
// share is followed by each one's field, which names it in commands.
std::vector<std::string> Header(const std::vector<std::string>& titles,
                                const std::vector<std::string>& fields) {
  std::vector<std::string> header;
  for (size_t i = 0; i < titles.size(); ++i) {
    int same = 0;
    for (const std::string& t : titles) same += !Trim(t).empty() && SameTitle(t, titles[i]);
    header.push_back(same > 1 && !fields[i].empty() ? titles[i] + " [" + fields[i] + "]"
                                                    : titles[i]);
  }
  return header;
}

std::vector<std::string> ViewHeader(const std::vector<TcxGridDBColumn*>& columns) {
  std::vector<std::string> titles, fields;
  for (TcxGridDBColumn* c : columns) {
    titles.push_back(ColumnTitle(*c));
    fields.push_back(c->DataBinding.FieldName);
  }
  return Header(titles, fields);
}

}  // namespace

std::vector<TcxGridDBColumn*> VisibleColumns(TcxGridDBTableView& view) {
  std::vector<TcxGridDBColumn*> columns;
  for (int i = 0; i < view.ColumnCount(); ++i)
    if (view.Columns(i)->Visible) columns.push_back(view.Columns(i));
  return columns;
}

TcxGridDBColumn* FindColumn(TcxGridDBTableView& view, const std::string& name, std::string& error) {
  // A field or a component name typed as it is written names its column.
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TcxGridDBColumn* c = view.Columns(i);
    if (c->DataBinding.FieldName == name || c->Name() == name) return c;
  }
  std::vector<TcxGridDBColumn*> titled;
  for (TcxGridDBColumn* c : VisibleColumns(view))
    if (!Trim(ColumnTitle(*c)).empty() && SameTitle(ColumnTitle(*c), name)) titled.push_back(c);
  if (titled.size() == 1) return titled[0];
  if (titled.empty())
    for (int i = 0; i < view.ColumnCount(); ++i) {
      TcxGridDBColumn* c = view.Columns(i);
      if (SameText(c->DataBinding.FieldName, name) || SameText(c->Name(), name)) return c;
    }
  if (titled.size() > 1) {
    std::string fields;
    for (TcxGridDBColumn* c : titled)
      fields += (fields.empty() ? "" : ", ") + c->DataBinding.FieldName;
    error = "more than one column reads " + Quoted(Trim(name)) + ": name it by its field (" +
            fields + ")";
  }
  return nullptr;
}

std::string ColumnList(TcxGridDBTableView& view, bool ticksOnly) {
  std::vector<TcxGridDBColumn*> columns = VisibleColumns(view);
  std::vector<std::string> header = ViewHeader(columns);
  std::string list;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (ticksOnly && !columns[i]->Properties.CheckBox) continue;
    std::string title = header[i].empty() ? columns[i]->DataBinding.FieldName : header[i];
    list += (list.empty() ? "" : ", ") + Quoted(title);
  }
  return list;
}

bool Editable(TcxGridDBTableView& view, TcxGridDBColumn& column) {
  TField* field = column.Field();
  return view.OptionsData.Editing && column.Options.Editing && !column.Properties.ReadOnly &&
         field && !field->ReadOnly;
}

bool HasButton(const TcxGridDBColumn& column) {
  return static_cast<bool>(column.Properties.OnButtonClick);
}

// ---- the form as text ---------------------------------------------------------------

namespace {

// Rows are numbered from 1 as the person counts them, marked ">" on the
// current row and "*" on the selected ones; the row being inserted is
// numbered "new".
struct RowMark {
  bool Current = false, Selected = false;
  std::string Number;  // empty: counted
};

void Table(std::ostringstream& out, const std::string& indent,
           const std::vector<std::string>& header,
           const std::vector<std::vector<std::string>>& rows, const std::vector<RowMark>& marks) {
  out << indent << "     |";
  for (const std::string& h : header) out << " " << h << " |";
  out << "\n";
  int counted = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string number = marks[r].Number.empty() ? std::to_string(++counted) : marks[r].Number;
    out << indent << " " << (marks[r].Current ? '>' : ' ') << (marks[r].Selected ? '*' : ' ')
        << std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') << number << "|";
    for (const std::string& v : rows[r]) out << " " << OneLine(v) << " |";
    out << "\n";
  }
}

std::string Listed(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + Quoted(n);
  return s;
}

// The entries of a popup menu as the person picks them: captions without
// their accelerators, the shortcut after, a submenu's entries in braces.
std::string MenuEntries(TMenuItem& item) {
  std::string s;
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem* sub = item.Items(i);
    if (!sub->Visible || sub->Caption == "-") continue;
    std::string entry = ReadAs(sub->Caption);
    if (sub->ShortCut != scNone) entry += " (" + ShortCutToText(sub->ShortCut) + ")";
    if (!sub->Enabled) entry += " (disabled)";
    if (sub->Count() > 0) entry += " {" + MenuEntries(*sub) + "}";
    s += (s.empty() ? "" : " | ") + entry;
  }
  return s;
}

void DescribeMenu(std::ostringstream& out, const std::string& indent, const TControl& c) {
  if (!c.PopupMenu) return;
  const std::string entries = MenuEntries(c.PopupMenu->Items());
  if (!entries.empty()) out << indent << "  menu: " << entries << "\n";
}

void DescribeDBGrid(std::ostringstream& out, const std::string& indent, TDBGrid& grid) {
  out << indent << ControlLabel(grid) << " (grid)" << (grid.ReadOnly ? " (read-only)" : "") << "\n";
  TDataSet* ds = grid.DataSet();
  if (!ds || !ds->Active()) return;
  std::vector<std::string> titles, names, editable, buttons;
  std::vector<TColumn*> shown;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    TColumn* col = grid.Columns(i);
    TField* f = col->Field();
    if (!col->Visible || !f) continue;
    titles.push_back(col->Title.Caption.empty() ? col->FieldName : col->Title.Caption);
    names.push_back(col->FieldName);
    shown.push_back(col);
    if (!grid.ReadOnly && !col->ReadOnly && !f->ReadOnly && ds->CanModify())
      editable.push_back(titles.back());
    if (grid.ShowsEditButton(i)) buttons.push_back(titles.back());
  }
  std::vector<std::string> header = Header(titles, names);
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  const std::vector<int>& selected = grid.SelectedRows();
  const bool inserting = ds->State() == dsInsert;
  int count = ds->RecordCount();
  for (int recNo = 1; recNo <= count && recNo <= kMaxGridRows; ++recNo) {
    std::vector<std::string> row;
    for (TColumn* col : shown)
      row.push_back(recNo == ds->RecNo() && ds->State() == dsEdit
                        ? col->Field()->DisplayText()
                        : col->Field()->DisplayTextOf(ds->RowValue(recNo, col->Field()->Index())));
    rows.push_back(std::move(row));
    marks.push_back({!inserting && recNo == ds->RecNo(),
                     std::find(selected.begin(), selected.end(), recNo) != selected.end(), ""});
  }
  if (inserting) {
    std::vector<std::string> row;
    for (TColumn* col : shown) row.push_back(col->Field()->DisplayText());
    rows.push_back(std::move(row));
    marks.push_back({true, false, "new"});
  }
  Table(out, indent, header, rows, marks);
  if (count > kMaxGridRows) out << indent << "    ... " << count - kMaxGridRows << " more rows\n";
  if (!editable.empty()) out << indent << "  editable: " << Listed(editable) << "\n";
  if (!buttons.empty()) out << indent << "  buttons: " << Listed(buttons) << "\n";
  // While a row is typed, the column the editing stands in.
  if ((ds->State() == dsEdit || inserting) && grid.SelectedIndex() < grid.ColumnCount()) {
    TColumn* at = grid.Columns(grid.SelectedIndex());
    out << indent
        << "  editing: " << Quoted(at->Title.Caption.empty() ? at->FieldName : at->Title.Caption)
        << "\n";
  }
}

void DescribeView(std::ostringstream& out, const std::string& indent, TcxGridDBTableView& view) {
  TDataSet* ds = view.DataController.DataSet();
  if (!ds || !ds->Active()) return;
  std::vector<TcxGridDBColumn*> columns = VisibleColumns(view);
  std::vector<std::string> header = ViewHeader(columns);
  std::vector<int> selected;
  for (int i = 0; i < view.SelectedRowCount(); ++i) selected.push_back(view.SelectedRows(i).Index);
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  auto ticked = [](TcxGridDBColumn* col, const std::string& value) {
    return value == col->Properties.ValueChecked ? "[x]" : "[ ]";
  };
  for (int r = 0; r < view.RowCount() && r < kMaxGridRows; ++r) {
    std::vector<std::string> row;
    const TcxGridRow& gridRow = view.Rows(r);
    for (TcxGridDBColumn* col : columns) {
      std::string value = gridRow.IsData ? view.CellText(r, col) : "";
      // A tick column shows its box, ticked or not.
      if (gridRow.IsData && col->Properties.CheckBox) value = ticked(col, value);
      row.push_back(value);
    }
    if (!gridRow.IsData && !row.empty()) row[0] = "[" + gridRow.GroupValue.AsString() + "]";
    rows.push_back(std::move(row));
    bool isSelected = std::find(selected.begin(), selected.end(), r) != selected.end();
    marks.push_back({r == view.FocusedRowIndex(), isSelected, ""});
  }
  // The row being inserted stands after the others until it is posted.
  if (ds->State() == dsInsert) {
    std::vector<std::string> row;
    for (TcxGridDBColumn* col : columns) {
      TField* field = col->Field();
      const TcxColumnProperties& p = col->Properties;
      std::string value;
      if (field && p.ListSource)
        value = LookupListText(p.ListSource, p.KeyFieldNames, p.ListFieldNames, field->Value());
      else if (field)
        value = field->DisplayText();
      if (p.CheckBox) value = ticked(col, field ? field->AsString() : "");
      row.push_back(value);
    }
    rows.push_back(std::move(row));
    marks.push_back({true, false, "new"});
  }
  Table(out, indent, header, rows, marks);
  if (view.RowCount() > kMaxGridRows)
    out << indent << "    ... " << view.RowCount() - kMaxGridRows << " more rows\n";
  std::vector<std::string> editable, buttons;
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string title = header[i].empty() ? columns[i]->DataBinding.FieldName : header[i];
    if (!columns[i]->Properties.CheckBox && Editable(view, *columns[i])) editable.push_back(title);
    if (HasButton(*columns[i])) buttons.push_back(title);
  }
  if (!editable.empty()) out << indent << "  editable: " << Listed(editable) << "\n";
  if (!buttons.empty()) out << indent << "  buttons: " << Listed(buttons) << "\n";
  if (view.OnCellClick) out << indent << "  cells open when clicked\n";
  if (view.OptionsView.Footer && !view.DataController.FooterSummaryItems.empty()) {
    std::string footer;
    for (int i = 0; i < static_cast<int>(view.DataController.FooterSummaryItems.size()); ++i) {
      const TcxFooterSummaryItem& item = view.DataController.FooterSummaryItems[i];
      TcxGridDBColumn* col = view.GetColumnByFieldName(item.FieldName);
      const std::string title = col ? ColumnTitle(*col) : item.FieldName;
      footer +=
          (footer.empty() ? "" : ", ") + title + " " + view.DataController.FooterSummaryText(i);
    }
    out << indent << "  footer: " << footer << "\n";
  }
}

// An item's text without its markup: the lines of an HTML note joined.
std::string PlainNotes(const std::string& notes) {
  std::string text, line;
  bool tag = false;
  auto endLine = [&] {
    std::string t = Trim(line);
    if (!t.empty()) text += (text.empty() ? "" : " / ") + t;
    line.clear();
  };
  for (char ch : notes) {
    if (ch == '<') {
      tag = true;
    } else if (ch == '>') {
      tag = false;
    } else if (ch == '\r' || ch == '\n') {
      endLine();
    } else if (!tag) {
      line += ch;
    }
  }
  endLine();
  return text;
}

// The planner's items, one a row, in the order of their days and positions.
void DescribePlanner(std::ostringstream& out, const std::string& indent, TDBPlanner& planner) {
  out << indent << ControlLabel(planner) << " (planner";
  if (planner.ItemSource)
    out << " " << FormatDateTime("dd/mm/yyyy", planner.ItemSource->StartDate.Value) << " to "
        << FormatDateTime("dd/mm/yyyy", planner.ItemSource->EndDate.Value);
  out << ")\n";
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  for (const TPlannerItem& item : planner.Items()) {
    rows.push_back({FormatDateTime("dd/mm/yyyy", item.ItemBegin.Value),
                    std::to_string(item.ItemPos), PlainNotes(item.Notes)});
    marks.push_back({item.Selected, false, ""});
  }
  Table(out, indent, {"Dia", "Posição", "Item"}, rows, marks);
}

// A list view as a table of its items under its columns' captions, a check
// box before each item's caption when it has them.
void DescribeListView(std::ostringstream& out, const std::string& indent, TListView& list) {
  out << indent << ControlLabel(list) << " (list)\n";
  std::vector<std::string> header;
  for (const TListColumn& column : list.Columns) header.push_back(column.Caption);
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  size_t widest = header.size();
  for (int i = 0; i < list.Count(); ++i) {
    const TListItem* item = list.Items(i);
    std::vector<std::string> row{(list.Checkboxes ? (item->Checked ? "[x] " : "[ ] ") : "") +
                                 item->Caption};
    for (int s = 0; s < item->SubItems.Count(); ++s) row.push_back(item->SubItems.Get(s));
    widest = std::max(widest, row.size());
    rows.push_back(std::move(row));
    marks.push_back({i == list.ItemIndex(), false, ""});
  }
  header.resize(widest);
  Table(out, indent, header, rows, marks);
}

// The scroll bars a memo shows, as the console names them.
const char* ScrollBarsShown(TScrollStyle bars) {
  switch (bars) {
    case TScrollStyle::ssHorizontal:
      return "horizontal";
    case TScrollStyle::ssVertical:
      return "vertical";
    case TScrollStyle::ssBoth:
      return "both";
    case TScrollStyle::ssNone:
      break;
  }
  return "";
}

// An edit's text on one line; a memo's lines joined by " / " (an empty
// line reads as nothing between two of them), with how many there are and
// the scroll bars it shows, when it shows any.
void DescribeEdit(std::ostringstream& out, const std::string& indent, const std::string& name,
                  TCustomEdit& edit) {
  std::string text = edit.Text();
  if (edit.PasswordChar) text = std::string(text.size(), edit.PasswordChar);
  out << indent << name << ": " << Quoted(OneLine(text));
  auto* memo = dynamic_cast<TCustomMemo*>(&edit);
  if (memo && memo->Lines.Count() > 1) out << " (" << memo->Lines.Count() << " lines)";
  if (edit.ReadOnly) out << " (read-only)" << (edit.OnClick ? " (link)" : "");
  if (memo && memo->ScrollBars != TScrollStyle::ssNone)
    out << " (scroll bars: " << ScrollBarsShown(memo->ScrollBars) << ")";
  out << "\n";
}

const char* const kNavigatorButtons[] = {"First",  "Prior", "Next", "Last",   "Insert",
                                         "Delete", "Edit",  "Post", "Cancel", "Refresh"};

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth,
                      const ScreenNames& names);

void DescribeControl(std::ostringstream& out, TControl& c, int depth, const ScreenNames& names) {
  if (!c.Visible()) return;
  std::string indent(2 * depth, ' ');
  std::string name = ControlLabel(c, names);
  const Kind kind = KindOf(c);
  switch (kind) {
    case Kind::Label: {
      // An empty label is a value not filled yet: nothing to read. A label
      // that names a control is read on that control's line.
      auto& text = static_cast<TLabel&>(c);
      if (!text.Caption.empty() && !names.Consumed(c))
        out << indent << OneLine(text.ShownCaption()) << "\n";
      break;
    }
    case Kind::Link:
      // A caption or a picture that opens what it names when clicked.
      out << indent << "<" << names.Read(c) << ">"
          << (names.Shown(c) == names.Read(c) ? "" : " [" + c.Name() + "]")
          << (c.EnabledChain() ? "" : " (disabled)") << "\n";
      break;
    case Kind::Decoration:
      break;
    case Kind::Button: {
      // A button is read by its caption, or by its hint when it shows only a
      // picture; one with neither by its own name.
      std::string shown = names.Read(c);
      auto* speed = dynamic_cast<TSpeedButton*>(&c);
      const std::string down = speed && speed->GroupIndex && speed->Down ? " (down)" : "";
      if (shown.empty())
        out << indent << "[] " << name << down << "\n";
      else
        out << indent << "[" << shown << "]"
            << (names.Shown(c) == shown ? "" : " [" + c.Name() + "]")
            << (c.EnabledChain() ? "" : " (disabled)") << down << "\n";
      break;
    }
    case Kind::CheckBox: {
      auto& check = static_cast<TCustomCheckBox&>(c);
      out << indent << (check.Checked() ? "[x] " : "[ ] ") << name
          << (ReadOnly(c) ? " (read-only)" : "") << "\n";
      break;
    }
    case Kind::Radio:
      out << indent << (static_cast<TRadioButton&>(c).Checked() ? "(o) " : "( ) ") << name << "\n";
      break;
    case Kind::Edit:
      DescribeEdit(out, indent, name, static_cast<TCustomEdit&>(c));
      break;
    case Kind::Combo: {
      auto& combo = static_cast<TComboBox&>(c);
      std::string items;
      for (int i = 0; i < combo.Items.Count(); ++i) items += (i ? " | " : "") + combo.Items.Get(i);
      out << indent << name << ": " << Quoted(combo.Text()) << "  {" << items << "}"
          << (ReadOnly(c) ? " (read-only)" : "") << "\n";
      break;
    }
    case Kind::Lookup: {
      auto& lookup = static_cast<TDBLookupComboBox&>(c);
      std::vector<std::string> texts = lookup.ListTexts();
      out << indent << name << ": " << Quoted(lookup.Text()) << "  {";
      for (size_t i = 0; i < texts.size(); ++i) out << (i ? " | " : "") << texts[i];
      out << "}" << (lookup.ReadOnly ? " (read-only)" : "") << "\n";
      // A list of several columns drops down as a table under its titles;
      // the person still picks a row by the text in braces.
      const std::vector<std::string> titles = lookup.ListColumns();
      if (titles.size() > 1) {
        auto row = [&](const std::vector<std::string>& cells) {
          out << indent << "    |";
          for (const std::string& cell : cells) out << " " << cell << " |";
          out << "\n";
        };
        row(titles);
        for (const std::vector<std::string>& cells : lookup.ListRows()) row(cells);
      }
      break;
    }
    case Kind::ListBox: {
      auto& list = static_cast<TCustomListChoice&>(c);
      out << indent << name << ":";
      for (int i = 0; i < list.Items.Count(); ++i)
        out << (i == list.ItemIndex() ? "  (o) " : "  ( ) ") << list.Items.Get(i);
      out << "\n";
      break;
    }
    case Kind::RadioGroup: {
      auto& group = static_cast<TCustomRadioGroup&>(c);
      out << indent << name << ":";
      for (int i = 0; i < group.Items.Count(); ++i)
        out << (i == group.ItemIndex() ? "  (o) " : "  ( ) ") << group.Items.Get(i)
            << (group.ItemEnabled(i) ? "" : " (disabled)");
      out << (ReadOnly(c) ? " (read-only)" : "") << "\n";
      break;
    }
    case Kind::ListView:
      DescribeListView(out, indent, static_cast<TListView&>(c));
      break;
    case Kind::Planner:
      DescribePlanner(out, indent, static_cast<TDBPlanner&>(c));
      break;
    case Kind::DBGrid:
      DescribeDBGrid(out, indent, static_cast<TDBGrid&>(c));
      break;
    case Kind::CxGrid: {
      auto& cx = static_cast<TcxGrid&>(c);
      out << indent << ControlLabel(c) << " (grid)" << (ReadOnly(c) ? " (read-only)" : "") << "\n";
      std::vector<TcxGridDBTableView*> levels;
      for (int l = 0; l < cx.LevelCount(); ++l)
        if (cx.LevelVisible(cx.Levels(l))) levels.push_back(cx.Levels(l));
      for (TcxGridDBTableView* view : levels) {
        // A grid of several levels names each view, which the commands take.
        if (levels.size() > 1) out << indent << "  [" << view->Name() << "]\n";
        DescribeView(out, indent, *view);
      }
      break;
    }
    case Kind::VerticalGrid: {
      auto& vertical = static_cast<TcxDBVerticalGrid&>(c);
      out << indent << ControlLabel(c) << " (record)" << (ReadOnly(c) ? " (read-only)" : "")
          << "\n";
      for (int i = 0; i < vertical.RowCount(); ++i) {
        const TcxDBEditorRow& row = *vertical.Rows(i);
        if (row.Visible)
          out << indent << "    " << row.Caption << ": " << Quoted(vertical.DisplayText(row))
              << "\n";
      }
      break;
    }
    case Kind::Navigator: {
      out << indent << ControlLabel(c) << ":";
      auto& navigator = static_cast<TDBNavigator&>(c);
      for (int b = nbFirst; b <= nbRefresh; ++b)
        if (navigator.VisibleButtons.Contains(static_cast<TNavigateBtn>(b)))
          out << " [" << kNavigatorButtons[b] << "]";
      out << "\n";
      break;
    }
    case Kind::RecordPanel: {
      auto& panel = static_cast<TDBCtrlGrid&>(c);
      TDataSet* ds = panel.DataSource ? panel.DataSource->DataSet() : nullptr;
      out << indent << ControlLabel(c) << " (record";
      if (ds && ds->Active()) out << " " << ds->RecNo() << " of " << ds->RecordCount();
      out << ")\n";
      DescribeChildren(out, panel, depth + 1, names);
      break;
    }
    case Kind::Pages: {
      // The page the person is on is always shown and marked, even when the
      // screen has hidden its tab.
      auto& pages = static_cast<TPageControl&>(c);
      out << indent << ControlLabel(c) << ":";
      for (int i = 0; i < pages.PageCount(); ++i) {
        TTabSheet* page = pages.Pages(i);
        std::string caption = WithoutAccelerator(page->Caption);
        bool active = page == pages.ActivePage();
        if (active)
          out << "  <" << caption << ">" << (page->TabVisible ? "" : " (tab hidden)");
        else if (page->TabVisible)
          out << "  " << caption;
      }
      out << "\n";
      DescribeMenu(out, indent, c);
      if (TTabSheet* page = pages.ActivePage()) DescribeControl(out, *page, depth + 1, names);
      return;
    }
    case Kind::Progress: {
      auto& bar = static_cast<TProgressBar&>(c);
      out << indent << ControlLabel(c) << ": " << bar.Position << " of " << bar.Max << "\n";
      break;
    }
    case Kind::Lamp:
      out << indent << ControlLabel(c) << ": " << (static_cast<TComLed&>(c).Lit() ? "lit" : "off")
          << "\n";
      break;
    case Kind::Container: {
      auto& win = static_cast<TWinControl&>(c);
      bool titled = !c.Caption.empty() && !dynamic_cast<TTabSheet*>(&c) && !c.AsForm();
      if (titled) out << indent << "-- " << WithoutAccelerator(c.Caption) << " --\n";
      DescribeMenu(out, indent, c);
      DescribeChildren(out, win, titled ? depth + 1 : depth, names);
      return;
    }
    case Kind::Unknown:
      out << indent << ControlLabel(c) << " (" << c.ClassName()
          << ": the console can neither show nor work it)\n";
      return;
  }
  DescribeMenu(out, indent, c);
}

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth,
                      const ScreenNames& names) {
  for (int i = 0; i < parent.ControlCount(); ++i)
    DescribeControl(out, *parent.Controls(i), depth, names);
}

// The controls the person could work that the form hides, on the pages it
// shows: their own names, with the caption or label they would read by.
void HiddenControls(TWinControl& parent, bool hidden, std::vector<std::string>& out) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& c = *parent.Controls(i);
    if (dynamic_cast<TTabSheet*>(&c) && !c.Visible()) continue;  // another page
    const bool off = hidden || !c.Visible();
    const Kind kind = KindOf(c);
    if (off && Workable(kind)) {
      const std::string read = NameOffScreen(c);
      out.push_back(c.Name().empty()                   ? c.ClassName()
                    : read.empty() || read == c.Name() ? c.Name()
                                                       : c.Name() + " (" + read + ")");
    }
    if (auto* win = dynamic_cast<TWinControl*>(&c); win && kind != Kind::Edit)
      HiddenControls(*win, off, out);
  }
}

}  // namespace

std::string Describe(TForm& form) {
  ScreenNames names(form);
  std::ostringstream out;
  out << "== " << form.Caption << " (" << form.ClassName() << ") ==\n";
  DescribeMenu(out, "", form);
  DescribeChildren(out, form, 1, names);
  std::vector<std::string> hidden;
  HiddenControls(form, false, hidden);
  if (!hidden.empty()) {
    out << "hidden:";
    for (size_t i = 0; i < hidden.size() && i < static_cast<size_t>(kMaxHidden); ++i)
      out << (i ? ", " : " ") << hidden[i];
    if (hidden.size() > static_cast<size_t>(kMaxHidden))
      out << " ... and " << hidden.size() - kMaxHidden << " more";
    out << "\n";
  }
  // A hint the screen shows where the mouse rests.
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* hints = dynamic_cast<TcxHintStyleController*>(form.Components(i));
        hints && !hints->ShownHint().empty())
      out << "hint: " << Quoted(hints->ShownHint()) << "\n";
  // A control that is disabled or hidden holds no focus, as on the screen.
  TWinControl* active = form.ActiveControl();
  bool focusable = active && active->Showing() && active->EnabledChain();
  out << "focus: " << (focusable ? ControlLabel(*active, names) : std::string("none")) << "\n";
  return out.str();
}

namespace {

std::string PathOf(const TForm& form, const TComponent& c) {
  std::string path;
  for (const TComponent* at = &c; at && at != &form; at = at->Owner())
    path = (at->Name().empty() ? at->ClassName() : at->Name()) + (path.empty() ? "" : "/" + path);
  return path;
}

}  // namespace

std::string Unworkable(TForm& form) {
  std::ostringstream out;
  EachControl(form, [&](TControl& c) {
    if (KindOf(c) == Kind::Unknown) out << PathOf(form, c) << "\t" << c.ClassName() << "\n";
  });
  return out.str();
}

}  // namespace console
}  // namespace vorta
