// What a person can work on a form: its controls, lists, menus and keys, one
// act a line.
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"

namespace vorta {
namespace survey {

namespace {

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
        if (group->ItemEnabled(i))
          add("pick", path, std::to_string(i), c.ClassName(), group->Items.Get(i));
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
    } else if (c.OnClick &&
               (dynamic_cast<TLabel*>(&c) ||
                (dynamic_cast<TCustomEdit*>(&c) && static_cast<TCustomEdit&>(c).ReadOnly))) {
      // A caption or a figure shown that opens what it names when clicked (a
      // "Detalhes" link, a dashboard's tile): the person clicks it as a button.
      add("click", path, "", c.ClassName(), label);
    }
    auto* win = dynamic_cast<TWinControl*>(&c);
    if (win && win->TabStop && (win->OnKeyDown || win->OnKeyPress) && !dynamic_cast<TButton*>(win))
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

}  // namespace

std::string ListActs(TForm& form) { return Lister(form).Run(); }

void CollectComponents(TComponent& c, std::vector<TComponent*>& all) { Lister::collect(c, all); }

TControl* AttachedTo(TForm& form, TPopupMenu& popup) { return Lister::AttachedTo(form, popup); }

}  // namespace survey

}  // namespace vorta
