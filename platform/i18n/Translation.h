#pragma once
// Screen translation: one dispatcher holds the active language (1 Portuguese,
// 2 Spanish, 3 English) and tells its listeners when it changes; each form
// class keeps a table of its texts in the three languages. Data only: the
// forms read the tables and put the texts on their components.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vorta {

class TsiLangDispatcher {
 public:
  using Listener = std::function<void(int language)>;

  // "Portuguese", "Spanish", "English": language n is entry n - 1.
  const std::vector<std::string>& Languages() const;
  int ActiveLanguage() const { return active_; }
  // A number outside 1..3 selects Portuguese. Listeners run, in the order
  // they were added, only when the language really changes.
  void SetActiveLanguage(int language);

  // Answers an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

 private:
  int active_ = 1;
  int nextId_ = 1;
  std::map<int, Listener> listeners_;
};

// The library's dispatcher.
TsiLangDispatcher& siLangDispatcher();

// The texts of one form class. Keys are a component name and a property
// ("B_Grava.Caption", "B_Grava.Hint") or a string id ("IDS_0"), found without
// regard to case as component names are.
class TsiLang {
 public:
  struct Entry {
    std::string Key;
    std::array<std::string, 3> Texts;  // Portuguese, Spanish, English
  };

  explicit TsiLang(std::string name = "") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // A key added again replaces its texts.
  void Add(std::string key, std::string pt, std::string es, std::string en);
  void AddCaption(const std::string& component, std::string pt, std::string es, std::string en);
  void AddHint(const std::string& component, std::string pt, std::string es, std::string en);

  bool Has(const std::string& key) const;
  // The text in the language (1..3); an empty entry, or a language outside
  // 1..3, gives the Portuguese text; a key not in the table gives "".
  std::string Get(const std::string& key, int language) const;
  // In the dispatcher's active language.
  std::string Get(const std::string& key) const;
  // Get, but a key not in the table gives `fallback` (the text the form
  // already shows stays Portuguese).
  std::string GetOr(const std::string& key, int language, const std::string& fallback) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  // Calls set(component, property, text) for each "component.property"
  // entry, in the order added, with the text in the language.
  void Apply(int language,
             const std::function<void(const std::string& component, const std::string& property,
                                      const std::string& text)>& set) const;

 private:
  const Entry* find(const std::string& key) const;

  std::string name_;
  std::vector<Entry> entries_;
  std::map<std::string, size_t> index_;  // upper-cased key -> entry
};

}  // namespace vorta
