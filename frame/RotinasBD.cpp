#include "frame/RotinasBD.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/report/Bmp.h"
#include "platform/report/Page.h"

namespace vorta {

bool PermiteLogAuditoria = false;

namespace {

// A query of the routine's own on the shared connection.
Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.Assign(linhas);
  return query;
}

}  // namespace

// ---- session and company ----------------------------------------------------------

TDateTime DataHoraServidor() {
  auto q = NovaQuery({"SELECT SYSDATE \"Data\" FROM DUAL"});
  q->Open();
  return q->FieldByName("Data")->AsDateTime();
}

std::string UsuarioAtual() {
  auto q = NovaQuery({"select user \"USER\" from dual"});
  q->Open();
  return q->FieldByName("USER")->AsString();
}

Variant EmpresaAtual() {
  auto q = NovaQuery({"select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual"});
  q->Open();
  const Variant& v = q->FieldByName("EMPRESA")->Value();
  if (v.IsNull()) return v;
  return Variant(v.AsInteger());
}

std::string NomeEmpresa(double Empresa) {
  if (Empresa <= 0) return "<Todas>";
  auto q =
      NovaQuery({"select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
  q->ParamByName("empresa").SetAsFloat(Empresa);
  q->Open();
  return AnsiUpperCase(q->FieldByName("NOME")->AsString());
}

}  // namespace vorta
