/*
 * Answers questions about the session and its company with one small query each, read back through
 * the column's alias or position. The functions share no state and cache nothing, so each query is
 * a new trip to the database and callers in a loop should keep the result. The session's company
 * comes from the package, while NomeEmpresa and RamoAtividadeEmpresa take the code from their
 * caller.
 */
#include "frame/RotinasSessao.h"

#include <memory>
#include <string>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/report/Bmp.h"
#include "platform/report/Page.h"

namespace vorta {

namespace {

constexpr const char* kSqlDataHoraServidor = R"sql(
SELECT SYSDATE "Data" FROM DUAL
)sql";

// USER is a reserved word in Oracle, so it needs the quotes to serve as a column alias.
constexpr const char* kSqlUsuarioAtual = R"sql(
select user "USER" from dual
)sql";

constexpr const char* kSqlCodigoUsuario = R"sql(
select uid "CODIGO_USER" from dual
)sql";

constexpr const char* kSqlEmpresaAtual = R"sql(
select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual
)sql";

constexpr const char* kSqlNomeEmpresa = R"sql(
select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
)sql";

constexpr const char* kSqlLogotipoEmpresa = R"sql(
SELECT LOGOTIPO FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
)sql";

constexpr const char* kSqlRamoAtividadeEmpresa = R"sql(
SELECT RAMO_ATIVIDADE FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// An aggregate without GROUP BY returns exactly one row, so the reader needs no IsEmpty test; over
// an empty table that row holds null.
constexpr const char* kSqlNomeInstalacao = R"sql(
select UPPER(min(name)) NAME from VORTA.parameters
)sql";

}  // namespace

TDateTime DataHoraServidor() {
  auto q = NovaQuery(kSqlDataHoraServidor);
  q->Open();
  return q->FieldByName("Data")->AsDateTime();
}

std::string UsuarioAtual() {
  auto q = NovaQuery(kSqlUsuarioAtual);
  q->Open();
  return q->FieldByName("USER")->AsString();
}

Variant EmpresaAtual() {
  auto q = NovaQuery(kSqlEmpresaAtual);
  q->Open();
  const Variant& v = q->FieldByName("EMPRESA")->Value();
  // Null is passed on as null, so a session without a company stays distinct from one with code 0.
  if (v.IsNull()) return v;
  return Variant(v.AsInteger());
}

std::string NomeEmpresa(double Empresa) {
  // Answered without a query, and in mixed case because it skips the upper-casing below.
  if (Empresa <= 0) return "<Todas>";
  auto q = NovaQuery(kSqlNomeEmpresa);
  q->ParamByName("empresa").SetAsFloat(Empresa);
  q->Open();
  return AnsiUpperCase(q->FieldByName("NOME")->AsString());
}

// A failed query, a missing image and an undecodable one all end as nullptr, so a caller needs a
// single test and a bad logo cannot stop its work.
std::unique_ptr<RgbImage> LogotipoEmpresa() {
  try {
    auto q = NovaQuery(kSqlLogotipoEmpresa);
    q->Open();
    if (q->IsEmpty() || q->Fields(0)->IsNull()) return nullptr;
    Bytes bytes = q->Fields(0)->AsBytes();
    auto imagem =
        std::make_unique<RgbImage>(DecodeBmp(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    // Ensures that a non-null result is never an Empty() image.
    if (imagem->Empty()) return nullptr;
    return imagem;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string RamoAtividadeEmpresa(int CodigoEmpresa) {
  auto q = NovaQuery(kSqlRamoAtividadeEmpresa);
  q->ParamByName("CODIGO_EMPRESA").SetAsInteger(CodigoEmpresa);
  q->Open();
  if (q->IsEmpty()) return "";
  return q->FieldByName("RAMO_ATIVIDADE")->AsString();
}

std::string BuscaNomeInstalacao() {
  auto q = NovaQuery(kSqlNomeInstalacao);
  q->Open();
  return q->FieldByName("NAME")->AsString();
}

int CodigoUsuario() {
  auto q = NovaQuery(kSqlCodigoUsuario);
  q->Open();
  return q->FieldByName("CODIGO_USER")->AsInteger();
}

}  // namespace vorta
