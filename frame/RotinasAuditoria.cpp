#include "frame/RotinasAuditoria.h"

#include <string>

#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// A failing insert raises: an action whose audit line cannot be written
// fails with it rather than going on unrecorded.
constexpr const char* kSqlGravaLogAuditoria = R"sql(
begin
  insert into VORTA.LOG_VORTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log );
end;
)sql";

}  // namespace

bool PermiteLogAuditoria = false;

void GravaLogAuditoria(const std::string& Log, const std::string& Acao,
                       const std::string& NomeForm) {
  Variant ativa = ValorConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || !ativa.IsNumeric() || ativa.AsFloat() != 0) return;
  if (!PermiteLogAuditoria || UsuarioAtual() == "VORTA") return;
  // The line joins the caller's transaction: committing here would make a
  // half-done save permanent, so it lives or dies with the caller's work.
  auto q = NovaQuery(kSqlGravaLogAuditoria);
  q->ParamByName("form").SetAsString(NomeForm);
  q->ParamByName("action").SetAsString(Acao);
  q->ParamByName("log").SetAsString(Log);
  q->ExecSQL();
}

}  // namespace vorta
