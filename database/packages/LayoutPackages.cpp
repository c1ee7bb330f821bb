#include "database/packages/LayoutPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

Variant RetiraEspacosEnter(Connection&, Args& a) {
  CheckArity(a, 1, 1, "RETIRA_ESPACOS_ENTER");
  if (a[0].Value.IsNull()) return Variant();
  std::string t;
  for (char c : a[0].Value.AsString())
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') t += c;
  // An empty text is null to the database, as the adapter binds it.
  return t.empty() ? Variant() : Variant(t);
}

}  // namespace

void RegisterLayoutPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA.RETIRA_ESPACOS_ENTER", ftString, RetiraEspacosEnter),
                   });
}

}  // namespace vorta
