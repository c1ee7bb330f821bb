#pragma once
// A print job's text read back as the layout tests check it: pages split at
// form feeds, each a list of lines numbered from 1.
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace vorta {

inline std::vector<std::vector<std::string>> Paginas(const std::string& texto) {
  std::vector<std::vector<std::string>> paginas(1);
  std::string linha;
  for (char c : texto) {
    if (c == '\f') {
      paginas.emplace_back();
    } else if (c == '\n') {
      paginas.back().push_back(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  if (!linha.empty()) paginas.back().push_back(linha);
  return paginas;
}

// The text of a page's line from the column on (both from 1), trailing
// blanks cut; empty past the page or the line.
inline std::string TextoEm(const std::vector<std::string>& pagina, int linha, int coluna) {
  if (linha < 1 || static_cast<size_t>(linha) > pagina.size()) return "";
  std::u16string l = Utf8ToUtf16(pagina[static_cast<size_t>(linha - 1)]);
  if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
  std::u16string resto = l.substr(static_cast<size_t>(coluna - 1));
  while (!resto.empty() && resto.back() == u' ') resto.pop_back();
  return Utf16ToUtf8(resto);
}

}  // namespace vorta
