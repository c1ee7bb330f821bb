/*
 * Closes or reopens the slaughter forecast of a production line and day by writing 'F' or 'P' to
 * its row. Both routines run through MarcaPrevisao, which updates first and inserts a row only
 * when the update found none.
 */
#include "database/packages/LivestockForecastPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// TRUNC drops the time from the argument only, so it matches rows whose DATA_ABATE is stored at
// midnight, as the insert below stores them.
constexpr const char* kSqlAlteraPrevisao = R"sql(
UPDATE VORTA_PEC.ESCALA_ORDEM_COMPRA
   SET SITUACAO = :SITUACAO
 WHERE ID_LINHA_PRODUCAO = :LINHA
   AND DATA_ABATE = TRUNC(:DATA)
)sql";

constexpr const char* kSqlInserePrevisao = R"sql(
INSERT INTO VORTA_PEC.ESCALA_ORDEM_COMPRA (ID_ESCALA_ORDEM_COMPRA, ID_LINHA_PRODUCAO, DATA_ABATE,
                                           SITUACAO)
VALUES (:ID, :LINHA, TRUNC(:DATA), :SITUACAO)
)sql";

void MarcaPrevisao(Connection& c, Args& args, const char* rotina, const char* situacao) {
  CheckArity(args, 2, 2, rotina);
  if (args[0].Value.IsNull() || args[1].Value.IsNull())
    AppError("Linha de produção e data de abate são obrigatórias!");
  BindValues binds = {{"SITUACAO", Variant(std::string(situacao))},
                      {"LINHA", args[0].Value},
                      {"DATA", args[1].Value}};
  // An updated row ends the call, so a sequence number is drawn only for a new row.
  if (Exec(c, kSqlAlteraPrevisao, binds) > 0) return;
  // ID joins the binds only now because the update has no such placeholder.
  binds["ID"] = Variant(Sequence(c, "VORTA_PEC.SQ_ESCALA_ORDEM_COMPRA"));
  Exec(c, kSqlInserePrevisao, binds);
}

void FecharPrevisaoEscala(Connection& c, Args& args) {
  MarcaPrevisao(c, args, "FECHAR_PREVISAO_ESCALA", "F");
}

// Reopening a day that has no row creates one with 'P'.
void ReabrirPrevisaoEscala(Connection& c, Args& args) {
  MarcaPrevisao(c, args, "REABRIR_PREVISAO_ESCALA", "P");
}

}  // namespace

void RegisterLivestockForecastPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Procedure("VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.FECHAR_PREVISAO_ESCALA",
                                 FecharPrevisaoEscala),
                       Procedure("VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.REABRIR_PREVISAO_ESCALA",
                                 ReabrirPrevisaoEscala),
                   });
}

}  // namespace vorta
