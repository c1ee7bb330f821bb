// One act of the list worked as the person would.

#include <algorithm>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"

namespace vorta {
namespace survey {

// Works one act, a tab-separated line of verb, target and argument, on a live form. Perform splits
// the line, finds the target by its path below the form, brings its control on screen where the
// act needs that, and then calls the user-level method that matches the verb and the target's
// class. An empty answer means the act was carried out; other answers give the reason it was not.
// Acts change the form they run on, so a tab picked or a row clicked by one act is still there for
// the next.
std::vector<std::string> Split(const std::string& act) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = act.find('\t', start);
    // With no further tab, the last part runs to the end of the text, so an empty act still yields
    // one empty part.
    parts.push_back(act.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (parts.size() < 3) parts.emplace_back();
  // Perform reads the parts 0 to 2 without looking at the size, so short acts are padded: "close"
  // becomes "close", "", "".
  return parts;
}

// Climbs to the topmost item and looks at its owner. Null means the item does not hang under a
// popup menu, and Perform then skips the popup's preparation.
TPopupMenu* MenuOf(TMenuItem& item) {
  TMenuItem* root = &item;
  while (root->ParentItem()) root = root->ParentItem();
  if (auto* popup = dynamic_cast<TPopupMenu*>(root->Owner())) return popup;
  return nullptr;
}

// The order of the cases matters: acts without a component come first, then menu items, then grid
// views, whose branch always returns, and last the controls.
std::string Perform(TForm& form, const std::string& act) {
  std::vector<std::string> a = Split(act);
  const std::string& verb = a[0];
  const std::string& arg = a[2];
  if (verb == "close") {
    Application().Dispatch([&] { form.Close(); }, &form);
    return "";
  }
  // A "-" as target presses the key with the focus left where it is: "key", "-", "F5" goes to the
  // form without a component being resolved.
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
    // Falls back to the "menu" act for the same path; the trailing tab leaves its argument empty.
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
      TControl* at = AttachedTo(form, *popup);
      // A menu attached to the form itself, or to nothing, needs no control brought forward.
      if (at && at != &form && !BringOnScreen(*at)) return "the menu's control is not on screen";
      if (popup->OnPopup) Application().Dispatch([&] { popup->OnPopup(popup); }, popup);
    }
    // Read only after OnPopup has run, since that handler may switch items on or off.
    if (!item->Enabled || !item->Visible) return "the item is switched off";
    item->userClick();
    return "";
  }
  if (auto* view = dynamic_cast<TcxGridDBTableView*>(target)) {
    if (view->Control() && !BringOnScreen(*view->Control())) return "the grid is not on screen";
    if (verb == "row") {
      // Rows of a view count from 0, and an argument that is empty or not a number means row 0.
      // With 3 rows, 2 is the last one accepted.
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
          // The count is read again because the click above may have run handlers that changed the
          // rows. Only the first visible, editable check box column is considered.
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
        if (view->Columns(i)->DataBinding.FieldName == arg.substr(0, eq)) column = view->Columns(i);
      if (!column || eq == std::string::npos) return "no column " + arg.substr(0, eq);
      if (!column->Visible) return "the column " + arg.substr(0, eq) + " is not shown";
      if (view->RowCount() == 0) return "the grid has no rows";
      const int row = view->FocusedRowIndex();
      // A focused index outside the rows falls back to the first: -1, or 5 in a view of 3 rows,
      // gives 0.
      view->userTypeCell(row >= 0 && row < view->RowCount() ? row : 0, column, arg.substr(eq + 1));
      return "";
    }
    // The remaining verbs name the column by its component path from the form, not by its field
    // name as "cell" does.
    auto* column = dynamic_cast<TcxGridDBColumn*>(Resolve(form, arg));
    if (!column) return "no column " + arg;
    if (verb == "header") {
      view->userClickColumnHeader(column);
      return "";
    }
    // Checked after "header", which works without rows; the acts below all use row 0.
    if (view->RowCount() == 0) return "the grid has no rows";
    if (verb == "cellbutton")
      view->userClickCellButton(0, column);
    else if (verb == "tick")
      view->userToggleCell(0, column);
    else if (verb == "cellclick")
      view->userClickCell(0, column);
    else
      return "unknown act " + verb;
    return "";
  }
  auto* control = dynamic_cast<TControl*>(target);
  if (!control) return a[1] + " is not a control";
  // May switch tabs on the way. Past this point the control is showing and enabled, together with
  // its parents.
  if (!BringOnScreen(*control)) return "not on screen";
  // Taken before the general verbs because "prime" and "row" there accept only a TDBGrid. Other
  // verbs on a planner go on below.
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
    // The default of -1 makes a missing or unreadable index fail the range checks, where the row
    // acts would take 0.
    int index = StrToIntDef(arg, -1);
    if (auto* group = dynamic_cast<TCustomRadioGroup*>(control)) {
      if (index < 0 || index >= group->Items.Count()) return "no item " + arg;
      group->userSelect(index);
    } else if (auto* list = dynamic_cast<TCustomListChoice*>(control)) {
      if (index < 0 || index >= list->Items.Count()) return "no item " + arg;
      list->userSelect(index);
    } else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control)) {
      // This lookup is picked by text, so the index is first turned into the entry's text.
      std::vector<std::string> texts = lookup->ListTexts();
      if (index < 0 || index >= static_cast<int>(texts.size())) return "no row " + arg;
      lookup->userSelect(texts[index]);
    } else if (auto* listView = dynamic_cast<TListView*>(control)) {
      if (index < 0 || index >= listView->Count()) return "no item " + arg;
      listView->userSelect(index);
      // A list view's entry is also double-clicked, but only where a handler is set.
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
      // Puts the click on the first record before the double click follows.
      grid->userClickRow(1);
    }
    control->userDblClick();
  } else if (verb == "prime") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    const int row = StrToIntDef(arg, 0);
    if (!ds || !ds->Active() || row >= ds->RecordCount()) return "the grid has fewer rows";
    // The act counts from 0 and the grid's click from 1: with 3 records, row 2 clicks 3.
    grid->userClickRow(row + 1);
  } else if (verb == "row") {
    auto* grid = dynamic_cast<TDBGrid*>(control);
    TDataSet* ds = grid ? grid->DataSet() : nullptr;
    int row = StrToIntDef(arg, 0);
    if (!ds || !ds->Active() || row > ds->RecordCount()) return "the grid has fewer rows";
    // Here the number is passed on unchanged, so with 3 records 3 is accepted, which "prime"
    // refuses.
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
    // A control that is not a TDBGrid skips the loop and ends in the "no column" answer; columns
    // without a field are passed over.
    for (int i = 0; grid && i < grid->ColumnCount() && index < 0; ++i)
      if (grid->Columns(i)->Field() && grid->Columns(i)->Field()->FieldName() == arg.substr(0, eq))
        index = i;
    if (index < 0 || eq == std::string::npos) return "no column " + arg.substr(0, eq);
    if (!ds || !ds->Active() || ds->RecordCount() == 0) return "the grid has no rows";
    // The row the dataset stands on, as the person clicked it.
    grid->userClickRow(std::max(ds->RecNo(), 1));
    // typeCell is given neither row nor column, so both must be chosen before it.
    grid->userSelectColumn(index);
    grid->typeCell(arg.substr(eq + 1));
    Application().Dispatch([&] { grid->UpdateCell(); }, grid);
  } else if (verb == "key" || verb == "leave") {
    auto* win = dynamic_cast<TWinControl*>(control);
    if (!win || !win->CanFocus()) return "cannot take the focus";
    bool focused = true;
    Application().Dispatch([&] { focused = win->userFocus(); }, win);
    // Both are checked: userFocus may report a refusal, and the focus may have ended on another
    // control.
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

// Keeps a text on one line. Doubling the backslash keeps a typed "\n" distinct from a real line
// end, while a tab becomes a plain space and cannot be recovered.
std::string Escaped(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n')
      s += "\\n";
    else if (c == '\r')
      s += "\\r";
    else if (c == '\t')
      s += ' ';
    else if (c == '\\')
      s += "\\\\";
    else
      s += c;
  }
  return s;
}

}  // namespace survey

}  // namespace vorta
