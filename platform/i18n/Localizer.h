#pragma once
// The grid pack's localizer: an ini file of one section per language, each
// holding resource-name=text lines. Loading keeps every section; a language
// is then chosen by its position among the sections.
#include <map>
#include <string>
#include <vector>

namespace vorta {

class cxLocalizer {
 public:
  // False when the file does not exist (nothing is loaded: not an error);
  // raises Exception when it exists but cannot be read. Text may be UTF-8
  // (with or without a byte-order mark), UTF-16 with a mark, or Windows-1252.
  bool LoadFromFile(const std::string& path);
  void LoadFromText(const std::string& text);

  // Section names in file order.
  const std::vector<std::string>& Languages() const { return languages_; }
  // Chooses a section by 0-based position, clamped to the sections present
  // (-1 when there are none).
  void SetLanguageIndex(int index);
  int LanguageIndex() const { return languageIndex_; }
  std::string Language() const;  // the chosen section's name, "" when none

  void Activate() { active_ = languageIndex_ >= 0; }
  void Deactivate() { active_ = false; }
  bool Active() const { return active_; }

  // The chosen section's text for a resource name (case-insensitive); `def`
  // when inactive or when the section lacks it.
  std::string Translate(const std::string& name, const std::string& def = "") const;

 private:
  std::vector<std::string> languages_;
  std::vector<std::map<std::string, std::string>> texts_;  // per section, upper-cased names
  int languageIndex_ = -1;
  bool active_ = false;
};

}  // namespace vorta
