/*
 * Parses ini text into two parallel vectors, the section names and their name-to-text maps, and
 * answers lookups from the one section the index picks. A file load decodes its bytes to UTF-8 and
 * goes through the same parser. A load ends inactive, so lookups give only their default until the
 * caller activates the localizer.
 */
#include "platform/i18n/Localizer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

bool cxLocalizer::LoadFromFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    // Only a file that is not there at all may be missing.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw Exception("Não foi possível ler o arquivo de tradução " + path);
  }
  std::ifstream in(path, std::ios::binary);
  // A folder gets past stat, so the regular-file check is what refuses it.
  if (!S_ISREG(st.st_mode) || !in)
    throw Exception("Não foi possível ler o arquivo de tradução " + path);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Não foi possível ler o arquivo de tradução " + path);
  LoadFromText(TextFileToUtf8(raw));
  return true;
}

void cxLocalizer::LoadFromText(const std::string& text) {
  languages_.clear();
  texts_.clear();
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    // A line that passes has at least two characters, so size() - 2 cannot wrap; "[]" gives an
    // empty name.
    if (line.front() == '[' && line.back() == ']') {
      languages_.push_back(Trim(line.substr(1, line.size() - 2)));
      texts_.emplace_back();
      continue;
    }
    size_t eq = line.find('=');
    // Lines before the first section are dropped. The split is at the first '=', so "a=b=c" gives
    // A the text "b=c".
    if (texts_.empty() || eq == std::string::npos) continue;
    std::string name = UpperCase(Trim(line.substr(0, eq)));
    // Values lose surrounding blanks, as ini readers give them; the first of
    // duplicate names wins.
    texts_.back().emplace(name, Trim(line.substr(eq + 1)));
  }
  // Prefers the second section; a single one clamps to 0.
  SetLanguageIndex(1);
  active_ = false;
}

void cxLocalizer::SetLanguageIndex(int index) {
  int count = static_cast<int>(languages_.size());
  // std::clamp needs low <= high, so the empty case is taken first.
  languageIndex_ = count == 0 ? -1 : std::clamp(index, 0, count - 1);
  if (languageIndex_ < 0) active_ = false;
}

std::string cxLocalizer::Language() const {
  return languageIndex_ < 0 ? "" : languages_[static_cast<size_t>(languageIndex_)];
}

std::string cxLocalizer::Translate(const std::string& name, const std::string& def) const {
  if (!active_ || languageIndex_ < 0) return def;
  const auto& section = texts_[static_cast<size_t>(languageIndex_)];
  auto it = section.find(UpperCase(Trim(name)));
  return it == section.end() ? def : it->second;
}

}  // namespace vorta
