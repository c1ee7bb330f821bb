#pragma once
// What the stand-in registration files share: registering a function or a
// procedure under its dotted name, and the server's complaint about a call
// with the wrong number of arguments.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Packages.h"

namespace vorta {

inline void RegisterFunction(PackageRegistry& registry, const char* name, TFieldType type,
                             PackageBody body) {
  registry.Register({name, false, type, std::move(body)});
}

inline void RegisterProcedure(PackageRegistry& registry, const char* name, PackageBody body) {
  registry.Register({name, true, ftUnknown, std::move(body)});
}

// Raises ORA-06553 (PLS-306) unless the call has from `min` to `max` arguments.
inline void CheckArity(const std::vector<PackageArg>& args, size_t min, size_t max,
                       std::string_view routine) {
  if (args.size() < min || args.size() > max)
    throw EDatabaseError(6553,
                         "ORA-06553: PLS-306: wrong number or types of arguments in call to '" +
                             std::string(routine) + "'");
}

}  // namespace vorta
