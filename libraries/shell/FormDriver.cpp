// The library's side of the console: shows its forms as text and runs the
// person's commands on them with the library's own copy of the platform.
#include <sstream>
#include <vector>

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

// A column by its component name, its field, or what the screen shows over
// it (blanks around the caption and letter case aside).
TcxGridDBColumn* FindColumn(TcxGridDBTableView& view, const std::string& name) {
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TcxGridDBColumn* c = view.Columns(i);
    if (SameText(c->Name(), name) || SameText(c->DataBinding.FieldName, name) ||
        (!c->Caption.empty() && AnsiUpperCase(Trim(c->Caption)) == AnsiUpperCase(Trim(name))))
      return c;
  }
  return nullptr;
}

std::string ColumnList(TcxGridDBTableView& view, bool ticksOnly) {
  std::string list;
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TcxGridDBColumn* c = view.Columns(i);
    if (!c->Visible || (ticksOnly && !c->Properties.CheckBox)) continue;
    std::string title = c->Caption.empty() ? c->DataBinding.FieldName : c->Caption;
    list += (list.empty() ? "" : ", ") + Quoted(title);
  }
  return list;
}

void DescribeDBGrid(std::ostringstream& out, const std::string& indent, TDBGrid& grid) {
  out << indent << ControlLabel(grid) << " (grid)\n";
  TDataSet* ds = grid.DataSet();
  if (!ds || !ds->Active()) return;
  std::vector<std::string> header;
  std::vector<int> fields;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    TColumn* col = grid.Columns(i);
    TField* f = col->Field();
    if (!col->Visible || !f) continue;
    header.push_back(col->Title.Caption.empty() ? col->FieldName : col->Title.Caption);
    fields.push_back(f->Index());
  }
  std::vector<std::vector<std::string>> rows;
  std::vector<RowMark> marks;
  int count = ds->RecordCount();
  for (int recNo = 1; recNo <= count && recNo <= kMaxGridRows; ++recNo) {
    std::vector<std::string> row;
    for (int f : fields) row.push_back(ds->RowValue(recNo, f).AsString());
    rows.push_back(std::move(row));
    marks.push_back({recNo == ds->RecNo(), false});
  }
  Table(out, indent, header, rows, marks);
  if (count > kMaxGridRows) out << indent << "    ... " << count - kMaxGridRows << " more rows\n";
}

void DescribeView(std::ostringstream& out, const std::string& indent, TcxGridDBTableView& view) {
  TDataSet* ds = view.DataController.DataSet();
  if (!ds || !ds->Active()) return;
  std::vector<std::string> header;
  std::vector<TcxGridDBColumn*> columns;
  for (int i = 0; i < view.ColumnCount(); ++i) {
    TcxGridDBColumn* col = view.Columns(i);
    if (!col->Visible) continue;
    header.push_back(ColumnTitle(*col));
    columns.push_back(col);
  }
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

bool TakesALabel(const TControl& c) {
  return dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TComboBox*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c);
}

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth);

// `label`: the caption of the label just before an edit or combo, printed
// on the edit's line.
void DescribeControl(std::ostringstream& out, TControl& c, int depth,
                     const std::string& label = {}) {
  if (!c.Visible()) return;
  std::string indent(2 * depth, ' ');
  if (!label.empty()) indent += label + "  ";
  if (auto* text = dynamic_cast<TLabel*>(&c)) {
    // An empty label is a value not filled yet: nothing to read.
    if (!text->Caption.empty()) out << indent << WithoutAccelerator(text->Caption) << "\n";
  } else if (dynamic_cast<TButton*>(&c) || dynamic_cast<TSpeedButton*>(&c)) {
    // A button showing only its picture is told by its hint.
    std::string face = !c.Caption.empty() ? c.Caption : c.Hint.empty() ? "" : "hint: " + c.Hint;
    out << indent << "[" << face << "] " << ControlLabel(c) << "\n";
  } else if (auto* check = dynamic_cast<TCustomCheckBox*>(&c)) {
    out << indent << (check->Checked() ? "[x] " : "[ ] ") << c.Caption << "  " << ControlLabel(c)
        << "\n";
  } else if (auto* edit = dynamic_cast<TCustomEdit*>(&c)) {
    std::string text = edit->Text();
    if (edit->PasswordChar) text = std::string(text.size(), edit->PasswordChar);
    text = StringReplace(text, "\r\n", " / ", true, false);
    out << indent << ControlLabel(c) << ": " << Quoted(text)
        << (edit->ReadOnly ? " (read-only)" : "") << "\n";
  } else if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    out << indent << ControlLabel(c) << ": " << Quoted(combo->Text()) << "  {"
        << StringReplace(combo->Items.Text(), "\r\n", " | ", true, false) << "}\n";
  } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c)) {
    std::vector<std::string> texts = lookup->ListTexts();
    out << indent << ControlLabel(c) << ": " << Quoted(lookup->Text()) << "  {";
    for (size_t i = 0; i < texts.size(); ++i) out << (i ? " | " : "") << texts[i];
    out << "}\n";
  } else if (auto* list = dynamic_cast<TCustomListChoice*>(&c)) {
    out << indent << ControlLabel(c) << ":";
    for (int i = 0; i < list->Items.Count(); ++i)
      out << (i == list->ItemIndex() ? "  (o) " : "  ( ) ") << list->Items.Get(i);
    out << "\n";
  } else if (auto* radio = dynamic_cast<TCustomRadioGroup*>(&c)) {
    out << indent << ControlLabel(c) << ": " << WithoutAccelerator(c.Caption);
    for (int i = 0; i < radio->Items.Count(); ++i)
      out << (i == radio->ItemIndex() ? "  (o) " : "  ( ) ") << radio->Items.Get(i);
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
      bool active = page == pages->ActivePage();
      if (active)
        out << "  <" << page->Caption << ">" << (page->TabVisible ? "" : " (tab hidden)");
      else if (page->TabVisible)
        out << "  " << page->Caption;
    }
    out << "\n";
    if (TTabSheet* page = pages->ActivePage()) DescribeControl(out, *page, depth + 1);
    return;
  } else if (auto* win = dynamic_cast<TWinControl*>(&c)) {
    bool titled = !c.Caption.empty() && !dynamic_cast<TTabSheet*>(&c);
    if (titled) out << indent << "-- " << WithoutAccelerator(c.Caption) << " --\n";
    DescribeChildren(out, *win, titled ? depth + 1 : depth);
  }
}

void DescribeChildren(std::ostringstream& out, TWinControl& parent, int depth) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl& child = *parent.Controls(i);
    auto* label = dynamic_cast<TLabel*>(&child);
    if (label && child.Visible() && !label->Caption.empty()) {
      // The label just before an edit names it: both go on one line.
      int next = i + 1;
      while (next < parent.ControlCount() && !parent.Controls(next)->Visible()) ++next;
      if (next < parent.ControlCount() && TakesALabel(*parent.Controls(next))) {
        DescribeControl(out, *parent.Controls(next), depth, WithoutAccelerator(label->Caption));
        i = next;
        continue;
      }
    }
    DescribeControl(out, child, depth);
  }
}

class Driver : public FormDriver {
 public:
  std::string Describe(TForm& form) override {
    std::ostringstream out;
    out << "== " << form.Caption << " (" << form.ClassName() << ") ==\n";
    DescribeChildren(out, form, 1);
    // A control that is disabled or hidden holds no focus, as on the screen.
    TWinControl* active = form.ActiveControl();
    bool focusable = active && active->Showing() && active->EnabledChain();
    out << "focus: " << (focusable ? ControlLabel(*active) : std::string("none")) << "\n";
    return out.str();
  }

  std::string Execute(TForm& form, const std::string& line) override {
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
    auto* edit = dynamic_cast<TCustomEdit*>(form.FindComponent(a[1]));
    if (!edit || !edit->PasswordChar) return command;
    return "type " + a[1] + " " + std::string(a[2].size(), edit->PasswordChar);
  }

 private:
  template <class T>
  T* find(TForm& form, const std::string& name, std::string& error) {
    TComponent* c = form.FindComponent(name);
    if (!c) {
      error = "no control " + name;
      return nullptr;
    }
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

  // Tabs are shown with the blanks of their captions; the person may type
  // the caption with or without them.
  void selectPage(TPageControl& pages, const std::string& caption, std::string& error) {
    for (int i = 0; i < pages.PageCount(); ++i) {
      TTabSheet* page = pages.Pages(i);
      if (page->TabVisible && SameText(Trim(page->Caption), Trim(caption))) {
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
      if (auto* edit = find<TCustomEdit>(form, a[1], error)) edit->typeText(text);
    } else if (cmd == "leave") {
      Application().Dispatch([&] { form.SetActiveControl(nullptr); }, &form);
    } else if (cmd == "click") {
      if (w.size() < 2) return "usage: click CONTROL";
      TComponent* c = form.FindComponent(w[1]);
      if (auto* item = dynamic_cast<TMenuItem*>(c))
        item->userClick();
      else if (auto* control = find<TControl>(form, w[1], error))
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
      TComponent* c = form.FindComponent(a[1]);
      if (auto* list = dynamic_cast<TCustomListChoice*>(c))
        list->userSelect(a[2]);
      else if (auto* radio = dynamic_cast<TCustomRadioGroup*>(c))
        radio->userSelect(a[2]);
      else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c))
        lookup->userSelect(a[2]);
      else if (auto* pages = dynamic_cast<TPageControl*>(c))
        selectPage(*pages, a[2], error);
      else
        error = c ? a[1] + " (" + c->ClassName() + ") has no items" : "no control " + a[1];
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
            column = FindColumn(*view, a[3]);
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
      if (TcxGridDBTableView* view = viewOf(form, a[1], error)) {
        if (row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
        TcxGridDBColumn* column = FindColumn(*view, a[3]);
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
