#include "platform/os/Exports.h"

#include <dlfcn.h>

namespace vorta {

void* FindExport(ExportTable table, std::string_view name) {
  for (const ExportEntry& e : table)
    if (e.Name && name == e.Name) return e.Address;
  return nullptr;
}

void* FindModuleSymbol(const void* addressInModule, const char* name) {
  Dl_info info{};
  if (!dladdr(addressInModule, &info) || !info.dli_fname) return nullptr;
  // A library answers to its own path; the main program only to the global
  // handle, whose wider search the module check below narrows again.
  void* handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) handle = dlopen(nullptr, RTLD_LAZY);
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name);
  // Only the module's own definition counts, not one it merely sees.
  Dl_info where{};
  if (symbol && (!dladdr(symbol, &where) || where.dli_fbase != info.dli_fbase)) symbol = nullptr;
  dlclose(handle);
  return symbol;
}

bool LibraryLoadable(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

}  // namespace vorta
