#pragma once
// Exported entry points looked up by name, and loading libraries by name.
#include <span>
#include <string>
#include <string_view>

namespace vorta {

struct ExportEntry {
  const char* Name;
  void* Address;
};

using ExportTable = std::span<const ExportEntry>;

// Exact, case-sensitive lookup; nullptr when the name is not in the table.
void* FindExport(ExportTable table, std::string_view name);

// The symbol `name` of the shared object (or executable) that holds
// `addressInModule`, and only that one; nullptr when it does not export it.
void* FindModuleSymbol(const void* addressInModule, const char* name);

// Whether the library can be loaded (it is loaded and unloaded again).
bool LibraryLoadable(const std::string& path);

}  // namespace vorta
