#include "database/packages/IncomingItemPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Rounding.h"

namespace vorta {

namespace {

double Numero(const Args& args, size_t i) {
  return args[i].Value.IsNull() ? 0 : args[i].Value.AsFloat();
}

Variant BaseDifAliquota(Connection&, Args& args) {
  CheckArity(args, 7, 7, "CALCULA_BASE_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double origem = Numero(args, 3);
  const double interna = Numero(args, 4);
  if (Numero(args, 5) == 1) return Numero(args, 6);
  if (forma == "D" && interna < 100) {
    const double semOrigem = mercadoria - mercadoria * origem / 100;
    return RoundHalfEven(semOrigem / (1 - interna / 100), 2);
  }
  return mercadoria;
}

Variant ValorDifAliquota(Connection&, Args& args) {
  CheckArity(args, 6, 6, "CALCULA_VALOR_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double base = Numero(args, 2);
  const double diferencial = Numero(args, 3);
  const double interna = Numero(args, 4);
  const double origem = Numero(args, 5);
  if (forma == "D") return RoundHalfEven(base * interna / 100 - mercadoria * origem / 100, 2);
  return RoundHalfEven(base * diferencial / 100, 2);
}

}  // namespace

void RegisterIncomingItemPackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {
                                 Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA",
                                          ftFloat, BaseDifAliquota),
                                 Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA",
                                          ftFloat, ValorDifAliquota),
                             });
}

}  // namespace vorta
