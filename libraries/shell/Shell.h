#pragma once
// What each plug-in library gives the shared shell. A library's exports.cpp
// holds its exports and its table of them, and its main block calls
// LibraryLoaded with that table.
#include "platform/os/Exports.h"

// A symbol the host sees: a plain C name, visible although the library is
// built with hidden visibility.
#define LIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace vorta {

// Runs the shell's main block; a failure is kept and raised by DBSync, as an
// exception must not leave a library's load.
void LibraryLoaded(ExportTable ownExports);

}  // namespace vorta
