/*
 * Keeps package routines in a map under their upper-case dotted names; Register and Find both fold
 * case, so lookups match however a name is written.
 */
#include "platform/db/Packages.h"

#include "platform/core/Format.h"

namespace vorta {

PackageRegistry& PackageRegistry::Global() {
  static PackageRegistry registry;
  return registry;
}

void PackageRegistry::Register(PackageRoutine routine) {
  routine.Name = UpperCase(routine.Name);
  std::string key = routine.Name;
  routines_[key] = std::move(routine);
}

// The pointer belongs to the registry; registering the same name again overwrites the routine it
// points to.
const PackageRoutine* PackageRegistry::Find(std::string_view dottedName) const {
  auto it = routines_.find(UpperCase(std::string(dottedName)));
  return it == routines_.end() ? nullptr : &it->second;
}

std::string PackageRegistry::EngineName(std::string_view dottedName) {
  std::string name = UpperCase(std::string(dottedName));
  std::string out;
  out.reserve(name.size() + 8);
  for (char c : name) {
    if (c == '.')
      out += "__";
    else
      out += c;
  }
  return out;
}

}  // namespace vorta
