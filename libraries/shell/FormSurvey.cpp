// The library's side of the screen sweep (tools/sweep): lists what a
// person can work on a form, works one of those parts as the person would,
// checks the form's bindings, and records the errors the application's
// handler takes and the lookups by name that find another class. It runs on
// the library's own copy of the platform, as the console's driver does.
#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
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
