/*
 * Reads the process environment and keeps the secrets taken out of it. TakeSecret copies a value
 * into a map, blanks and unsets the variable, and Secret later looks in the environment first and
 * in that map second. One lock guards the fixed computer name and another the map, while
 * ChildEnvironment builds a filtered copy for programs to be started.
 */
#include "platform/os/Environment.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

extern char** environ;

namespace vorta {

namespace {
// A static inside a function is built on first use, so it is ready even for code that runs during
// static initialization.
std::mutex& nameLock() {
  static std::mutex m;
  return m;
}
std::string& fixedName() {
  static std::string name;
  return name;
}

// Secrets taken out of the environment. Each library carries its own copy
// of the platform, so each keeps the secrets it took itself.
std::mutex& secretLock() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::string>& takenSecrets() {
  static std::map<std::string, std::string> secrets;
  return secrets;
}
}  // namespace

std::string Environment::GetEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

std::string Environment::ComputerName() {
  std::string name;
  {
    std::lock_guard<std::mutex> g(nameLock());
    name = fixedName();
  }
  if (name.empty()) {
    char buf[256] = {};
    // The zeroed buffer and the size less one keep the text terminated even when the name is cut.
    if (gethostname(buf, sizeof buf - 1) == 0) name = buf;
    // A host name's domain part is not part of the machine's own name.
    name = name.substr(0, name.find('.'));
  }
  // The cut applies to a name set by SetComputerName too, whereas the domain part is removed only
  // from the host's name.
  return name.substr(0, 15);
}

void Environment::SetComputerName(const std::string& name) {
  std::lock_guard<std::mutex> g(nameLock());
  fixedName() = name;
}

std::string Environment::ClientName() {
  std::string v = GetEnv("ClientName");
  return v.empty() ? GetEnv("CLIENTNAME") : v;
}

bool Environment::IsSecret(const std::string& name) {
  if (name.rfind("VORTA_", 0) != 0) return false;
  for (size_t start = 6; start <= name.size();) {
    // Whole parts between underscores are compared: VORTA_DB_KEY is a secret, VORTA_KEYBOARD is
    // not.
    size_t end = name.find('_', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    for (const char* word : {"PASSWORD", "SENHA", "CHAVE", "KEY", "SECRET", "TOKEN"})
      if (part == word) return true;
    start = end + 1;
  }
  return false;
}

std::optional<std::string> Environment::TakeSecret(const std::string& name) {
  std::lock_guard<std::mutex> g(secretLock());
  char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  // getenv points into the environment itself, so the copy must be made before the text is
  // blanked.
  std::string kept = value;
  // The environment the process started with stays readable (in
  // /proc/<pid>/environ) after the variable is removed: blank its text there.
  std::memset(value, 0, kept.size());
  unsetenv(name.c_str());
  takenSecrets()[name] = kept;
  return kept;
}

void Environment::TakeSecrets() {
  // Names are gathered first because TakeSecret removes entries from environ, which would shift
  // the array under the loop.
  std::vector<std::string> names;
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    if (IsSecret(name)) names.push_back(name);
  }
  for (const std::string& name : names) TakeSecret(name);
}

std::string Environment::Secret(const std::string& name) {
  // A variable set again after being taken wins over the kept value.
  if (const char* value = std::getenv(name.c_str())) return value;
  std::lock_guard<std::mutex> g(secretLock());
  auto it = takenSecrets().find(name);
  return it == takenSecrets().end() ? "" : it->second;
}

ChildEnvironment::ChildEnvironment() {
  for (char** e = environ; e && *e; ++e) {
    std::string entry = *e;
    if (!Environment::IsSecret(entry.substr(0, entry.find('=')))) variables_.push_back(entry);
  }
  // Pointers are taken only once the vector is complete: growing it moves the strings and would
  // leave earlier pointers dangling.
  for (std::string& v : variables_) pointers_.push_back(v.data());
  pointers_.push_back(nullptr);
}

}  // namespace vorta
