/*
 * Serves the return-note layouts with figures taken from an incoming note's tax rows, and with the
 * lot numbers of a returned item. One query and one template cover the rates, bases and tax
 * values; the template arguments chosen at registration decide which rows count and which column
 * is returned.
 */
#include "database/packages/LayoutsDevolucaoPackages.h"

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlNaturezaEntrada = R"sql(
SELECT MAX(CODIGO_NATUREZA_OPERACAO) CODIGO
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Passing 0 as the taxation type switches that filter off. Otherwise a row without a type counts
// as type 1, so it enters the plain ICMS figures and stays out of the substitution ones.
constexpr const char* kSqlImpostoEntrada = R"sql(
SELECT NVL(MAX(ALIQUOTA), 0) ALIQUOTA, NVL(SUM(BASE_CALCULO), 0) BASE,
       NVL(SUM(IMPOSTO_CREDITADO), 0) VALOR
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND CODIGO_TIPO_IMPOSTO = :IMPOSTO
   AND (:TRIBUTACAO = 0 OR NVL(CODIGO_TIPO_TRIBUTACAO, 1) = :TRIBUTACAO)
)sql";

Variant NaturezaEntrada(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "F_NATUREZA_OPERACAO");
  // There is no NVL in this query, so a note without tax rows gives null here, not 0.
  return One(c, kSqlNaturezaEntrada, {{"NOTA", args[0].Value}});
}

// Imposto 1 (ICMS) or 2 (IPI); Tributacao 0 any, else that taxation type;
// Coluna 0 the rate, 1 the base, 2 the credited tax.
template <int Imposto, int Tributacao, int Coluna>
Variant ImpostoEntrada(Connection& c, Args& args) {
  // The six registered instances share this label, so it does not tell which of them was called
  // with a wrong count.
  CheckArity(args, 1, 1, "IMPOSTO_ENTRADA");
  // Taking the front row relies on the query being an aggregate without GROUP BY, which returns
  // exactly one row even when nothing matches.
  const Record r = Rows(c, kSqlImpostoEntrada,
                        {{"NOTA", args[0].Value},
                         {"IMPOSTO", Variant(Imposto)},
                         {"TRIBUTACAO", Variant(Tributacao)}})
                       .front();
  // For example, <1, 2, 1> filters tax 1 with taxation type 2 and returns BASE.
  return r[Coluna == 0 ? "ALIQUOTA" : Coluna == 1 ? "BASE" : "VALOR"];
}

// devol: the batches a returned item came back in.
constexpr const char* kSqlLotesItemDevolucao = R"sql(
SELECT NUMERO_LOTE
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE
 WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :ITEM
   AND NUMERO_LOTE IS NOT NULL
 ORDER BY ID_DEVOLUCAO_CLIENTE_ITEM_LOTE
)sql";

Variant LotesItemDevolucao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NUMERO_LOTE");
  std::string lotes;
  // The separator goes before each lot but the first, giving "A1, B2"; a lot stored twice is
  // listed twice.
  for (const Record& r : Rows(c, kSqlLotesItemDevolucao, {{"ITEM", args[0].Value}}))
    lotes += (lotes.empty() ? "" : ", ") + r["NUMERO_LOTE"].AsString();
  return lotes.empty() ? Variant() : Variant(lotes);
}

}  // namespace

void RegisterLayoutsDevolucaoPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_MAT.F_NATUREZA_OPERACAO", ftFloat, NaturezaEntrada),
          Function("VORTA_MAT.F_ALIQUOTA_ICMS", ftFloat, ImpostoEntrada<1, 1, 0>),
          Function("VORTA_MAT.F_BASE_ICMS", ftFloat, ImpostoEntrada<1, 1, 1>),
          Function("VORTA_MAT.F_VALOR_ICMS", ftFloat, ImpostoEntrada<1, 1, 2>),
          Function("VORTA_MAT.F_VALOR_IPI", ftFloat, ImpostoEntrada<2, 0, 2>),
          Function("VORTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", ftFloat, ImpostoEntrada<1, 2, 1>),
          Function("VORTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", ftFloat, ImpostoEntrada<1, 2, 2>),
          Function("VORTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE", ftString,
                   LotesItemDevolucao),
      });
}

}  // namespace vorta
