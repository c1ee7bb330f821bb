#include "database/packages/CTePackages.h"

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// The CT-e's situations read as the notes' do.
constexpr const char* kSqlDescricaoSituacao = R"sql(
SELECT VORTA_NFE.DESCRICAO_SITUACAO(:SITUACAO) DESCRICAO FROM DUAL
)sql";

constexpr const char* kSqlDescricaoForma = R"sql(
SELECT VORTA_NFE.DESCRICAO_FORMA_EMISSAO(:FORMA) DESCRICAO FROM DUAL
)sql";

constexpr const char* kSqlCancela = R"sql(
UPDATE VORTA_FIS.CTE
   SET SITUACAO = :SITUACAO, DATA_CANCELAMENTO = NVL(DATA_CANCELAMENTO, :DATA),
       ID_CTE_VIAGEM_PEDIDO = NULL
 WHERE ID_CTE = :ID_CTE
)sql";

Variant DescricaoSituacao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_SITUACAO");
  return One(c, kSqlDescricaoSituacao, {{"SITUACAO", args[0].Value}});
}

// A CT-e adds the contingency of the SVC of São Paulo (8).
Variant DescricaoFormaEmissao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_FORMA_EMISSAO");
  if (!args[0].Value.IsNull() && args[0].Value.AsFloat() == 8) return Variant("SVC-SP");
  return One(c, kSqlDescricaoForma, {{"FORMA", args[0].Value}});
}

void CancelarCTe(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CANCELAR_CTE");
  if (args[0].Value.IsNull()) AppError("CT-e não informado.");
  Exec(c, kSqlCancela,
       {{"SITUACAO", args[2].Value}, {"DATA", args[1].Value}, {"ID_CTE", args[0].Value}});
}

}  // namespace

void RegisterCTePackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO", ftString, DescricaoSituacao),
          Function("VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", ftString, DescricaoFormaEmissao),
          Procedure("VORTA_FIS.PKG_CTE.CANCELAR_CTE", CancelarCTe),
      });
}

}  // namespace vorta
