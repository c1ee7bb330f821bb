#pragma once
// Stand-ins for the functions the print layouts' queries call.
//
//   VORTA.RETIRA_ESPACOS_ENTER(text)   the text without blanks, tabs and
//       line breaks; null when nothing else is left
// None of them writes.

namespace vorta {

class PackageRegistry;

void RegisterLayoutPackages(PackageRegistry& registry);

}  // namespace vorta
