#include "database/KeptFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

bool FailedSinceThisProgram(const std::string& failed) {
  std::error_code missing;
  const auto when = std::filesystem::last_write_time(failed, missing);
  if (missing) return false;
  const auto linked = std::filesystem::last_write_time("/proc/self/exe", missing);
  return missing || linked <= when;
}

}  // namespace

KeptFile::KeptFile(std::string Folder, std::string Family, const std::string& Key)
    : folder_(std::move(Folder)), family_(std::move(Family)) {
  path_ = (std::filesystem::path(folder_) / (family_ + Key + ".db")).string();
}

bool KeptFile::Use(const std::function<bool(const std::string&)>& Read,
                   const std::function<bool(const std::string&)>& Write) const {
  if (folder_.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string lockPath = (std::filesystem::path(folder_) / (family_ + "lock")).string();
  int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock < 0) return false;
  ScopeExit closeLock([lock] { close(lock); });
  if (flock(lock, LOCK_EX) != 0) return false;
  if (std::filesystem::exists(path_, ignored) && Read(path_)) return true;
  // A build that failed fails the same way for every process waiting on the
  // lock; telling them its error at once keeps a broken schema from costing
  // each of them a build of its own, one after another. A program linked
  // after the failure may carry the mend, and builds again.
  const std::string failed = path_ + ".failed";
  if (FailedSinceThisProgram(failed)) {
    std::ifstream earlier(failed);
    throw Exception(std::string(std::istreambuf_iterator<char>(earlier), {}));
  }
  const std::string partial = path_ + "." + std::to_string(getpid());
  std::remove(partial.c_str());
  // With the journal of a write that failed half way.
  ScopeExit removePartial([&partial] {
    std::remove(partial.c_str());
    std::remove((partial + "-journal").c_str());
  });
  bool written = false;
  try {
    written = Write(partial);
  } catch (const std::exception& e) {
    std::ofstream(failed) << e.what();
    throw;
  }
  if (!written || rename(partial.c_str(), path_.c_str()) != 0) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
    const std::string name = entry.path().filename().string();
    if (entry.path() != std::filesystem::path(path_) && name.rfind(family_, 0) == 0 &&
        name.size() > 3 && name.compare(name.size() - 3, 3, ".db") == 0)
      std::filesystem::remove(entry.path(), ignored);
  }
  return Read(path_);
}

std::string KeptFilesFolder() {
  const char* folder = std::getenv("VORTA_CACHE_DIR");
  return folder ? folder : "";
}

std::string KeyOf(const std::string& a, const std::string& b, const std::string& c) {
  uint64_t digest = 1469598103934665603ULL;  // FNV-1a
  for (std::string_view text : {std::string_view(a), std::string_view(b), std::string_view(c)}) {
    for (unsigned char ch : text) digest = (digest ^ ch) * 1099511628211ULL;
    digest = (digest ^ 0xFF) * 1099511628211ULL;  // keeps "ab"+"c" apart from "a"+"bc"
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return hex;
}

}  // namespace vorta
