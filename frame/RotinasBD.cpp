/*
 * Builds the queries of the shared connection "Data_Base", differing in who owns them and how far
 * they are taken. NovaQuery hands the caller a closed query, QueryDaTela one that belongs to its
 * Owner, and AbreQuery one already open. ExecutaSQL keeps its query to itself and frees it on
 * return, also when the statement raises.
 */
#include "frame/RotinasBD.h"

#include <string>
#include <vector>

#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace vorta {

Owned<TQuery> NovaQuery(const char* SQL) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  return query;
}

Owned<TQuery> NovaQuery(const std::vector<std::string>& linhas) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.Assign(linhas);
  return query;
}

TQuery* QueryDaTela(TComponent* Owner, const std::string& Nome, const std::string& SQL) {
  TQuery* q = make<TQuery>(Owner, Nome);
  q->DatabaseName = "Data_Base";
  // With no text given, the SQL stays unset for the screen to fill in before opening.
  if (!SQL.empty()) q->SQL.SetText(SQL);
  return q;
}

Owned<TQuery> AbreQuery(const std::string& SQL,
                        const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  // The text is set before this loop because the params are found by the names it declares.
  for (const auto& [nome, valor] : Parametros) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

void ExecutaSQL(const std::string& SQL,
                const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(SQL);
  for (const auto& [nome, valor] : Parametros) query->ParamByName(nome).SetValue(valor);
  query->ExecSQL();
}

}  // namespace vorta
