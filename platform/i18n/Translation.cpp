/*
 * Holds the active language and its listeners in a dispatcher, and the texts of a form in a table.
 * A table keeps its entries in a vector, in the order added, with a map from upper-cased key to
 * position for lookups. Lookups that name no language take it from the shared dispatcher.
 */
#include "platform/i18n/Translation.h"

#include "platform/core/Format.h"

namespace vorta {

const std::vector<std::string>& TsiLangDispatcher::Languages() const {
  static const std::vector<std::string> names = {"Portuguese", "Spanish", "English"};
  return names;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
  if (language < 1 || language > 3) language = 1;
  if (language == active_) return;
  // Set before the notices go out, so a listener that asks for the active language gets the new
  // one.
  active_ = language;
  // A listener may remove itself (a form being freed): walk a copy.
  std::map<int, Listener> current = listeners_;
  // The count check skips a listener that an earlier one removed during this same round.
  for (auto& [id, listener] : current)
    if (listeners_.count(id)) listener(language);
}

int TsiLangDispatcher::AddListener(Listener listener) {
  int id = nextId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void TsiLangDispatcher::RemoveListener(int id) { listeners_.erase(id); }

TsiLangDispatcher& siLangDispatcher() {
  static TsiLangDispatcher dispatcher;
  return dispatcher;
}

void TsiLang::Add(std::string key, std::string pt, std::string es, std::string en) {
  // Taken before key is moved from below.
  std::string upper = UpperCase(key);
  auto it = index_.find(upper);
  if (it != index_.end()) {
    entries_[it->second].Texts = {std::move(pt), std::move(es), std::move(en)};
    return;
  }
  // The size before push_back is the new entry's position. Entries are never erased, so stored
  // positions stay right.
  index_.emplace(upper, entries_.size());
  entries_.push_back({std::move(key), {std::move(pt), std::move(es), std::move(en)}});
}

void TsiLang::AddCaption(const std::string& component, std::string pt, std::string es,
                         std::string en) {
  Add(component + ".Caption", std::move(pt), std::move(es), std::move(en));
}

void TsiLang::AddHint(const std::string& component, std::string pt, std::string es,
                      std::string en) {
  Add(component + ".Hint", std::move(pt), std::move(es), std::move(en));
}

// The pointer is into entries_, so a later Add may invalidate it.
const TsiLang::Entry* TsiLang::find(const std::string& key) const {
  auto it = index_.find(UpperCase(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

bool TsiLang::Has(const std::string& key) const { return find(key) != nullptr; }

std::string TsiLang::GetOr(const std::string& key, int language,
                           const std::string& fallback) const {
  const Entry* e = find(key);
  if (!e) return fallback;
  if (language < 1 || language > 3) language = 1;
  const std::string& text = e->Texts[static_cast<size_t>(language - 1)];
  // With texts {"Sim", "", "Yes"}, language 2 gives "Sim".
  return text.empty() ? e->Texts[0] : text;
}

std::string TsiLang::Get(const std::string& key, int language) const {
  return GetOr(key, language, "");
}

std::string TsiLang::Get(const std::string& key) const {
  return Get(key, siLangDispatcher().ActiveLanguage());
}

void TsiLang::Apply(int language, const std::function<void(const std::string&, const std::string&,
                                                           const std::string&)>& set) const {
  for (const Entry& e : entries_) {
    // Splits at the last dot: "A.B.Caption" gives "A.B" and "Caption". Keys with nothing before or
    // after that dot are skipped.
    size_t dot = e.Key.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == e.Key.size()) continue;
    set(e.Key.substr(0, dot), e.Key.substr(dot + 1), Get(e.Key, language));
  }
}

}  // namespace vorta
