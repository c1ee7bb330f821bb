/*
 * Moves a cattle purchase order from one situation to the next by single UPDATE statements on its
 * row. Each routine checks its argument count and then hands Passo the situations it may start
 * from and the statement to run. Passo reads the stored situation, raises an error when the step
 * is not allowed, and otherwise runs the statement. No state is kept here between calls: the
 * SITUACAO column alone decides which routine may run next.
 */
#include "database/packages/LivestockSituacaoPackages.h"

#include <initializer_list>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlSituacao = R"sql(
SELECT SITUACAO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// USER is the database user of the session, so whoever the connection logged in as is written as
// the one who closed the order.
constexpr const char* kSqlFecha = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET SITUACAO = 'FE', DATA_FECHAMENTO = TRUNC(SYSDATE), USUARIO_FECHAMENTO = USER
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// Shared by DESFAZER_FECHAR and DESFAZER_CANCELAR. The situation held before a cancellation is not
// remembered, so an order cancelled from 'AP' comes back as 'PE' and has to be closed and approved
// again.
constexpr const char* kSqlReabre = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET SITUACAO = 'PE', DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlCancelaSituacaoPackages = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'CA' WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlAprova = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET SITUACAO = 'AP', DATA_APROVACAO = SYSDATE, USUARIO_APROVACAO = USER
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlDesaprova = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET SITUACAO = 'FE', DATA_FECHAMENTO = TRUNC(SYSDATE), USUARIO_FECHAMENTO = USER,
       DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlCalcula = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AC' WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlDescalcula = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'RE' WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// Refuses unless the order is in one of `de`, then runs `sql` on it.
void Passo(Connection& c, const Args& args, std::initializer_list<const char*> de, const char* sql,
           const char* rotina) {
  // The order key is the first argument of every routine here, and CheckArity must have run before
  // it is read.
  Records rows = Rows(c, kSqlSituacao, {{"ORDEM", args[0].Value}});
  if (rows.empty()) AppError("Ordem de Compra " + args[0].Value.AsString() + " não encontrada!");
  const std::string situacao = rows.front()["SITUACAO"].AsString();
  bool permitido = false;
  // An exact match with one entry is enough: CANCELAR passes three situations, so an order in 'AC'
  // matches none of them and is refused.
  for (const char* s : de) permitido = permitido || situacao == s;
  if (!permitido)
    AppError(std::string(rotina) + ": a Ordem de Compra " + args[0].Value.AsString() +
             " está na situação " + situacao + "!");
  // Reached only after both checks, because AppError raises; a refused step therefore leaves the
  // row untouched.
  Exec(c, sql, {{"ORDEM", args[0].Value}});
}

void Fechar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "FECHAR");
  Passo(c, args, {"PE"}, kSqlFecha, "FECHAR");
}

void DesfazerFechar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_FECHAR");
  Passo(c, args, {"FE"}, kSqlReabre, "DESFAZER_FECHAR");
}

void Cancelar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CANCELAR");
  Passo(c, args, {"PE", "FE", "AP"}, kSqlCancelaSituacaoPackages, "CANCELAR");
}

void DesfazerCancelar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_CANCELAR");
  Passo(c, args, {"CA"}, kSqlReabre, "DESFAZER_CANCELAR");
}

void Aprovar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "APROVAR");
  Passo(c, args, {"FE"}, kSqlAprova, "APROVAR");
}

void DesfazerAprovar(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_APROVAR");
  Passo(c, args, {"AP"}, kSqlDesaprova, "DESFAZER_APROVAR");
}

void Calcular(Connection& c, Args& args) {
  // The company is required by the arity check but plays no part in the step, which reads the
  // order alone.
  CheckArity(args, 2, 2, "CALCULAR");
  Passo(c, args, {"RE"}, kSqlCalcula, "CALCULAR");
}

void DesfazerCalcular(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_CALCULAR");
  Passo(c, args, {"AC"}, kSqlDescalcula, "DESFAZER_CALCULAR");
}

}  // namespace

void RegisterLivestockSituacaoPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.FECHAR", Fechar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_FECHAR", DesfazerFechar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.CANCELAR", Cancelar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_CANCELAR", DesfazerCancelar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.APROVAR", Aprovar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_APROVAR", DesfazerAprovar),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.CALCULAR", Calcular),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_CALCULAR", DesfazerCalcular),
      });
}

}  // namespace vorta
