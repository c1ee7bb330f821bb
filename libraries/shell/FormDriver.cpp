// The library's side of the console: shows its forms as text and runs the
// person's commands on them with the library's own copy of the platform.
// Each command works a control as the person does (a click, a pick, typing,
// a key), so the form's handlers run as they would at the screen; a command
// that no control on the form takes, or one aimed at a control the person
// cannot work now (hidden, disabled, read-only, on another page), says so
// and changes nothing.
#include <algorithm>
#include <vector>

#include "libraries/shell/ExportGuard.h"
#include "libraries/shell/FormText.h"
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

using console::Kind;
using console::KindOf;
using console::Quoted;
using console::ReadAs;
using console::ScreenNames;
using console::Words;

// What a command takes as its control.
bool Typeable(const TControl& c) {
  return dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TComboBox*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c);
}
bool Selectable(const TControl& c) {
  return dynamic_cast<const TCustomListChoice*>(&c) || dynamic_cast<const TCustomRadioGroup*>(&c) ||
         dynamic_cast<const TDBLookupComboBox*>(&c) || dynamic_cast<const TPageControl*>(&c) ||
         dynamic_cast<const TListView*>(&c);
}

std::string NoRow(const std::string& grid, int row, int count) {
  return grid + " has no row " + std::to_string(row) +
         (count == 0   ? " (it has no rows)"
          : count == 1 ? " (it has 1 row)"
                       : " (it has rows 1 to " + std::to_string(count) + ")");
}

// A row as the person counts it: 1 up, or "new" for the row being inserted.
constexpr int kNewRow = 0;
bool ParseRow(const std::string& text, int& row, std::string& error) {
  if (SameText(text, "new")) {
    row = kNewRow;
    return true;
  }
  row = StrToIntDef(text, 0);
  if (row >= 1) return true;
  error = "rows are numbered from 1 (the row being inserted is \"new\")";
  return false;
}

// The dataset a grid shows, and whether a row of it is being inserted.
TDataSet* DataSetOf(TControl* grid, TcxGridDBTableView* view) {
  if (view) return view->DataController.DataSet();
  if (auto* db = dynamic_cast<TDBGrid*>(grid)) return db->DataSet();
  return nullptr;
}

bool Inserting(TDataSet* ds) { return ds && ds->Active() && ds->State() == dsInsert; }

std::string NoNewRow(const std::string& grid) {
  return grid + " has no new row (insert one first: insert " + grid + ")";
}

// The menu entry a caption names ("Adiciona", or "Relatórios > Vendas" for
// an entry of a submenu), among the visible ones.
TMenuItem* MenuEntry(TMenuItem& root, const std::string& path) {
  const size_t cut = path.find(" > ");
  const std::string first = Trim(path.substr(0, cut));
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (!item->Visible || item->Caption == "-" || !console::SameName(item->Caption, first))
      continue;
    if (cut == std::string::npos) return item;
    return MenuEntry(*item, path.substr(cut + 3));
  }
  return nullptr;
}

std::string MenuCaptions(TMenuItem& root) {
  std::string s;
  for (int i = 0; i < root.Count(); ++i)
    if (root.Items(i)->Visible && root.Items(i)->Caption != "-")
      s += (s.empty() ? "" : ", ") + Quoted(ReadAs(root.Items(i)->Caption));
  return s;
}

// The popup menu the person opens on the control: its own, else its
// parents' (the form's last).
TPopupMenu* PopupOf(TControl& c) {
  for (TControl* at = &c; at; at = at->Parent())
    if (at->PopupMenu) return at->PopupMenu;
  return nullptr;
}

const char* const kNavigatorButtons[] = {"First",  "Prior", "Next", "Last",   "Insert",
                                         "Delete", "Edit",  "Post", "Cancel", "Refresh"};

// Whether a key pressed now reaches something on the form that takes it:
// a menu's shortcut, a key handler of the form or of the focused control,
// or the focused control's own use of it (typing, Tab, Enter and Esc on the
// default and cancel buttons).
bool KeyTaken(TForm& form, Word key, TShiftState shift) {
  TWinControl* active = form.ActiveControl();
  TWinControl* target = active && active->Showing() && active->EnabledChain() ? active : &form;
  const TShortCut shortCut = ShortCut(key, shift);
  for (TControl* c = target; c; c = c->Parent())
    if (c->PopupMenu && c->PopupMenu->Items().FindShortCut(shortCut)) return true;
  // A form sees the keys it handles with its key preview on (its handlers
  // are always bound, to the form's own methods).
  if (form.KeyPreview && (form.OnKeyDown || form.OnKeyPress)) return true;
  if (target != &form && (target->OnKeyDown || target->OnKeyPress)) return true;
  if (key == VK_TAB) return true;
  if (key == VK_RETURN || key == VK_ESCAPE) {
    if (target->WantsKey(key) || dynamic_cast<TButton*>(target)) return true;
    for (TWinControl* w : form.TabOrderList())
      if (auto* button = dynamic_cast<TButton*>(w))
        if (button->Showing() && button->EnabledChain() &&
            (key == VK_RETURN ? button->Default : button->Cancel))
          return true;
    return false;
  }
  const TChar ch = KeyToChar(key, shift);
  if (!ch) return false;
  const Kind kind = KindOf(*target);
  return kind == Kind::Edit || kind == Kind::Combo || kind == Kind::DBGrid ||
         kind == Kind::CheckBox || kind == Kind::Button;
}

class Driver : public FormDriver {
 public:
  std::string Describe(TForm& form) override { return console::Describe(form); }

  std::string Execute(TForm& form, const std::string& line) override {
    // The person's action is the library's own: the exports it reaches
    // (a layout printed by name) let their errors through to it.
    LibraryEntry entry;
    std::string error;
    try {
      error = run(form, line);
    } catch (const ScriptFailure& e) {
      error = e.what();
    }
    // What the command released (a form closed to be freed) is gone before
    // the person's next command, as the screen's message loop frees it.
    Application().FreeReleasedForms();
    return error;
  }

  std::string DialogText(TForm& form) override {
    // The library's error dialog: a message and its OK button.
    if (form.ClassName() != "TF_Erro") return "";
    auto* memo = dynamic_cast<TCustomEdit*>(form.FindComponent("Memo1"));
    std::string text = memo ? Trim(memo->Text()) : std::string();
    return text.empty() ? " " : text;
  }

  std::string ClipboardText() override { return Clipboard().AsText; }

  TForm* ActiveForm() override {
    TForm* form = Screen().ActiveForm();
    return form && Showing(form) ? form : nullptr;
  }

  bool Showing(const TForm* form) override {
    for (int i = 0; i < Screen().FormCount(); ++i)
      if (Screen().Forms(i) == form) return form->Visible();
    return false;
  }

  std::vector<TForm*> ShownForms() override {
    const auto& modal = Application().ModalStack();
    std::vector<TForm*> forms;
    for (int i = 0; i < Screen().FormCount(); ++i) {
      TForm* f = Screen().Forms(i);
      if (f->Visible() && std::find(modal.begin(), modal.end(), f) == modal.end())
        forms.push_back(f);
    }
    return forms;
  }

  std::string Echo(TForm& form, const std::string& command) override {
    std::vector<std::string> a = Words(command, 3);
    if (a.size() < 3 || a[0] != "type") return command;
    std::string error, text;
    auto* edit = dynamic_cast<TCustomEdit*>(ScreenNames(form).Find(form, a[1], error, Typeable));
    if (!edit || !edit->PasswordChar || !console::TypedText(a[2], text, error)) return command;
    std::string control = a[1].find(' ') == std::string::npos ? a[1] : Quoted(a[1]);
    return "type " + control + " " + std::string(text.size(), edit->PasswordChar);
  }

  std::string Unworkable(TForm& form) override { return console::Unworkable(form); }

 private:
  // ---- finding what a command names ---------------------------------------------

  // A grid the person names: the grid control (a table or a grid of the
  // grid pack, whose first visible level is meant) or one of its views by
  // its own name; `view` is the grid pack's view, null for a TDBGrid.
  TControl* grid(TForm& form, const ScreenNames& names, const std::string& name,
                 TcxGridDBTableView*& view, std::string& error) {
    view = nullptr;
    TComponent* c = form.FindComponent(name);
    if (auto* v = dynamic_cast<TcxGridDBTableView*>(c)) {
      view = v;
      if (!v->Control()) error = name + " is not shown by a grid";
      return v->Control();
    }
    TControl* control = dynamic_cast<TControl*>(c);
    if (!control) control = names.Find(form, name, error);
    if (!control) return nullptr;
    if (auto* cx = dynamic_cast<TcxGrid*>(control)) {
      for (int l = 0; l < cx->LevelCount() && !view; ++l)
        if (cx->LevelVisible(cx->Levels(l))) view = cx->Levels(l);
      if (!view) error = name + " shows no view";
      return view ? control : nullptr;
    }
    if (dynamic_cast<TDBGrid*>(control) || dynamic_cast<TDBPlanner*>(control) ||
        dynamic_cast<TListView*>(control) || dynamic_cast<TDBCtrlGrid*>(control))
      return control;
    error = name + " is not a grid";
    return nullptr;
  }

  // The visible column of a TDBGrid the person names by its title or field.
  static int DBColumn(TDBGrid& grid, const std::string& name, const std::string& gridName,
                      std::string& title, std::string& error) {
    std::string columns;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      TColumn* column = grid.Columns(i);
      if (!column->Visible || !column->Field()) continue;
      const std::string shown =
          column->Title.Caption.empty() ? column->FieldName : column->Title.Caption;
      columns += (columns.empty() ? "" : ", ") + Quoted(shown);
      if (SameText(Trim(shown), Trim(name)) || SameText(column->FieldName, name) ||
          SameText(column->Field()->FieldName(), name)) {
        title = shown;
        return i;
      }
    }
    error = "no column " + Quoted(name) + " in " + gridName + " (columns: " + columns + ")";
    return -1;
  }

  // ---- grids ---------------------------------------------------------------------

  // The person clicks the row, moves to the column and types; the field
  // takes the text as the grid's editor hands it over when the cell is
  // left. In the row being inserted the person stays on that row.
  static std::string typeDBGridCell(TDBGrid& grid, const std::string& name, int row,
                                    const std::string& columnName, const std::string& text) {
    TDataSet* ds = grid.DataSet();
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    if (row == kNewRow ? !Inserting(ds) : row > count)
      return row == kNewRow ? NoNewRow(name) : NoRow(name, row, count);
    std::string title, error;
    const int index = DBColumn(grid, columnName, name, title, error);
    if (index < 0) return error;
    TColumn* column = grid.Columns(index);
    if (grid.ReadOnly || column->ReadOnly || column->Field()->ReadOnly || !ds->CanModify())
      return "the column " + Quoted(title) + " of " + name + " cannot be edited";
    if (row != kNewRow) grid.userClickRow(row);
    grid.userSelectColumn(index);
    // The column left may send the editing elsewhere (its exit picks the
    // next column itself): what was typed would land in a cell the person
    // did not name.
    if (grid.SelectedIndex() != index) {
      TColumn* at =
          grid.SelectedIndex() < grid.ColumnCount() ? grid.Columns(grid.SelectedIndex()) : nullptr;
      const std::string there =
          at ? (at->Title.Caption.empty() ? at->FieldName : at->Title.Caption) : std::string();
      return name + " took the editing to " + Quoted(there) + ", not " + Quoted(title) +
             ": nothing was typed (type into " + Quoted(there) + ", or click the cell of " +
             Quoted(title) + " again)";
    }
    grid.typeCell(text);
    Application().Dispatch([&] { grid.UpdateCell(); }, &grid);
    return "";
  }

  // A grid whose rows the person chooses by Ctrl-clicking them, having no
  // tick box to flip: a table of several chosen rows, or a view of the grid
  // pack of several chosen rows without a tick column it can change.
  static bool ChoosesRows(TControl* control, TcxGridDBTableView* view) {
    if (auto* db = dynamic_cast<TDBGrid*>(control)) return db->MultiSelect;
    if (!view || !view->OptionsSelection.MultiSelect) return false;
    for (int i = 0; i < view->ColumnCount(); ++i)
      if (view->Columns(i)->Properties.CheckBox && console::Editable(*view, *view->Columns(i)))
        return false;
    return true;
  }

  static std::string rowOf(TControl* control, TcxGridDBTableView* view, const std::string& name,
                           int row, bool dbl) {
    if (view) {
      TDataSet* ds = view->DataController.DataSet();
      if (row == kNewRow) {
        if (!Inserting(ds)) return NoNewRow(name);
        view->userClickRow(TcxGridDBTableView::kRowInserting);
        return "";
      }
      if (row > view->RowCount()) return NoRow(name, row, view->RowCount());
      if (dbl) {
        if (!view->OnDblClick) return "double-clicking a row of " + name + " does nothing";
        view->userDblClickRow(row - 1);
      } else {
        view->userClickRow(row - 1);
      }
      return "";
    }
    if (auto* planner = dynamic_cast<TDBPlanner*>(control)) {
      const int count = static_cast<int>(planner->Items().size());
      if (row == kNewRow || row > count) return NoRow(name, row, count);
      if (dbl) {
        if (!planner->OnItemDblClick) return "double-clicking an item of " + name + " does nothing";
        planner->userDblClickItem(row - 1);
      } else {
        planner->userSelectItem(row - 1);
      }
      return "";
    }
    if (auto* list = dynamic_cast<TListView*>(control)) {
      if (row == kNewRow || row > list->Count()) return NoRow(name, row, list->Count());
      if (dbl) {
        if (!list->OnDblClick) return "double-clicking an item of " + name + " does nothing";
        list->userDblClickItem(row - 1);
      } else {
        list->userSelect(row - 1);
      }
      return "";
    }
    TDataSet* ds = nullptr;
    if (auto* db = dynamic_cast<TDBGrid*>(control)) ds = db->DataSet();
    if (auto* panel = dynamic_cast<TDBCtrlGrid*>(control))
      ds = panel->DataSource ? panel->DataSource->DataSet() : nullptr;
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    if (row == kNewRow ? !Inserting(ds) : row > count)
      return row == kNewRow ? NoNewRow(name) : NoRow(name, row, count);
    if (auto* db = dynamic_cast<TDBGrid*>(control)) {
      if (dbl && !db->OnDblClick) return "double-clicking a row of " + name + " does nothing";
      if (row == kNewRow) {
        Application().Dispatch([&] { (void)db->userFocus(); }, db);
      } else {
        db->userClickRow(row);
      }
      if (dbl) db->userDblClick();
      return "";
    }
    if (dbl) return "double-clicking a row of " + name + " does nothing";
    Application().Dispatch([&] { ds->SetRecNo(row); }, control);
    return "";
  }

  // A click on a cell: its button when its column has one (an ellipsis, a
  // button column, a link), else the cell itself, which in a table moves
  // the editing there (the column being left hands its text over first).
  std::string clickCell(TForm& form, const ScreenNames& names, const std::vector<std::string>& a) {
    TcxGridDBTableView* view = nullptr;
    std::string error;
    TControl* control = grid(form, names, a[0], view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    int row = 0;
    if (!ParseRow(a[1], row, error)) return error;
    const std::string columnName = console::Unquoted(a[2]);
    if (view) {
      TDataSet* ds = view->DataController.DataSet();
      if (row == kNewRow && !Inserting(ds)) return NoNewRow(a[0]);
      if (row != kNewRow && row > view->RowCount()) return NoRow(a[0], row, view->RowCount());
      TcxGridDBColumn* column = console::FindColumn(*view, columnName, error);
      if (!error.empty()) return error;
      if (!column)
        return "no column " + Quoted(columnName) + " in " + a[0] +
               " (columns: " + console::ColumnList(*view, false) + ")";
      const int index = row == kNewRow ? TcxGridDBTableView::kRowInserting : row - 1;
      if (console::HasButton(*column)) {
        view->userClickCellButton(index, column);
      } else if (view->OnCellClick) {
        view->userClickCell(index, column);
      } else {
        return "the cells of " + Quoted(console::ColumnTitle(*column)) + " in " + a[0] +
               " have no button";
      }
      return "";
    }
    auto* db = dynamic_cast<TDBGrid*>(control);
    if (!db) return a[0] + " has no cells";
    TDataSet* ds = db->DataSet();
    const int count = ds && ds->Active() ? ds->RecordCount() : 0;
    if (row == kNewRow ? !Inserting(ds) : row > count)
      return row == kNewRow ? NoNewRow(a[0]) : NoRow(a[0], row, count);
    std::string title;
    const int index = DBColumn(*db, columnName, a[0], title, error);
    if (index < 0) return error;
    if (row != kNewRow) db->userClickRow(row);
    if (db->ShowsEditButton(index))
      db->userClickEditButton(index);
    else
      db->userSelectColumn(index);
    return "";
  }

  // The row being inserted or edited in a grid: posted (the person leaves
  // the row) or given up (Esc).
  std::string endRow(TForm& form, const ScreenNames& names, const std::string& name, bool post) {
    TcxGridDBTableView* view = nullptr;
    std::string error;
    TControl* control = grid(form, names, name, view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    TDataSet* ds = DataSetOf(control, view);
    if (!ds || !ds->Active() || (ds->State() != dsInsert && ds->State() != dsEdit))
      return name + " has no row being typed";
    auto* db = dynamic_cast<TDBGrid*>(control);
    Application().Dispatch(
        [&] {
          auto* win = dynamic_cast<TWinControl*>(control);
          if (win && win->CanFocus() && !win->userFocus()) return;
          if (post) {
            if (db) db->UpdateCell();
            ds->Post();
          } else {
            ds->Cancel();
          }
        },
        control);
    return "";
  }

  // Ins in the grid: what the grid's menu or key handler makes of it, else
  // the grid's own new row, when its rows can be changed.
  std::string insertRow(TForm& form, const ScreenNames& names, const std::string& name) {
    TcxGridDBTableView* view = nullptr;
    std::string error;
    TControl* control = grid(form, names, name, view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    auto* win = dynamic_cast<TWinControl*>(control);
    TDataSet* ds = DataSetOf(control, view);
    if (!win || !ds) return name + " takes no new row";
    bool focused = false;
    Application().Dispatch([&] { focused = win->CanFocus() && win->userFocus(); }, win);
    if (!focused || form.ActiveControl() != win) return name + " did not take the focus";
    if (KeyTaken(form, VK_INSERT, ssNone)) {
      form.pressKey(VK_INSERT, ssNone);
      return "";
    }
    const bool editable =
        view ? view->OptionsData.Editing : !static_cast<TDBGrid*>(control)->ReadOnly;
    if (!editable || !ds->Active() || !ds->CanModify())
      return name + " takes no new row (its rows cannot be changed)";
    Application().Dispatch([&] { ds->Insert(); }, win);
    return "";
  }

  // The person clicks into the control before typing. The exit of the
  // control being left may send the focus on to another one (a rule that
  // takes the clerk to the field a value calls for); the person sees the
  // cursor there and clicks into the control again. Text is never typed
  // into another control than the one named, nor dropped unsaid: a control
  // left that keeps the focus (its exit refused the value), or a second
  // move, is told.
  static std::string focusToType(TForm& form, TWinControl& win, const ScreenNames& names) {
    const std::string target = console::ControlLabel(win, names);
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (win.Focused() || !win.CanFocus()) return "";
      TWinControl* left = form.ActiveControl();
      Application().Dispatch([&] { win.userFocus(); }, &win);
      if (win.Focused()) return "";
      TWinControl* now = form.ActiveControl();
      if (left && now == left)
        return console::ControlLabel(*left, names) +
               " kept the focus as it was left: nothing was typed into " + target;
      if (attempt == 1 && now)
        return "leaving " + (left ? console::ControlLabel(*left, names) : std::string("the form")) +
               " moved the focus to " + console::ControlLabel(*now, names) +
               ": nothing was typed into " + target;
    }
    return "";
  }

  // ---- the commands --------------------------------------------------------------

  std::string type(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 3);
    if (a.size() < 2) return "usage: type CONTROL TEXT";
    std::string text, error;
    if (a.size() > 2 && !console::TypedText(a[2], text, error)) return error;
    ScreenNames names(form);
    TControl* c = names.Find(form, a[1], error, Typeable);
    if (!c) return error;
    if (!Typeable(*c)) return a[1] + " (" + c->ClassName() + ") takes no typing";
    if (std::string refusal = console::Refusal(*c, names, true); !refusal.empty()) return refusal;
    if (auto* db = dynamic_cast<TDBControlLink*>(c);
        db && db->Field() && !db->DataLink().CanModify())
      return console::ControlLabel(*c, names) +
             " cannot be changed now (its record is not editable)";
    if (auto* win = dynamic_cast<TWinControl*>(c))
      if (std::string refusal = focusToType(form, *win, names); !refusal.empty()) return refusal;
    if (auto* edit = dynamic_cast<TCustomEdit*>(c))
      edit->typeText(text);
    else if (auto* combo = dynamic_cast<TComboBox*>(c))
      combo->typeText(text);
    else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c))
      lookup->userSelect(text);
    return "";
  }

  std::string click(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 2);
    if (a.size() < 2) return "usage: click CONTROL";
    // The last word takes the rest of the line: a name with blanks needs
    // no quotes here.
    const std::string name = console::Unquoted(a[1]);
    if (auto* item = dynamic_cast<TMenuItem*>(form.FindComponent(name))) return pickMenu(*item);
    ScreenNames names(form);
    std::string error;
    TControl* c = names.Find(form, name, error);
    if (!c) {
      // A cell (GRID ROW COLUMN) or a navigator's button (NAVIGATOR BUTTON).
      std::vector<std::string> parts = Words(name, 3);
      TComponent* first = parts.size() > 1 ? form.FindComponent(parts[0]) : nullptr;
      if (parts.size() == 3 && (dynamic_cast<TDBGrid*>(first) || dynamic_cast<TcxGrid*>(first) ||
                                dynamic_cast<TcxGridDBTableView*>(first)))
        return clickCell(form, names, parts);
      if (auto* navigator = dynamic_cast<TDBNavigator*>(first)) {
        const std::string button = Trim(name.substr(parts[0].size()));
        return clickNavigator(*navigator, names, button);
      }
      return error;
    }
    const Kind kind = KindOf(*c);
    const bool changes = kind == Kind::CheckBox || kind == Kind::Radio;
    if (std::string refusal = console::Refusal(*c, names, changes); !refusal.empty())
      return refusal;
    if (kind == Kind::Navigator) return name + " is a navigator: click " + name + " BUTTON";
    // A click on a control that does nothing with it is no click the form
    // takes: only controls that act, or take the focus, are clicked.
    auto* win = dynamic_cast<TWinControl*>(c);
    const bool acts = kind == Kind::Button || kind == Kind::Link || kind == Kind::CheckBox ||
                      kind == Kind::Radio || c->OnClick;
    const bool focuses = win && win->TabStop && kind != Kind::Container && win->CanFocus();
    if (!acts && !focuses) return "clicking " + console::ControlLabel(*c, names) + " does nothing";
    c->userClick();
    return "";
  }

  static std::string clickNavigator(TDBNavigator& navigator, const ScreenNames& names,
                                    const std::string& button) {
    if (std::string refusal = console::Refusal(navigator, names, false); !refusal.empty())
      return refusal;
    std::string list;
    for (int b = nbFirst; b <= nbRefresh; ++b) {
      if (!navigator.VisibleButtons.Contains(static_cast<TNavigateBtn>(b))) continue;
      if (SameText(button, kNavigatorButtons[b])) {
        navigator.userBtnClick(static_cast<TNavigateBtn>(b));
        return "";
      }
      list += (list.empty() ? "" : ", ") + std::string(kNavigatorButtons[b]);
    }
    return "no button " + Quoted(button) + " on " + navigator.Name() + " (buttons: " + list + ")";
  }

  // An entry of a popup menu, as the person picks it: the menu pops up (its
  // handler may switch entries on or off), then the entry is clicked.
  static std::string pickMenu(TMenuItem& item) {
    TMenuItem* root = &item;
    while (root->ParentItem()) root = root->ParentItem();
    if (auto* popup = dynamic_cast<TPopupMenu*>(root->Owner()); popup && popup->OnPopup)
      Application().Dispatch([&] { popup->OnPopup(popup); }, popup);
    for (TMenuItem* at = &item; at && at != root; at = at->ParentItem())
      if (!at->Visible || !at->Enabled)
        return "the menu entry " + Quoted(ReadAs(item.Caption)) + " is switched off";
    item.userClick();
    return "";
  }

  std::string menu(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 3);
    if (a.size() < 3) return "usage: menu CONTROL ENTRY";
    a[2] = console::Unquoted(a[2]);
    ScreenNames names(form);
    std::string error;
    TControl* c = SameText(a[1], form.Name()) ? &form : names.Find(form, a[1], error);
    if (!c) return error;
    if (c != &form)
      if (std::string refusal = console::Refusal(*c, names, false); !refusal.empty())
        return refusal;
    TPopupMenu* popup = PopupOf(*c);
    if (!popup) return a[1] + " has no menu";
    // A right click takes the focus where the control takes it.
    if (auto* win = dynamic_cast<TWinControl*>(c); win && c != &form && win->CanFocus()) {
      bool focused = false;
      Application().Dispatch([&] { focused = win->userFocus(); }, win);
      if (!focused) return "";
    }
    if (popup->OnPopup) Application().Dispatch([&] { popup->OnPopup(popup); }, popup);
    TMenuItem* item = MenuEntry(popup->Items(), a[2]);
    if (!item)
      return "no entry " + Quoted(a[2]) + " in the menu of " + a[1] +
             " (entries: " + MenuCaptions(popup->Items()) + ")";
    if (!item->Enabled) return "the menu entry " + Quoted(ReadAs(item->Caption)) + " is disabled";
    if (item->Count() > 0)
      return Quoted(ReadAs(item->Caption)) + " opens a submenu (entries: " + MenuCaptions(*item) +
             "): name one after \" > \"";
    item->userClick();
    return "";
  }

  std::string select(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 3);
    if (a.size() < 3) return "usage: select CONTROL ITEM";
    std::string item, error;
    if (!console::TypedText(a[2], item, error)) return error;
    ScreenNames names(form);
    TControl* c = names.Find(form, a[1], error, Selectable);
    if (!c) return error;
    auto* pages = dynamic_cast<TPageControl*>(c);
    if (std::string refusal = console::Refusal(*c, names, !pages); !refusal.empty()) return refusal;
    if (auto* list = dynamic_cast<TCustomListChoice*>(c)) {
      list->userSelect(item);
    } else if (auto* radio = dynamic_cast<TCustomRadioGroup*>(c)) {
      radio->userSelect(item);
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c)) {
      lookup->userSelect(item);
    } else if (pages) {
      return selectPage(*pages, item);
    } else if (auto* view = dynamic_cast<TListView*>(c)) {
      std::string captions;
      for (int i = 0; i < view->Count(); ++i) {
        if (SameText(Trim(view->Items(i)->Caption), Trim(item))) {
          view->userSelect(i);
          return "";
        }
        captions += (captions.empty() ? "" : ", ") + Quoted(view->Items(i)->Caption);
      }
      return a[1] + " lists no " + Quoted(item) + " (items: " + captions + ")";
    } else {
      return a[1] + " (" + c->ClassName() + ") has no items";
    }
    return "";
  }

  // Tabs are typed as they read: blanks around and the accelerator aside
  // (typed with its "&" too).
  static std::string selectPage(TPageControl& pages, const std::string& caption) {
    std::string tabs;
    for (int i = 0; i < pages.PageCount(); ++i) {
      TTabSheet* page = pages.Pages(i);
      if (!page->TabVisible) continue;
      if (SameText(Trim(page->Caption), Trim(caption)) ||
          SameText(Trim(console::WithoutAccelerator(page->Caption)), Trim(caption))) {
        pages.userSelect(page);
        return "";
      }
      tabs += (tabs.empty() ? "" : ", ") + Quoted(Trim(console::WithoutAccelerator(page->Caption)));
    }
    return "no tab " + caption + " in " + pages.Name() + " (tabs: " + tabs + ")";
  }

  std::string rowOrTick(TForm& form, const std::string& cmd, const std::string& line) {
    std::vector<std::string> a = Words(line, 4);
    if (a.size() < 3) return "usage: " + cmd + " GRID ROW" + (cmd == "tick" ? " [COLUMN]" : "");
    if (a.size() > 3) a[3] = console::Unquoted(a[3]);
    std::string error;
    int row = 0;
    if (!ParseRow(a[2], row, error)) return error;
    ScreenNames names(form);
    TcxGridDBTableView* view = nullptr;
    TControl* control = grid(form, names, a[1], view, error);
    if (!control) return error;
    // A Ctrl-click that chooses rows changes nothing the grid holds: a
    // read-only grid of several chosen rows takes it.
    const bool choosesRows = cmd == "tick" && a.size() <= 3 && ChoosesRows(control, view);
    if (std::string refusal = console::Refusal(*control, names, cmd == "tick" && !choosesRows);
        !refusal.empty())
      return refusal;
    if (cmd == "row" || cmd == "dblclick")
      return rowOf(control, view, a[1], row, cmd == "dblclick");
    if (row == kNewRow) return "tick a row by its number";
    if (choosesRows && view) {
      if (row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
      view->userClickRow(row - 1, ssCtrl);
      return "";
    }
    if (auto* list = dynamic_cast<TListView*>(control)) {
      if (!list->Checkboxes) return a[1] + " shows no check boxes";
      if (row > list->Count()) return NoRow(a[1], row, list->Count());
      list->userCheck(row - 1);
      return "";
    }
    if (auto* db = dynamic_cast<TDBGrid*>(control)) {
      // A grid of several chosen rows: a click with Ctrl adds a row or takes
      // it out.
      if (!db->MultiSelect) return a[1] + " has no tick column";
      const int count = db->DataSet() && db->DataSet()->Active() ? db->DataSet()->RecordCount() : 0;
      if (row > count) return NoRow(a[1], row, count);
      db->userClickRow(row, ssCtrl);
      return "";
    }
    if (!view) return a[1] + " has no tick column";
    if (row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
    TcxGridDBColumn* column = nullptr;
    if (a.size() > 3) {
      column = console::FindColumn(*view, a[3], error);
      if (!error.empty()) return error;
      if (!column || !column->Properties.CheckBox || !column->Visible)
        return "no tick column " + Quoted(a[3]) + " in " + a[1] +
               " (tick columns: " + console::ColumnList(*view, true) + ")";
    } else {
      for (int i = 0; i < view->ColumnCount() && !column; ++i)
        if (view->Columns(i)->Properties.CheckBox && view->Columns(i)->Visible)
          column = view->Columns(i);
      if (!column) return "no tick column in " + a[1];
    }
    if (!console::Editable(*view, *column))
      return "the tick column of " + a[1] + " cannot be changed";
    view->userToggleCell(row - 1, column);
    return "";
  }

  std::string cell(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 5);
    if (a.size() < 4) return "usage: cell GRID ROW COLUMN TEXT";
    std::string error, text;
    int row = 0;
    if (!ParseRow(a[2], row, error)) return error;
    if (a.size() > 4 && !console::TypedText(a[4], text, error)) return error;
    ScreenNames names(form);
    TcxGridDBTableView* view = nullptr;
    TControl* control = grid(form, names, a[1], view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    if (auto* db = dynamic_cast<TDBGrid*>(control))
      return typeDBGridCell(*db, a[1], row, a[3], text);
    if (!view) return a[1] + " has no cells";
    TDataSet* ds = view->DataController.DataSet();
    if (row == kNewRow && !Inserting(ds)) return NoNewRow(a[1]);
    if (row != kNewRow && row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
    TcxGridDBColumn* column = console::FindColumn(*view, a[3], error);
    if (!error.empty()) return error;
    if (!column)
      return "no column " + Quoted(a[3]) + " in " + a[1] +
             " (columns: " + console::ColumnList(*view, false) + ")";
    // A hidden column is not on the screen: the person cannot type into it.
    if (!column->Visible)
      return "the column " + Quoted(a[3]) + " of " + a[1] + " is not shown (columns: " +
             console::ColumnList(*view, false) + ")";
    if (!console::Editable(*view, *column))
      return "the column " + Quoted(console::ColumnTitle(*column)) + " of " + a[1] +
             " cannot be edited";
    // A row takes its cells one by one, the row being inserted as a row
    // already there: the row is posted when the person leaves it (another
    // row, post GRID), as the grid stores its row.
    view->userTypeCell(row == kNewRow ? TcxGridDBTableView::kRowInserting : row - 1, column, text,
                       false);
    return "";
  }

  std::string header(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 3);
    if (a.size() < 3) return "usage: header GRID COLUMN";
    a[2] = console::Unquoted(a[2]);
    ScreenNames names(form);
    TcxGridDBTableView* view = nullptr;
    std::string error;
    TControl* control = grid(form, names, a[1], view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    if (view) {
      TcxGridDBColumn* column = console::FindColumn(*view, a[2], error);
      if (!error.empty()) return error;
      if (!column)
        return "no column " + Quoted(a[2]) + " in " + a[1] +
               " (columns: " + console::ColumnList(*view, false) + ")";
      if (!view->OnColumnHeaderClick) return "clicking the titles of " + a[1] + " does nothing";
      view->userClickColumnHeader(column);
      return "";
    }
    auto* db = dynamic_cast<TDBGrid*>(control);
    if (!db) return a[1] + " has no column titles";
    std::string title;
    const int index = DBColumn(*db, a[2], a[1], title, error);
    if (index < 0) return error;
    if (!db->OnTitleClick) return "clicking the titles of " + a[1] + " does nothing";
    db->userTitleClick(index);
    return "";
  }

  // The mouse comes to rest over a cell of a grid, or leaves the grid.
  std::string hover(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 4);
    if (a.size() != 2 && a.size() != 4)
      return "usage: hover GRID ROW COLUMN (hover GRID: the mouse leaves the grid)";
    a[1] = console::Unquoted(a[1]);
    ScreenNames names(form);
    TcxGridDBTableView* view = nullptr;
    std::string error;
    TControl* control = grid(form, names, a[1], view, error);
    if (!control) return error;
    if (std::string refusal = console::Refusal(*control, names, false); !refusal.empty())
      return refusal;
    if (!view) return "moving the mouse over " + a[1] + " does nothing";
    if (a.size() == 2) {
      if (!view->MouseOver()) return "the mouse is not over " + a[1];
      view->userMouseLeave();
      return "";
    }
    int row = 0;
    if (!ParseRow(a[2], row, error)) return error;
    if (row == kNewRow || row > view->RowCount()) return NoRow(a[1], row, view->RowCount());
    const std::string columnName = console::Unquoted(a[3]);
    TcxGridDBColumn* column = console::FindColumn(*view, columnName, error);
    if (!error.empty()) return error;
    if (!column || !column->Visible)
      return "no column " + Quoted(columnName) + " in " + a[1] +
             " (columns: " + console::ColumnList(*view, false) + ")";
    if (!view->OnMouseMove) return "moving the mouse over " + a[1] + " does nothing";
    view->userMouseMove(row - 1, column);
    return "";
  }

  std::string dblclick(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 2);
    if (a.size() < 2) return "usage: dblclick CONTROL [ROW]";
    a[1] = console::Unquoted(a[1]);
    ScreenNames names(form);
    std::string error;
    // A grid, list or planner and a row of it, else a control by its name.
    std::vector<std::string> parts = Words(line, 3);
    int row = 0;
    TcxGridDBTableView* view = nullptr;
    std::string ignored;
    if (parts.size() == 3 && ParseRow(parts[2], row, ignored) &&
        grid(form, names, parts[1], view, ignored))
      return rowOrTick(form, "dblclick", line);
    TControl* c = names.Find(form, a[1], error);
    if (!c) return error;
    if (std::string refusal = console::Refusal(*c, names, false); !refusal.empty()) return refusal;
    if (!c->OnDblClick)
      return "double-clicking " + console::ControlLabel(*c, names) + " does nothing";
    c->userDblClick();
    return "";
  }

  std::string key(TForm& form, const std::string& line) {
    std::vector<std::string> w = Words(line, 2);
    if (w.size() < 2) return "usage: key KEY";
    TShortCut shortCut = TextToShortCut(w[1]);
    if (shortCut == scNone) return "unknown key " + w[1];
    Word key = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(shortCut, key, shift);
    if (!KeyTaken(form, key, shift)) {
      TWinControl* active = form.ActiveControl();
      return "nothing on the form takes the key " + w[1] +
             (active
                  ? " (the focus is on " + console::ControlLabel(*active, ScreenNames(form)) + ")"
                  : "");
    }
    form.pressKey(key, shift);
    return "";
  }

  std::string focus(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 2);
    if (a.size() < 2) return "usage: focus CONTROL";
    a[1] = console::Unquoted(a[1]);
    ScreenNames names(form);
    std::string error;
    TControl* c = names.Find(form, a[1], error);
    if (!c) {
      TcxGridDBTableView* view = nullptr;
      c = grid(form, names, a[1], view, error);
      if (!c) return error;
    }
    if (std::string refusal = console::Refusal(*c, names, false); !refusal.empty()) return refusal;
    auto* win = dynamic_cast<TWinControl*>(c);
    if (!win || !win->CanFocus() || KindOf(*c) == Kind::Container)
      return console::ControlLabel(*c, names) + " does not take the focus";
    Application().Dispatch([&] { win->userFocus(); }, win);
    return "";
  }

  std::string move(TForm& form, const std::string& line) {
    std::vector<std::string> a = Words(line, 5);
    if (a.size() < 4) return "usage: move PLANNER ITEM DATE [POSITION]";
    auto* planner = dynamic_cast<TDBPlanner*>(form.FindComponent(a[1]));
    if (!planner) return a[1] + " is not a planner";
    ScreenNames names(form);
    if (std::string refusal = console::Refusal(*planner, names, false); !refusal.empty())
      return refusal;
    const int item = StrToIntDef(a[2], 0);
    const int count = static_cast<int>(planner->Items().size());
    if (item < 1 || item > count) return NoRow(a[1], item, count);
    TDateTime day;
    if (!TryStrToDate(a[3], day)) return "'" + a[3] + "' is no date (dd/mm/yyyy)";
    if (!planner->OnItemMove) return "moving the items of " + a[1] + " does nothing";
    planner->userMoveItem(item - 1, day, a.size() > 4 ? StrToIntDef(a[4], 0) : 0);
    return "";
  }

  std::string run(TForm& form, const std::string& line) {
    std::vector<std::string> w = Words(line, 2);
    if (w.empty()) return "";
    const std::string& cmd = w[0];
    if (cmd == "type") return type(form, line);
    if (cmd == "leave") {
      if (!form.ActiveControl()) return "no control has the focus to leave";
      Application().Dispatch([&] { form.SetActiveControl(nullptr); }, &form);
      return "";
    }
    if (cmd == "click") return click(form, line);
    if (cmd == "dblclick") return dblclick(form, line);
    if (cmd == "key") return key(form, line);
    if (cmd == "focus") return focus(form, line);
    if (cmd == "select") return select(form, line);
    if (cmd == "menu") return menu(form, line);
    if (cmd == "row" || cmd == "tick") return rowOrTick(form, cmd, line);
    if (cmd == "cell") return cell(form, line);
    if (cmd == "header") return header(form, line);
    if (cmd == "hover") return hover(form, line);
    if (cmd == "insert" || cmd == "post" || cmd == "cancel") {
      std::vector<std::string> a = Words(line, 2);
      if (a.size() < 2) return "usage: " + cmd + " GRID";
      a[1] = console::Unquoted(a[1]);
      ScreenNames names(form);
      if (cmd == "insert") return insertRow(form, names, a[1]);
      return endRow(form, names, a[1], cmd == "post");
    }
    if (cmd == "move") return move(form, line);
    if (cmd == "wait") {
      // The person waits: the screen's timers fire as they fall due.
      std::vector<std::string> a = Words(line, 2);
      const int ms = a.size() < 2 ? 1000 : StrToIntDef(a[1], -1);
      if (ms < 0) return "usage: wait [MS] (milliseconds, 1000 when not given)";
      Application().Wait(ms);
      return "";
    }
    if (cmd == "close") {
      Application().Dispatch([&] { form.Close(); }, &form);
      return "";
    }
    return "unknown command " + cmd;
  }
};

}  // namespace

FormDriver* AttachHost(Interaction* interaction) {
  static Driver driver;
  SetInteraction(interaction);
  return &driver;
}

}  // namespace vorta
