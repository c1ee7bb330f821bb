// What must hold of a form as it stands: values shown as their fields hold
// them, dates over date columns, one kind of line end.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace survey {

namespace {

// A text as a date or a time shows: with a date's or a time's separators (a
// month's name too); a bare number is a day count.
bool LooksLikeDate(const std::string& text) {
  const std::string t = Trim(text);
  // An empty text passes, so a date field with nothing to show gives no finding.
  if (t.empty()) return true;
  if (t.find('/') != std::string::npos || t.find(':') != std::string::npos) return true;
  // The length test comes first because it is what makes reading t[4] valid. "2024-05-01" passes,
  // having a digit first and a dash fifth, while a bare "45123" is too short and fails.
  return t.size() >= 8 && t[4] == '-' && std::isdigit(static_cast<unsigned char>(t[0]));
}

// Line ends as one kind, for texts a memo holds.
std::string OneKindOfLineEnd(const std::string& text) {
  std::string s;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // The line feed of a pair is skipped so that the pair counts as one line end: "a\r\nb" and
      // "a\rb" both come out as "a\nb".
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
  // Past the direct comparison a null matches nothing, so a null key in the list is not taken for
  // an empty text.
  if (a.IsNull() || b.IsNull()) return false;
  const std::string sa = a.AsString(), sb = b.AsString();
  if (sa == sb) return true;
  // The two defaults differ on purpose: texts that are not numbers, "A" and "B", become 1e300 and
  // 1e301 and stay unequal, while "007" and "7" both read as 7 and match.
  const double da = StrToFloatDef(sa, 1e300), db = StrToFloatDef(sb, 1e301);
  return da == db;
}

// The grid of a view, when the view's level is offered.
TControl* GridOf(const TcxGridDBTableView& view) {
  auto* grid = dynamic_cast<TcxGrid*>(view.Control());
  if (!grid || !grid->LevelVisible(&view)) return nullptr;
  return grid;
}

// One pass over one form. Findings go to out_ as they are met, and checked_ counts how often each
// invariant was tested, so a run without findings can be told from one that tested nothing. An
// instance serves a single Run, since the text and the counts are not reset.
class Inspector {
 public:
  explicit Inspector(TForm& form) : form_(form) {}

  std::string Run() {
    std::vector<TComponent*> all;
    CollectComponents(form_, all);
    for (TComponent* c : all) inspect(*c);
    // The map keeps its keys sorted, so the counts come out in a fixed order after the findings;
    // an invariant that was not tested has no line.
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
    // A text field showing "12/05/2024" passes here; a numeric field goes on to the finding
    // whatever it shows.
    if (!dynamic_cast<const TNumericField*>(&field) && LooksLikeDate(shown)) return;
    finding("date", c,
            field.FieldName() + " of " + NameOf(*field.DataSet()) +
                " is over a date column, is a " + field.ClassName() + " and shows " + Quote(shown));
  }

  void inspect(TComponent& c) {
    // Views and grids show many rows and have checks of their own, so they leave before the tests
    // meant for a control bound to one field.
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(&c)) return grid(*view);
    if (auto* grid = dynamic_cast<TDBGrid*>(&c)) return dbGrid(*grid);
    auto* link = dynamic_cast<TDBControlLink*>(&c);
    auto* control = dynamic_cast<TControl*>(&c);
    if (!link || !control || !OnScreenWay(*control)) return;
    TField* field = link->Field();
    TDataSet* ds = field ? field->DataSet() : nullptr;
    // An empty dataset in browse state has no record to compare with. One that is inserting its
    // first record does, so its controls are still checked.
    if (!ds || !ds->Active() || (ds->IsEmpty() && ds->State() == dsBrowse)) return;
    if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
      // A memo field is a blob field too, hence the second cast: memos are compared as text, other
      // blobs are left out.
      if (dynamic_cast<TBlobField*>(field) && !dynamic_cast<TMemoField*>(field)) return;
      const std::string shown = edit->Text();
      dateField(c, *field, shown);
      // What the person typed and has not left yet is theirs, not the field's.
      if (link->DataLink().Modified() || edit->Modified) return;
      ++checked_["shown"];
      // An edit with the focus is held to the field's editing text, one without it to the
      // formatted text: a field of 1234.5 may rightly show "1234.5" in the first case and
      // "1,234.50" in the second.
      std::string stored = edit->Focused() ? field->Text() : field->DisplayText();
      // The edit's own case setting is applied to the stored text first, or "abc" shown as "ABC"
      // would be reported as a difference.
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
      // The expected text is looked up afresh from the list by the field's key, so a combo still
      // showing the text of an earlier key is caught.
      const std::string text = LookupListText(lookup->ListSource, lookup->KeyField,
                                              lookup->ListField, key, lookup->ListFieldIndex);
      if (shown != text) {
        finding("shown", c,
                "shows " + Quote(shown) + " over " + field->FieldName() + " " +
                    Quote(key.AsString()) + ", whose text is " + Quote(text));
      } else if (!key.IsNull() && shown.empty()) {
        // Shown and expected text agree here and both are empty although a key is stored, so the
        // finding asks listHas for the reason.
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
      // A null field is not judged, so text in the combo over a null gives no finding.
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
    // The reasons are tried from the outermost in: no dataset, not open, fields lacking, key
    // absent. Each test relies on the ones before it having passed.
    TDataSet* ds = source ? source->DataSet() : nullptr;
    if (!ds) return "it has no list";
    if (!ds->Active()) return "its list " + NameOf(*ds) + " is not open";
    TField* k = ds->FindField(keyField);
    const std::vector<std::string> names = LookupListFields(listFields);
    // With no list field named, the key serves as the text. An index outside the names gives
    // nullptr, which the next test reports as a lacking field.
    TField* t = names.empty()                                          ? k
                : index >= 0 && index < static_cast<int>(names.size()) ? ds->FindField(names[index])
                                                                       : nullptr;
    if (!k || !t) return "its list " + NameOf(*ds) + " lacks its key or text field";
    // Rows count from 1 until HasRow fails. The loose comparison finds a key written another way,
    // "07" against 7, and the finding then says the list does hold it.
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
    // At most the first three rows are read, which bounds the work on a long list.
    const int rows = std::min(view.RowCount(), 3);
    // Two flags keep a view without bound, visible text columns from being reported as blank:
    // anyBound says there was a cell to judge, anyText that one of them showed something.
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
        // Dates are judged on the first row only; if that row is not a data row, no column of the
        // view is judged.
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
    // Having no columns is a finding only when the dataset has fields to show.
    if (grid.ColumnCount() == 0 && ds->FieldCount() > 0) {
      finding("grid", grid, "shows " + NameOf(*ds) + " with no columns");
      return;
    }
    if (!ds->HasRow(1)) return;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      TColumn* col = grid.Columns(i);
      TField* field = col->Field();
      if (!col->Visible || !field) continue;
      // The text is formatted from the first row's value, wherever the dataset stands. The finding
      // carries the grid's path, and the field's name in it tells the column.
      dateField(grid, *field, field->DisplayTextOf(ds->RowValue(1, field->Index())));
    }
  }

  TForm& form_;
  std::ostringstream out_;
  std::map<std::string, int> checked_;
  // Held by address only to recognise a field met again during this run.
  std::set<const TField*> dated_;
};

}  // namespace

// A value in a finding: on one line, cut, quoted.
std::string Quote(const std::string& text) {
  std::string s = Plain(text);
  // The cut is made after Plain and leaves at most 80 characters inside the quotes: 80 stay whole,
  // 81 become 77 and three dots.
  if (s.size() > 80) s = s.substr(0, 77) + "...";
  return "\"" + s + "\"";
}

// The database's date columns, by name (upper case).
std::set<std::string>& DateNames() {
  // One set for the whole program, empty until a caller fills it through the reference. While it
  // is empty OverDateColumn answers false for every field.
  static std::set<std::string> names;
  return names;
}

bool IsDateField(const TField& field) { return dynamic_cast<const TDateTimeField*>(&field); }

bool OverDateColumn(const TField& field) {
  // The match is by field name alone, whatever the dataset, and finds only names stored in upper
  // case.
  return DateNames().count(AnsiUpperCase(field.FieldName())) > 0;
}

bool OnScreenWay(const TControl& c) {
  // The sheets are gathered and dropped, as only the answer matters here. No tab is picked, so
  // controls on a sheet not in front are inspected as well.
  std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
  return WayOnScreen(c, tabs);
}

std::string InspectForm(TForm& form) { return Inspector(form).Run(); }

}  // namespace survey

}  // namespace vorta
