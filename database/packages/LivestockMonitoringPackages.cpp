/*
 * Writes integration log rows and formats CPF numbers for the cattle monitoring client. The two
 * routines are independent and share only their registration.
 */
#include "database/packages/LivestockMonitoringPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlInsereLog = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO_LOG
  (ID_INTEGRACAO_RECURSO_LOG, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO,
   JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_PENDENCIA, ID_CORVELLAAPI_CONTINGENCIA, DATA, USUARIO)
VALUES
  (:ID, :RECURSO, :IDENTIFICADOR, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE,
   :CONTINGENCIA, SYSDATE, USER)
)sql";

// All nine arguments are bound by position, so their order must stay in step with the names below.
// The row's id comes from the sequence, and its date and user from the server.
void InserirLog(Connection& c, Args& args) {
  CheckArity(args, 9, 9, "INSERIR_LOG");
  Exec(c, kSqlInsereLog,
       {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_INTEGRACAO_RECURSO_LOG"))},
        {"RECURSO", args[0].Value},
        {"IDENTIFICADOR", args[1].Value},
        {"CHAVE", args[2].Value},
        {"SITUACAO", args[3].Value},
        {"ENVIO", args[4].Value},
        {"RETORNO", args[5].Value},
        {"MENSAGEM", args[6].Value},
        {"RESOLVE", args[7].Value},
        {"CONTINGENCIA", args[8].Value}});
}

Variant FormataCpf(Connection&, Args& args) {
  CheckArity(args, 1, 1, "FORMATA_CPF");
  if (args[0].Value.IsNull()) return Variant();
  std::string d;
  for (char ch : args[0].Value.AsString())
    if (ch >= '0' && ch <= '9') d += ch;
  // Padding also keeps the substr calls below within range, as a start past the end would throw.
  // "1234567890" becomes "01234567890" and then "012.345.678-90". Text with no digits gives all
  // zeros, and digits beyond eleven stay after the dash.
  if (d.size() < 11) d.insert(0, 11 - d.size(), '0');
  return Variant(d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9));
}

}  // namespace

void RegisterLivestockMonitoringPackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {
                                 Procedure("VORTA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG", InserirLog),
                                 Function("VORTA.FORMATA_CPF", ftString, FormataCpf),
                             });
}

}  // namespace vorta
