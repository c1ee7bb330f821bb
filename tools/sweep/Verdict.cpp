#include "tools/sweep/Verdict.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorta::sweep {

namespace {

// The folders of the system's own code (and of the stored packages, whose
// application errors carry the system's texts); the platform's texts are not
// the system's.
const char* const kSystemFolders[] = {
    "frame",       "finance",      "invoicing", "orders",     "edocs",
    "incoming",    "incoming_earlier", "standalone", "integrations", "freight_soap",
    "layouts",     "livestock",    "database/packages"};

// The frame's own guards, written in its sources like the system's
// messages: each refuses a name, an operator or a list a screen passes into
// a statement, or a statement a screen built wrong, so seeing one means the
// screen, not the clerk, is wrong. A sequence the numbering cannot read
// means the database lacks it: the message is the system's, the cause not.
const char* const kGuards[] = {"Nome de coluna inválido: ", "Operador de pesquisa inválido: ",
                               "Nome inválido para o SQL: ",
                               "Lista de tipos de natureza inválida: ",
                               "A pesquisa não encontrou as marcas da cláusula WHERE.",
                               "Sequence "};

// The string literals of a C++ source, raw SQL literals left out.
void Literals(const std::string& text, std::vector<std::string>& out) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = text.find('\n', i);
      if (i == std::string::npos) return;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) return;
      ++i;
      continue;
    }
    if (c == '\'') {
      // A character literal: skip it.
      size_t j = i + 1;
      while (j < text.size() && text[j] != '\'' && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      i = j;
      continue;
    }
    if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"') {
      size_t open = text.find('(', i + 2);
      if (open == std::string::npos) return;
      std::string end = ")" + text.substr(i + 2, open - i - 2) + "\"";
      size_t close = text.find(end, open);
      if (close == std::string::npos) return;
      i = close + end.size() - 1;
      continue;
    }
    if (c != '"') continue;
    std::string lit;
    size_t j = i + 1;
    for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
      if (text[j] == '\\' && j + 1 < text.size()) {
        char e = text[++j];
        lit += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
      } else {
        lit += text[j];
      }
    }
    i = j;
    out.push_back(lit);
  }
}

bool HasLetters(const std::string& s, int n) {
  int letters = 0;
  for (unsigned char c : s)
    if (std::isalpha(c) || c >= 0x80) ++letters;
  return letters >= n;
}

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \r\n\t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \r\n\t.!:");
  return s.substr(b, e - b + 1);
}

}  // namespace

void Catalogue::Load(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> all;
  for (const char* folder : kSystemFolders) {
    fs::path dir = fs::path(root) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file()) continue;
      std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      if (e.path().string().find("/tests/") != std::string::npos) continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      Literals(text.str(), all);
    }
  }
  for (std::string& lit : all) {
    std::string t = Trimmed(lit);
    if (t.size() >= 4 && HasLetters(t, 3)) texts_.push_back(t);
  }
  std::sort(texts_.begin(), texts_.end());
  texts_.erase(std::unique(texts_.begin(), texts_.end()), texts_.end());
  if (texts_.empty()) throw std::runtime_error("no sources under " + root);
}

bool Catalogue::Writes(const std::string& message) const {
  auto it = seen_.find(message);
  if (it != seen_.end()) return it->second;
  const std::string m = Trimmed(message);
  for (const char* guard : kGuards)
    if (m.find(guard) != std::string::npos) return seen_[message] = false;
  bool found = std::binary_search(texts_.begin(), texts_.end(), m);
  // A text of a few words with a blank in it, anywhere in the message: the
  // rest is what the system put around it (a value, a name).
  for (size_t i = 0; !found && i < texts_.size(); ++i) {
    const std::string& t = texts_[i];
    if (t.size() >= 10 && t.find(' ') != std::string::npos && m.find(t) != std::string::npos)
      found = true;
  }
  seen_[message] = found;
  return found;
}

void EntryList::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t')) f.push_back(part);
    if (f.size() < 4) throw std::runtime_error(path + ": kind, form, text and why: " + line);
    entries_.push_back({f[0], f[1], f[2], f[3]});
  }
}

const Entry* EntryList::Find(const std::string& kind, const std::string& form,
                             const std::string& text) const {
  for (const Entry& e : entries_)
    if (e.Kind == kind && (e.Form == "*" || e.Form == form) &&
        text.find(e.Text) != std::string::npos) {
      ++e.Hits;
      return &e;
    }
  return nullptr;
}

bool SystemError(const Catalogue& catalogue, const std::string& type, int code,
                 const std::string& message) {
  if (type == "EDatabaseError") return code >= 20000 && code <= 20999;
  if (type == "Exception" || type == "EConvertError" || type == "ErroCarregandoDll")
    return catalogue.Writes(message);
  // The system's own exception classes carry its messages; anything else
  // (the standard library's, a logic error) is a fault.
  return type.rfind("E", 0) == 0 && type != "EAbort" && catalogue.Writes(message);
}

}  // namespace vorta::sweep
