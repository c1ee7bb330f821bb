// A statement whose conditions switch on bound flags runs written out for
// the flags' values: the same rows as the statement as written, through the
// index the flag kept the engine from.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {
namespace {

// Runs each statement in two ways over the same in-memory table and compares the rows. One way is
// the connection's own Run, which knows the bound values; the other prepares the translation made
// without them directly on the SQLite handle. The plan of the translation made with the values
// then shows which index it seeks through. Both ways share one connection, so they read the same
// data.
class BoundFlags : public ::testing::Test {
 protected:
  // A shared in-memory database lasts only while some connection to it is open, so the member
  // connection keeps the rows for the whole test.
  BoundFlags() : conn_("file:bound_flags?mode=memory&cache=shared") {
    for (const char* ddl : {
             "CREATE TABLE VORTA.NOTA (ID NUMBER PRIMARY KEY, EMPRESA NUMBER, DATA DATE, "
             "SITUACAO VARCHAR2(1), CHAVE VARCHAR2(10))",
             "CREATE INDEX VORTA.IX_NOTA_EMPRESA_DATA ON VORTA.NOTA (EMPRESA, DATA)",
             "CREATE INDEX VORTA.IX_NOTA_SITUACAO ON VORTA.NOTA (SITUACAO)",
         })
      conn_.Run(ddl);
    const char* situacoes[] = {"A", "F", "C", nullptr};
    for (int id = 1; id <= 60; ++id) {
      // The differing cycles mix values and NULLs across the columns. Row 23, for example, gets
      // EMPRESA 2, DATA 45003, a NULL SITUACAO (23 % 4 is 3, the null entry) and CHAVE '5'.
      BindValues v{{"ID", Variant(id)},
                   {"E", id % 7 == 0 ? Variant() : Variant(id % 3)},
                   {"D", Variant(TDateTime(45000 + id % 20))},
                   {"S", situacoes[id % 4] ? Variant(situacoes[id % 4]) : Variant()},
                   {"C", id % 5 == 0 ? Variant() : Variant(std::to_string(id % 9))}};
      conn_.Run("INSERT INTO VORTA.NOTA VALUES (:ID, :E, :D, :S, :C)", v);
    }
  }

  // The rows of the statement as written, bound and run on the engine
  // without the connection's rewriting.
  std::vector<std::vector<Variant>> ComoEscrito(const std::string& sql, const BindValues& binds) {
    // Translated without the binds, so no flag value can shape this text.
    const oracle::Translation& tr = conn_.Translate(sql);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(conn_.Native(), tr.Sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    for (size_t i = 0; i < tr.ParamNames.size(); ++i) {
      auto it = binds.find(tr.ParamNames[i]);
      if (it == binds.end()) continue;  // NULL
      // The value lives for one pass of the loop, so its text is bound as SQLITE_TRANSIENT, which
      // makes SQLite take a copy. A kind with no branch here stays NULL, like a name missing from
      // the binds.
      oracle::EngineValue v = oracle::BoundForm(it->second);
      int at = static_cast<int>(i + 1);
      if (v.Type == oracle::EngineValue::Kind::Integer)
        sqlite3_bind_int64(stmt, at, v.Integer);
      else if (v.Type == oracle::EngineValue::Kind::Real)
        sqlite3_bind_double(stmt, at, v.Real);
      else if (v.Type == oracle::EngineValue::Kind::Text)
        sqlite3_bind_text(stmt, at, v.Text.c_str(), -1, SQLITE_TRANSIENT);
    }
    std::vector<std::vector<Variant>> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<Variant> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        row.emplace_back();
        // Values are read as doubles, and NULL stays an empty Variant, to match the form the test
        // gives the rows from Run.
        if (sqlite3_column_type(stmt, c) != SQLITE_NULL)
          row.back() = Variant(sqlite3_column_double(stmt, c));
      }
      rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  // EXPLAIN QUERY PLAN describes the statement without running it, so no parameters are bound.
  // Column 3 holds the readable text of each step.
  std::string Plano(const std::string& engineSql) {
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "EXPLAIN QUERY PLAN " + engineSql, plan;
    sqlite3_prepare_v2(conn_.Native(), sql.c_str(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) + "\n";
    sqlite3_finalize(stmt);
    return plan;
  }

  Connection conn_;
};

TEST_F(BoundFlags, WrittenOutTheyGiveTheSameRowsThroughTheIndex) {
  const std::string empresa =
      "SELECT ID FROM VORTA.NOTA N WHERE (N.EMPRESA = :EMPRESA OR :EMPRESA = 0) "
      "AND ((N.DATA BETWEEN :INI AND :FIM) OR :SEM_DATA = 1) ORDER BY ID";
  // With only ABERTA at 'S' the condition comes down to SITUACAO = 'A', which the index serves;
  // with both at 'S' the OR also brings in CHAVE IS NULL.
  const std::string situacoes =
      "SELECT ID FROM VORTA.NOTA N WHERE ((:ABERTA = 'S' AND N.SITUACAO = 'A') "
      "OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.CHAVE IS NULL))) ORDER BY ID";
  // For :ID 12 and :C '3' both ways return no row: row 12 has CHAVE '3' (12 % 9), which the NOT
  // excludes.
  const std::string chave =
      "SELECT ID FROM VORTA.NOTA N WHERE (N.ID = :ID OR :ID IS NULL) "
      "AND NOT (N.CHAVE = :C OR :C = '0') ORDER BY ID";
  // TIPO 0 puts the range on DATA. A NULL TIPO matches no DECODE entry and falls to N.ID, so that
  // case gives the bounds as ids, 10 to 20.
  const std::string tipo =
      "SELECT ID FROM VORTA.NOTA N WHERE N.EMPRESA = :EMPRESA "
      "AND TRUNC(DECODE(:TIPO, 0, N.DATA, N.ID)) BETWEEN :INI AND :FIM ORDER BY ID";
  // These days belong to rows whose id % 20 is 3 to 5. With EMPRESA 1 that leaves rows 4, 25 and
  // 43.
  const Variant ini(TDateTime(45003)), fim(TDateTime(45005));
  const struct {
    std::string sql;
    BindValues binds;
    // SQLite's plan text prints inclusive bounds as > and < too, so "DATA>? AND DATA<?" is what
    // BETWEEN gives.
    const char* indice;  // what the plan seeks through; nullptr: it reads the table
  } casos[] = {
      {empresa,
       {{"EMPRESA", 1}, {"INI", ini}, {"FIM", fim}, {"SEM_DATA", 0}},
       "IX_NOTA_EMPRESA_DATA (EMPRESA=? AND DATA>? AND DATA<?)"},
      {empresa,
       {{"EMPRESA", 1.0}, {"INI", ini}, {"FIM", fim}, {"SEM_DATA", true}},
       "IX_NOTA_EMPRESA_DATA (EMPRESA=?)"},
      {empresa, {{"EMPRESA", 0}, {"INI", ini}, {"FIM", fim}, {"SEM_DATA", 1}}, nullptr},
      // a text is never the number 0: its own rows (none), as written
      {empresa,
       {{"EMPRESA", "0"}, {"INI", ini}, {"FIM", fim}, {"SEM_DATA", 1}},
       "IX_NOTA_EMPRESA_DATA (EMPRESA=?)"},
      // NULL is neither true nor false: the statement runs as written
      {empresa, {{"EMPRESA", Variant()}, {"INI", ini}, {"FIM", fim}, {"SEM_DATA", 0}}, nullptr},
      {situacoes, {{"ABERTA", "S"}, {"FECHADA", "N"}}, "IX_NOTA_SITUACAO (SITUACAO=?)"},
      {situacoes, {{"ABERTA", "N"}, {"FECHADA", "N"}}, nullptr},
      {situacoes, {{"ABERTA", "S"}, {"FECHADA", "S"}}, nullptr},
      {chave, {{"ID", 12}, {"C", "3"}}, "(ID=?)"},
      // DECODE reads the text '0' as the number it holds
      {tipo,
       {{"EMPRESA", 2}, {"TIPO", "0"}, {"INI", ini}, {"FIM", fim}},
       "IX_NOTA_EMPRESA_DATA (EMPRESA=? AND DATA>? AND DATA<?)"},
      {tipo, {{"EMPRESA", 2}, {"TIPO", Variant()}, {"INI", 10}, {"FIM", 20}}, nullptr},
      {chave, {{"ID", ""}, {"C", "0"}}, nullptr},
      {chave, {{"ID", Variant()}, {"C", 0}}, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql + " / " + std::to_string(&c - casos));
    // Run gets a copy, so the calls below still see the binds as the case lists them.
    BindValues binds = c.binds;
    std::vector<std::vector<Variant>> rows;
    for (const auto& row : conn_.Run(c.sql, binds).Rows) {
      rows.emplace_back();
      for (const Variant& v : row) {
        rows.back().emplace_back();
        if (!v.IsNull()) rows.back().back() = Variant(v.AsFloat());
      }
    }
    // Every statement orders by ID, so the rows can be compared in sequence even when the two
    // plans read the table differently.
    EXPECT_EQ(rows, ComoEscrito(c.sql, c.binds));
    std::string plano = Plano(conn_.Translate(c.sql, c.binds).Sql);
    // With a null indice only the rows are compared.
    if (c.indice) {
      EXPECT_NE(plano.find(c.indice), std::string::npos) << plano;
    }
  }
  // Each form is translated once and kept.
  const oracle::Translation& uma = conn_.Translate(empresa, casos[0].binds);
  // Comparing addresses shows that the kept object itself comes back, not an equal one made again.
  EXPECT_EQ(&conn_.Translate(empresa, casos[0].binds), &uma);
  // SEM_DATA is 0 in the first case and true in the second, so one form keeps the date range and
  // the other drops it.
  EXPECT_NE(&conn_.Translate(empresa, casos[1].binds), &uma);
  // With no flag told it runs as written.
  EXPECT_EQ(&conn_.Translate(empresa, {{"EMPRESA", Variant()}}), &conn_.Translate(empresa));
}

}  // namespace
}  // namespace vorta
