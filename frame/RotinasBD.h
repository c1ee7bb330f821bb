#pragma once
// The frame's small database chores, run on the shared connection
// "Data_Base": the server's clock, the session's user and company, one value
// of the configuration or of any table, sequences, the hand-over list
// VORTA.CLAUSULA_IN, named criteria blocks inside an SQL text, the audit log,
// server error texts, transactions and a user's check-box preferences.
//
// Every routine opens a query of its own and frees it before returning.
// Database errors propagate unless a routine says otherwise.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TDatabase;
class TParams;
class TQuery;
class TWinControl;
struct RgbImage;

// Set by the list-screen bases when one is created; the audit log is written
// only while it is set.
extern bool PermiteLogAuditoria;

// ---- session and company ----------------------------------------------------------

TDateTime DataHoraServidor();
std::string UsuarioAtual();
int CodigoUsuario();
// The user's rights on the current screen, as the database package grants
// them (VORTA.PKG_VORTA.GET_NO_INSERT / _UPDATE / _DELETE): true denies.
struct TDireitos {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
TDireitos LeDireitos();
// The session's company (VORTA.PKG_VORTA.GET_EMPRESA), an integer.
Variant EmpresaAtual();
// "<Todas>" for a code of 0 or less; else the company's name upper-cased
// (empty when there is no such company).
std::string NomeEmpresa(double Empresa);
// The session company's logo; nullptr when there is none or it cannot be read.
std::unique_ptr<RgbImage> LogotipoEmpresa();
std::string RamoAtividadeEmpresa(int CodigoEmpresa);
// The installation's name, upper-cased.
std::string BuscaNomeInstalacao();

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
// Every action is allowed.
bool TemPermissao(const std::string& Acao, const std::string& NomeForm);

// ---- sequences --------------------------------------------------------------------

// The next value; any failure raises "Sequence <name> não existe!".
double ProximoSequencial(const std::string& NomeSequence);

// ---- hand-over list ---------------------------------------------------------------

// Neither commits: the rows belong to the caller's transaction.
void LimpaClausulaIn(int Chave);
// Integers, floats and currency go to NUMERO, dates to DATA, texts to
// CARACTER; any other kind raises "Tipo de dado inválido!" and writes nothing.
void InsereClausulaIn(int Chave, const Variant& Dado);

// ---- SQL texts --------------------------------------------------------------------

// Table, column and sequence names concatenated into a statement must be
// plain names, optionally owner-qualified ("VORTA_VEN.ROMANEIO.SITUACAO" at
// most): the one check every routine that writes a name into SQL makes.
bool IdentificadorValido(const std::string& Nome);
// Raises "Nome inválido para o SQL: "<Nome>"" unless IdentificadorValido.
void ExigeIdentificador(const std::string& Nome);

// A number written into a statement the program builds (a process or a code
// read from the database, never a typed value), in the SQL's own notation:
// whole numbers without decimals, others with up to 15 significant digits.
std::string NumeroSQL(double Valor);

// Replaces every occurrence (case-sensitive) of Antigo in each line of the SQL.
void SubstituiNoSQL(TQuery* Query, const std::string& Antigo, const std::string& Novo);
// Switches named optional blocks of the query's SQL on or off. An active
// block is /*NAME(I)*/ ... /*NAME(F)*/ with :params; an inactive one is
// /*NAME(R) ... NAME(R)*/ (a comment) with ::params.
void AtivaCriterio(TQuery* Query, const std::vector<std::string>& Nomes, bool Ativa);
// The same on a text.
std::string AtivaCriterioTexto(const std::string& SQL, const std::vector<std::string>& Nomes,
                               bool Ativa);

// ---- audit, errors, transactions --------------------------------------------------
//
// The transaction rule, for every routine of the system that writes:
//
//   A routine commits only what it opened. When no transaction is open it
//   opens one, commits it when its work is done and rolls it back when the
//   work fails. When the caller already holds a transaction, the routine
//   joins it and never commits or rolls it back: the caller's transaction is
//   still open when the routine returns or raises, for the caller alone to
//   end.
//
// NaTransacao is the rule in one call; write with it instead of scoping a
// transaction by hand. Routines that only add rows to whatever transaction
// is open (the audit line, the hand-over list) open none and commit nothing.
// The detail screens' save is the one departure the system makes, and it is
// stated where it lives (TDetailGridBase::GravaTransacao, C_DetailGrid2.h).
// Statements that commit inside their own PL/SQL text commit at once,
// whatever is open: they are the system's own and say so where they are.

// Writes one line of VORTA.LOG_VORTA when the configuration asks for the
// audit (ativa_log_auditoria = 0), PermiteLogAuditoria is set and the user is
// not the schema owner. The line is written in the caller's transaction, never
// committing the caller's half-done work; a failing insert is ignored.
void GravaLogAuditoria(const std::string& Log, const std::string& Acao,
                       const std::string& NomeForm);
// The package's user text for a server error; Mensagem itself when blank.
std::string TraduzMensagemErro(const std::string& Mensagem);

enum class TNivelIsolamento { ReadCommitted, Serializable };
struct TDescritorTransacao {
  int Id = 0;
  std::string IdGlobal;
  TNivelIsolamento Isolamento = TNivelIsolamento::ReadCommitted;
};
void IniciaTransacao(TDatabase& Conexao, const TDescritorTransacao& Descritor);
void ConfirmaTransacao(TDatabase& Conexao);
void DesfazTransacao(TDatabase& Conexao, const TDescritorTransacao& Descritor);

// Runs Escrita under the transaction rule above: in a transaction of its
// own when Conexao has none open (committed at the end, rolled back when
// Escrita raises), otherwise in the caller's, which it leaves open either way.
void NaTransacao(TDatabase& Conexao, const std::function<void()>& Escrita);

// Marks every row of a list by its check column ("1" marked, "0" not):
// all with Valor, or each the other way round. The current row stays where
// it was and the grids do not follow the walk.
void MarcaRegistros(TDataSet* Dados, const std::string& Campo, int Valor);
void InverteMarcas(TDataSet* Dados, const std::string& Campo);

// The session's replication switch: what is written while it is on travels
// to the other plants.
void HabilitaReplicacao();
void DesabilitaReplicacao();
// Runs Escrita and then puts the switch back as it found it, also when
// Escrita fails: a write that switches it on and stops halfway would
// otherwise leave every later write of the session replicated.
void ComReplicacaoComoEstava(const std::function<void()>& Escrita);

// ---- preferences ------------------------------------------------------------------

// Stores the Checked state of every check box inside Grupo (at any depth)
// for the session user and the form.
void GravaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo);
// Sets the check boxes inside Grupo from the stored preferences; boxes with
// no (or no Boolean) stored value keep their state.
void CarregaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo);

}  // namespace vorta
