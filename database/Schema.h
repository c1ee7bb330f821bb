#pragma once
// The ERP schema: one Oracle-dialect script per database schema (VORTA,
// VORTA_FIS, ...), carried inside the library in the order of
// database/schema/schema.list, and loaded statement by statement through the
// dialect adapter (see Script.h for how a script is split).
#include <string_view>
#include <vector>

namespace vorta {

class Connection;

struct SchemaScript {
  const char* Name;  // "VORTA.sql"
  const char* Text;
};

// Every schema script, in load order.
const std::vector<SchemaScript>& SchemaScripts();

// Runs every schema script on a new, empty database, in one transaction.
void LoadSchema(Connection& connection);

// Runs one script on the connection. A failing statement raises its database
// error with the script's name and the statement's line in front; the
// statements before it stay run.
void RunScript(Connection& connection, std::string_view script, std::string_view scriptName);

}  // namespace vorta
