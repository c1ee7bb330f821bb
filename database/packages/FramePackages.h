#pragma once
// Stand-ins for the stored routines the library frame calls, registered by
// their full dotted names:
//   VORTA.PKG_ERRO.MENSAGEM_ERRO(text)      user text of a raw error text
//   VORTA.PKG_ERRO.MENSAGEM_PKG(text)       text of a package's application error, or null
//   VORTA.PKG_VORTA.SET_EMPRESA(code)       the session's current company
//   VORTA.PKG_VORTA.GET_EMPRESA             ... read back
//   VORTA.PKG_VORTA.SET_TELA(form)          the screen shown now, by name (for the rights)
//   VORTA.PKG_VORTA.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE
//   VORTA.SET_NLS_PARAMETERS                session language settings (nothing to set here)
//   VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA
//   VORTA_MAT.CNPJ(text)                    "S" when the CNPJ's check digits are right, else "N"
// Session state lives in the connection's session values, so a second
// connection starts from nothing, as a new Oracle session does.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

class Connection;
class PackageRegistry;

void RegisterFramePackages(PackageRegistry& registry);

// One inconsistency the online accounting found. The accounting stand-ins
// keep them in session memory, where a rollback of the failed operation
// does not lose them, until GRAVA_INCONSISTENCIA writes them for the error
// handler to list.
struct InconsistenciaContabil {
  Variant CodigoEmpresa;
  Variant Data;  // TDateTime
  std::string Chave;
  std::string Especie;
  std::string Documento;
  std::string DescricaoErro;
};

void AddPendingInconsistency(Connection& connection, const InconsistenciaContabil& item);
int PendingInconsistencyCount(Connection& connection);

// Session value names, for the host and for tests.
inline constexpr const char* kSessionEmpresa = "VORTA.PKG_VORTA.EMPRESA";
inline constexpr const char* kSessionTela = "VORTA.PKG_VORTA.TELA";
inline constexpr const char* kSessionNlsSet = "VORTA.SET_NLS_PARAMETERS";

}  // namespace vorta
