// The shell's entry points, compiled into each plug-in library (not into an
// archive, whose symbols the libraries hide). The system's exports took the
// 32-bit register convention; x86-64 has none, so they take the C calling
// convention with the arguments in the same positions.
#include <cstdio>
#include <string>

#include "frame/U_Library.h"
#include "libraries/shell/HostGlue.h"
#include "libraries/shell/Shell.h"

namespace {

// Why the main block failed, if it did: the host learns it from DBSync.
std::string& loadError() {
  static std::string error;
  return error;
}

}  // namespace

void vorta::LibraryLoaded(ExportTable ownExports) {
  try {
    LibraryMain(ownExports);
  } catch (const std::exception& e) {
    loadError() = e.what();
    std::fprintf(stderr, "%s\n", e.what());
  }
}

LIB_EXPORT void DBSync(void* ignored, vorta::Connection* hostHandle, void* ignored2) {
  if (!loadError().empty()) throw vorta::Exception(loadError());
  vorta::DBSync(ignored, hostHandle, ignored2);
}

LIB_EXPORT void LibExit() { vorta::LibExit(); }

// Platform glue for the host stand-in (see HostGlue.h), not a system export.
LIB_EXPORT vorta::FormDriver* vorta_host_attach(vorta::Interaction* interaction) {
  return vorta::AttachHost(interaction);
}

LIB_EXPORT const vorta::ExportEntry* vorta_own_exports(size_t* count) {
  vorta::ExportTable table = vorta::OwnExports();
  *count = table.size();
  return table.data();
}
