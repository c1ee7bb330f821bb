#pragma once
// The frame's queries on the shared connection "Data_Base": a query for a
// routine or a screen, and a statement run with bound values.
//
// Lookups of one value of the configuration or of any table are in
// RotinasConsulta.h, the dataset chores every screen repeats (a numeric
// column, reopening on the same record, a pending change) in
// RotinasDataSet.h. The session and company, rights, sequences, the
// hand-over list, SQL texts, transactions, the audit log, server error
// texts, replication, marks and preferences have headers of their own
// (RotinasSessao.h, RotinasDireitos.h, RotinasSequencia.h,
// RotinasClausulaIn.h, RotinasTextoSQL.h, RotinasTransacao.h,
// RotinasAuditoria.h, RotinasMensagemErro.h, RotinasReplicacao.h,
// RotinasMarcas.h, RotinasPreferencias.h).
//
// Database errors propagate unless a routine says otherwise.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TQuery;

// A closed query on "Data_Base" holding the SQL (written by the program),
// for a routine of its own; owned by the caller. A statement constant is
// split at its line breaks; lines are taken as they are (a text built at run
// time goes in as one line: NovaQuery({texto})).
Owned<TQuery> NovaQuery(const char* SQL);
Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas);
// A query of the form Owner on "Data_Base", found by its Nome among the
// form's components, holding SQL (none when empty).
TQuery* QueryDaTela(TComponent* Owner, const std::string& Nome, const std::string& SQL = "");
// An open query on "Data_Base" holding SQL (written by the program), with
// the given values bound to its params by name; owned by the caller.
Owned<TQuery> AbreQuery(const std::string& SQL,
                        const std::vector<std::pair<std::string, Variant>>& Parametros = {});
// Runs SQL (DML or a block, written by the program) on "Data_Base" with the
// given values bound to its params by name.
void ExecutaSQL(const std::string& SQL,
                const std::vector<std::pair<std::string, Variant>>& Parametros = {});

}  // namespace vorta
