#include "database/Schema.h"

#include <string>

#include "database/Script.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"

namespace vorta {

void RunScript(Connection& connection, std::string_view script, std::string_view scriptName) {
  for (const ScriptStatement& statement : SplitScript(script)) {
    try {
      connection.Run(statement.Text);
    } catch (const EDatabaseError& e) {
      throw EDatabaseError(e.OracleCode(), std::string(scriptName) + ":" +
                                               std::to_string(statement.Line) + ": " + e.Message());
    }
  }
}

void LoadSchema(Connection& connection) {
  connection.StartTransaction();
  try {
    for (const SchemaScript& script : SchemaScripts())
      RunScript(connection, script.Text, script.Name);
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

}  // namespace vorta
