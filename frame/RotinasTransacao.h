#pragma once
// Transactions, and the transaction rule for every routine of the system
// that writes:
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
// stated where it lives (TDetailGridBase::GravaTransacao, C_DetailGridBase.h).
// Statements that commit inside their own PL/SQL text commit at once,
// whatever is open: they are the system's own and say so where they are.
#include <functional>
#include <string>

namespace vorta {

class TDatabase;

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

}  // namespace vorta
