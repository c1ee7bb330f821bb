/*
 * Builds the update object that writes a query's cached changes and attaches it, switching the
 * query to cached updates in the same call.
 */
#include "frame/AtualizacaoQuery.h"

#include "platform/db/Query.h"

namespace vorta {

TUpdateSQL* AtualizacaoDaQuery(TComponent* Owner, const std::string& Nome, TQuery* Query,
                               const ComandosAtualizacao& Comandos) {
  auto* update = make<TUpdateSQL>(Owner, Nome);
  // An empty statement is not assigned, so that kind of change has none.
  if (!Comandos.InsertSQL.empty()) update->InsertSQL.SetText(Comandos.InsertSQL);
  if (!Comandos.ModifySQL.empty()) update->ModifySQL.SetText(Comandos.ModifySQL);
  if (!Comandos.DeleteSQL.empty()) update->DeleteSQL.SetText(Comandos.DeleteSQL);
  Query->UpdateObject = update;
  Query->CachedUpdates = true;
  return update;
}

}  // namespace vorta
