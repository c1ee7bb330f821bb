// The shell's entry points, compiled into each plug-in library (not into an
// archive, whose symbols the libraries hide). The system's exports took the
// 32-bit register convention; x86-64 has none, so they take the C calling
// convention with the arguments in the same positions.
#include <cstdio>
#include <string>

#include "frame/U_Library.h"
#include "libraries/shell/ExportGuard.h"
#include "libraries/shell/HostGlue.h"
#include "libraries/shell/Shell.h"
#include "platform/net/Smtp.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace {

vorta::ExportTable& ownTable() {
  static vorta::ExportTable table;
  return table;
}

// The library's own steps of its main block.
void (*&ownMainBlock())() {
  static void (*steps)() = nullptr;
  return steps;
}

// Why the main block failed, if it did: the host learns it from DBSync.
std::string& loadError() {
  static std::string error;
  return error;
}

// Whether the main block has run (or failed): the finaliser has nothing to
// let go of otherwise.
bool& mainBlockRan() {
  static bool ran = false;
  return ran;
}

// The main block proper. It runs before the host's first call reaches the
// library, not inside the load itself: the platform's units have namespace
// statics (the control layer's parent routine, the dataset pools, the block
// interpreter's tables) that are initialised after a load-time constructor
// of the library's own sources.
void RunMainBlock() {
  if (mainBlockRan()) return;
  mainBlockRan() = true;
  // The library keeps the secrets it needs (the role's password, the
  // scrambler's key); the programs its screens start must not inherit them.
  vorta::Environment::TakeSecrets();
  try {
    // Mail leaves through the company's SMTP server; a company that names
    // none keeps its messages in the recorder.
    vorta::SmtpOptions smtp;
    smtp.CaFile = vorta::Environment::GetEnv("VORTA_SMTP_CA_FILE");
    vorta::SetMailSender(vorta::SmtpSender(smtp));
    if (ownMainBlock()) ownMainBlock()();
    vorta::LibraryMain(ownTable());
  } catch (const std::exception& e) {
    loadError() = e.what();
    vorta::SetStartupFailure(loadError());
    std::fprintf(stderr, "%s\n", e.what());
  }
}

// Lets go of everything the library holds, once. A library the host never
// called has nothing to let go.
void Finalize() {
  static bool finalized = false;
  if (!mainBlockRan() || finalized) return;
  finalized = true;
  try {
    vorta::LibraryFinalization();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  // The library's own temporary folder (its copy of the platform keeps one
  // of its own) holds customers' documents: it goes with the library.
  vorta::Shell::GraceForOpened();
  vorta::Folders::RemoveTempFolder();
}

// The library's finaliser. At unload the loader runs it before it destroys
// the library's statics, so the forms go while everything they reach back
// to still stands. A library kept mapped at unload (the sanitizer build's
// host keeps it so that its leaks are reported by name) runs it only at
// the process's end, after its statics: that host lets go of the library
// first, through vorta_host_detach, and this finds nothing left.
__attribute__((destructor)) void LibraryFinalizer() { Finalize(); }

}  // namespace

void vorta::LibraryLoaded(ExportTable ownExports, void (*mainBlock)()) {
  ownTable() = ownExports;
  ownMainBlock() = mainBlock;
}

// A failed start-up is shown here, and again by each screen asked for after
// it: a library that is not on the host's connection has nothing to show.
LIB_EXPORT void DBSync(void* ignored, vorta::Connection* hostHandle, void* ignored2) {
  vorta::RunEntry([&] {
    RunMainBlock();
    if (!loadError().empty()) throw vorta::Exception(loadError());
    try {
      vorta::DBSync(ignored, hostHandle, ignored2);
    } catch (const std::exception& e) {
      vorta::SetStartupFailure(e.what());
      throw;
    }
    vorta::SetStartupFailure("");
  });
}

LIB_EXPORT void LibExit() {
  vorta::RunEntry([] { vorta::LibExit(); });
}

// Platform glue for the host stand-in (see HostGlue.h), not a system export.
LIB_EXPORT vorta::FormDriver* vorta_host_attach(vorta::Interaction* interaction) {
  RunMainBlock();
  return vorta::AttachHost(interaction);
}

LIB_EXPORT void vorta_host_detach() { Finalize(); }

LIB_EXPORT const vorta::ExportEntry* vorta_own_exports(size_t* count) {
  vorta::ExportTable table = ownTable();
  *count = table.size();
  return table.data();
}

// The screen sweep's hands on the forms (see HostGlue.h), not a system export.
LIB_EXPORT vorta::FormSurvey* vorta_host_survey() {
  RunMainBlock();
  return vorta::SurveyForms();
}
