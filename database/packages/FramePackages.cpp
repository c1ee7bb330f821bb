/*
 * Answers the frame's package calls in C++ and keeps their state in the connection's session
 * values. SET_TELA stores the screen that the three GET_NO_ functions later combine with the
 * connection's user to find a rights row. Accounting inconsistencies are queued in the session as
 * numbered fields plus a count: AddPendingInconsistency appends, GRAVA_INCONSISTENCIA inserts the
 * queue into a table, and ZERA_INCONSISTENCIA resets the count.
 */
#include "database/packages/FramePackages.h"

#include <string_view>

#include "database/packages/Cnpj.h"
#include "database/packages/ErrorText.h"
#include "database/packages/PackageHelpers.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlDireitos = R"sql(
SELECT NO_INSERT, NO_UPDATE, NO_DELETE
  FROM VORTA.DIREITO_USUARIO
 WHERE USERNAME = :USERNAME
   AND UPPER(FORM) = UPPER(:FORM)
)sql";

constexpr const char* kSqlInsereInconsistencia = R"sql(
INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO
  (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)
VALUES
  (:CODIGO_EMPRESA, :DATA, :CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO_ERRO)
)sql";

constexpr const char* kPendingCount = "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.PENDENTES";

// A queued item is spread over six session values, one per field. Indexes start at 0, so the date
// of the third item ends in "PENDENTE.2.DATA". Writer and reader both build their keys here, which
// keeps them in step.
std::string PendingKey(int index, const char* field) {
  return std::string("VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.PENDENTE.") + std::to_string(index) +
         "." + field;
}

// The one argument of a routine that takes one, positional or named.
const Variant& OnlyArg(Args& args, std::string_view routine) {
  CheckArity(args, 1, 1, routine);
  return args[0].Value;
}

void NoArgs(Args& args, std::string_view routine) { CheckArity(args, 0, 0, routine); }

// The rights of the session's user on the current screen: a row of
// VORTA.DIREITO_USUARIO models what the host's access control grants;
// without a screen or a row the answer is null (allowed).
Variant Right(Connection& connection, const char* column) {
  const Variant& tela = connection.SessionValue(kSessionTela);
  if (tela.IsNull()) return Variant();
  // The query upper-cases both form names, so the case given to SET_TELA does not matter. It has
  // no ORDER BY and the first row decides, so a definite answer relies on one row per user and
  // form.
  Records direitos = Rows(connection, kSqlDireitos,
                          {{"USERNAME", Variant(connection.UserName())}, {"FORM", tela}});
  if (direitos.empty()) return Variant();
  return direitos.front()[column];
}

// Only the count goes back to 0. The old fields stay under their keys but are not read:
// GRAVA_INCONSISTENCIA stops at the count, and the next item added overwrites all six.
void ClearPending(Connection& connection) { connection.SessionValue(kPendingCount) = Variant(0); }

// ---- the stand-ins ----------------------------------------------------------------

Variant MensagemErroDoBanco(Connection&, Args& args) {
  const Variant& raw = OnlyArg(args, "MENSAGEM_ERRO");
  if (raw.IsNull()) return Variant();
  return Variant(MensagemErro(raw.AsString()));
}

Variant MensagemPkgDoBanco(Connection&, Args& args) {
  const Variant& raw = OnlyArg(args, "MENSAGEM_PKG");
  if (raw.IsNull()) return Variant();
  auto text = MensagemPkg(raw.AsString());
  // A text whose first error is not an application error gives null, the same answer as a null
  // argument.
  return text ? Variant(*text) : Variant();
}

void SetEmpresa(Connection& connection, Args& args) {
  const Variant& empresa = OnlyArg(args, "SET_EMPRESA");
  // A null argument clears the company; another value is stored as a float, the type GET_EMPRESA
  // is registered to return.
  connection.SessionValue(kSessionEmpresa) =
      empresa.IsNull() ? Variant() : Variant(empresa.AsFloat());
}

Variant GetEmpresa(Connection& connection, Args& args) {
  NoArgs(args, "GET_EMPRESA");
  return connection.SessionValue(kSessionEmpresa);
}

void SetTela(Connection& connection, Args& args) {
  connection.SessionValue(kSessionTela) = OnlyArg(args, "SET_TELA");
}

Variant GetNoInsert(Connection& connection, Args& args) {
  NoArgs(args, "VORTA.PKG_VORTA.GET_NO_INSERT");
  return Right(connection, "NO_INSERT");
}

Variant GetNoUpdate(Connection& connection, Args& args) {
  NoArgs(args, "VORTA.PKG_VORTA.GET_NO_UPDATE");
  return Right(connection, "NO_UPDATE");
}

Variant GetNoDelete(Connection& connection, Args& args) {
  NoArgs(args, "VORTA.PKG_VORTA.GET_NO_DELETE");
  return Right(connection, "NO_DELETE");
}

void SetNlsParameters(Connection& connection, Args& args) {
  NoArgs(args, "SET_NLS_PARAMETERS");
  // This only marks that the routine was called; no language setting changes here.
  connection.SessionValue(kSessionNlsSet) = Variant(true);
}

void GravaInconsistencia(Connection& connection, Args& args) {
  NoArgs(args, "GRAVA_INCONSISTENCIA");
  int count = PendingInconsistencyCount(connection);
  // Items are inserted in the order they were added. Writing does not empty the queue, so a second
  // call before ZERA_INCONSISTENCIA inserts the same items again.
  for (int i = 0; i < count; ++i)
    Exec(connection, kSqlInsereInconsistencia,
         {
             {"CODIGO_EMPRESA", connection.SessionValue(PendingKey(i, "CODIGO_EMPRESA"))},
             {"DATA", connection.SessionValue(PendingKey(i, "DATA"))},
             {"CHAVE", connection.SessionValue(PendingKey(i, "CHAVE"))},
             {"ESPECIE", connection.SessionValue(PendingKey(i, "ESPECIE"))},
             {"DOCUMENTO", connection.SessionValue(PendingKey(i, "DOCUMENTO"))},
             {"DESCRICAO_ERRO", connection.SessionValue(PendingKey(i, "DESCRICAO_ERRO"))},
         });
}

void ZeraInconsistencia(Connection& connection, Args& args) {
  NoArgs(args, "ZERA_INCONSISTENCIA");
  ClearPending(connection);
}

Variant Cnpj(Connection&, Args& args) {
  const Variant& cnpj = OnlyArg(args, "CNPJ");
  // A null CNPJ gives "N" without reaching the digit check, so the answer is "S" or "N" and not
  // null.
  return Variant(!cnpj.IsNull() && CnpjValido(cnpj.AsString()) ? "S" : "N");
}

}  // namespace

void AddPendingInconsistency(Connection& connection, const InconsistenciaContabil& item) {
  // The current count is the next free index: with two items queued, the new one takes index 2 and
  // the count becomes 3.
  int index = PendingInconsistencyCount(connection);
  connection.SessionValue(PendingKey(index, "CODIGO_EMPRESA")) = item.CodigoEmpresa;
  connection.SessionValue(PendingKey(index, "DATA")) = item.Data;
  connection.SessionValue(PendingKey(index, "CHAVE")) = Variant(item.Chave);
  connection.SessionValue(PendingKey(index, "ESPECIE")) = Variant(item.Especie);
  connection.SessionValue(PendingKey(index, "DOCUMENTO")) = Variant(item.Documento);
  connection.SessionValue(PendingKey(index, "DESCRICAO_ERRO")) = Variant(item.DescricaoErro);
  // The count is raised last, so an item becomes pending only once its six fields are set.
  connection.SessionValue(kPendingCount) = Variant(index + 1);
}

int PendingInconsistencyCount(Connection& connection) {
  const Variant& count = connection.SessionValue(kPendingCount);
  return count.AsInteger();
}

void RegisterFramePackages(PackageRegistry& registry) {
  // Functions name their result type, procedures have none; a handler returns a Variant only when
  // it is registered as a function.
  RegisterStandIns(registry,
                   {
                       Function("VORTA.PKG_ERRO.MENSAGEM_ERRO", ftString, MensagemErroDoBanco),
                       Function("VORTA.PKG_ERRO.MENSAGEM_PKG", ftString, MensagemPkgDoBanco),
                       Procedure("VORTA.PKG_VORTA.SET_EMPRESA", SetEmpresa),
                       Function("VORTA.PKG_VORTA.GET_EMPRESA", ftFloat, GetEmpresa),
                       Procedure("VORTA.PKG_VORTA.SET_TELA", SetTela),
                       Function("VORTA.PKG_VORTA.GET_NO_INSERT", ftFloat, GetNoInsert),
                       Function("VORTA.PKG_VORTA.GET_NO_UPDATE", ftFloat, GetNoUpdate),
                       Function("VORTA.PKG_VORTA.GET_NO_DELETE", ftFloat, GetNoDelete),
                       Procedure("VORTA.SET_NLS_PARAMETERS", SetNlsParameters),
                       Procedure("VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
                                 GravaInconsistencia),
                       Procedure("VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                                 ZeraInconsistencia),
                       Function("VORTA_MAT.CNPJ", ftString, Cnpj),
                   });
}

}  // namespace vorta
