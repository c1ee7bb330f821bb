// The probes: the form's tabs, its signature, its states, and typing into
// its edits to see where the text goes.
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace vorta {
namespace survey {

namespace {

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

bool AcceptsTyping(const TControl& c) {
  auto* win = dynamic_cast<const TWinControl*>(&c);
  return win && win->AcceptsInput();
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

}  // namespace

// Each tab of each page control on screen visited, left and visited again:
// the second visit shows what the first did.
std::string ProbeTabs(TForm& form) {
  std::ostringstream out;
  std::vector<TComponent*> all;
  CollectComponents(form, all);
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

// The state of a form as the controls it locks show it: the paths of the
// controls on screen that are disabled or read-only.
std::string Signature(TForm& form) {
  std::vector<TComponent*> all;
  CollectComponents(form, all);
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

// The controls a state locks (disabled, read-only) refuse the person's
// typing and pressing, by every road: the control itself, the menu item of
// the same caption, the form's keys.
std::string ProbeStates(TForm& form) {
  std::ostringstream out;
  std::vector<TComponent*> all;
  CollectComponents(form, all);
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
    const std::string offered = ListActs(form);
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
        TControl* at = popup ? AttachedTo(form, *popup) : nullptr;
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

}  // namespace survey

}  // namespace vorta
