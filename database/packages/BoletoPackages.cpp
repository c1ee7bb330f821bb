#include "database/packages/BoletoPackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

Variant FormataCodigoCedente(Connection&, Args& a) {
  CheckArity(a, 2, 2, "FORMATA_CODIGO_CEDENTE");
  if (a[1].Value.IsNull()) return Variant();
  std::string d = Digitos(a[1].Value.AsString());
  const size_t largura = a[0].Value.IsNull() ? 12 : (a[0].Value.AsFloat() == 1 ? 7 : 12);
  if (d.size() < largura) d.insert(0, largura - d.size(), '0');
  return Variant(d);
}

constexpr const char* kSqlParcela = R"sql(
SELECT PARCELA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant Parcela(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "PARCELA");
  const Variant p = One(c, kSqlParcela, {{"TITULO", a[0].Value}});
  std::string t = std::to_string(p.IsNull() ? 1 : std::llround(p.AsFloat()));
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  return Variant(t);
}

Variant RetiraEspacos(Connection&, Args& a) {
  CheckArity(a, 1, 1, "RETIRA_ESPACOS");
  if (a[0].Value.IsNull()) return Variant();
  std::string t;
  for (char c : a[0].Value.AsString())
    if (c != ' ') t += c;
  return Variant(t);
}

}  // namespace

void RegisterBoletoPackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {
                                 Function("VORTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE", ftString,
                                          FormataCodigoCedente),
                                 Function("VORTA_FIN.PARCELA", ftString, Parcela),
                                 Function("VORTA.RETIRA_ESPACOS", ftString, RetiraEspacos),
                             });
}

}  // namespace vorta
