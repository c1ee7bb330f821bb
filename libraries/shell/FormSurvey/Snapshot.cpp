// The form as the person sees it, as text, and what changed between two
// such texts.
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace survey {

namespace {

constexpr int kSnapshotRows = 20;

// The line a snapshot starts with: the second of the day it was taken.
constexpr const char* kTakenAt = "@taken";

int SecondOfDay(double now) {
  const double day = now - std::floor(now);
  return static_cast<int>(std::floor(day * 86400.0 + 0.5)) % 86400;
}

// The clock readings of a text ("hh:nn" or "hh:nn:ss"), in seconds of the
// day (with whether they show seconds), and the text with each replaced by
// a mark.
struct Readings {
  std::string Masked;
  std::vector<std::pair<int, bool>> Times;
};

Readings ReadingsOf(const std::string& text) {
  auto digits = [&](size_t at) {
    return at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
           std::isdigit(static_cast<unsigned char>(text[at + 1]));
  };
  Readings r;
  for (size_t i = 0; i < text.size();) {
    const bool starts = (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))) &&
                        digits(i) && i + 2 < text.size() && text[i + 2] == ':' && digits(i + 3);
    if (!starts) {
      r.Masked += text[i++];
      continue;
    }
    const int h = std::stoi(text.substr(i, 2)), m = std::stoi(text.substr(i + 3, 2));
    size_t end = i + 5;
    int sec = 0;
    const bool seconds = end < text.size() && text[end] == ':' && digits(end + 1);
    if (seconds) {
      sec = std::stoi(text.substr(end + 1, 2));
      end += 3;
    }
    if ((end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) || h > 23 ||
        m > 59 || sec > 59) {
      r.Masked += text[i++];
      continue;
    }
    r.Times.push_back({h * 3600 + m * 60 + sec, seconds});
    r.Masked += '\x1e';
    i = end;
  }
  return r;
}

// A value that differs from the other only in clock readings the form took
// while it was shown, the first before the first snapshot and the second
// between the two (a print's time on its preview, made again): the clock
// moved, the form did not change.
bool OnlyTheClockMoved(const std::string& a, const std::string& b, int takenA, int takenB) {
  const Readings ra = ReadingsOf(a), rb = ReadingsOf(b);
  if (ra.Times.empty() || ra.Masked != rb.Masked || ra.Times.size() != rb.Times.size())
    return false;
  for (size_t i = 0; i < ra.Times.size(); ++i) {
    auto [ta, sa] = ra.Times[i];
    auto [tb, sb] = rb.Times[i];
    if (ta == tb) continue;
    // Readings without seconds are compared in minutes.
    const int unit = sa && sb ? 1 : 60;
    const int first = ta / unit, second = tb / unit;
    if (sa != sb || first > takenA / unit || second < takenA / unit || second > takenB / unit)
      return false;
  }
  return true;
}

class Snapshotter {
 public:
  explicit Snapshotter(TForm& form) : form_(form) {}
  std::string Run() {
    out_ << kTakenAt << "\t" << SecondOfDay(Now().Value) << "\n";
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

}  // namespace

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
  auto a = read(before), b = read(after);
  // When each was taken: the moments between which the clock a form reads
  // may have moved.
  auto taken = [](std::vector<std::pair<std::string, std::string>>& lines) {
    if (lines.empty() || lines.front().first != kTakenAt) return -1;
    const int at = std::stoi(lines.front().second);
    lines.erase(lines.begin());
    return at;
  };
  const int takenA = taken(a), takenB = taken(b);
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
    else if (it->second != v &&
             !(takenA >= 0 && takenB >= takenA && OnlyTheClockMoved(v, it->second, takenA, takenB)))
      changes.push_back(path + " " + shown(v) + " -> " + shown(it->second));
  }
  for (const auto& [path, v] : b)
    if (!ma.count(path)) changes.push_back(path + " " + shown(v) + " is new");
  std::string text;
  for (size_t i = 0; i < changes.size() && i < 6; ++i) text += (i ? "; " : "") + changes[i];
  if (changes.size() > 6) text += "; and " + std::to_string(changes.size() - 6) + " more";
  return text;
}

}  // namespace survey

}  // namespace vorta
