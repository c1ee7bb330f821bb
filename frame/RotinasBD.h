#pragma once
// The frame's queries and lookups on the shared connection "Data_Base": a
// query for a routine or a screen, a statement run with bound values, one
// value of the configuration or of any table, and the dataset chores every
// screen repeats (a numeric column, reopening on the same record, a pending
// change).
//
// The session and company, rights, sequences, the hand-over list, SQL texts,
// transactions, the audit log, server error texts, replication, marks and
// preferences have headers of their own (RotinasSessao.h, RotinasDireitos.h,
// RotinasSequencia.h, RotinasClausulaIn.h, RotinasTextoSQL.h,
// RotinasTransacao.h, RotinasAuditoria.h, RotinasMensagemErro.h,
// RotinasReplicacao.h, RotinasMarcas.h, RotinasPreferencias.h).
//
// Every routine opens a query of its own and frees it before returning.
// Database errors propagate unless a routine says otherwise.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TParams;
class TQuery;

// ---- configuration and lookups ----------------------------------------------------

// Table and column names are concatenated into the SQL, so each must be a
// plain (optionally owner-qualified) identifier: anything else raises
// Exception and nothing runs. Key values are always bound. A lookup may name
// several tables ("vorta_fis.pais, vorta_fis.empresa") joined by its condition.

// A column of the single configuration row; Null when the table is empty.
Variant ValorConfiguracao(const std::string& Coluna);
// The column of the first row whose key column equals Valor (bound as text),
// optionally also satisfying Condicao (an SQL condition written by the
// program, never by a person); Null when there is none.
Variant BuscaValorCampo(const std::string& Tabela, const std::string& Campo,
                        const std::string& CampoChave, const Variant& Valor,
                        const std::string& Condicao = "");
// The found row as input-output params named after its columns, each value
// the column's text ("" for null); nullptr when no row is found.
std::unique_ptr<TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campo,
                                       const std::string& CampoChave, const Variant& Valor,
                                       const std::string& Condicao = "");
// A closed query on "Data_Base" holding the SQL (written by the program),
// for a routine of its own; owned by the caller. A statement constant is
// split at its line breaks; lines are taken as they are (a text built at run
// time goes in as one line: NovaQuery({texto})).
Owned<TQuery> NovaQuery(const char* SQL);
Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas);
// A query of the form Owner on "Data_Base", found by its Nome among the
// form's components, holding SQL (none when empty).
TQuery* QueryDaTela(TComponent* Owner, const std::string& Nome, const std::string& SQL = "");
// A numeric column of the dataset's current row; 0 when the dataset is
// missing, closed or empty, or the value is null (so "= 1" tests a flag).
double NumeroCampo(TDataSet* DataSet, const char* Campo);
// An open query on "Data_Base" holding SQL (written by the program), with
// the given values bound to its params by name; owned by the caller.
Owned<TQuery> AbreQuery(const std::string& SQL,
                        const std::vector<std::pair<std::string, Variant>>& Parametros = {});
// Runs SQL (DML or a block, written by the program) on "Data_Base" with the
// given values bound to its params by name.
void ExecutaSQL(const std::string& SQL,
                const std::vector<std::pair<std::string, Variant>>& Parametros = {});
// Closes and reopens the dataset, going back to the record it was on when
// that record still exists.
void ReabreDataSet(TDataSet* DataSet);
// True when the open query's current record has a change to post.
bool RegistroAlterado(TQuery* Query);
bool IntegracaoAtiva(const std::string& NomeApi, const std::string& NomeRecurso);

}  // namespace vorta
