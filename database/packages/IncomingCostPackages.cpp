#include "database/packages/IncomingCostPackages.h"

#include <cmath>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlValorNota = R"sql(
SELECT NVL(VALOR_TOTAL, 0) FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlItensTabela = R"sql(
SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, NVL(PERCENTUAL, 0) PERCENTUAL
  FROM VORTA_GER.TABELA_RATEIO_ITEM
 WHERE ID_TABELA_RATEIO = :TABELA
 ORDER BY ID_TABELA_RATEIO_ITEM
)sql";

constexpr const char* kSqlInsereLinha = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)
VALUES (:ID, :NOTA, :EMPENHO, :OBJETO, :VALOR, 'M')
)sql";

void IncluirNotaEntradaCusto(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "INCLUIR_NOTA_ENTRADA_CUSTO");
  const Variant nota = args[1].Value;
  const long long total = std::llround(One(c, kSqlValorNota, {{"NOTA", nota}}).AsFloat() * 100);
  Records itens = Rows(c, kSqlItensTabela, {{"TABELA", args[0].Value}});
  long long distribuido = 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    const long long centavos =
        i + 1 == itens.size()
            ? total - distribuido
            : std::llround(static_cast<double>(total) * itens[i]["PERCENTUAL"].AsFloat() / 100);
    distribuido += centavos;
    Exec(c, kSqlInsereLinha,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA_CUSTO"))},
          {"NOTA", nota},
          {"EMPENHO", itens[i]["CODIGO_EMPENHO"]},
          {"OBJETO", itens[i]["CODIGO_OBJETO_CUSTO"]},
          {"VALOR", Variant(static_cast<double>(centavos) / 100)}});
  }
}

}  // namespace

void RegisterIncomingCostPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Procedure("VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO",
                                 IncluirNotaEntradaCusto),
                   });
}

}  // namespace vorta
