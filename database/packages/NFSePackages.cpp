#include "database/packages/NFSePackages.h"

#include "database/packages/PackageHelpers.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

Variant Extenso(Connection&, Args& args) {
  CheckArity(args, 1, 1, "EXTENSO");
  if (args[0].Value.IsNull()) return Variant();
  // The database writes an amount in words as the reports do.
  return Variant(TExtenso(nullptr).GetExtenso(args[0].Value.AsFloat()));
}

}  // namespace

void RegisterNFSePackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {Function("VORTA.EXTENSO", ftString, Extenso)});
}

}  // namespace vorta
