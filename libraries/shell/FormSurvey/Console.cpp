// The acts as the console's commands a script would give.

#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Planner.h"

namespace vorta {
namespace survey {

namespace {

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
std::string CommandWord(const std::string& name) {
  return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

// A text as the last word of a command, which the console types as it
// stands unless it opens with a quote: quoted when it is empty, has blanks
// at either end, opens with a quote or runs over several lines.
std::string CommandText(const std::string& text) {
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
    if (TPopupMenu* popup = MenuOf(*item)) control = AttachedTo(form, *popup);
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  if (!control || control == &form || !WayOnScreen(*control, tabs)) return "";
  std::string s;
  for (auto& [pages, sheet] : tabs) {
    const std::string n = ConsoleName(form, *pages);
    if (n.empty()) return "";
    s += "select " + CommandWord(n) + " " + WithoutAmpersand(sheet->Caption) + "\n";
  }
  return s;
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
      return "cell " + g + " " + std::to_string(row) + " " + CommandWord(arg.substr(0, eq)) + " " +
             CommandText(eq == std::string::npos ? "" : arg.substr(eq + 1));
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
    return "select " + CommandWord(n) + " " + WithoutAmpersand(pages->Pages(index)->Caption);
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
    return "select " + CommandWord(n) + " " + CommandText(item);
  }
  if (verb == "type") return "type " + CommandWord(n) + " " + CommandText(arg) + "\nleave";
  if (verb == "key") return "focus " + CommandWord(n) + "\nkey " + arg;
  if (verb == "leave") return "focus " + CommandWord(n) + "\nleave";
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
      return "cell " + n + " " + std::to_string(row) + " " + CommandWord(arg.substr(0, eq)) + " " +
             CommandText(eq == std::string::npos ? "" : arg.substr(eq + 1));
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

}  // namespace

std::string ConsoleAct(TForm& form, const std::string& act) {
  const std::string commands = ConsoleCommands(form, act);
  if (!commands.empty() && commands[0] == '!') return commands;
  const std::vector<std::string> a = Split(act);
  if (a[1] == "-") return commands;
  return TabsOnTheWay(form, Resolve(form, a[1])) + commands;
}

}  // namespace survey

}  // namespace vorta
