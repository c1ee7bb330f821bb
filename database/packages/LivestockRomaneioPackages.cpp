/*
 * Answers six read-only package functions with one query each, bound to the caller's first
 * argument. A handler checks its argument count, fetches the rows and folds them into a single
 * Variant: lists go through Junta or a date loop and come back null when empty, while numeric
 * lookups go through PrimeiroValor and fall back to 0. The register function ties the handlers to
 * their dotted names and result types. No state is kept between calls.
 */
#include "database/packages/LivestockRomaneioPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// DISTINCT folds instalments that share a due date. Sorting happens here, while the value is still
// a date; sorted as text, "02/05/2024" would come before "15/04/2024".
constexpr const char* kSqlVencimentos = R"sql(
SELECT DISTINCT T.DATA_VENCIMENTO
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR
 WHERE AL.ID_LOTE_ABATE = :LOTE
   AND NVL(A.CANCELADO, 0) = 0
 ORDER BY T.DATA_VENCIMENTO
)sql";

constexpr const char* kSqlUnidadeCompraRomaneioPackages = R"sql(
SELECT UNIDADE_COMPRA FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// A null CANCELADO counts as standing. DISTINCT is needed because one note may be linked to
// several settlements of the same lot.
constexpr const char* kSqlNotasLote = R"sql(
SELECT DISTINCT N.NOTA_ENTRADA
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
 WHERE AL.ID_LOTE_ABATE = :LOTE
   AND NVL(A.CANCELADO, 0) = 0
 ORDER BY N.NOTA_ENTRADA
)sql";

// Permits hang on the order's receptions, not on the lot, so lots of one order show the same list.
constexpr const char* kSqlGtasOrdem = R"sql(
SELECT DISTINCT G.NUMERO_GTA
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_PEC.GTA G ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
 WHERE R.ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY G.NUMERO_GTA
)sql";

constexpr const char* kSqlAliquotaOrdem = R"sql(
SELECT ALIQUOTA_FUNRURAL FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// The company is read from the order. If it has no PARAMETROS row the inner join yields nothing,
// and PrimeiroValor turns that into 0.
constexpr const char* kSqlFundesaOrdem = R"sql(
SELECT P.VALOR_FUNDESA_CABECA
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// Keeps the order of the query: rows 101 and 102 give "101, 102". No rows give a null Variant, not
// an empty string.
Variant Junta(const Records& rows, const char* coluna) {
  std::string texto;
  for (const Record& r : rows) {
    if (!texto.empty()) texto += ", ";
    texto += r[coluna].AsString();
  }
  return texto.empty() ? Variant() : Variant(texto);
}

Variant VencimentoAcerto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VENCIMENTO_ACERTO");
  std::string texto;
  for (const Record& r : Rows(c, kSqlVencimentos, {{"LOTE", args[0].Value}})) {
    // A title without a due date is skipped before the conversion to a date; if none has one, the
    // result is null.
    if (r["DATA_VENCIMENTO"].IsNull()) continue;
    if (!texto.empty()) texto += ", ";
    texto += FormatDateTime("dd/mm/yyyy", r["DATA_VENCIMENTO"].AsDateTime());
  }
  return texto.empty() ? Variant() : Variant(texto);
}

// 'A' (shown "@") when the company buys by the arroba; 'K' otherwise.
Variant UnidadeCompraRomaneioPackages(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "UNIDADE_COMPRA");
  Records rows = Rows(c, kSqlUnidadeCompraRomaneioPackages, {{"EMPRESA", args[0].Value}});
  // A company without a parameter row yields an empty unit here and so falls to "KG".
  const std::string u = rows.empty() ? std::string() : rows.front()["UNIDADE_COMPRA"].AsString();
  return Variant(std::string(u == "A" || u == "@" ? "@" : "KG"));
}

Variant NotasFiscais(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NOTAS_FISCAIS");
  return Junta(Rows(c, kSqlNotasLote, {{"LOTE", args[0].Value}}), "NOTA_ENTRADA");
}

Variant GtaLoteAbate(Connection& c, Args& args) {
  // The call must carry three arguments, but only the first, the order, selects rows.
  CheckArity(args, 3, 3, "GTA_LOTE_ABATE");
  return Junta(Rows(c, kSqlGtasOrdem, {{"ORDEM", args[0].Value}}), "NUMERO_GTA");
}

Variant PrimeiroValor(Connection& c, const char* sql, const char* coluna, const Variant& ordem) {
  Records rows = Rows(c, sql, {{"ORDEM", ordem}});
  // The 0 covers a missing row only; a row whose column is null is returned as it stands.
  return rows.empty() ? Variant(0.0) : rows.front()[coluna];
}

Variant AliquotaFunruralPecuarista(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ALIQUTA_FUNRURAL_PECUARISTA");
  return PrimeiroValor(c, kSqlAliquotaOrdem, "ALIQUOTA_FUNRURAL", args[0].Value);
}

Variant ValorFundesaCabeca(Connection& c, Args& args) {
  // The second argument is required but does not affect the result, since the value is held per
  // company.
  CheckArity(args, 2, 2, "VALOR_FUNDESA_CABECA");
  return PrimeiroValor(c, kSqlFundesaOrdem, "VALOR_FUNDESA_CABECA", args[0].Value);
}

}  // namespace

void RegisterLivestockRomaneioPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO", ftString, VencimentoAcerto),
          Function("VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA", ftString,
                   UnidadeCompraRomaneioPackages),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS", ftString, NotasFiscais),
          Function("VORTA_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE", ftString, GtaLoteAbate),
          Function("VORTA_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA", ftFloat,
                   AliquotaFunruralPecuarista),
          Function("VORTA_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA", ftFloat, ValorFundesaCabeca),
      });
}

}  // namespace vorta
