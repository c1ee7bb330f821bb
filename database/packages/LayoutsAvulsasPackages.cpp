/*
 * Supplies two tax figures of an outgoing note and a text search to the print layouts. The tax
 * functions each run one aggregate query by note number, while the search works on its arguments
 * alone.
 */
#include "database/packages/LayoutsAvulsasPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlAliquotaIcms = R"sql(
SELECT NVL(MAX(ALIQUOTA), 0) ALIQUOTA
  FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND CODIGO_TIPO_IMPOSTO = 1
)sql";

// A stand-alone note carries its IPI on its own items, an invoiced one on
// its product items.
constexpr const char* kSqlValorIpi = R"sql(
SELECT NVL((SELECT SUM(IPI_VALOR) FROM VORTA_MAT.ITEM_NOTA_SERVICO
             WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA), 0)
     + NVL((SELECT SUM(VALOR_IPI) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
             WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA), 0) VALOR
  FROM DUAL
)sql";

Variant AliquotaIcms(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ALIQUOTA_ICMS");
  // MAX without grouping yields one row even for a note without tax rows, and NVL turns its null
  // into 0.
  return One(c, kSqlAliquotaIcms, {{"NOTA", args[0].Value}});
}

Variant ValorIpi(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_IPI");
  // Each of the two sums has its own NVL, since a null on one side would make the whole addition
  // null.
  return One(c, kSqlValorIpi, {{"NOTA", args[0].Value}});
}

Variant Pos(Connection&, Args& args) {
  CheckArity(args, 2, 2, "POS");
  if (args[0].Value.IsNull() || args[1].Value.IsNull()) return Variant(0);
  const std::string procura = args[0].Value.AsString(), texto = args[1].Value.AsString();
  // An empty search text is sent to "not found" because find would match it at index 0 and report
  // position 1.
  const size_t p = procura.empty() ? std::string::npos : texto.find(procura);
  // Indexes start at 0 and positions at 1: "B" in "ABC" is found at 1 and returned as 2.
  return Variant(p == std::string::npos ? 0 : static_cast<int>(p) + 1);
}

}  // namespace

void RegisterLayoutsAvulsasPackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {
                                 Function("VORTA_FIS.ALIQUOTA_ICMS", ftFloat, AliquotaIcms),
                                 Function("VORTA_FIS.VALOR_IPI", ftFloat, ValorIpi),
                                 Function("VORTA.POS", ftFloat, Pos),
                             });
}

}  // namespace vorta
