#pragma once
// Every stored-package stand-in of the system, registered by its full name.
#include "platform/db/Packages.h"

namespace vorta {

void RegisterAllPackages(PackageRegistry& registry);

}  // namespace vorta
