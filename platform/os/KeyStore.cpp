/*
 * Keeps settings in a text file that is parsed into a list of sections with their entries and
 * written back from that list. Nothing is cached: a read loads the file and searches the list,
 * while a change loads it, edits the list and saves the whole of it. Escaping on save and
 * unescaping on load mirror each other and must change together, or stored values no longer read
 * back. Lookups compare in upper case, yet the spelling first written is the one that stays in the
 * file.
 */
#include "platform/os/KeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

struct Entry {
  std::string name, value;
};
struct Section {
  std::string key;
  std::vector<Entry> entries;
};
using Store = std::vector<Section>;

// "\\Software\\X\\" and "software\\x" name the same key.
std::string normalKey(const std::string& key) {
  // Only the outer backslashes go; those between the parts stay. A key that is empty or all
  // backslashes becomes the empty key.
  size_t b = key.find_first_not_of('\\');
  size_t e = key.find_last_not_of('\\');
  return b == std::string::npos ? "" : key.substr(b, e - b + 1);
}

bool sameKey(const std::string& a, const std::string& b) {
  return AnsiUpperCase(normalKey(a)) == AnsiUpperCase(normalKey(b));
}

// Values may hold line breaks and names may hold "=": both are escaped.
std::string escape(const std::string& s, bool name) {
  std::string out;
  for (char c : s) {
    // The backslash is escaped too, so that a value holding a backslash and an "n" is not read
    // back as a line break. A name also hides its "=", and a leading "[" or ";", which load would
    // take for a section or a comment.
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (name && c == '=')
      out += "\\e";
    else if (name && (c == '[' || c == ';') && out.empty())
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    // Any other escaped character stands for itself, which covers the backslash, "[" and ";".
    out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 'e' ? '=' : c;
  }
  return out;
}

Store load(const std::string& path) {
  Store store;
  struct stat st;
  // A missing file is an empty store, so first reads give defaults and a first write can create
  // it. Other failures must throw below: taken as empty, the next write would replace the user's
  // settings with a single value.
  if (stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return store;
  std::ifstream in(path, std::ios::binary);
  if (!FileExists(path) || !in) throw Exception("Não foi possível ler as configurações em " + path);
  std::string line;
  while (std::getline(in, line)) {
    // A carriage return inside a value is escaped, so a bare one at the end can only come from a
    // file edited with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines do not enter the list, so the next save drops them.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[' && line.back() == ']') {
      store.push_back({normalKey(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    if (store.empty()) continue;
    size_t eq = 0;
    while (eq < line.size() && line[eq] != '=') eq += line[eq] == '\\' ? 2 : 1;
    if (eq >= line.size()) continue;
    store.back().entries.push_back({unescape(line.substr(0, eq)), unescape(line.substr(eq + 1))});
  }
  return store;
}

void save(const std::string& path, const Store& store) {
  std::ostringstream text;
  for (const Section& s : store) {
    text << '[' << s.key << "]\n";
    for (const Entry& e : s.entries)
      text << escape(e.name, true) << '=' << escape(e.value, false) << '\n';
    text << '\n';
  }
  std::string dir = ExtractFileDir(path);
  if (!dir.empty() && !ForceDirectories(dir))
    throw Exception("Não foi possível criar a pasta " + dir);
  // The process id keeps two programs from writing the same side file. It lies in the target's
  // folder because rename cannot cross file systems.
  std::string aside = path + ".tmp" + std::to_string(getpid());
  int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  const std::string data = text.str();
  for (size_t done = 0; ok && done < data.size();) {
    // write may take only part of the data, so the loop goes on from what is done.
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (fd >= 0 && close(fd) != 0) ok = false;
  // The old file is replaced only after every byte was written and close succeeded; otherwise the
  // side file is removed and the settings stay as they were.
  if (!ok || rename(aside.c_str(), path.c_str()) != 0) {
    unlink(aside.c_str());
    throw Exception("Não foi possível gravar as configurações em " + path);
  }
}

// The pointer leads into the store and holds only until sections are added or removed.
Section* findSection(Store& store, const std::string& key) {
  for (Section& s : store)
    if (sameKey(s.key, key)) return &s;
  return nullptr;
}

// Goes on through later sections of the same key, so a file with a repeated section still yields
// its values; the first match wins.
const Entry* findEntry(const Store& store, const std::string& key, const std::string& name) {
  for (const Section& s : store)
    if (sameKey(s.key, key))
      for (const Entry& e : s.entries)
        if (AnsiUpperCase(e.name) == AnsiUpperCase(name)) return &e;
  return nullptr;
}

}  // namespace

std::string KeyStore::DefaultPath() {
  const char* env = std::getenv("VORTA_KEYSTORE");
  if (env && *env) return env;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && *config) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/.config";
  }
  return base + "/Corvella/registry.ini";
}

std::string KeyStore::ReadString(const std::string& key, const std::string& name,
                                 const std::string& def) const {
  Store store = load(path_);
  const Entry* e = findEntry(store, key, name);
  return e ? e->value : def;
}

bool KeyStore::ReadBool(const std::string& key, const std::string& name, bool def) const {
  Store store = load(path_);
  const Entry* e = findEntry(store, key, name);
  if (!e) return def;
  if (SameText(e->value, "True")) return true;
  if (SameText(e->value, "False")) return false;
  // Other text counts as a number, nonzero being true; text that is no number gives the default.
  return StrToIntDef(e->value, def ? 1 : 0) != 0;
}

int KeyStore::ReadInteger(const std::string& key, const std::string& name, int def) const {
  Store store = load(path_);
  const Entry* e = findEntry(store, key, name);
  return e ? StrToIntDef(e->value, def) : def;
}

void KeyStore::WriteString(const std::string& key, const std::string& name,
                           const std::string& value) {
  Store store = load(path_);
  Section* s = findSection(store, key);
  if (!s) {
    store.push_back({normalKey(key), {}});
    // Taken after push_back, which may move the sections.
    s = &store.back();
  }
  bool found = false;
  for (Entry& e : s->entries)
    if (AnsiUpperCase(e.name) == AnsiUpperCase(name)) {
      e.value = value;
      found = true;
    }
  if (!found) s->entries.push_back({name, value});
  save(path_, store);
}

void KeyStore::WriteBool(const std::string& key, const std::string& name, bool value) {
  WriteString(key, name, value ? "1" : "0");
}

void KeyStore::WriteInteger(const std::string& key, const std::string& name, int value) {
  WriteString(key, name, std::to_string(value));
}

bool KeyStore::KeyExists(const std::string& key) const {
  Store store = load(path_);
  return findSection(store, key) != nullptr;
}

bool KeyStore::ValueExists(const std::string& key, const std::string& name) const {
  return findEntry(load(path_), key, name) != nullptr;
}

void KeyStore::DeleteValue(const std::string& key, const std::string& name) {
  Store store = load(path_);
  Section* s = findSection(store, key);
  // Without the key there is nothing to remove, and the file is not rewritten.
  if (!s) return;
  std::erase_if(s->entries,
                [&](const Entry& e) { return AnsiUpperCase(e.name) == AnsiUpperCase(name); });
  save(path_, store);
}

void KeyStore::DeleteKey(const std::string& key) {
  Store store = load(path_);
  const std::string k = AnsiUpperCase(normalKey(key));
  std::erase_if(store, [&](const Section& s) {
    std::string sk = AnsiUpperCase(s.key);
    // The added backslash limits the match to whole key parts: deleting Software\X takes
    // Software\X\Y along but leaves Software\XY.
    return sk == k || sk.rfind(k + "\\", 0) == 0;
  });
  save(path_, store);
}

std::vector<std::string> KeyStore::ValueNames(const std::string& key) const {
  Store store = load(path_);
  std::vector<std::string> names;
  if (Section* s = findSection(store, key))
    for (const Entry& e : s->entries) names.push_back(e.name);
  return names;
}

}  // namespace vorta
