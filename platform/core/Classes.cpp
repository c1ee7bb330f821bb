/*
 * Runs the life of owned components, answers class names and keeps the string lists. An owner
 * holds its components in a list of unique_ptrs; Free, DestroyComponents and a direct delete all
 * take a component out of that list, and the freeing flag keeps the destructor from removing it a
 * second time. BeforeDestruction is called by the first two, not by a bare delete. In TStrings
 * each change ends in changed(), and the bulk setters build their lines first and hand them to
 * SetItems, so a load notifies once.
 */
#include "platform/core/Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Demangled once per type: screens ask a control's class over and over
// (InheritsFrom of every control, for each kind they tell apart), and
// demangling costs an allocation and a parse each time.
const std::string& CachedClassName(const std::type_info& type) {
  // The returned reference stays valid until the cache itself goes at program exit: entries are
  // never erased, and an unordered_map does not move its elements when it grows. The lock covers
  // lookup and insertion, so threads may share the cache.
  static std::mutex lock;
  static std::unordered_map<const std::type_info*, std::string> names;
  std::lock_guard<std::mutex> guard(lock);
  auto it = names.find(&type);
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop namespaces but not template arguments: "vorta::TEdit" -> "TEdit".
  size_t angle = name.find('<');
  // Searching back from the first '<' leaves qualifiers inside the arguments alone:
  // "vorta::Box<std::string>" becomes "Box<std::string>". Without a '<' the whole name is
  // searched.
  size_t colon = name.rfind("::", angle);
  if (colon != std::string::npos) name.erase(0, colon + 2);
  return names.emplace(&type, std::move(name)).first->second;
}

}  // namespace

std::string ClassNameOf(const std::type_info& type) { return CachedClassName(type); }

namespace {
TLookupMismatchHandler& lookupMismatchHandler() {
  static TLookupMismatchHandler handler;
  return handler;
}
}  // namespace

void SetLookupMismatchHandler(TLookupMismatchHandler handler) {
  lookupMismatchHandler() = std::move(handler);
}

void LookupMismatch(const TComponent& found, const std::type_info& asked) {
  if (const TLookupMismatchHandler& handler = lookupMismatchHandler())
    handler(found, CachedClassName(asked));
}

const TClassInfo& TObject::ClassInfo() const { return kTObject; }

void TComponent::SetParentComponent(TWinControl*) {
  throw std::logic_error(ClassName() + " cannot have a parent");
}

bool TObject::InheritsFrom(std::string_view className) const {
  for (const TClassInfo* info = &ClassInfo(); info; info = info->Parent)
    if (className == info->Name) return true;
  // A class without a node of its own answers its nearest ancestor's, so its own name is found
  // only here.
  return CachedClassName(typeid(*this)) == className;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  // Joining the owner this early also covers a derived constructor that throws: the base
  // destructor then takes the entry out again.
  if (owner_) owner_->components_.emplace_back(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  DestroyComponents();
  // Deleted directly rather than through Free: let the owner forget us.
  if (owner_ && !freeing_) owner_->removeOwned(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (owner_ && !name.empty()) {
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this) throw Exception("A component named " + name + " already exists");
  }
  name_ = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return components_[index].get();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  // Named once: a form's components are many, and each new one is looked
  // up among those before it.
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (const auto& c : components_) {
    const std::string& other = c->name_;
    if (other.size() != name.size()) continue;
    size_t i = 0;
    while (i < name.size() && up(other[i]) == up(name[i])) ++i;
    if (i == name.size()) return c.get();
  }
  return nullptr;
}

void TComponent::removeOwned(TComponent* child) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& p) { return p.get() == child; });
  if (it != components_.end()) {
    // Gives up ownership before the erase; otherwise the unique_ptr would delete a child whose
    // deletion is handled elsewhere.
    it->release();
    components_.erase(it);
  }
}

void TComponent::destroyOwned(TComponent* child) {
  removeOwned(child);
  // Tells the destructor that the owner's entry is already gone, and makes a Free during
  // destruction return at once.
  child->freeing_ = true;
  delete child;
}

void TComponent::Free() {
  if (freeing_) return;
  BeforeDestruction();
  destroying_ = true;
  if (owner_) {
    owner_->destroyOwned(this);
  } else {
    freeing_ = true;
    delete this;
  }
}

void TComponent::DestroyComponents() {
  // Reads the list anew on each pass, because destroying one component may add or remove others.
  while (!components_.empty()) {
    TComponent* last = components_.back().get();
    last->BeforeDestruction();
    last->destroying_ = true;
    destroyOwned(last);
  }
}

// ---------------------------------------------------------------------------

const std::string& TStrings::Get(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return items_[index];
}

void TStrings::Put(int index, const std::string& text) {
  // Called for its range check alone, so a bad index raises before anything changes.
  Get(index);
  items_[index] = text;
  changed();
}

int TStrings::Add(const std::string& text) {
  int index = Count();
  if (Sorted) {
    auto less = [](const std::string& a, const std::string& b) {
      return AnsiUpperCase(a) < AnsiUpperCase(b);
    };
    // Equal texts go after those already there: adding "b" to "A", "B", "C" gives index 2.
    index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), text, less) -
                             items_.begin());
  }
  items_.insert(items_.begin() + index, text);
  changed();
  return index;
}

void TStrings::Insert(int index, const std::string& text) {
  if (index < 0 || index > Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, text);
  changed();
}

void TStrings::Delete(int index) {
  Get(index);
  items_.erase(items_.begin() + index);
  changed();
}

void TStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  changed();
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[i], std::string(text))) return i;
  return -1;
}

std::string TStrings::Text() const {
  size_t size = 0;
  // The 2 is the CR LF after each line. One empty line therefore gives a lone CR LF, while an
  // empty list gives an empty text.
  for (const auto& s : items_) size += s.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& s : items_) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A break ends a line rather than starting one, so "a\r\n" is one line and "a\r\n\nb" is "a", ""
  // and "b".
  while (start < text.size()) {
    // A plain scan: find_first_of asks each character against the set.
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  SetItems(std::move(lines));
}

std::string TStrings::CommaText() const {
  std::string out;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i) out += ',';
    const std::string& s = items_[i];
    // An empty item is quoted too, or a list holding just one would read back as no items.
    if (s.empty() || s.find_first_of(" ,\"") != std::string::npos) {
      out += '"';
      for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    } else {
      out += s;
    }
  }
  return out;
}

void TStrings::SetCommaText(std::string_view text) {
  std::vector<std::string> items;
  size_t i = 0;
  // A blank ends an unquoted item as a comma does: a b,"c, d" gives the three items a, b and c, d.
  // In quotes, a doubled quote stands for one, and an unclosed quote runs to the end of the text.
  while (i < text.size()) {
    std::string item;
    if (text[i] == '"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            item += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          item += text[i];
        }
      }
      while (i < text.size() && text[i] != ',') ++i;
    } else {
      while (i < text.size() && text[i] != ',' && text[i] != ' ') item += text[i++];
      while (i < text.size() && text[i] == ' ') ++i;
    }
    items.push_back(item);
    if (i < text.size() && text[i] == ',') ++i;
  }
  SetItems(std::move(items));
}

// Takes the lines by value, so a list may be assigned its own items. The stable sort keeps lines
// that differ only in case in the order given.
void TStrings::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (Sorted)
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) {
      return AnsiUpperCase(a) < AnsiUpperCase(b);
    });
  changed();
}

std::string TStrings::Names(int index) const {
  const std::string& line = Get(index);
  size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    // The first '=' splits the line: "A=b=c" has the name A and the value b=c. Lines without one
    // are skipped.
    size_t eq = items_[i].find('=');
    if (eq != std::string::npos && SameText(items_[i].substr(0, eq), std::string(name))) return i;
  }
  return -1;
}

std::string TStrings::Value(std::string_view name) const {
  int i = IndexOfName(name);
  if (i < 0) return "";
  return items_[i].substr(items_[i].find('=') + 1);
}

void TStrings::SetValue(std::string_view name, const std::string& value) {
  int i = IndexOfName(name);
  // Removing a name that is absent changes nothing and does not notify.
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + value;
  if (i >= 0)
    Put(i, line);
  else
    Add(line);
}

void TStrings::changed() {
  if (OnChange) OnChange();
}

}  // namespace vorta
