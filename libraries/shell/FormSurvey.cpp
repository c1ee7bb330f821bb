// The library's side of the screen sweep (tools/sweep): lists what a
// person can work on a form, works one of those parts as the person would,
// checks the form's bindings, and records the errors the application's
// handler takes and the lookups by name that find another class. It runs on
// the library's own copy of the platform, as the console's driver does.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
// Its own namespace: the shell's sources are compiled together.
namespace survey {
namespace {

// The keys a form's own key handlers are tried with, and those of a
// control that handles keys itself.
// The keys the screens' handlers ask for; a key that is the shortcut of
// one of the form's menu items is that item's act.
const char* const kFormKeys[] = {"Enter", "Esc",      "F3",       "F4",
                                 "F5",    "F8",       "F9",       "F12",
                                 "Ctrl+F12", "Shift+Ctrl+F12", "Ins", "Ctrl+Del",
                                 "Alt+Enter", "Ctrl+S"};
const char* const kControlKeys[] = {"F3", "F8", "Enter"};
// The entries of one list tried, at most; a longer list gives its first
// ones and its last.
constexpr int kMaxEntries = 12;

// A field in a line of the survey's answers: tabs and line ends would break it.
std::string Plain(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  return s;
}

std::string Segment(const TComponent& c) {
  if (!c.Name().empty()) return c.Name();
  TComponent* owner = c.Owner();
  for (int i = 0; owner && i < owner->ComponentCount(); ++i)
    if (owner->Components(i) == &c) return "#" + std::to_string(i);
  return "#?";
}

// The component's names from the form down its owners ("B_Grava",
// "PageControl1"...); empty when the form does not own it.
std::string PathOf(const TForm& form, const TComponent& c) {
  std::vector<std::string> parts;
  for (const TComponent* at = &c; at && at != &form; at = at->Owner()) {
    if (!at->Owner()) return "";
    parts.push_back(Segment(*at));
  }
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  return path;
}

TComponent* Resolve(TForm& form, const std::string& path) {
  TComponent* at = &form;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part[0] == '#') {
      int index = StrToIntDef(part.substr(1), -1);
      at = index >= 0 && index < at->ComponentCount() ? at->Components(index) : nullptr;
    } else {
      at = at->FindComponent(part);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

// The sheets to pick, outermost first, before the control is on screen;
// false when it cannot be brought there (hidden, or on a hidden tab).
bool WayOnScreen(const TControl& c, std::vector<std::pair<TPageControl*, TTabSheet*>>& tabs) {
  tabs.clear();
  for (const TControl* at = &c; at; at = at->Parent()) {
    if (at->AsForm()) break;
    if (auto* sheet = dynamic_cast<const TTabSheet*>(at)) {
      TPageControl* pages = sheet->PageControl();
      if (pages && pages->ActivePage() != sheet) {
        if (!sheet->TabVisible) return false;
        tabs.insert(tabs.begin(), {pages, const_cast<TTabSheet*>(sheet)});
        continue;
      }
    }
    if (!at->Visible()) return false;
  }
  return true;
}

bool Reachable(const TControl& c) {
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  return WayOnScreen(c, tabs) && c.EnabledChain();
}

// Picks the sheets that bring the control on screen, as the person clicks
// their tabs; false when one of them could not be picked.
bool BringOnScreen(TControl& c) {
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  if (!WayOnScreen(c, tabs)) return false;
  for (auto& [pages, sheet] : tabs) {
    if (!pages->Showing() || !pages->EnabledChain()) return false;
    pages->userSelect(sheet);
    if (pages->ActivePage() != sheet) return false;
  }
  return c.Showing() && c.EnabledChain();
}

std::vector<int> Entries(int count, int current) {
  std::vector<int> chosen;
  for (int i = 0; i < count; ++i) {
    if (i == current) continue;
    if (count > kMaxEntries && i >= kMaxEntries / 2 && i < count - kMaxEntries / 2) continue;
    chosen.push_back(i);
  }
  return chosen;
}

bool Editable(const TcxGridDBTableView& v, const TcxGridDBColumn& col) {
  return v.OptionsData.Editing && col.Options.Editing && !col.Properties.ReadOnly && col.Field() &&
         !col.Field()->ReadOnly;
}

bool IsButton(const TControl& c) {
  return dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c) ||
         dynamic_cast<const TcxButton*>(&c);
}

class Lister {
 public:
  explicit Lister(TForm& form) : form_(form) {}

  std::string Run() {
    controls(form_);
    menus();
    std::set<TShortCut> keys;
    if (form_.KeyPreview && (form_.OnKeyDown || form_.OnKeyPress))
      for (const char* key : kFormKeys)
        if (!shortCuts_.count(TextToShortCut(key)) && keys.insert(TextToShortCut(key)).second)
          add("key", "-", key, "key", "");
    // A hidden menu item's shortcut still works it: the person's key.
    for (TShortCut key : hiddenShortCuts_)
      if (!shortCuts_.count(key) && keys.insert(key).second)
        add("key", "-", ShortCutToText(key), "key", "");
    add("close", "-", "", "close", form_.Caption);
    return out_.str();
  }

 private:
  void add(const std::string& verb, const std::string& path, const std::string& arg,
           const std::string& kind, const std::string& label) {
    if (path.empty()) return;
    out_ << verb << "\t" << path << "\t" << Plain(arg) << "\t" << kind << "\t" << Plain(label)
         << "\n";
  }

  void controls(TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl& c = *parent.Controls(i);
      if (auto* win = dynamic_cast<TWinControl*>(&c)) {
        if (dynamic_cast<TCustomEdit*>(win) == nullptr) controls(*win);
      }
      if (!Reachable(c)) continue;
      control(c);
    }
  }

  void control(TControl& c) {
    const std::string path = PathOf(form_, c);
    const std::string label = !c.Caption.empty() ? c.Caption : c.Hint;
    if (IsButton(c)) {
      add("click", path, "", c.ClassName(), label);
    } else if (auto* check = dynamic_cast<TCustomCheckBox*>(&c)) {
      if (!IsReadOnly(*check)) add("click", path, "", c.ClassName(), label);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
      if (!radio->Checked()) add("click", path, "", c.ClassName(), label);
    } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(&c)) {
      if (auto* db = dynamic_cast<TDBRadioGroup*>(group); db && db->ReadOnly) return;
      for (int i : Entries(group->Items.Count(), group->ItemIndex()))
        if (group->ItemEnabled(i)) add("pick", path, std::to_string(i), c.ClassName(),
                                       group->Items.Get(i));
    } else if (auto* list = dynamic_cast<TCustomListChoice*>(&c)) {
      if (auto* db = dynamic_cast<TDBComboBox*>(list); db && db->ReadOnly) return;
      for (int i : Entries(list->Items.Count(), list->ItemIndex()))
        add("pick", path, std::to_string(i), c.ClassName(), list->Items.Get(i));
      if (list->OnDblClick) add("dblclick", path, "", c.ClassName(), label);
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c)) {
      if (lookup->ReadOnly) return;
      std::vector<std::string> texts = lookup->ListTexts();
      for (int i : Entries(static_cast<int>(texts.size()), -1))
        add("pick", path, std::to_string(i), c.ClassName(), texts[i]);
    } else if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
      for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i)->TabVisible && pages->Pages(i) != pages->ActivePage())
          add("tab", path, std::to_string(i), c.ClassName(), pages->Pages(i)->Caption);
    } else if (auto* grid = dynamic_cast<TcxGrid*>(&c)) {
      for (int l = 0; l < grid->LevelCount(); ++l)
        if (grid->LevelVisible(grid->Levels(l))) view(*grid->Levels(l));
    } else if (auto* dbgrid = dynamic_cast<TDBGrid*>(&c)) {
      TDataSet* ds = dbgrid->DataSet();
      int rows = ds && ds->Active() ? ds->RecordCount() : 0;
      if (rows > 0) add("prime", path, "", c.ClassName(), std::to_string(rows));
      if (rows > 1) add("row", path, std::to_string(rows), c.ClassName(), "");
      if (rows > 0 && c.OnDblClick) add("dblclick", path, "1", c.ClassName(), "");
      if (dbgrid->OnTitleClick && dbgrid->ColumnCount() > 0)
        add("title", path, "0", c.ClassName(), "");
      if (rows > 0 && !dbgrid->ReadOnly && ds->CanModify())
        for (int i = 0; i < dbgrid->ColumnCount(); ++i) {
          TColumn* col = dbgrid->Columns(i);
          if (col->Visible && !col->ReadOnly && col->Field() && !col->Field()->ReadOnly)
            add("column", path, col->Field()->FieldName(), c.ClassName(), col->Title.Caption);
        }
    } else if (auto* planner = dynamic_cast<TDBPlanner*>(&c)) {
      // Its items are the rows: chosen before the buttons, the last one on
      // its own, double-clicked.
      const int items = static_cast<int>(planner->Items().size());
      if (items > 0) add("prime", path, "", c.ClassName(), std::to_string(items));
      if (items > 1) add("row", path, std::to_string(items - 1), c.ClassName(), "");
      if (items > 0 && planner->OnItemDblClick) add("dblclick", path, "0", c.ClassName(), "");
    } else if (auto* listView = dynamic_cast<TListView*>(&c)) {
      if (listView->Count() > 0 && (listView->OnSelectItem || c.OnDblClick))
        add("pick", path, "0", c.ClassName(), listView->Items(0)->Caption);
    } else if (c.OnClick && (dynamic_cast<TLabel*>(&c) ||
                             (dynamic_cast<TCustomEdit*>(&c) &&
                              static_cast<TCustomEdit&>(c).ReadOnly))) {
      // A caption or a figure shown that opens what it names when clicked (a
      // "Detalhes" link, a dashboard's tile): the person clicks it as a button.
      add("click", path, "", c.ClassName(), label);
    }
    auto* win = dynamic_cast<TWinControl*>(&c);
    if (win && win->TabStop && (win->OnKeyDown || win->OnKeyPress) &&
        !dynamic_cast<TButton*>(win))
      for (const char* key : kControlKeys) add("key", path, key, c.ClassName(), label);
    if (win && win->OnExit && dynamic_cast<TCustomEdit*>(win))
      add("leave", path, "", c.ClassName(), label);
    // A data edit the person types a code into: its field, for the sweep to
    // type the demo's code of that field.
    // A plain edit (a note's number looked up on leaving, a login's
    // password): "@" and its name, for a code the sweep gives that form's
    // edit. A combo box that takes typed text (a nature of operation its
    // list does not offer yet) is typed into as an edit is.
    auto* edit = dynamic_cast<TCustomEdit*>(&c);
    auto* combo = dynamic_cast<TComboBox*>(&c);
    auto* dbCombo = dynamic_cast<TDBComboBox*>(&c);
    if ((edit && !edit->ReadOnly) ||
        (combo && combo->Style != csDropDownList && !(dbCombo && dbCombo->ReadOnly))) {
      if (auto* db = dynamic_cast<TDBControlLink*>(&c)) {
        if (!db->DataField().empty()) add("field", path, db->DataField(), c.ClassName(), label);
      } else if (!c.Name().empty()) {
        add("field", path, "@" + c.Name(), c.ClassName(), label);
      }
    }
  }

  static bool IsReadOnly(const TCustomCheckBox& c) {
    auto* db = dynamic_cast<const TDBCheckBox*>(&c);
    return db && db->ReadOnly;
  }

  void view(TcxGridDBTableView& v) {
    const std::string path = PathOf(form_, v);
    int rows = v.RowCount();
    if (rows == 0) return;
    add("prime", path, "", v.ClassName(), std::to_string(rows));
    if (rows > 1) add("row", path, std::to_string(rows - 1), v.ClassName(), "");
    if (v.OnDblClick) add("dblclick", path, "0", v.ClassName(), "");
    for (int i = 0; i < v.ColumnCount(); ++i) {
      TcxGridDBColumn* col = v.Columns(i);
      if (!col->Visible) continue;
      const std::string cpath = PathOf(form_, *col);
      if (col->Properties.OnButtonClick)
        add("cellbutton", path, cpath, col->ClassName(), col->Caption);
      if (col->Properties.CheckBox && Editable(v, *col))
        add("tick", path, cpath, col->ClassName(), col->Caption);
      if (v.OnColumnHeaderClick) add("header", path, cpath, col->ClassName(), col->Caption);
      // A cell the person types a value into, named by its field for the
      // sweep to type the demo's value of that field.
      if (!col->Properties.CheckBox && Editable(v, *col))
        add("column", path, col->DataBinding.FieldName, col->ClassName(), col->Caption);
    }
    if (v.OnCellClick)
      for (int i = 0; i < v.ColumnCount(); ++i)
        if (v.Columns(i)->Visible) {
          add("cellclick", path, PathOf(form_, *v.Columns(i)), v.ClassName(),
              v.Columns(i)->Caption);
          break;
        }
  }

  // Items of the popup menus attached to a control on screen or to the
  // form: the leaves the person can pick.
  void menus() {
    std::vector<TComponent*> all;
    collect(form_, all);
    for (TComponent* c : all) {
      auto* popup = dynamic_cast<TPopupMenu*>(c);
      if (!popup) continue;
      TControl* at = AttachedTo(form_, *popup);
      if (!at || (at != &form_ && !Reachable(*at))) continue;
      items(popup->Items());
    }
  }

  void items(TMenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
      TMenuItem* sub = item.Items(i);
      if (!sub->Visible && sub->Enabled && sub->Count() == 0 && sub->ShortCut != scNone)
        hiddenShortCuts_.push_back(sub->ShortCut);
      if (!sub->Visible || !sub->Enabled) continue;
      if (sub->Count() > 0)
        items(*sub);
      else if (sub->Caption != "-") {
        add("menu", PathOf(form_, *sub), "", sub->ClassName(), sub->Caption);
        if (sub->ShortCut != scNone) shortCuts_.insert(sub->ShortCut);
      }
    }
  }

 public:
  static void collect(TComponent& c, std::vector<TComponent*>& all) {
    for (int i = 0; i < c.ComponentCount(); ++i) {
      all.push_back(c.Components(i));
      if (!dynamic_cast<TForm*>(c.Components(i))) collect(*c.Components(i), all);
    }
  }

  // The control (or the form) a popup menu is attached to; nullptr when none.
  static TControl* AttachedTo(TForm& form, TPopupMenu& popup) {
    if (form.PopupMenu == &popup) return &form;
    return findAttached(form, popup);
  }

 private:
  static TControl* findAttached(TWinControl& parent, TPopupMenu& popup) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* c = parent.Controls(i);
      if (c->PopupMenu == &popup) return c;
      if (auto* win = dynamic_cast<TWinControl*>(c))
        if (TControl* found = findAttached(*win, popup)) return found;
    }
    return nullptr;
  }

  TForm& form_;
  std::ostringstream out_;
  std::set<TShortCut> shortCuts_;
  std::vector<TShortCut> hiddenShortCuts_;
};

// ---- checks ------------------------------------------------------------------------

class Checker {
 public:
  explicit Checker(TForm& form) : form_(form) {}

  std::string Run() {
    std::vector<TComponent*> all;
    Lister::collect(form_, all);
    for (TComponent* c : all) check(*c);
    return out_.str();
  }

 private:
  void finding(const TComponent& c, const std::string& text) {
    out_ << PathOf(form_, c) << "\t" << c.ClassName() << "\t" << Plain(text) << "\n";
  }

  static std::string NameOf(const TDataSet& ds) {
    return ds.Name().empty() ? ds.ClassName() : ds.Name();
  }

  // Each field of a ";" list that an open dataset lacks.
  void fields(const TComponent& c, TDataSet* ds, const std::string& names, const char* what) {
    if (!ds || !ds->Active() || Trim(names).empty()) return;
    // A column bound to one field by its whole name, the blanks that widen
    // a column's title kept, as the grid binds it.
    if (ds->FindField(names)) return;
    for (const std::string& name : LookupListFields(names))
      if (!ds->FindField(Trim(name)))
        finding(c, std::string(what) + " " + Trim(name) + " is not a field of " + NameOf(*ds));
  }

  // A list a person drops down must open; one the form has not opened yet
  // is opened here and closed again.
  void list(const TComponent& c, TDataSource* source, const std::string& key,
            const std::string& shown) {
    TDataSet* ds = source ? source->DataSet() : nullptr;
    if (!ds) return;
    bool opened = false;
    if (!ds->Active()) {
      try {
        ds->Open();
        opened = true;
      } catch (const std::exception& e) {
        finding(c, "its list " + NameOf(*ds) + " does not open: " + e.what());
        return;
      }
    }
    fields(c, ds, key, "list key");
    fields(c, ds, shown, "list field");
    if (opened) ds->Close();
  }

  void check(TComponent& c) {
    if (auto* db = dynamic_cast<TDBControlLink*>(&c)) {
      TDataSet* ds = db->DataSource() ? db->DataSource()->DataSet() : nullptr;
      fields(c, ds, db->DataField(), "field");
    }
    // A lookup the form keeps hidden is never dropped down nor shown: the
    // form may build its list only when it shows it.
    std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
    if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c); lookup && WayOnScreen(*lookup, tabs))
      list(c, lookup->ListSource, lookup->KeyField, lookup->ListField);
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(&c)) {
      TDataSet* ds = view->DataController.DataSet();
      for (int i = 0; i < view->ColumnCount(); ++i) {
        TcxGridDBColumn* col = view->Columns(i);
        fields(*col, ds, col->DataBinding.FieldName, "column");
        if (col->Properties.ListSource)
          list(*col, col->Properties.ListSource, col->Properties.KeyFieldNames,
               col->Properties.ListFieldNames);
      }
      for (const TcxFooterSummaryItem& sum : view->DataController.FooterSummaryItems)
        fields(c, ds, sum.FieldName, "footer sum");
    }
    if (auto* grid = dynamic_cast<TDBGrid*>(&c)) {
      for (int i = 0; i < grid->ColumnCount(); ++i)
        fields(c, grid->DataSet(), grid->Columns(i)->FieldName, "column");
    }
    if (auto* vertical = dynamic_cast<TcxDBVerticalGrid*>(&c)) {
      TDataSet* ds = vertical->DataSource ? vertical->DataSource->DataSet() : nullptr;
      for (int i = 0; i < vertical->RowCount(); ++i)
        fields(c, ds, vertical->Rows(i)->FieldName, "row");
    }
  }

  TForm& form_;
  std::ostringstream out_;
};

// ---- acts ------------------------------------------------------------------------

std::vector<std::string> Split(const std::string& act) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = act.find('\t', start);
    parts.push_back(act.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (parts.size() < 3) parts.emplace_back();
  return parts;
}

TPopupMenu* MenuOf(TMenuItem& item) {
  TMenuItem* root = &item;
  while (root->ParentItem()) root = root->ParentItem();
  if (auto* popup = dynamic_cast<TPopupMenu*>(root->Owner())) return popup;
  return nullptr;
}

std::string Perform(TForm& form, const std::string& act) {
  std::vector<std::string> a = Split(act);
  const std::string& verb = a[0];
  const std::string& arg = a[2];
  if (verb == "close") {
    Application().Dispatch([&] { form.Close(); }, &form);
    return "";
  }
  if (verb == "key" && a[1] == "-") {
    TShortCut shortCut = TextToShortCut(arg);
    Word key = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(shortCut, key, shift);
    form.pressKey(key, shift);
    return "";
  }
  TComponent* target = Resolve(form, a[1]);
  if (!target) return "no component " + a[1];
  // A menu item worked by its shortcut, where it has one, as the person
  // presses it with the focus where it is.
  if (auto* item = dynamic_cast<TMenuItem*>(target); item && verb == "menukey") {
    if (item->ShortCut == scNone) return Perform(form, "menu\t" + a[1] + "\t");
    Word key = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(item->ShortCut, key, shift);
    form.pressKey(key, shift);
    return "";
  }
  if (verb == "menu") {
    auto* item = dynamic_cast<TMenuItem*>(target);
    if (!item) return a[1] + " is not a menu item";
    TPopupMenu* popup = MenuOf(*item);
    if (popup) {
      TControl* at = Lister::AttachedTo(form, *popup);
      if (at && at != &form && !BringOnScreen(*at)) return "the menu's control is not on screen";
      if (popup->OnPopup) Application().Dispatch([&] { popup->OnPopup(popup); }, popup);
    }
    if (!item->Enabled || !item->Visible) return "the item is switched off";
    item->userClick();
    return "";
  }
  if (auto* view = dynamic_cast<TcxGridDBTableView*>(target)) {
    if (view->Control() && !BringOnScreen(*view->Control())) return "the grid is not on screen";
    if (verb == "row") {
      int row = StrToIntDef(arg, 0);
      if (row >= view->RowCount()) return "the grid has fewer rows";
      view->userClickRow(row);
      return "";
    }
    if (verb == "dblclick") {
      if (view->RowCount() == 0) return "the grid has no rows";
      view->userDblClickRow(0);
      return "";
    }
    if (verb == "prime") {
      // A row chosen (the first, or the one given), as the person picks the
      // row a button works on: clicked, and ticked where the grid has a
      // tick column.
      const int row = StrToIntDef(arg, 0);
      if (row >= view->RowCount()) return "the grid has fewer rows";
      view->userClickRow(row);
      for (int i = 0; i < view->ColumnCount(); ++i) {
        TcxGridDBColumn* col = view->Columns(i);
        if (col->Visible && col->Properties.CheckBox && Editable(*view, *col)) {
          if (row < view->RowCount()) view->userToggleCell(row, col);
          break;
        }
      }
      return "";
    }
    if (verb == "cell") {
      // The value typed into the cell of the row chosen (the first when
      // none is), and the cell left.
      const size_t eq = arg.find('=');
      TcxGridDBColumn* column = nullptr;
      for (int i = 0; i < view->ColumnCount() && !column; ++i)
        if (view->Columns(i)->DataBinding.FieldName == arg.substr(0, eq))
          column = view->Columns(i);
      if (!column || eq == std::string::npos) return "no column " + arg.substr(0, eq);
      if (view->RowCount() == 0) return "the grid has no rows";
      const int row = view->FocusedRowIndex();
      view->userTypeCell(row >= 0 && row < view->RowCount() ? row : 0, column, arg.substr(eq + 1));
      return "";
    }
    auto* column = dynamic_cast<TcxGridDBColumn*>(Resolve(form, arg));
    if (!column) return "no column " + arg;
    if (verb == "header") {
      view->userClickColumnHeader(column);
      return "";
    }
    if (view->RowCount() == 0) return "the grid has no rows";
    if (verb == "cellbutton") view->userClickCellButton(0, column);
    else if (verb == "tick") view->userToggleCell(0, column);
    else if (verb == "cellclick") view->userClickCell(0, column);
    else return "unknown act " + verb;
    return "";
  }
  auto* control = dynamic_cast<TControl*>(target);
  if (!control) return a[1] + " is not a control";
  if (!BringOnScreen(*control)) return "not on screen";
  if (auto* planner = dynamic_cast<TDBPlanner*>(control);
      planner && (verb == "prime" || verb == "row" || verb == "dblclick")) {
    const int item = StrToIntDef(arg, 0);
    if (item >= static_cast<int>(planner->Items().size())) return "the planner has fewer items";
    if (verb == "dblclick")
      planner->userDblClickItem(item);
    else
      planner->userSelectItem(item);
    return "";
  }
  if (verb == "click") {
    control->userClick();
  } else if (verb == "pick") {
    int index = StrToIntDef(arg, -1);
    if (auto* group = dynamic_cast<TCustomRadioGroup*>(control)) {
      if (index < 0 || index >= group->Items.Count()) return "no item " + arg;
      group->userSelect(index);
    } else if (auto* list = dynamic_cast<TCustomListChoice*>(control)) {
      if (index < 0 || index >= list->Items.Count()) return "no item " + arg;
      list->userSelect(index);
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control)) {
      std::vector<std::string> texts = lookup->ListTexts();
      if (index < 0 || index >= static_cast<int>(texts.size())) return "no row " + arg;
      lookup->userSelect(texts[index]);
    } else if (auto* listView = dynamic_cast<TListView*>(control)) {
      if (index < 0 || index >= listView->Count()) return "no item " + arg;
      listView->userSelect(index);
      if (control->OnDblClick) control->userDblClick();
    } else {
      return a[1] + " has no entries";
    }
  } else if (verb == "tab") {
    auto* pages = dynamic_cast<TPageControl*>(control);
    int index = StrToIntDef(arg, -1);
    if (!pages || index < 0 || index >= pages->PageCount()) return "no tab " + arg;
    pages->userSelect(pages->Pages(index));
  } else if (verb == "dblclick") {
    if (auto* grid = dynamic_cast<TDBGrid*>(control)) {
      TDataSet* ds = grid->DataSet();
      if (!ds || !ds->Active() || ds->RecordCount() == 0) return "the grid has no rows";
      grid->userClickRow(1);
    }
    control->userDblClick();
  } else if (verb == "prime") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    const int row = StrToIntDef(arg, 0);
    if (!ds || !ds->Active() || row >= ds->RecordCount()) return "the grid has fewer rows";
    grid->userClickRow(row + 1);
  } else if (verb == "row") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    int row = StrToIntDef(arg, 0);
    if (!ds || !ds->Active() || row > ds->RecordCount()) return "the grid has fewer rows";
    grid->userClickRow(row);
  } else if (verb == "title") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    if (!grid || grid->ColumnCount() == 0) return "no column";
    grid->userTitleClick(0);
  } else if (verb == "type") {
    if (auto* combo = dynamic_cast<TComboBox*>(control)) {
      if (!combo->CanFocus()) return "cannot take the focus";
      combo->typeAndLeave(arg);
      return "";
    }
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    if (!edit || !edit->CanFocus()) return "cannot take the focus";
    edit->typeAndLeave(arg);
  } else if (verb == "cell") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    const size_t eq = arg.find('=');
    int index = -1;
    for (int i = 0; grid && i < grid->ColumnCount() && index < 0; ++i)
      if (grid->Columns(i)->Field() && grid->Columns(i)->Field()->FieldName() == arg.substr(0, eq))
        index = i;
    if (index < 0 || eq == std::string::npos) return "no column " + arg.substr(0, eq);
    if (!ds || !ds->Active() || ds->RecordCount() == 0) return "the grid has no rows";
    // The row the dataset stands on, as the person clicked it.
    grid->userClickRow(std::max(ds->RecNo(), 1));
    grid->userSelectColumn(index);
    grid->typeCell(arg.substr(eq + 1));
    Application().Dispatch([&] { grid->UpdateCell(); }, grid);
  } else if (verb == "key" || verb == "leave") {
    auto* win = dynamic_cast<TWinControl*>(control);
    if (!win || !win->CanFocus()) return "cannot take the focus";
    bool focused = true;
    Application().Dispatch([&] { focused = win->userFocus(); }, win);
    if (!focused || form.ActiveControl() != win) return "did not take the focus";
    if (verb == "leave") {
      win->userLeave();
    } else {
      TShortCut shortCut = TextToShortCut(arg);
      Word key = 0;
      TShiftState shift = ssNone;
      ShortCutToKey(shortCut, key, shift);
      form.pressKey(key, shift);
    }
  } else {
    return "unknown act " + verb;
  }
  return "";
}

std::string Escaped(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n') s += "\\n";
    else if (c == '\r') s += "\\r";
    else if (c == '\t') s += ' ';
    else if (c == '\\') s += "\\\\";
    else s += c;
  }
  return s;
}

// ---- invariants --------------------------------------------------------------------

// A value in a finding: on one line, cut, quoted.
std::string Quote(const std::string& text) {
  std::string s = Plain(text);
  if (s.size() > 80) s = s.substr(0, 77) + "...";
  return "\"" + s + "\"";
}

// The database's date columns, by name (upper case).
std::set<std::string>& DateNames() {
  static std::set<std::string> names;
  return names;
}

bool IsDateField(const TField& field) { return dynamic_cast<const TDateTimeField*>(&field); }

bool OverDateColumn(const TField& field) {
  return DateNames().count(AnsiUpperCase(field.FieldName())) > 0;
}

// A text as a date or a time shows: with a date's or a time's separators (a
// month's name too); a bare number is a day count.
bool LooksLikeDate(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return true;
  if (t.find('/') != std::string::npos || t.find(':') != std::string::npos) return true;
  return t.size() >= 8 && t[4] == '-' && std::isdigit(static_cast<unsigned char>(t[0]));
}

// Line ends as one kind, for texts a memo holds.
std::string OneKindOfLineEnd(const std::string& text) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      s += '\n';
    } else {
      s += text[i];
    }
  }
  return s;
}

bool LooselyEqual(const Variant& a, const Variant& b) {
  if (a == b) return true;
  if (a.IsNull() || b.IsNull()) return false;
  const std::string sa = a.AsString(), sb = b.AsString();
  if (sa == sb) return true;
  const double da = StrToFloatDef(sa, 1e300), db = StrToFloatDef(sb, 1e301);
  return da == db;
}

bool OnScreenWay(const TControl& c) {
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  return WayOnScreen(c, tabs);
}

// The grid of a view, when the view's level is offered.
TControl* GridOf(const TcxGridDBTableView& view) {
  auto* grid = dynamic_cast<TcxGrid*>(view.Control());
  if (!grid || !grid->LevelVisible(&view)) return nullptr;
  return grid;
}

class Inspector {
 public:
  explicit Inspector(TForm& form) : form_(form) {}

  std::string Run() {
    std::vector<TComponent*> all;
    Lister::collect(form_, all);
    for (TComponent* c : all) inspect(*c);
    for (const auto& [invariant, n] : checked_)
      out_ << "checked\t" << invariant << "\t" << n << "\n";
    return out_.str();
  }

 private:
  void finding(const char* invariant, const TComponent& c, const std::string& text) {
    out_ << invariant << "\t" << PathOf(form_, c) << "\t" << c.ClassName() << "\t" << Plain(text)
         << "\n";
  }

  static std::string NameOf(const TDataSet& ds) {
    return ds.Name().empty() ? ds.ClassName() : ds.Name();
  }

  // A field over a date column must be a date field: once per field.
  void dateField(const TComponent& c, const TField& field, const std::string& shown) {
    ++checked_["date"];
    if (IsDateField(field)) {
      if (!LooksLikeDate(shown))
        finding("date", c, field.FieldName() + " is a date and shows " + Quote(shown));
      return;
    }
    // A date the screen's statement turns into its text (TO_CHAR) shows as
    // one; a number over a date column is a day count.
    if (!OverDateColumn(field) || !dated_.insert(&field).second) return;
    if (!dynamic_cast<const TNumericField*>(&field) && LooksLikeDate(shown)) return;
    finding("date", c,
            field.FieldName() + " of " + NameOf(*field.DataSet()) +
                " is over a date column, is a " + field.ClassName() + " and shows " + Quote(shown));
  }

  void inspect(TComponent& c) {
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(&c)) return grid(*view);
    if (auto* grid = dynamic_cast<TDBGrid*>(&c)) return dbGrid(*grid);
    auto* link = dynamic_cast<TDBControlLink*>(&c);
    auto* control = dynamic_cast<TControl*>(&c);
    if (!link || !control || !OnScreenWay(*control)) return;
    TField* field = link->Field();
    TDataSet* ds = field ? field->DataSet() : nullptr;
    if (!ds || !ds->Active() || (ds->IsEmpty() && ds->State() == dsBrowse)) return;
    if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
      if (dynamic_cast<TBlobField*>(field) && !dynamic_cast<TMemoField*>(field)) return;
      const std::string shown = edit->Text();
      dateField(c, *field, shown);
      // What the person typed and has not left yet is theirs, not the field's.
      if (link->DataLink().Modified() || edit->Modified) return;
      ++checked_["shown"];
      std::string stored = edit->Focused() ? field->Text() : field->DisplayText();
      if (edit->CharCase == ecUpperCase) stored = AnsiUpperCase(stored);
      if (edit->CharCase == ecLowerCase) stored = AnsiLowerCase(stored);
      if (OneKindOfLineEnd(shown) == OneKindOfLineEnd(stored)) return;
      // The field's own text where its display format applies: the edit
      // took it while it had the focus, or before the format was set.
      if (!edit->Focused() && shown == field->Text())
        finding("shown", c,
                "shows its field's text " + Quote(shown) + ", not its display " + Quote(stored) +
                    " (" + field->FieldName() + ")");
      else
        finding("shown", c,
                "shows " + Quote(shown) + " over " + field->FieldName() + " " + Quote(stored));
      return;
    }
    if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control)) {
      if (link->DataLink().Modified()) return;
      ++checked_["shown"];
      const Variant key = field->Value();
      const std::string shown = lookup->Text();
      const std::string text = LookupListText(lookup->ListSource, lookup->KeyField,
                                              lookup->ListField, key, lookup->ListFieldIndex);
      if (shown != text) {
        finding("shown", c,
                "shows " + Quote(shown) + " over " + field->FieldName() + " " +
                    Quote(key.AsString()) + ", whose text is " + Quote(text));
      } else if (!key.IsNull() && shown.empty()) {
        finding("shown", c,
                "shows nothing over " + field->FieldName() + " " + Quote(key.AsString()) + ": " +
                    listHas(lookup->ListSource, lookup->KeyField, lookup->ListField,
                            lookup->ListFieldIndex, key));
      }
      return;
    }
    if (auto* combo = dynamic_cast<TDBComboBox*>(control)) {
      if (link->DataLink().Modified()) return;
      ++checked_["shown"];
      if (!field->IsNull() && combo->Text() != field->AsString())
        finding("shown", c,
                "shows " + Quote(combo->Text()) + " over " + field->FieldName() + " " +
                    Quote(field->AsString()));
      return;
    }
    if (auto* check = dynamic_cast<TDBCheckBox*>(control)) {
      ++checked_["shown"];
      const std::string v = field->AsString();
      // A box clear over any value but its own (a pair of boxes over one
      // field) shows each value as one of them does.
      if (!field->IsNull() && !check->ValueUnchecked.empty() &&
          AnsiUpperCase(v) != AnsiUpperCase(check->ValueChecked) &&
          AnsiUpperCase(v) != AnsiUpperCase(check->ValueUnchecked))
        finding("shown", c,
                "is neither ticked nor clear over " + field->FieldName() + " " + Quote(v) +
                    " (ticked: " + Quote(check->ValueChecked) +
                    ", clear: " + Quote(check->ValueUnchecked) + ")");
      return;
    }
    if (auto* radio = dynamic_cast<TDBRadioGroup*>(control)) {
      if (link->DataLink().Modified()) return;
      ++checked_["shown"];
      if (!field->IsNull() && radio->ItemIndex() < 0)
        finding("shown", c,
                "chooses no item over " + field->FieldName() + " " + Quote(field->AsString()));
    }
  }

  // Why a lookup shows nothing over a stored key.
  static std::string listHas(TDataSource* source, const std::string& keyField,
                             const std::string& listFields, int index, const Variant& key) {
    TDataSet* ds = source ? source->DataSet() : nullptr;
    if (!ds) return "it has no list";
    if (!ds->Active()) return "its list " + NameOf(*ds) + " is not open";
    TField* k = ds->FindField(keyField);
    const std::vector<std::string> names = LookupListFields(listFields);
    TField* t = names.empty()                                          ? k
                : index >= 0 && index < static_cast<int>(names.size()) ? ds->FindField(names[index])
                                                                       : nullptr;
    if (!k || !t) return "its list " + NameOf(*ds) + " lacks its key or text field";
    for (int recNo = 1; ds->HasRow(recNo); ++recNo)
      if (LooselyEqual(ds->RowValue(recNo, k->Index()), key))
        return "its list " + NameOf(*ds) + " holds it as " +
               Quote(ds->RowValue(recNo, t->Index()).AsString());
    return "its list " + NameOf(*ds) + " holds no such key";
  }

  void grid(TcxGridDBTableView& view) {
    TControl* control = GridOf(view);
    TDataSet* ds = view.DataController.DataSet();
    if (!control || !ds || !ds->Active() || !OnScreenWay(*control)) return;
    ++checked_["grid"];
    if (view.ColumnCount() == 0) {
      finding("grid", view, "shows " + NameOf(*ds) + " with no columns");
      return;
    }
    const int rows = std::min(view.RowCount(), 3);
    bool anyText = false, anyBound = false;
    for (int r = 0; r < rows; ++r) {
      if (!view.Rows(r).IsData) continue;
      for (int i = 0; i < view.ColumnCount(); ++i) {
        TcxGridDBColumn* col = view.Columns(i);
        TField* field = col->Field();
        if (!col->Visible || !field || col->Properties.CheckBox) continue;
        anyBound = true;
        const std::string text = view.CellText(r, col);
        if (!Trim(text).empty()) anyText = true;
        if (r == 0) dateField(*col, *field, text);
        const Variant value = view.CellValue(r, col);
        if (col->Properties.ListSource && !value.IsNull() && text.empty() && r == 0) {
          ++checked_["shown"];
          finding("shown", *col,
                  "row " + std::to_string(r + 1) + " shows nothing over " + field->FieldName() +
                      " " + Quote(value.AsString()) + ": " +
                      listHas(col->Properties.ListSource, col->Properties.KeyFieldNames,
                              col->Properties.ListFieldNames, 0, value));
        }
      }
    }
    if (anyBound && !anyText && rows > 0)
      finding(
          "grid", view,
          "shows nothing of the " + std::to_string(view.RowCount()) + " rows of " + NameOf(*ds));
  }

  void dbGrid(TDBGrid& grid) {
    TDataSet* ds = grid.DataSet();
    if (!ds || !ds->Active() || !OnScreenWay(grid)) return;
    ++checked_["grid"];
    if (grid.ColumnCount() == 0 && ds->FieldCount() > 0) {
      finding("grid", grid, "shows " + NameOf(*ds) + " with no columns");
      return;
    }
    if (!ds->HasRow(1)) return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      TColumn* col = grid.Columns(i);
      TField* field = col->Field();
      if (!col->Visible || !field) continue;
      dateField(grid, *field, field->DisplayTextOf(ds->RowValue(1, field->Index())));
    }
  }

  TForm& form_;
  std::ostringstream out_;
  std::map<std::string, int> checked_;
  std::set<const TField*> dated_;
};

// ---- the form as the person sees it --------------------------------------------------

constexpr int kSnapshotRows = 20;

class Snapshotter {
 public:
  explicit Snapshotter(TForm& form) : form_(form) {}
  std::string Run() {
    walk(form_);
    return out_.str();
  }

 private:
  void walk(TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl& c = *parent.Controls(i);
      if (!c.Visible()) continue;
      if (auto* sheet = dynamic_cast<TTabSheet*>(&c))
        if (sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet) continue;
      line(c);
      if (auto* win = dynamic_cast<TWinControl*>(&c); win && !dynamic_cast<TCustomEdit*>(win))
        walk(*win);
    }
  }

  static std::string rowsOf(const TcxGridDBTableView& v) {
    std::string s = std::to_string(v.RowCount()) + " rows";
    for (int r = 0; r < v.RowCount() && r < kSnapshotRows; ++r) {
      s += " |";
      for (int i = 0; i < v.ColumnCount(); ++i)
        if (v.Columns(i)->Visible) s += " " + v.CellText(r, v.Columns(i)) + ";";
    }
    return s;
  }

  void line(TControl& c) {
    const std::string path = PathOf(form_, c);
    if (path.empty()) return;
    std::string value;
    if (auto* edit = dynamic_cast<TCustomEdit*>(&c)) {
      // A data edit by its field's value as it displays: whether the edit
      // shows it is the shown invariant's to say.
      auto* link = dynamic_cast<TDBControlLink*>(&c);
      TField* field =
          link && !link->DataLink().Modified() && !edit->Modified ? link->Field() : nullptr;
      TDataSet* ds = field ? field->DataSet() : nullptr;
      if (edit->PasswordChar)
        value = "***";
      else if (field && ds && ds->Active() && !(ds->IsEmpty() && ds->State() == dsBrowse))
        value = field->DisplayText();
      else
        value = edit->Text();
    } else if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
      value = combo->Text();
    } else if (auto* list = dynamic_cast<TCustomListChoice*>(&c)) {
      value = std::to_string(list->ItemIndex()) + " of " + std::to_string(list->Items.Count());
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c)) {
      value = lookup->Text();
    } else if (auto* check = dynamic_cast<TCustomCheckBox*>(&c)) {
      value = check->Checked() ? "[x]" : "[ ]";
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
      value = radio->Checked() ? "(o)" : "( )";
    } else if (auto* group = dynamic_cast<TCustomRadioGroup*>(&c)) {
      value = std::to_string(group->ItemIndex());
    } else if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
      value = pages->ActivePage() ? pages->ActivePage()->Caption : "";
    } else if (auto* grid = dynamic_cast<TcxGrid*>(&c)) {
      for (int l = 0; l < grid->LevelCount(); ++l)
        if (grid->LevelVisible(grid->Levels(l))) value += rowsOf(*grid->Levels(l)) + " ";
    } else if (auto* dbgrid = dynamic_cast<TDBGrid*>(&c)) {
      TDataSet* ds = dbgrid->DataSet();
      if (ds && ds->Active()) {
        value = std::to_string(ds->RecordCount()) + " rows";
        for (int r = 1; r <= kSnapshotRows && ds->HasRow(r); ++r) {
          value += " |";
          for (int i = 0; i < dbgrid->ColumnCount(); ++i)
            if (TField* f = dbgrid->Columns(i)->Field())
              value += " " + f->DisplayTextOf(ds->RowValue(r, f->Index())) + ";";
        }
      }
    } else if (auto* listView = dynamic_cast<TListView*>(&c)) {
      value = std::to_string(listView->Count()) + " items";
      for (int i = 0; i < listView->Count() && i < kSnapshotRows; ++i)
        value += " | " + listView->Items(i)->Caption;
    } else if (IsButton(c) || dynamic_cast<TLabel*>(&c)) {
      value = c.Caption;
    }
    out_ << path << "\t" << c.ClassName() << "\t" << (c.Enabled() ? "" : "disabled") << "\t"
         << Plain(value) << "\n";
  }

  TForm& form_;
  std::ostringstream out_;
};

std::string TakeSnapshot(TForm& form) { return Snapshotter(form).Run(); }

// What changed from one snapshot to the other, "" when nothing did.
std::string DiffSnapshots(const std::string& before, const std::string& after) {
  auto read = [](const std::string& s) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(s);
    std::string line;
    while (std::getline(in, line)) {
      const size_t tab = line.find('\t');
      lines.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return lines;
  };
  const auto a = read(before), b = read(after);
  std::map<std::string, std::string> ma(a.begin(), a.end()), mb(b.begin(), b.end());
  std::vector<std::string> changes;
  auto shown = [](const std::string& v) {
    std::string value = v.substr(v.rfind('\t') + 1);
    const std::string state = v.substr(v.find('\t') + 1, v.rfind('\t') - v.find('\t') - 1);
    return Quote(value) + (state.empty() ? "" : " (" + state + ")");
  };
  for (const auto& [path, v] : a) {
    auto it = mb.find(path);
    if (it == mb.end())
      changes.push_back(path + " " + shown(v) + " is gone");
    else if (it->second != v)
      changes.push_back(path + " " + shown(v) + " -> " + shown(it->second));
  }
  for (const auto& [path, v] : b)
    if (!ma.count(path)) changes.push_back(path + " " + shown(v) + " is new");
  std::string text;
  for (size_t i = 0; i < changes.size() && i < 6; ++i) text += (i ? "; " : "") + changes[i];
  if (changes.size() > 6) text += "; and " + std::to_string(changes.size() - 6) + " more";
  return text;
}

// ---- probes -------------------------------------------------------------------------

bool FormShowing(const TForm& form) { return form.Visible() && form.ModalResult() == mrNone; }

// The person picks the tab; false when it did not become the page shown.
bool PickTab(TForm& form, TPageControl& pages, TTabSheet* page) {
  if (!FormShowing(form) || !pages.Showing() || !pages.EnabledChain()) return false;
  try {
    pages.userSelect(page);
  } catch (const ScriptFailure&) {
    return false;
  }
  return FormShowing(form) && pages.ActivePage() == page;
}

constexpr int kTabsVisited = 8;

// Each tab of each page control on screen visited, left and visited again:
// the second visit shows what the first did.
std::string ProbeTabs(TForm& form) {
  std::ostringstream out;
  std::vector<TComponent*> all;
  Lister::collect(form, all);
  int checked = 0;
  for (TComponent* c : all) {
    auto* pages = dynamic_cast<TPageControl*>(c);
    if (!pages || !pages->Showing() || !pages->EnabledChain()) continue;
    TTabSheet* home = pages->ActivePage();
    if (!home) continue;
    int visited = 0;
    for (int i = 0; i < pages->PageCount() && visited < kTabsVisited; ++i) {
      TTabSheet* page = pages->Pages(i);
      if (page == home || !page->TabVisible) continue;
      if (!PickTab(form, *pages, page)) continue;
      ++visited;
      ++checked;
      const std::string first = TakeSnapshot(form);
      if (!PickTab(form, *pages, home)) break;
      const std::string back = TakeSnapshot(form);
      if (!PickTab(form, *pages, page)) break;
      if (std::string d = DiffSnapshots(first, TakeSnapshot(form)); !d.empty())
        out << "twice\t" << PathOf(form, *page) << "\t" << page->ClassName() << "\tthe tab "
            << Quote(page->Caption) << " visited again: " << Plain(d) << "\n";
      if (!PickTab(form, *pages, home)) break;
      if (std::string d = DiffSnapshots(back, TakeSnapshot(form)); !d.empty())
        out << "twice\t" << PathOf(form, *home) << "\t" << home->ClassName() << "\tthe tab "
            << Quote(home->Caption) << " visited again after " << Quote(page->Caption) << ": "
            << Plain(d) << "\n";
    }
  }
  out << "checked\ttwice\t" << checked << "\n";
  return out.str();
}

bool AcceptsTyping(const TControl& c) {
  auto* win = dynamic_cast<const TWinControl*>(&c);
  return win && win->AcceptsInput();
}

// The state of a form as the controls it locks show it: the paths of the
// controls on screen that are disabled or read-only.
std::string Signature(TForm& form) {
  std::vector<TComponent*> all;
  Lister::collect(form, all);
  std::string locked;
  for (TComponent* c : all) {
    auto* control = dynamic_cast<TControl*>(c);
    if (!control || !OnScreenWay(*control)) continue;
    const bool data = dynamic_cast<TDBControlLink*>(c) || dynamic_cast<TCustomEdit*>(c);
    if ((IsButton(*control) || data) && !AcceptsTyping(*control) &&
        !(IsButton(*control) && control->EnabledChain()))
      locked += PathOf(form, *control) + ";";
  }
  return std::to_string(std::hash<std::string>()(locked));
}

// A caption as a name: without its accelerator, trimmed, in upper case.
std::string CaptionName(const std::string& caption) {
  std::string s;
  for (char ch : caption)
    if (ch != '&') s += ch;
  return AnsiUpperCase(Trim(s));
}

// What the person can change in a data control, as text, and its field's value.
// What a locked data control holds: its field's value and its dataset's
// state (an edit the person cannot type into is not put into edit).
std::string Held(TField* field) {
  std::string s = field->IsNull() ? "(null)" : field->AsString();
  if (field->DataSet() && field->DataSet()->State() == dsEdit) s += " (in edit)";
  if (field->DataSet() && field->DataSet()->State() == dsInsert) s += " (inserting)";
  return s;
}

// The controls a state locks (disabled, read-only) refuse the person's
// typing and pressing, by every road: the control itself, the menu item of
// the same caption, the form's keys.
std::string ProbeStates(TForm& form) {
  std::ostringstream out;
  std::vector<TComponent*> all;
  Lister::collect(form, all);
  int checked = 0;
  // Typing into a locked data control, as the person tries.
  for (TComponent* c : all) {
    auto* link = dynamic_cast<TDBControlLink*>(c);
    auto* control = dynamic_cast<TControl*>(c);
    if (!link || !control || !OnScreenWay(*control) || AcceptsTyping(*control)) continue;
    TField* field = link->Field();
    if (!field || !field->DataSet() || !field->DataSet()->Active()) continue;
    if (!FormShowing(form)) break;
    ++checked;
    const std::string typed = field->IsNull() ? "1" : field->AsString() + "1";
    bool shows = false;
    try {
      if (auto* edit = dynamic_cast<TCustomEdit*>(c)) {
        edit->typeText(typed);
        shows = edit->Text() == typed;
      } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(c)) {
        for (const std::string& t : lookup->ListTexts())
          if (t != lookup->Text()) {
            lookup->userSelect(t);
            break;
          }
      } else if (auto* check = dynamic_cast<TDBCheckBox*>(c)) {
        check->userClick();
      } else if (auto* group = dynamic_cast<TDBRadioGroup*>(c)) {
        if (group->Items.Count() > 1) group->userSelect(group->ItemIndex() == 0 ? 1 : 0);
      } else if (auto* combo = dynamic_cast<TDBComboBox*>(c)) {
        if (combo->Items.Count() > 1) combo->userSelect(combo->ItemIndex() == 0 ? 1 : 0);
      }
    } catch (const ScriptFailure&) {
    }
    // What moving the focus there runs (the exit of the control left) may
    // change the field; the typed text must reach neither it nor the edit.
    if (shows || (!field->IsNull() && field->AsString() == typed))
      out << "state\t" << PathOf(form, *c) << "\t" << c->ClassName() << "\tis "
          << (control->EnabledChain() ? "read-only" : "disabled") << ", and the person's typing "
          << "reached it: " << Quote(typed) << ", its field " << field->FieldName() << " holds "
          << Quote(Held(field)) << "\n";
  }
  // A locked button whose menu item of the same caption is still offered.
  std::vector<TControl*> locked;
  for (TComponent* c : all) {
    auto* control = dynamic_cast<TControl*>(c);
    if (control && IsButton(*control) && control->OnClick && OnScreenWay(*control) &&
        !control->EnabledChain())
      locked.push_back(control);
  }
  if (!locked.empty()) {
    const std::string offered = Lister(form).Run();
    for (TControl* b : locked) {
      ++checked;
      const std::string name = CaptionName(b->Caption.empty() ? b->Hint : b->Caption);
      if (name.empty()) continue;
      std::istringstream in(offered);
      std::string line;
      while (std::getline(in, line)) {
        std::vector<std::string> f = Split(line);
        if (f.size() < 5 || f[0] != "menu" || CaptionName(f[4]) != name) continue;
        // The button's own item: of the form's menu, or of the menu of a
        // control beside the button (the grid its buttons work on).
        auto* item = dynamic_cast<TMenuItem*>(Resolve(form, f[1]));
        TPopupMenu* popup = item ? MenuOf(*item) : nullptr;
        TControl* at = popup ? Lister::AttachedTo(form, *popup) : nullptr;
        bool beside = at == &form;
        for (TControl* p = at; p && !beside && p != &form; p = p->Parent())
          beside = p == b->Parent();
        if (!beside) continue;
        // Offered is not yet pressed: the host works the item and sees
        // whether anything came of it.
        out << "pair\t" << PathOf(form, *b) << "\t" << b->ClassName() << "\t" << f[1] << "\t"
            << Plain(f[4]) << "\n";
        break;
      }
    }
  }
  // The form's keys never press a locked button.
  if (!locked.empty() && form.KeyPreview && (form.OnKeyDown || form.OnKeyPress)) {
    std::map<TControl*, TNotifyEvent> kept;
    std::set<TControl*> pressed;
    for (TControl* b : locked) {
      kept[b] = b->OnClick;
      b->OnClick = [b, &pressed](TObject*) { pressed.insert(b); };
    }
    for (const char* name : kFormKeys) {
      const std::string key = name;
      if (key == "Esc" || key == "Enter" || !FormShowing(form)) continue;
      ++checked;
      TShortCut shortCut = TextToShortCut(key);
      Word k = 0;
      TShiftState shift = ssNone;
      ShortCutToKey(shortCut, k, shift);
      pressed.clear();
      form.pressKey(k, shift);
      for (TControl* b : pressed)
        out << "state\t" << PathOf(form, *b) << "\t" << b->ClassName() << "\tis disabled, and "
            << "the key " << key << " presses it\n";
    }
    for (auto& [b, click] : kept) b->OnClick = click;
  }
  out << "checked\tstate\t" << checked << "\n";
  return out.str();
}

// The first words of a field's name that make it a code or a key: a text
// typed there is looked up, not kept.
bool CodeLike(const std::string& fieldName) {
  const std::string n = AnsiUpperCase(fieldName);
  for (const char* p : {"CODIGO", "SEQUENCIAL", "ID_",  "NUMERO",   "NR_",     "NUM_", "CHAVE",
                        "SERIE",  "CNPJ",       "CPF",  "CGC",      "PLACA",   "UF",   "CEP",
                        "SENHA",  "EMAIL",      "TIPO", "SITUACAO", "ESPECIE", "LOTE"})
    if (n.rfind(p, 0) == 0) return true;
  return n.find("_ID") != std::string::npos || n.find("CODIGO") != std::string::npos;
}

// Where a field is saved: the table and column its dataset's update
// statements write it to (a modify's "COLUMN = :FIELD", an insert's column
// in the place of :FIELD); "" when the dataset saves by a road of its own.
std::string SavedTo(const TField& field) {
  auto* q = dynamic_cast<TQuery*>(field.DataSet());
  if (!q || !q->UpdateObject) return "";
  const std::string name = AnsiUpperCase(field.FieldName());
  auto word = [](const std::string& s, size_t& at) {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    size_t b = at;
    while (at < s.size() && (std::isalnum(static_cast<unsigned char>(s[at])) || s[at] == '_' ||
                             s[at] == '.' || s[at] == '$' || s[at] == ':'))
      ++at;
    return s.substr(b, at - b);
  };
  // UPDATE table SET col = :param, ...
  const std::string modify = AnsiUpperCase(q->UpdateObject->ModifySQL.Text());
  if (size_t at = modify.find("UPDATE "); at != std::string::npos) {
    at += 7;
    const std::string table = word(modify, at);
    const std::string param = ":" + name;
    for (size_t p = modify.find(param); p != std::string::npos; p = modify.find(param, p + 1)) {
      const size_t end = p + param.size();
      if (end < modify.size() &&
          (std::isalnum(static_cast<unsigned char>(modify[end])) || modify[end] == '_'))
        continue;
      size_t q2 = p;
      while (q2 > 0 && std::isspace(static_cast<unsigned char>(modify[q2 - 1]))) --q2;
      if (q2 == 0 || modify[q2 - 1] != '=') continue;
      --q2;
      while (q2 > 0 && std::isspace(static_cast<unsigned char>(modify[q2 - 1]))) --q2;
      size_t b = q2;
      while (b > 0 &&
             (std::isalnum(static_cast<unsigned char>(modify[b - 1])) || modify[b - 1] == '_'))
        --b;
      const std::string column = modify.substr(b, q2 - b);
      if (!column.empty() && !table.empty()) return AnsiLowerCase(table) + "\t" + column;
    }
  }
  // INSERT INTO table (cols) VALUES (params)
  const std::string insert = AnsiUpperCase(q->UpdateObject->InsertSQL.Text());
  if (size_t at = insert.find("INTO "); at != std::string::npos) {
    at += 5;
    const std::string table = word(insert, at);
    const size_t c0 = insert.find('(', at), c1 = insert.find(')', c0);
    const size_t v = insert.find("VALUES", c1);
    const size_t v0 = v == std::string::npos ? v : insert.find('(', v);
    const size_t v1 = v0 == std::string::npos ? v0 : insert.find(')', v0);
    if (c0 != std::string::npos && c1 != std::string::npos && v1 != std::string::npos) {
      auto list = [](const std::string& s) {
        std::vector<std::string> items;
        std::stringstream ss(s);
        std::string item;
        while (std::getline(ss, item, ',')) items.push_back(Trim(item));
        return items;
      };
      const auto columns = list(insert.substr(c0 + 1, c1 - c0 - 1));
      const auto values = list(insert.substr(v0 + 1, v1 - v0 - 1));
      for (size_t i = 0; i < values.size() && i < columns.size(); ++i)
        if (values[i] == ":" + name) return AnsiLowerCase(table) + "\t" + columns[i];
    }
  }
  return "";
}

// An edit the probe may type into: the person can, nothing of its own runs
// on entering, changing or leaving it, and its field (if any) keeps text
// or a number of its own.
bool Typable(TCustomEdit& edit) {
  if (!edit.Showing() || !edit.AcceptsInput() || edit.PasswordChar || edit.OnExit || edit.OnEnter ||
      edit.OnChange || edit.OnKeyPress || edit.OnKeyDown)
    return false;
  if (edit.InheritsFrom("TCustomDateEdit") || edit.InheritsFrom("TcxCustomDateEdit") ||
      edit.ClassName().find("Date") != std::string::npos)
    return false;
  if (auto* link = dynamic_cast<TDBControlLink*>(&edit)) {
    TField* field = link->Field();
    if (!field || field->ReadOnly || CodeLike(field->FieldName()) || IsDateField(*field) ||
        OverDateColumn(*field) || !field->EditMask.empty() || !field->DataSet() ||
        !field->DataSet()->Active() || !field->DataSet()->CanModify())
      return false;
  }
  return true;
}

constexpr const char* kTypedText = "Texto digitado pela varredura";

// A zero typed into a number edit and left, then a text typed into a text
// edit and not left: what "typed" holds the probe to after the act.
std::string ProbeType(TForm& form) {
  std::ostringstream out;
  std::vector<TCustomEdit*> edits;
  std::function<void(TWinControl&)> walk = [&](TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* c = parent.Controls(i);
      if (auto* edit = dynamic_cast<TCustomEdit*>(c)) {
        if (Typable(*edit)) edits.push_back(edit);
      } else if (auto* win = dynamic_cast<TWinControl*>(c); win && win->Visible()) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(win))
          if (sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet) continue;
        walk(*win);
      }
    }
  };
  walk(form);
  for (TCustomEdit* edit : edits) {
    auto* link = dynamic_cast<TDBControlLink*>(edit);
    TField* field = link ? link->Field() : nullptr;
    if (!field) continue;
    if (!dynamic_cast<TNumericField*>(field) || !(field->IsNull() || field->AsFloat() == 0))
      continue;
    const std::string to = SavedTo(*field);
    if (to.empty()) continue;
    try {
      edit->typeAndLeave("0");
    } catch (const ScriptFailure&) {
      continue;
    }
    if (!FormShowing(form)) return out.str();
    if (field->IsNull() || field->AsFloat() != 0) continue;
    out << "zero\t" << PathOf(form, *edit) << "\t" << to.substr(to.find('\t') + 1) << "\t"
        << to.substr(0, to.find('\t')) << "\t" << edit->ClassName() << "\n";
    break;
  }
  // A data edit over a text of its own first, else a plain edit.
  TCustomEdit* chosen = nullptr;
  for (int pass = 0; pass < 2 && !chosen; ++pass)
    for (TCustomEdit* edit : edits) {
      auto* link = dynamic_cast<TDBControlLink*>(edit);
      TField* field = link ? link->Field() : nullptr;
      if (pass == 0 &&
          !(field && (dynamic_cast<TStringField*>(field) || dynamic_cast<TMemoField*>(field)) &&
            (field->Size() == 0 || field->Size() >= 10)))
        continue;
      if (pass == 1 && link) continue;
      if (!edit->Showing() || !edit->AcceptsInput()) continue;
      chosen = edit;
      break;
    }
  if (!chosen) return out.str();
  // As long as the edit takes, where it takes no more: the person's keys
  // stop there.
  std::string text = kTypedText;
  const int limit = chosen->TextLimit();
  if (limit > 0) {
    text += " " + std::string(static_cast<size_t>(limit), 'x');
    text.resize(static_cast<size_t>(limit));
  }
  try {
    chosen->typeText(text);
  } catch (const ScriptFailure&) {
    return out.str();
  }
  const std::string held = chosen->Text();
  if (held.empty() || (text.rfind(held, 0) != 0 && AnsiUpperCase(text).rfind(held, 0) != 0))
    return out.str();
  auto* link = dynamic_cast<TDBControlLink*>(chosen);
  TField* field = link ? link->Field() : nullptr;
  // The keys the edit takes itself (Enter in a memo) are typing there.
  std::string own;
  for (const char* key : {"Enter", "Tab", "Esc"}) {
    Word k = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(TextToShortCut(key), k, shift);
    if (chosen->WantsKey(k)) own += std::string(own.empty() ? "" : ",") + key;
  }
  // typed, path, the column it is saved to (or @ and the edit's name), its
  // table, the text, the keys the edit takes, its class
  const std::string to = field ? SavedTo(*field) : "";
  out << "typed\t" << PathOf(form, *chosen) << "\t"
      << (!to.empty() ? to.substr(to.find('\t') + 1) : "@" + chosen->Name()) << "\t"
      << (!to.empty() ? to.substr(0, to.find('\t')) : "") << "\t" << held << "\t" << own << "\t"
      << chosen->ClassName() << "\n";
  return out.str();
}

// Words of the captions and names of the acts that mean to drop what was
// typed (a new record, cancelling, leaving, deleting).
bool Discards(TForm& form, const std::string& verb, const std::string& path,
              const std::string& arg) {
  if (verb == "key") return arg == "Esc" || arg == "Ins" || arg == "Ctrl+Del";
  std::string words = path;
  if (TComponent* c = Resolve(form, path)) {
    if (auto* control = dynamic_cast<TControl*>(c))
      words += " " + control->Caption + " " + control->Hint;
    if (auto* item = dynamic_cast<TMenuItem*>(c)) words += " " + item->Caption;
  }
  std::string s;
  for (char ch : AnsiUpperCase(words))
    if (ch != '&') s += ch;
  for (const char* w : {"CANCEL", "NOVO",  "NOVA",     "INCLUI",  "ADICIONA", "EXCLU",    "SAIR",
                        "FECHA",  "LIMPA", "DESFAZ",   "VOLTA",   "RETORNA",  "ESTORNA",  "APAGA",
                        "REMOVE", "REABR", "ATUALIZA", "REFRESH", "PESQUISA", "LOCALIZA", "FILTR"})
    if (s.find(w) != std::string::npos) return true;
  return false;
}

size_t Characters(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// Two texts where they part: the common beginning of long ones left out.
std::string Parting(const std::string& a, const std::string& b) {
  size_t same = 0;
  while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
  const size_t from = same > 40 ? same - 20 : 0;
  auto part = [&](const std::string& s) {
    return (from ? "\"..." : "\"") + Plain(s.substr(from, 60)) +
           (s.size() > from + 60 ? "...\"" : "\"") + " (" + std::to_string(Characters(s)) +
           " characters)";
  };
  return part(a) + " -> " + part(b);
}

// Whether the edit the probe typed into, and its field, still hold the
// text after the act (verb, path, argument) it was followed by.
std::string ProbeTyped(TForm& form, const std::vector<std::string>& a) {
  // typed, path, text, verb, act's path, act's argument
  if (a.size() < 6 || Discards(form, a[3], a[4], a[5])) return "";
  auto* edit = dynamic_cast<TCustomEdit*>(Resolve(form, a[1]));
  if (!edit) return "";
  if (a[3] == "key") {
    // A key the edit takes itself (Enter in a memo) is typing, not an act.
    Word key = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(TextToShortCut(a[5]), key, shift);
    if (shift == ssNone && edit->WantsKey(key)) return "";
  }
  auto* link = dynamic_cast<TDBControlLink*>(edit);
  TField* field = link ? link->Field() : nullptr;
  const std::string& text = a[2];
  std::string act = a[3] + " " + (a[4] == "-" ? a[5] : a[4]);
  std::ostringstream out;
  out << "checked\ttyped\t1\n";
  if (edit->Text() != text && AnsiUpperCase(edit->Text()) != AnsiUpperCase(text)) {
    out << "typed\t" << a[1] << "\t" << edit->ClassName() << "\ttyped, then " << act
        << ", the edit shows another text: " << Parting(text, edit->Text()) << "\n";
    return out.str();
  }
  if (field && AnsiUpperCase(field->AsString()) != AnsiUpperCase(text) &&
      !(edit->Focused() && link->DataLink().Modified()))
    out << "typed\t" << a[1] << "\t" << edit->ClassName() << "\ttyped, then " << act
        << ", its field " << field->FieldName()
        << " holds another text: " << Parting(text, field->AsString()) << "\n";
  return out.str();
}

// ---- the acts as the console's commands ---------------------------------------------

// The name the console reaches a component by: its own name, when the form
// finds it by that name; else the label the person reads it by.
std::string ConsoleName(TForm& form, TComponent& c) {
  if (!c.Name().empty() && form.FindComponent(c.Name()) == &c) return c.Name();
  if (auto* win = dynamic_cast<TWinControl*>(&c))
    if (std::string label = LabelOf(*win); !label.empty()) return label;
  if (auto* control = dynamic_cast<TControl*>(&c)) {
    std::string caption;
    for (char ch : control->Caption)
      if (ch != '&') caption += ch;
    if (!Trim(caption).empty()) return Trim(caption);
  }
  return "";
}

// A name as a word of a command: quoted when it holds blanks.
std::string Word(const std::string& name) {
  return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

// A text as the last word of a command, which the console types as it
// stands unless it opens with a quote: quoted when it is empty, has blanks
// at either end, opens with a quote or runs over several lines.
std::string Text(const std::string& text) {
  if (!text.empty() && text.front() != ' ' && text.back() != ' ' && text.front() != '"' &&
      text.find_first_of("\n\r") == std::string::npos)
    return text;
  std::string s = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\')
      s += std::string("\\") + ch;
    else if (ch == '\n')
      s += "\\n";
    else if (ch != '\r')
      s += ch;
  }
  return s + "\"";
}

std::string WithoutAmpersand(const std::string& caption) {
  std::string s;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    s += caption[i];
  }
  return Trim(s);
}

std::string ConsoleCommands(TForm& form, const std::string& act);

// The tabs a person picks to bring the component on screen, as commands
// before the act's own.
std::string TabsOnTheWay(TForm& form, TComponent* c) {
  TControl* control = dynamic_cast<TControl*>(c);
  if (auto* view = dynamic_cast<TcxGridDBTableView*>(c)) control = view->Control();
  if (auto* item = dynamic_cast<TMenuItem*>(c))
    if (TPopupMenu* popup = MenuOf(*item)) control = Lister::AttachedTo(form, *popup);
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  if (!control || control == &form || !WayOnScreen(*control, tabs)) return "";
  std::string s;
  for (auto& [pages, sheet] : tabs) {
    const std::string n = ConsoleName(form, *pages);
    if (n.empty()) return "";
    s += "select " + Word(n) + " " + WithoutAmpersand(sheet->Caption) + "\n";
  }
  return s;
}

std::string ConsoleAct(TForm& form, const std::string& act) {
  const std::string commands = ConsoleCommands(form, act);
  if (!commands.empty() && commands[0] == '!') return commands;
  const std::vector<std::string> a = Split(act);
  if (a[1] == "-") return commands;
  return TabsOnTheWay(form, Resolve(form, a[1])) + commands;
}

std::string ConsoleCommands(TForm& form, const std::string& act) {
  const std::vector<std::string> a = Split(act);
  const std::string& verb = a[0];
  const std::string& arg = a[2];
  if (verb == "close") return "close";
  if (verb == "key" && a[1] == "-") return "key " + arg;
  TComponent* target = Resolve(form, a[1]);
  if (!target) return "!no component " + a[1];
  const std::string cls = target->ClassName();
  auto unnamed = [&] { return "!" + cls + " " + a[1] + " has no name the console reaches it by"; };
  // A grid view is reached by its own name or its grid's.
  auto gridName = [&](TcxGridDBTableView& view) {
    std::string n = ConsoleName(form, view);
    if (n.empty() && view.Control()) n = ConsoleName(form, *view.Control());
    return n;
  };
  if (auto* item = dynamic_cast<TMenuItem*>(target)) {
    if (verb == "menukey" && item->ShortCut != scNone)
      return "key " + ShortCutToText(item->ShortCut);
    const std::string n = ConsoleName(form, *item);
    return n.empty() ? unnamed() : "click " + n;
  }
  if (auto* view = dynamic_cast<TcxGridDBTableView*>(target)) {
    const std::string g = gridName(*view);
    if (g.empty()) return unnamed();
    auto column = [&](const std::string& path) -> TcxGridDBColumn* {
      return dynamic_cast<TcxGridDBColumn*>(Resolve(form, path));
    };
    // A column by its own name or its field's, which the console takes as
    // they are written (its title may read otherwise than its caption); the
    // last word of each command that names it, so never quoted.
    auto columnName = [](TcxGridDBColumn& col) {
      return !col.Name().empty()                  ? col.Name()
             : !col.DataBinding.FieldName.empty() ? col.DataBinding.FieldName
                                                  : col.Caption;
    };
    if (verb == "row") return "row " + g + " " + std::to_string(StrToIntDef(arg, 0) + 1);
    if (verb == "prime") {
      const int row = StrToIntDef(arg, 0) + 1;
      std::string s = "row " + g + " " + std::to_string(row);
      for (int i = 0; i < view->ColumnCount(); ++i) {
        TcxGridDBColumn* col = view->Columns(i);
        if (col->Visible && col->Properties.CheckBox && Editable(*view, *col)) {
          s += "\ntick " + g + " " + std::to_string(row) + " " + columnName(*col);
          break;
        }
      }
      return s;
    }
    if (verb == "dblclick") return "dblclick " + g + " 1";
    if (verb == "cell") {
      const size_t eq = arg.find('=');
      const int row = view->FocusedRowIndex() >= 0 ? view->FocusedRowIndex() + 1 : 1;
      return "cell " + g + " " + std::to_string(row) + " " + Word(arg.substr(0, eq)) + " " +
             Text(eq == std::string::npos ? "" : arg.substr(eq + 1));
    }
    TcxGridDBColumn* col = column(arg);
    if (!col) return "!no column " + arg;
    if (verb == "tick") return "tick " + g + " 1 " + columnName(*col);
    if (verb == "header") return "header " + g + " " + columnName(*col);
    // A click on a cell works its button when its column has one.
    if (verb == "cellbutton" || verb == "cellclick") return "click " + g + " 1 " + columnName(*col);
    return "!" + cls + " " + a[1] + ": no command for " + verb;
  }
  const std::string n = ConsoleName(form, *target);
  if (n.empty()) return unnamed();
  auto* control = dynamic_cast<TControl*>(target);
  if (verb == "click") return "click " + n;
  if (verb == "tab") {
    auto* pages = dynamic_cast<TPageControl*>(target);
    const int index = StrToIntDef(arg, -1);
    if (!pages || index < 0 || index >= pages->PageCount()) return "!no tab " + arg;
    return "select " + Word(n) + " " + WithoutAmpersand(pages->Pages(index)->Caption);
  }
  if (verb == "pick") {
    const int index = StrToIntDef(arg, -1);
    std::string item;
    if (auto* group = dynamic_cast<TCustomRadioGroup*>(target)) {
      if (index >= 0 && index < group->Items.Count()) item = group->Items.Get(index);
    } else if (auto* list = dynamic_cast<TCustomListChoice*>(target)) {
      if (index >= 0 && index < list->Items.Count()) item = list->Items.Get(index);
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(target)) {
      const std::vector<std::string> texts = lookup->ListTexts();
      if (index >= 0 && index < static_cast<int>(texts.size())) item = texts[index];
    } else if (auto* listView = dynamic_cast<TListView*>(target)) {
      if (index >= 0 && index < listView->Count()) item = listView->Items(index)->Caption;
    }
    return "select " + Word(n) + " " + Text(item);
  }
  if (verb == "type") return "type " + Word(n) + " " + Text(arg) + "\nleave";
  if (verb == "key") return "focus " + Word(n) + "\nkey " + arg;
  if (verb == "leave") return "focus " + Word(n) + "\nleave";
  if (auto* grid = dynamic_cast<TDBGrid*>(target)) {
    TDataSet* ds = grid->DataSet();
    if (verb == "row") return "row " + n + " " + std::to_string(StrToIntDef(arg, 1));
    if (verb == "prime") return "row " + n + " " + std::to_string(StrToIntDef(arg, 0) + 1);
    if (verb == "dblclick") return "dblclick " + n + " 1";
    if (verb == "title") {
      // The column is named by the title the person reads, as the last
      // word of the command.
      const int index = StrToIntDef(arg, 0);
      if (index < 0 || index >= grid->ColumnCount()) return "!no column " + arg;
      TColumn* col = grid->Columns(index);
      const std::string title = Trim(col->Title.Caption);
      return "header " + n + " " +
             (!title.empty() ? title
              : col->Field() ? col->Field()->FieldName()
                             : "");
    }
    if (verb == "cell") {
      const size_t eq = arg.find('=');
      const int row = ds && ds->RecNo() > 0 ? ds->RecNo() : 1;
      return "cell " + n + " " + std::to_string(row) + " " + Word(arg.substr(0, eq)) + " " +
             Text(eq == std::string::npos ? "" : arg.substr(eq + 1));
    }
  }
  if (dynamic_cast<TDBPlanner*>(target)) {
    if (verb == "prime" || verb == "row")
      return "row " + n + " " + std::to_string(StrToIntDef(arg, 0) + 1);
    if (verb == "dblclick") return "dblclick " + n + " " + std::to_string(StrToIntDef(arg, 0) + 1);
  }
  if (verb == "dblclick" && control) return "dblclick " + n;
  return "!" + cls + " " + a[1] + ": no command for " + verb;
}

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
      events_ << "lookup\t" << (owner ? owner->ClassName() : std::string()) << "\t"
              << found.Name() << "\t" << found.ClassName() << "\t" << asked << "\n";
    });
  }

  std::string Acts(TForm& form) override { return Lister(form).Run(); }
  std::string Check(TForm& form) override { return Checker(form).Run(); }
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
  void WatchShown(std::function<void(TForm&)> seen) override {
    SetFormShownHook(std::move(seen));
  }
  void DateColumns(std::vector<std::string> names) override {
    DateNames() = std::set<std::string>(names.begin(), names.end());
  }
  std::string Invariants(TForm& form) override { return Inspector(form).Run(); }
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
        TControl* at = popup ? Lister::AttachedTo(form, *popup) : nullptr;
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
