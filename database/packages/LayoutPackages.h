#pragma once
// Stand-ins for the functions the print layouts' queries call.
//
//   VORTA.RETIRA_ESPACOS_ENTER(text)   the text without blanks, tabs and
//       line breaks; null when nothing else is left
//   VORTA_MAT.TIPO_ALCADA(year, number)        the purchase order's approval
//       tier kind ('N' or 'E'); null for an unknown order
//   VORTA_MAT.SEQUENCIAL_ALCADA(year, number)  the key of that tier
// None of them writes.

namespace vorta {

class PackageRegistry;

void RegisterLayoutPackages(PackageRegistry& registry);

}  // namespace vorta
