#include "database/packages/LayoutsNotasSaidaPackages.h"

#include <cctype>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

Variant FormataRgInscricao(Connection&, Args& args) {
  CheckArity(args, 3, 3, "FORMATA_RG_INSCRICAO");
  if (args[0].Value.IsNull()) return Variant();
  const std::string inscricao = args[0].Value.AsString();
  const std::string tipo = args[1].Value.IsNull() ? "" : args[1].Value.AsString();
  std::string digitos;
  for (char c : inscricao) {
    if (std::isalpha(static_cast<unsigned char>(c))) return Variant(inscricao);
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  }
  if (tipo != "J" || digitos.size() < 4) return Variant(inscricao);
  // 283000001 -> 283.000.001; 2812345678 -> 281.234.567-8
  const size_t resto = digitos.size() % 3;
  const size_t corpo = digitos.size() - resto;
  std::string texto;
  for (size_t i = 0; i < corpo; i += 3) texto += (i ? "." : "") + digitos.substr(i, 3);
  if (resto) texto += "-" + digitos.substr(corpo);
  return Variant(texto);
}

}  // namespace

void RegisterLayoutsNotasSaidaPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA.FORMATA_RG_INSCRICAO", ftString, FormataRgInscricao),
                   });
}

}  // namespace vorta
