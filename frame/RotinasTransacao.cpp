#include "frame/RotinasTransacao.h"

#include <functional>

#include "platform/db/Database.h"

namespace vorta {

void IniciaTransacao(TDatabase& Conexao, const TDescritorTransacao&) {
  // The engine serialises writers, so both isolation levels start the same
  // kind of transaction.
  Conexao.StartTransaction();
}

void ConfirmaTransacao(TDatabase& Conexao) { Conexao.Commit(); }

void DesfazTransacao(TDatabase& Conexao, const TDescritorTransacao&) { Conexao.Rollback(); }

void NaTransacao(TDatabase& Conexao, const std::function<void()>& Escrita) {
  const bool propria = !Conexao.InTransaction();
  if (propria) Conexao.StartTransaction();
  try {
    Escrita();
    if (propria) Conexao.Commit();
  } catch (...) {
    if (propria && Conexao.InTransaction()) Conexao.Rollback();
    throw;
  }
}

}  // namespace vorta
