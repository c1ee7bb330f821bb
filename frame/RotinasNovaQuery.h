#pragma once
// Closed queries on the shared connection "Data_Base": one for a routine of
// its own, or one of a screen's components. The open query is AbreQuery
// (RotinasBD.h).
#include <string>
#include <vector>

#include "platform/core/Classes.h"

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

}  // namespace vorta
