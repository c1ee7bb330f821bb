#pragma once
// The frame's open query on the shared connection "Data_Base": a statement
// read with bound values. A closed query for a routine or a screen is in
// RotinasNovaQuery.h, a statement run without rows back in
// RotinasExecutaSQL.h: each unit includes the one it uses, so that most of
// the code does not depend on all three.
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

// An open query on "Data_Base" holding SQL (written by the program), with
// the given values bound to its params by name; owned by the caller.
Owned<TQuery> AbreQuery(const std::string& SQL,
                        const std::vector<std::pair<std::string, Variant>>& Parametros = {});

}  // namespace vorta
