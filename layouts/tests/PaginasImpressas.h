#pragma once
// A print job's text read back as the layout tests check it: pages split at
// form feeds, each a list of lines numbered from 1.
#include <string>
#include <vector>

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

}  // namespace vorta
