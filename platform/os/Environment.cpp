#include "platform/os/Environment.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace vorta {

namespace {
std::mutex& nameLock() {
  static std::mutex m;
  return m;
}
std::string& fixedName() {
  static std::string name;
  return name;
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
    if (gethostname(buf, sizeof buf - 1) == 0) name = buf;
    // A host name's domain part is not part of the machine's own name.
    name = name.substr(0, name.find('.'));
  }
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

}  // namespace vorta
