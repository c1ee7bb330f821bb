/*
 * Answers three functions used inside layout queries: one cleans a text in memory, the other two
 * read a column each from the same purchase order lookup.
 */
#include "database/packages/LayoutPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

Variant RetiraEspacosEnter(Connection&, Args& a) {
  CheckArity(a, 1, 1, "RETIRA_ESPACOS_ENTER");
  if (a[0].Value.IsNull()) return Variant();
  // Removal applies everywhere in the text, not just at its ends: "12 34\r\n" becomes "1234".
  std::string t;
  for (char c : a[0].Value.AsString())
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t') t += c;
  // An empty text is null to the database, as the adapter binds it.
  return t.empty() ? Variant() : Variant(t);
}

constexpr const char* kSqlAlcadaOrdem = R"sql(
SELECT TIPO_ALCADA, SEQUENCIAL_ALCADA FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO
)sql";

Variant TipoAlcada(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "TIPO_ALCADA");
  // The year comes first and the number second; swapping them would look up another order without
  // any error.
  Records r = Rows(c, kSqlAlcadaOrdem, {{"ANO", a[0].Value}, {"NUMERO", a[1].Value}});
  return r.empty() ? Variant() : r.front()["TIPO_ALCADA"];
}

Variant SequencialAlcada(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "SEQUENCIAL_ALCADA");
  Records r = Rows(c, kSqlAlcadaOrdem, {{"ANO", a[0].Value}, {"NUMERO", a[1].Value}});
  // Null means either that the order does not exist or that its column is empty; the caller cannot
  // tell which.
  return r.empty() ? Variant() : r.front()["SEQUENCIAL_ALCADA"];
}

}  // namespace

void RegisterLayoutPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA.RETIRA_ESPACOS_ENTER", ftString, RetiraEspacosEnter),
                       Function("VORTA_MAT.TIPO_ALCADA", ftString, TipoAlcada),
                       Function("VORTA_MAT.SEQUENCIAL_ALCADA", ftFloat, SequencialAlcada),
                   });
}

}  // namespace vorta
