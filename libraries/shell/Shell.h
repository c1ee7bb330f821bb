#pragma once
// What each plug-in library gives the shared shell. A library's exports.cpp
// holds its exports and its table of them, and its main block calls
// LibraryLoaded with that table. Every export's body runs through
// RunExport (ExportGuard.h): no error leaves the library through it.
#include "libraries/shell/ExportGuard.h"
#include "platform/os/Exports.h"

// A symbol the host sees: a plain C name, visible although the library is
// built with hidden visibility.
#define LIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace vorta {

// Called by the library's load-time constructor: keeps the table, and the
// library's own steps of its main block (the hooks by which its screens open
// each other's), if it has any. The main block itself runs before the host's
// first call (vorta_host_attach or DBSync), once the platform's and the
// screens' statics stand: a hook set at load time would be overwritten as
// they are initialised. A failure of it is raised by DBSync.
void LibraryLoaded(ExportTable ownExports, void (*mainBlock)() = nullptr);

}  // namespace vorta
