#include "database/packages/RetencaoIvaPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

const char* const kSqlTitulosDoPagamento = R"sql(
SELECT T.NUMERO_TITULO
  FROM VORTA_FIS.RELACIONAMENTO_RETENCAO_IVA R, VORTA_FIN.TITULO_PAGAR T
 WHERE R.ID_RELACIONAMENTO_RETENCAO_IVA = :ID
   AND T.SEQUENCIAL_TITULO_PAGAR = R.SEQUENCIAL_TITULO_PAGAR
 ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR
)sql";

Variant RetornaTitulosComprovante(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "RETORNA_TITULOS_COMPROVANTE");
  if (args[0].Value.IsNull()) return Variant();
  std::string titulos;
  for (const Record& titulo : Rows(c, kSqlTitulosDoPagamento, {{"ID", args[0].Value}})) {
    if (!titulos.empty()) titulos += ", ";
    titulos += titulo["NUMERO_TITULO"].AsString();
  }
  return titulos.empty() ? Variant() : Variant(titulos);
}

}  // namespace

void RegisterRetencaoIvaPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {Function("VORTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE",
                             ftString, RetornaTitulosComprovante)});
}

}  // namespace vorta
