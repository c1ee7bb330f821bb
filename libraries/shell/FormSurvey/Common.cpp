// What the parts of the screen sweep share: the paths that name a form's
// components, where a control is on the screen, and the small readers of
// controls and lists.
#include "libraries/shell/FormSurvey/Common.h"

#include <vector>

#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace survey {

namespace {

// The entries of one list tried, at most; a longer list gives its first
// ones and its last.
constexpr int kMaxEntries = 12;

std::string Segment(const TComponent& c) {
  if (!c.Name().empty()) return c.Name();
  TComponent* owner = c.Owner();
  for (int i = 0; owner && i < owner->ComponentCount(); ++i)
    if (owner->Components(i) == &c) return "#" + std::to_string(i);
  return "#?";
}

}  // namespace

// A field in a line of the survey's answers: tabs and line ends would break it.
std::string Plain(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  return s;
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
    std::string part =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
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

}  // namespace survey

}  // namespace vorta
