#include "libraries/shell/ExportGuard.h"

#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// How many entries from the host are under way (a screen's modal loop runs
// the console's commands inside the export that opened it).
int& entries() {
  static int count = 0;
  return count;
}

std::string& startupFailure() {
  static std::string message;
  return message;
}

// The error reaches the person. Should the error dialog itself fail, its
// own failure and the error go to the error output: nothing may leave.
void Show(const std::exception& error) {
  try {
    Application().HandleException(nullptr, error);
  } catch (const ScriptFailure&) {
    throw;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n%s\n", error.what(), failure.what());
  }
}

}  // namespace

LibraryEntry::LibraryEntry() : outermost_(entries()++ == 0) {}

LibraryEntry::~LibraryEntry() { --entries(); }

void RunEntry(const std::function<void()>& body) {
  LibraryEntry entry;
  if (!entry.Outermost()) {
    body();
    return;
  }
  try {
    body();
  } catch (const ScriptFailure&) {
    throw;
  } catch (const std::exception& e) {
    Show(e);
  }
}

void RunExport(const std::function<void()>& body) {
  RunEntry([&] {
    if (!startupFailure().empty()) throw Exception(startupFailure());
    body();
  });
}

void SetStartupFailure(const std::string& message) { startupFailure() = message; }

}  // namespace vorta
