// The database's own statements: the named statements of its sources
// prepare on the schema, and the schema's indexes are the ones the screens
// seek by.
#include <gmock/gmock.h>

#include <filesystem>

#include "database/Script.h"
#include "database/StatementCheck.h"
#include "database/TestDatabase.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

TEST(DatabaseCorpus, EveryNamedStatementOfTheDatabasePreparesOnTheSchema) {
  TestDatabase db;
  std::vector<std::string> failures;
  for (const SqlConstant& c : SqlConstants(std::filesystem::path(VORTA_SOURCE_DIR) / "database")) {
    if (!c.Statement) continue;
    // A constant may be a script of several statements (the demo's rows).
    for (const ScriptStatement& s : SplitScript(c.Text)) {
      try {
        PrepareStatement(db.connection(), s.Text);
      } catch (const Exception& e) {
        failures.push_back(c.Name + " (" + c.File + ":" + std::to_string(c.Line + s.Line - 1) +
                           "): " + e.Message());
      }
    }
  }
  EXPECT_THAT(failures, ::testing::IsEmpty());
}

// An index leaves out the rows whose column is NULL, as Oracle's does, but
// for a NOT NULL column, where there are none (and the engine would not
// seek such an index).
TEST(DatabaseCorpus, IndexesOfNullableColumnsLeaveNullsOut) {
  TestDatabase db;
  auto ddl = [&](const char* index) {
    return db.value("SELECT sql FROM sqlite_schema WHERE name = :N", {{"N", Variant(index)}})
        .AsString();
  };
  EXPECT_THAT(ddl("VORTA_MAT.IX_NOTA_SAIDA_SQ_PEDIDO_REMESSA_CONTA_ORDEM"),
              ::testing::EndsWith("WHERE SQ_PEDIDO_REMESSA_CONTA_ORDEM IS NOT NULL"));
  EXPECT_THAT(ddl("VORTA_VEN.IX_ITEM_PEDIDO_SEQUENCIAL_PEDIDO_O1"),
              ::testing::Not(::testing::HasSubstr("WHERE")));
  EXPECT_THAT(ddl("VORTA_VEN.IX_PEDIDO_SEQUENCIAL_ROMANEIO"),
              ::testing::Not(::testing::HasSubstr("WHERE")));
}

}  // namespace
}  // namespace vorta
