// The parameter names of a statement, read on every edit of a query's SQL
// (a screen's search edits its statement line by line): one pass over the
// text that only steps over what can hide a colon - literals, quoted names
// and comments - in agreement with the lexer, which the tests compare it to.
#include <cctype>
#include <set>

#include "platform/db/oracle/Translator.h"

namespace vorta::oracle {

namespace {

bool IsNameCharNames(unsigned char c) {
  return std::isalnum(c) || c == '_' || c == '$' || c == '#' || c >= 0x80;
}

}  // namespace

std::vector<std::string> ParseParamNames(std::string_view s) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    char c = s[i];
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      if (e == std::string_view::npos) break;  // still being typed
      i = e + 2;
    } else if (c == '\'') {
      size_t j = i + 1;
      while (j < n) {
        if (s[j] != '\'') {
          ++j;
        } else if (j + 1 < n && s[j + 1] == '\'') {
          j += 2;  // a quote inside the literal
        } else {
          break;
        }
      }
      if (j >= n) break;  // still being typed
      i = j + 1;
    } else if (c == '"') {
      size_t e = s.find('"', i + 1);
      if (e == std::string_view::npos) break;
      i = e + 1;
    } else if (c == ':' && i + 1 < n && (s[i + 1] == ':' || s[i + 1] == '=')) {
      i += 2;  // an escaped colon, or an assignment
    } else if (c == ':' && i + 1 < n &&
               (s[i + 1] == '"' || IsNameCharNames(static_cast<unsigned char>(s[i + 1])))) {
      size_t j = i + 1;
      std::string name;
      if (s[i + 1] == '"') {
        size_t e = s.find('"', i + 2);
        if (e == std::string_view::npos) break;  // still being typed
        name = std::string(s.substr(i + 2, e - i - 2));
        j = e + 1;
      } else {
        while (j < n && IsNameCharNames(static_cast<unsigned char>(s[j]))) ++j;
        name = std::string(s.substr(i + 1, j - i - 1));
      }
      std::string up = name;
      for (char& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (seen.insert(up).second) names.push_back(std::move(name));
      i = j;
    } else {
      ++i;
    }
  }
  return names;
}

}  // namespace vorta::oracle
