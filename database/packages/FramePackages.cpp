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

constexpr const char* kPendingCount = "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.PENDENTES";

std::string PendingKey(int index, const char* field) {
  return std::string("VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.PENDENTE.") + std::to_string(index) +
         "." + field;
}

// The one argument of a routine that takes one, positional or named.
const Variant& OnlyArg(std::vector<PackageArg>& args, std::string_view routine) {
  CheckArity(args, 1, 1, routine);
  return args[0].Value;
}

void NoArgs(std::vector<PackageArg>& args, std::string_view routine) {
  CheckArity(args, 0, 0, routine);
}

// The rights of the session's user on the current screen: a row of
// VORTA.DIREITO_USUARIO models what the host's access control grants;
// without a screen or a row the answer is null (allowed).
Variant Right(Connection& connection, const char* column) {
  const Variant& tela = connection.SessionValue(kSessionTela);
  if (tela.IsNull()) return Variant();
  BindValues binds{{"USERNAME", Variant(connection.UserName())}, {"FORM", tela}};
  StatementResult result = connection.Run(std::string("SELECT ") + column +
                                              " FROM VORTA.DIREITO_USUARIO WHERE USERNAME = "
                                              ":USERNAME AND UPPER(FORM) = UPPER(:FORM)",
                                          binds);
  if (result.Rows.empty()) return Variant();
  return result.Rows[0][0];
}

void ClearPending(Connection& connection) { connection.SessionValue(kPendingCount) = Variant(0); }

}  // namespace

void AddPendingInconsistency(Connection& connection, const InconsistenciaContabil& item) {
  int index = PendingInconsistencyCount(connection);
  connection.SessionValue(PendingKey(index, "CODIGO_EMPRESA")) = item.CodigoEmpresa;
  connection.SessionValue(PendingKey(index, "DATA")) = item.Data;
  connection.SessionValue(PendingKey(index, "CHAVE")) = Variant(item.Chave);
  connection.SessionValue(PendingKey(index, "ESPECIE")) = Variant(item.Especie);
  connection.SessionValue(PendingKey(index, "DOCUMENTO")) = Variant(item.Documento);
  connection.SessionValue(PendingKey(index, "DESCRICAO_ERRO")) = Variant(item.DescricaoErro);
  connection.SessionValue(kPendingCount) = Variant(index + 1);
}

int PendingInconsistencyCount(Connection& connection) {
  const Variant& count = connection.SessionValue(kPendingCount);
  return count.IsNull() ? 0 : count.AsInteger();
}

void RegisterFramePackages(PackageRegistry& registry) {
  RegisterFunction(registry, "VORTA.PKG_ERRO.MENSAGEM_ERRO", ftString,
                   [](Connection&, std::vector<PackageArg>& args) -> Variant {
                     const Variant& raw = OnlyArg(args, "MENSAGEM_ERRO");
                     if (raw.IsNull()) return Variant();
                     return Variant(MensagemErro(raw.AsString()));
                   });

  RegisterFunction(registry, "VORTA.PKG_ERRO.MENSAGEM_PKG", ftString,
                   [](Connection&, std::vector<PackageArg>& args) -> Variant {
                     const Variant& raw = OnlyArg(args, "MENSAGEM_PKG");
                     if (raw.IsNull()) return Variant();
                     auto text = MensagemPkg(raw.AsString());
                     return text ? Variant(*text) : Variant();
                   });

  RegisterProcedure(registry, "VORTA.PKG_VORTA.SET_EMPRESA",
                    [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
                      const Variant& empresa = OnlyArg(args, "SET_EMPRESA");
                      connection.SessionValue(kSessionEmpresa) =
                          empresa.IsNull() ? Variant() : Variant(empresa.AsFloat());
                      return Variant();
                    });

  RegisterFunction(registry, "VORTA.PKG_VORTA.GET_EMPRESA", ftFloat,
                   [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
                     NoArgs(args, "GET_EMPRESA");
                     return connection.SessionValue(kSessionEmpresa);
                   });

  RegisterProcedure(registry, "VORTA.PKG_VORTA.SET_TELA",
                    [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
                      const Variant& tela = OnlyArg(args, "SET_TELA");
                      connection.SessionValue(kSessionTela) = tela;
                      return Variant();
                    });

  for (const char* right : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}) {
    std::string name = std::string("VORTA.PKG_VORTA.GET_") + right;
    RegisterFunction(
        registry, name.c_str(), ftFloat,
        [right, name](Connection& connection, std::vector<PackageArg>& args) -> Variant {
          NoArgs(args, name);
          return Right(connection, right);
        });
  }

  RegisterProcedure(registry, "VORTA.SET_NLS_PARAMETERS",
                    [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
                      NoArgs(args, "SET_NLS_PARAMETERS");
                      connection.SessionValue(kSessionNlsSet) = Variant(true);
                      return Variant();
                    });

  RegisterProcedure(
      registry, "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
      [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
        NoArgs(args, "GRAVA_INCONSISTENCIA");
        int count = PendingInconsistencyCount(connection);
        for (int i = 0; i < count; ++i) {
          BindValues binds{
              {"CODIGO_EMPRESA", connection.SessionValue(PendingKey(i, "CODIGO_EMPRESA"))},
              {"DATA", connection.SessionValue(PendingKey(i, "DATA"))},
              {"CHAVE", connection.SessionValue(PendingKey(i, "CHAVE"))},
              {"ESPECIE", connection.SessionValue(PendingKey(i, "ESPECIE"))},
              {"DOCUMENTO", connection.SessionValue(PendingKey(i, "DOCUMENTO"))},
              {"DESCRICAO_ERRO", connection.SessionValue(PendingKey(i, "DESCRICAO_ERRO"))},
          };
          connection.Run(
              "INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, "
              "CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (:CODIGO_EMPRESA, :DATA, "
              ":CHAVE, :ESPECIE, :DOCUMENTO, :DESCRICAO_ERRO)",
              binds);
        }
        return Variant();
      });

  RegisterProcedure(registry, "VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
                    [](Connection& connection, std::vector<PackageArg>& args) -> Variant {
                      NoArgs(args, "ZERA_INCONSISTENCIA");
                      ClearPending(connection);
                      return Variant();
                    });

  RegisterFunction(registry, "VORTA_MAT.CNPJ", ftString,
                   [](Connection&, std::vector<PackageArg>& args) -> Variant {
                     const Variant& cnpj = OnlyArg(args, "CNPJ");
                     return Variant(!cnpj.IsNull() && CnpjValido(cnpj.AsString()) ? "S" : "N");
                   });
}

}  // namespace vorta
