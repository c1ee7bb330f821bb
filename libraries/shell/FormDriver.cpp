// The library's side of the console: shows its forms as text and runs the
// person's commands on them with the library's own copy of the platform.
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/ExportGuard.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

constexpr int kMaxGridRows = 50;

std::vector<std::string> Words(const std::string& line, int maxWords) {
  // The last word takes the rest of the line, blanks included; a word
  // before it may be quoted to hold blanks ("Valor Unitário").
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

// A caption as the screen shows it: "&Faturar" reads "Faturar", "&&" one "&".
std::string WithoutAccelerator(const std::string& caption) {
  std::string s;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    s += caption[i];
  }
  return s;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The lines of a text on one line, joined by `joint`: a line ends at CR LF,
// a bare LF or a bare CR, as the screen breaks it.
std::string OneLine(const std::string& text, const std::string& joint = " / ") {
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

// What a caption, a label or a hint reads as a name: without its
// accelerator, on one line, without blanks around and a colon at the end.
std::string ReadAs(const std::string& text) {
  std::string s = Trim(OneLine(WithoutAccelerator(text), " "));
  if (!s.empty() && s.back() == ':') s = Trim(s.substr(0, s.size() - 1));
  return s;
}

bool SameName(const std::string& a, const std::string& b) {
  return AnsiUpperCase(ReadAs(a)) == AnsiUpperCase(ReadAs(b));
}

bool TakesALabel(const TControl& c) {
  return dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TCustomListChoice*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c);
}

bool IsButton(const TControl& c) {
  return dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c);
}

// The names the form shows for its controls, as the person reads them: an
// edit, combo or list by its label (the label whose FocusControl it is,
// else the label just before it), a button by its caption or, showing only
// a picture, by its hint, a check box, choice or radio group by its caption.
// A name that two controls on screen share is shown with the control's own
// name beside it, in brackets, and that is the name to type.
class ScreenNames {
 public:
  explicit ScreenNames(TForm& form) {
    collectFocusLabels(form);
    walk(form);
    // A control that cannot be used does not take a name from one that can.
    for (const Entry& e : entries_)
      if (e.Control->EnabledChain()) ++counts_[AnsiUpperCase(ReadAs(e.Name))];
  }

  // The name to print; empty when the control has none of its own.
  std::string Shown(const TControl& c) const {
    const Entry* e = entry(c);
    if (!e) return "";
    return c.EnabledChain() && Repeated(e->Name) ? e->Name + " [" + c.Name() + "]" : e->Name;
  }
  std::string Read(const TControl& c) const {
    const Entry* e = entry(c);
    return e ? e->Name : "";
  }
  bool Repeated(const std::string& name) const {
    auto it = counts_.find(AnsiUpperCase(ReadAs(name)));
    return it != counts_.end() && it->second > 1;
  }
  // Whether the label is read on its control's line rather than alone.
  bool Consumed(const TControl& label) const { return consumed_.count(&label) > 0; }

  // The control on screen the person names, among those `fits` takes: by
  // the name the form shows, else by the control's own name. `error` says
  // why none is found.
  template <class Fits>
  TControl* Find(TForm& form, const std::string& name, Fits fits, std::string& error) const {
    std::vector<TControl*> matches, usable;
    for (const Entry& e : entries_)
      if (SameName(e.Name, name) && fits(*e.Control)) {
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
    error = "no control " + name;
    return nullptr;
  }

 private:
  struct Entry {
    TControl* Control;
    std::string Name;
  };

  const Entry* entry(const TControl& c) const {
    for (const Entry& e : entries_)
      if (e.Control == &c) return &e;
    return nullptr;
  }

  void collectFocusLabels(TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl& c = *parent.Controls(i);
      if (auto* label = dynamic_cast<TLabel*>(&c)) {
        if (label->FocusControl && !ReadAs(label->Caption).empty() &&
            !focusLabel_.count(label->FocusControl))
          focusLabel_[label->FocusControl] = label;
      } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
        collectFocusLabels(*win);
      }
    }
  }

  // The controls on screen, in the order they are shown.
  void walk(TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl& c = *parent.Controls(i);
      if (!c.Visible()) continue;
      std::string name = ownName(c);
      if (TakesALabel(c)) {
        if (auto it = focusLabel_.find(dynamic_cast<TWinControl*>(&c)); it != focusLabel_.end()) {
          if (it->second->Visible()) {
            name = ReadAs(it->second->Caption);
            consumed_.insert(it->second);
          }
        } else if (const TLabel* before = labelBefore(parent, i)) {
          name = ReadAs(before->Caption);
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

  // The visible label right before the control at i, unless that label
  // names another control.
  const TLabel* labelBefore(TWinControl& parent, int i) const {
    for (int j = i - 1; j >= 0; --j) {
      TControl& c = *parent.Controls(j);
      if (!c.Visible()) continue;
      auto* label = dynamic_cast<TLabel*>(&c);
      if (!label || ReadAs(label->Caption).empty() || label->FocusControl) return nullptr;
      return label;
    }
    return nullptr;
  }

  static std::string ownName(const TControl& c) {
    if (IsButton(c)) return ReadAs(!ReadAs(c.Caption).empty() ? c.Caption : c.Hint);
    if (dynamic_cast<const TCustomCheckBox*>(&c) || dynamic_cast<const TRadioButton*>(&c) ||
        dynamic_cast<const TCustomRadioGroup*>(&c))
      return ReadAs(c.Caption);
    return "";
  }

  std::map<const TWinControl*, const TLabel*> focusLabel_;
  std::set<const TControl*> consumed_;
  std::vector<Entry> entries_;
  std::map<std::string, int> counts_;
};

// A control as the form prints it: its name as the person reads it (the
// control's own name when it has none), and whether it can be used.
std::string ControlLabel(const TControl& c, const ScreenNames& names) {
  std::string s = names.Shown(c);
  if (s.empty()) s = c.Name().empty() ? c.ClassName() : c.Name();
  if (!c.Enabled()) s += " (disabled)";
  return s;
}

std::string ControlLabel(const TControl& c) {
  std::string s = c.Name().empty() ? c.ClassName() : c.Name();
  if (!c.Enabled()) s += " (disabled)";
  return s;
}

// Rows are numbered from 1 as the person counts them, marked ">" on the
// current row and "*" on the selected ones.
struct RowMark {
  bool Current = false, Selected = false;
};

void Table(std::ostringstream& out, const std::string& indent,
           const std::vector<std::string>& header,
           const std::vector<std::vector<std::string>>& rows, const std::vector<RowMark>& marks) {
  out << indent << "     |";
  for (const std::string& h : header) out << " " << h << " |";
  out << "\n";
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string number = std::to_string(r + 1);
    out << indent << " " << (marks[r].Current ? '>' : ' ') << (marks[r].Selected ? '*' : ' ')
        << std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') << number << "|";
    for (const std::string& v : rows[r]) out << " " << v << " |";
    out << "\n";
  }
}

// What the screen shows over a column: its caption, else its field.
std::string ColumnTitle(const TcxGridDBColumn& column) {
  if (column.Properties.CheckBox) return column.Caption;
  return column.Caption.empty() ? column.DataBinding.FieldName : column.Caption;
}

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

std::vector<TcxGridDBColumn*> VisibleColumns(TcxGridDBTableView& view) {
  std::vector<TcxGridDBColumn*> columns;
  for (int i = 0; i < view.ColumnCount(); ++i)
    if (view.Columns(i)->Visible) columns.push_back(view.Columns(i));
  return columns;
}

std::vector<std::string> ViewHeader(const std::vector<TcxGridDBColumn*>& columns) {
  std::vector<std::string> titles, fields;
  for (TcxGridDBColumn* c : columns) {
    titles.push_back(ColumnTitle(*c));
    fields.push_back(c->DataBinding.FieldName);
  }
  return Header(titles, fields);
}

// A column by what the screen shows over it, its field or its component
// name. A title two visible columns share names neither: `error` then
// tells their fields.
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

void DescribeDBGrid(std::ostringstream& out, const std::string& indent, TDBGrid& grid) {
  out << indent << ControlLabel(grid) << " (grid)\n";
  TDataSet* ds = grid.DataSet();
  if (!ds || !ds->Active()) return;
  std::vector<std::string> titles, names;
  std::vector<TField*> fields;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    TColumn* col = grid.Columns(i);
    TField* f = col->Field();
    if (!col->Visible || !f) continue;
    titles.push_back(col->Title.Caption.empty() ? col->FieldName : col->Title.Caption);
    names.push_back(col->FieldName);
    fields.push_back(f);
  }
  std::vector<std::string> header = Header(titles, names);
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  int count = ds->RecordCount();
  for (int recNo = 1; recNo <= count && recNo <= kMaxGridRows; ++recNo) {
    std::vector<std::string> row;
    // Each cell as the grid draws it: in its field's display format.
    for (TField* f : fields) row.push_back(f->DisplayTextOf(ds->RowValue(recNo, f->Index())));
    rows.push_back(std::move(row));
    marks.push_back({recNo == ds->RecNo(), false});
  }
  Table(out, indent, header, rows, marks);
  if (count > kMaxGridRows) out << indent << "    ... " << count - kMaxGridRows << " more rows\n";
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
  for (int r = 0; r < view.RowCount() && r < kMaxGridRows; ++r) {
    std::vector<std::string> row;
    const TcxGridRow& gridRow = view.Rows(r);
    for (TcxGridDBColumn* col : columns) {
      std::string value = gridRow.IsData ? view.CellText(r, col) : "";
      // A tick column shows its box, ticked or not.
      if (gridRow.IsData && col->Properties.CheckBox)
        value = value == col->Properties.ValueChecked ? "[x]" : "[ ]";
      row.push_back(value);
    }
    if (!gridRow.IsData && !row.empty()) row[0] = "[" + gridRow.GroupValue.AsString() + "]";
    rows.push_back(std::move(row));
    bool isSelected = std::find(selected.begin(), selected.end(), r) != selected.end();
    marks.push_back({r == view.FocusedRowIndex(), isSelected});
  }
  Table(out, indent, header, rows, marks);
  if (view.RowCount() > kMaxGridRows)
    out << indent << "    ... " << view.RowCount() - kMaxGridRows << " more rows\n";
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
    marks.push_back({item.Selected, false});
  }
  Table(out, indent, {"Dia", "Posição", "Item"}, rows, marks);
}

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth,
                      const ScreenNames& names);

void DescribeControl(std::ostringstream& out, TControl& c, int depth, const ScreenNames& names) {
  if (!c.Visible()) return;
  std::string indent(2 * depth, ' ');
  std::string name = ControlLabel(c, names);
  if (auto* text = dynamic_cast<TLabel*>(&c)) {
    // An empty label is a value not filled yet: nothing to read. A label
    // that names a control is read on that control's line.
    if (!text->Caption.empty() && !names.Consumed(c))
      out << indent << OneLine(WithoutAccelerator(text->Caption)) << "\n";
  } else if (IsButton(c)) {
    // A button is read by its caption, or by its hint when it shows only a
    // picture; one with neither by its own name.
    std::string shown = names.Read(c);
    if (shown.empty())
      out << indent << "[] " << name << "\n";
    else
      out << indent << "[" << shown << "]" << (names.Shown(c) == shown ? "" : " [" + c.Name() + "]")
          << (c.Enabled() ? "" : " (disabled)") << "\n";
  } else if (auto* check = dynamic_cast<TCustomCheckBox*>(&c)) {
    out << indent << (check->Checked() ? "[x] " : "[ ] ") << name << "\n";
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
    out << indent << (radio->Checked() ? "(o) " : "( ) ") << name << "\n";
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(&c)) {
    std::string text = edit->Text();
    if (edit->PasswordChar) text = std::string(text.size(), edit->PasswordChar);
    out << indent << name << ": " << Quoted(OneLine(text)) << (edit->ReadOnly ? " (read-only)" : "")
        << "\n";
  } else if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    out << indent << name << ": " << Quoted(combo->Text()) << "  {"
        << StringReplace(combo->Items.Text(), "\r\n", " | ", true, false) << "}\n";
  } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c)) {
    std::vector<std::string> texts = lookup->ListTexts();
    out << indent << name << ": " << Quoted(lookup->Text()) << "  {";
    for (size_t i = 0; i < texts.size(); ++i) out << (i ? " | " : "") << texts[i];
    out << "}\n";
    // A list of several columns drops down as a table under its titles; the
    // person still picks a row by the text in braces.
    const std::vector<std::string> titles = lookup->ListColumns();
    if (titles.size() > 1) {
      auto row = [&](const std::vector<std::string>& cells) {
        out << indent << "    |";
        for (const std::string& cell : cells) out << " " << cell << " |";
        out << "\n";
      };
      row(titles);
      for (const std::vector<std::string>& cells : lookup->ListRows()) row(cells);
    }
  } else if (auto* list = dynamic_cast<TCustomListChoice*>(&c)) {
    out << indent << name << ":";
    for (int i = 0; i < list->Items.Count(); ++i)
      out << (i == list->ItemIndex() ? "  (o) " : "  ( ) ") << list->Items.Get(i);
    out << "\n";
  } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(&c)) {
    out << indent << name << ":";
    for (int i = 0; i < group->Items.Count(); ++i)
      out << (i == group->ItemIndex() ? "  (o) " : "  ( ) ") << group->Items.Get(i);
    out << "\n";
  } else if (auto* planner = dynamic_cast<TDBPlanner*>(&c)) {
    DescribePlanner(out, indent, *planner);
  } else if (auto* grid = dynamic_cast<TDBGrid*>(&c)) {
    DescribeDBGrid(out, indent, *grid);
  } else if (auto* cx = dynamic_cast<TcxGrid*>(&c)) {
    out << indent << ControlLabel(c) << " (grid)\n";
    if (TcxGridDBTableView* view = cx->ActiveView()) DescribeView(out, indent, *view);
  } else if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
    // The page the person is on is always shown and marked, even when the
    // screen has hidden its tab.
    out << indent << ControlLabel(c) << ":";
    for (int i = 0; i < pages->PageCount(); ++i) {
      TTabSheet* page = pages->Pages(i);
      std::string caption = WithoutAccelerator(page->Caption);
      bool active = page == pages->ActivePage();
      if (active)
        out << "  <" << caption << ">" << (page->TabVisible ? "" : " (tab hidden)");
      else if (page->TabVisible)
        out << "  " << caption;
    }
    out << "\n";
    if (TTabSheet* page = pages->ActivePage()) DescribeControl(out, *page, depth + 1, names);
    return;
  } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
    bool titled = !c.Caption.empty() && !dynamic_cast<TTabSheet*>(&c);
    if (titled) out << indent << "-- " << WithoutAccelerator(c.Caption) << " --\n";
    DescribeChildren(out, *win, titled ? depth + 1 : depth, names);
  }
}

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth,
                      const ScreenNames& names) {
  for (int i = 0; i < parent.ControlCount(); ++i)
    DescribeControl(out, *parent.Controls(i), depth, names);
}

// What a command takes as its control.
bool Typeable(const TControl& c) { return dynamic_cast<const TCustomEdit*>(&c) != nullptr; }
bool Clickable(const TControl&) { return true; }
bool Selectable(const TControl& c) {
  return dynamic_cast<const TCustomListChoice*>(&c) || dynamic_cast<const TCustomRadioGroup*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c) || dynamic_cast<const TPageControl*>(&c);
}

class Driver : public FormDriver {
 public:
  std::string Describe(TForm& form) override {
    ScreenNames names(form);
    std::ostringstream out;
    out << "== " << form.Caption << " (" << form.ClassName() << ") ==\n";
    DescribeChildren(out, form, 1, names);
    // A control that is disabled or hidden holds no focus, as on the screen.
    TWinControl* active = form.ActiveControl();
    bool focusable = active && active->Showing() && active->EnabledChain();
    out << "focus: " << (focusable ? ControlLabel(*active, names) : std::string("none")) << "\n";
    return out.str();
  }

  std::string Execute(TForm& form, const std::string& line) override {
    // The person's action is the library's own: the exports it reaches
    // (a layout printed by name) let their errors through to it.
    LibraryEntry entry;
    try {
      return run(form, line);
    } catch (const ScriptFailure& e) {
      return e.what();
    }
  }

  std::string DialogText(TForm& form) override {
    // The library's error dialog: a message and its OK button.
    if (form.ClassName() != "TF_Erro") return "";
    auto* memo = dynamic_cast<TCustomEdit*>(form.FindComponent("Memo1"));
    std::string text = memo ? Trim(memo->Text()) : std::string();
    return text.empty() ? " " : text;
  }

  TForm* ActiveForm() override {
    TForm* form = Screen().ActiveForm();
    return form && Showing(form) ? form : nullptr;
  }

  bool Showing(const TForm* form) override {
    for (int i = 0; i < Screen().FormCount(); ++i)
      if (Screen().Forms(i) == form) return form->Visible();
    return false;
  }

  std::string Echo(TForm& form, const std::string& command) override {
    std::vector<std::string> a = Words(command, 3);
    if (a.size() < 3 || a[0] != "type") return command;
    std::string error;
    auto* edit = dynamic_cast<TCustomEdit*>(ScreenNames(form).Find(form, a[1], Typeable, error));
    if (!edit || !edit->PasswordChar) return command;
    std::string control = a[1].find(' ') == std::string::npos ? a[1] : Quoted(a[1]);
    return "type " + control + " " + std::string(a[2].size(), edit->PasswordChar);
  }

 private:
  // The control a command names, of the kind it works on.
  template <class T, class Fits>
  T* find(TForm& form, const std::string& name, Fits fits, std::string& error) {
    TControl* c = ScreenNames(form).Find(form, name, fits, error);
    if (!c) return nullptr;
    T* t = dynamic_cast<T*>(c);
    if (!t) error = name + " (" + c->ClassName() + ") does not take that command";
    return t;
  }

  TcxGridDBTableView* viewOf(TForm& form, const std::string& name, std::string& error) {
    TComponent* c = form.FindComponent(name);
    if (auto* grid = dynamic_cast<TcxGrid*>(c)) return grid->ActiveView();
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(c)) return view;
    if (!c) error = "no control " + name;
    return nullptr;
  }

  // The person clicks the row, moves to the column and types; the field
  // takes the text as the grid's editor hands it over when the cell is left.
  static std::string typeDBGridCell(TDBGrid& grid, const std::string& name, int row,
                                    const std::string& columnName, const std::string& text) {
    TDataSet* ds = grid.DataSet();
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    if (row > count) return NoRow(name, row, count);
    int index = -1;
    std::string title, columns;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      TColumn* column = grid.Columns(i);
      if (!column->Visible || !column->Field()) continue;
      const std::string shown =
          column->Title.Caption.empty() ? column->FieldName : column->Title.Caption;
      columns += (columns.empty() ? "" : ", ") + Quoted(shown);
      if (index < 0 &&
          (SameText(Trim(shown), Trim(columnName)) || SameText(column->FieldName, columnName) ||
           SameText(column->Field()->FieldName(), columnName))) {
        index = i;
        title = shown;
      }
    }
    if (index < 0)
      return "no column " + Quoted(columnName) + " in " + name + " (columns: " + columns + ")";
    TColumn* column = grid.Columns(index);
    if (grid.ReadOnly || column->ReadOnly || column->Field()->ReadOnly || !ds->CanModify())
      return "the column " + Quoted(title) + " of " + name + " cannot be edited";
    grid.userClickRow(row);
    grid.userSelectColumn(index);
    grid.typeCell(text);
    Application().Dispatch([&] { grid.UpdateCell(); }, &grid);
    return "";
  }

  static std::string NoRow(const std::string& grid, int row, int count) {
    return grid + " has no row " + std::to_string(row) +
           (count == 0   ? " (it has no rows)"
            : count == 1 ? " (it has 1 row)"
                         : " (it has rows 1 to " + std::to_string(count) + ")");
  }

  static bool Editable(TcxGridDBTableView& view, TcxGridDBColumn& column) {
    TField* field = column.Field();
    return view.OptionsData.Editing && column.Options.Editing && !column.Properties.ReadOnly &&
           field && !field->ReadOnly;
  }

  // Tabs are typed as they read: blanks around and the accelerator aside
  // (typed with its "&" too).
  void selectPage(TPageControl& pages, const std::string& caption, std::string& error) {
    for (int i = 0; i < pages.PageCount(); ++i) {
      TTabSheet* page = pages.Pages(i);
      if (page->TabVisible && (SameText(Trim(page->Caption), Trim(caption)) ||
                               SameText(Trim(WithoutAccelerator(page->Caption)), Trim(caption)))) {
        pages.userSelect(page);
        return;
      }
    }
    error = "no tab " + caption + " in " + pages.Name();
  }

  std::string run(TForm& form, const std::string& line) {
    std::vector<std::string> w = Words(line, 2);
    if (w.empty()) return "";
    std::string error;
    const std::string& cmd = w[0];
    if (cmd == "type") {
      std::vector<std::string> a = Words(line, 3);
      if (a.size() < 2) return "usage: type CONTROL TEXT";
      std::string text = a.size() > 2 ? a[2] : "";
      if (auto* edit = find<TCustomEdit>(form, a[1], Typeable, error)) edit->typeText(text);
    } else if (cmd == "leave") {
      Application().Dispatch([&] { form.SetActiveControl(nullptr); }, &form);
    } else if (cmd == "click") {
      std::vector<std::string> a = Words(line, 2);
      if (a.size() < 2) return "usage: click CONTROL";
      // The last word takes the rest of the line: a name with blanks needs
      // no quotes here.
      std::string name = a[1].size() > 1 && a[1].front() == '"' && a[1].back() == '"'
                             ? a[1].substr(1, a[1].size() - 2)
                             : a[1];
      if (auto* item = dynamic_cast<TMenuItem*>(form.FindComponent(name)))
        item->userClick();
      else if (auto* control = find<TControl>(form, name, Clickable, error))
        control->userClick();
    } else if (cmd == "key") {
      if (w.size() < 2) return "usage: key KEY";
      TShortCut shortCut = TextToShortCut(w[1]);
      if (shortCut == scNone) return "unknown key " + w[1];
      Word key = 0;
      TShiftState shift = ssNone;
      ShortCutToKey(shortCut, key, shift);
      form.pressKey(key, shift);
    } else if (cmd == "select") {
      std::vector<std::string> a = Words(line, 3);
      if (a.size() < 3) return "usage: select CONTROL ITEM";
      TControl* c = ScreenNames(form).Find(form, a[1], Selectable, error);
      if (auto* list = dynamic_cast<TCustomListChoice*>(c))
        list->userSelect(a[2]);
      else if (auto* radio = dynamic_cast<TCustomRadioGroup*>(c))
        radio->userSelect(a[2]);
      else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c))
        lookup->userSelect(a[2]);
      else if (auto* pages = dynamic_cast<TPageControl*>(c))
        selectPage(*pages, a[2], error);
      else if (c)
        error = a[1] + " (" + c->ClassName() + ") has no items";
    } else if (cmd == "row" || cmd == "tick") {
      std::vector<std::string> a = Words(line, 4);
      if (a.size() < 3) return "usage: " + cmd + " GRID ROW" + (cmd == "tick" ? " [COLUMN]" : "");
      int row = StrToIntDef(a[2], 0);
      if (row < 1) return "rows are numbered from 1";
      if (auto* planner = dynamic_cast<TDBPlanner*>(form.FindComponent(a[1]))) {
        if (cmd == "tick") return a[1] + " has no tick column";
        int count = static_cast<int>(planner->Items().size());
        if (row > count) return NoRow(a[1], row, count);
        planner->userSelectItem(row - 1);
      } else if (auto* grid = dynamic_cast<TDBGrid*>(form.FindComponent(a[1]))) {
        if (cmd == "tick") return a[1] + " has no tick column";
        int count =
            grid->DataSet() && grid->DataSet()->Active() ? grid->DataSet()->RecordCount() : 0;
        if (row > count) return NoRow(a[1], row, count);
        grid->userClickRow(row);
      } else if (TcxGridDBTableView* view = viewOf(form, a[1], error)) {
        if (row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
        if (cmd == "row") {
          view->userClickRow(row - 1);
        } else {
          TcxGridDBColumn* column = nullptr;
          if (a.size() > 3) {
            column = FindColumn(*view, a[3], error);
            if (!error.empty()) return error;
            if (!column || !column->Properties.CheckBox)
              return "no tick column " + Quoted(a[3]) + " in " + a[1] +
                     " (tick columns: " + ColumnList(*view, true) + ")";
          } else {
            for (int i = 0; i < view->ColumnCount() && !column; ++i)
              if (view->Columns(i)->Properties.CheckBox) column = view->Columns(i);
            if (!column) return "no tick column in " + a[1];
          }
          if (!Editable(*view, *column)) return "the tick column of " + a[1] + " cannot be changed";
          view->userToggleCell(row - 1, column);
        }
      } else if (error.empty()) {
        error = a[1] + " is not a grid";
      }
    } else if (cmd == "cell") {
      std::vector<std::string> a = Words(line, 5);
      if (a.size() < 4) return "usage: cell GRID ROW COLUMN TEXT";
      int row = StrToIntDef(a[2], 0);
      if (row < 1) return "rows are numbered from 1";
      if (auto* grid = dynamic_cast<TDBGrid*>(form.FindComponent(a[1]))) {
        return typeDBGridCell(*grid, a[1], row, a[3], a.size() > 4 ? a[4] : "");
      } else if (TcxGridDBTableView* view = viewOf(form, a[1], error)) {
        if (row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
        TcxGridDBColumn* column = FindColumn(*view, a[3], error);
        if (!error.empty()) return error;
        if (!column)
          return "no column " + Quoted(a[3]) + " in " + a[1] +
                 " (columns: " + ColumnList(*view, false) + ")";
        if (!Editable(*view, *column))
          return "the column " + Quoted(ColumnTitle(*column)) + " of " + a[1] + " cannot be edited";
        view->userTypeCell(row - 1, column, a.size() > 4 ? a[4] : "");
      } else if (error.empty()) {
        error = a[1] + " is not a grid";
      }
    } else if (cmd == "close") {
      Application().Dispatch([&] { form.Close(); }, &form);
    } else {
      return "unknown command " + cmd;
    }
    return error;
  }
};

}  // namespace

FormDriver* AttachHost(Interaction* interaction) {
  static Driver driver;
  SetInteraction(interaction);
  return &driver;
}

}  // namespace vorta
