#pragma once
// What stands between the host and the library's code: no error leaves the
// library through one of its exports. An error unwinding into the host would
// be read there after the library that raised it is gone, and the host has
// no handler of the library's to show it with.
#include <functional>
#include <string>

namespace vorta {

// Marks the library as entered from the host while it lives: an export's
// body, or a command of the host's console run on the library's forms. Only
// the outermost entry stands at the library's edge.
class LibraryEntry {
 public:
  LibraryEntry();
  ~LibraryEntry();
  LibraryEntry(const LibraryEntry&) = delete;
  LibraryEntry& operator=(const LibraryEntry&) = delete;

  // Whether the host called in here directly, with no code of the library's
  // beneath it.
  bool Outermost() const { return outermost_; }

 private:
  bool outermost_;
};

// Runs the body of an export the host calls (a screen, a print layout, the
// start-up and exit steps). An error it raises is shown through the
// application-wide handler, as the person's own actions' errors are, and
// the export returns. A call the library makes of its own exports (a layout
// or routine found by name in its table) lets the error through to the code
// that made it, as any call within the library does: a save that prints
// fails when its print fails. A broken console script (ScriptFailure) passes
// on to the host, which ends the run on it.
void RunEntry(const std::function<void()>& body);

// As RunEntry, for the screens and layouts: after a failed start-up they
// open nothing and show why, as the library cannot work without it.
void RunExport(const std::function<void()>& body);

// The start-up's failure (the main block's, or the last DBSync's) that the
// screens refuse with; empty once a DBSync succeeds.
void SetStartupFailure(const std::string& message);

}  // namespace vorta
