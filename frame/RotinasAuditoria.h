#pragma once
// The audit log VORTA.LOG_VORTA: one line per action a list screen records.
#include <string>

namespace vorta {

// Set by the list-screen bases when one is created; the audit log is written
// only while it is set.
extern bool PermiteLogAuditoria;

// Writes one line of VORTA.LOG_VORTA when the configuration asks for the
// audit (ativa_log_auditoria = 0), PermiteLogAuditoria is set and the user is
// not the schema owner. The line is written in the caller's transaction, never
// committing the caller's half-done work; a failing insert raises its error,
// so the action it records fails with it (write it inside that action's
// transaction, after its confirmation).
void GravaLogAuditoria(const std::string& Log, const std::string& Acao,
                       const std::string& NomeForm);

}  // namespace vorta
