#include <gtest/gtest.h>

#include <set>

#include "platform/db/oracle/IndexFriendly.h"
#include "platform/db/oracle/tests/OracleDb.h"

namespace vorta::oracle {
namespace {

using testing::OracleDb;
using testing::Row;

TEST(IndexFriendly, RewritesOnlyPlainConditions) {
  struct Case {
    const char* sql;
    const char* rewritten;  // nullptr: left as written
  } cases[] = {
      {"SELECT 1 FROM T WHERE NVL(T.A, T.B) = R.X",
       "SELECT 1 FROM T WHERE (T.A IS NOT NULL AND T.A = R.X OR T.A IS NULL AND T.B = R.X)"},
      {"SELECT 1 FROM T WHERE R.X = NVL(T.A, T.B) AND T.C = 1",
       "SELECT 1 FROM T WHERE (T.A IS NOT NULL AND T.A = R.X OR T.A IS NULL AND T.B = R.X) AND "
       "T.C = 1"},
      {"SELECT 1 FROM T WHERE NVL(T.F, 0) = 1 AND NVL(T.G, 'N') = 'N' AND NVL(T.H, '') = 'S'",
       "SELECT 1 FROM T WHERE (T.F IS NOT NULL AND T.F = 1) AND (T.G IS NOT NULL AND T.G = 'N' OR "
       "T.G IS NULL) AND (T.H IS NOT NULL AND T.H = 'S' OR T.H IS NULL AND '' = 'S')"},
      {"SELECT 1 FROM T WHERE NOT NVL(A, 0) = :P",
       "SELECT 1 FROM T WHERE NOT (A IS NOT NULL AND A = :P OR A IS NULL AND 0 = :P)"},
      {"SELECT 1 FROM T JOIN U ON COALESCE(U.A, U.B) = T.X WHERE 1 = 1",
       "SELECT 1 FROM T JOIN U ON (U.A IS NOT NULL AND U.A = T.X OR U.A IS NULL AND U.B = T.X) "
       "WHERE 1 = 1"},
      {"SELECT (SELECT COUNT(*) FROM U WHERE NVL(U.A, U.B) = T.X) N FROM T",
       "SELECT (SELECT COUNT(*) FROM U WHERE (U.A IS NOT NULL AND U.A = T.X OR U.A IS NULL AND "
       "U.B = T.X)) N FROM T"},
      {"DELETE FROM T WHERE NVL(A, B) = 3",
       "DELETE FROM T WHERE (A IS NOT NULL AND A = 3 OR A IS NULL AND B = 3)"},
      {"SELECT 1 FROM T WHERE TRUNC(T.D) BETWEEN :INI AND :FIM",
       "SELECT 1 FROM T WHERE (T.D > (:INI) - 1 AND T.D < (:FIM) + 1 AND "
       "TRUNC(T.D) BETWEEN :INI AND :FIM)"},
      {"SELECT 1 FROM T WHERE TRUNC(D) = :DIA",
       "SELECT 1 FROM T WHERE (D > (:DIA) - 1 AND D < (:DIA) + 1 AND TRUNC(D) = :DIA)"},
      {"SELECT 1 FROM T WHERE X = 1 AND TRUNC(R.D) >= TRUNC(SYSDATE) - 90",
       "SELECT 1 FROM T WHERE X = 1 AND (R.D > (TRUNC(SYSDATE) - 90) - 1 AND "
       "TRUNC(R.D) >= TRUNC(SYSDATE) - 90)"},
      {"SELECT 1 FROM T WHERE TRUNC(D) < TO_DATE(:S, 'DD/MM/YYYY')",
       "SELECT 1 FROM T WHERE (D < (TO_DATE(:S, 'DD/MM/YYYY')) + 1 AND "
       "TRUNC(D) < TO_DATE(:S, 'DD/MM/YYYY'))"},
      {"SELECT 1 FROM P WHERE TRUNC(DECODE(:T, 0, P.E, P.F)) BETWEEN TRUNC(:A) AND TRUNC(:B)",
       "SELECT 1 FROM P WHERE (((DECODE(:T, 0, 1, 0) = 1 AND P.E > (TRUNC(:A)) - 1 AND "
       "P.E < (TRUNC(:B)) + 1) OR (DECODE(:T, 0, 1, 0) = 0 AND P.F > (TRUNC(:A)) - 1 AND "
       "P.F < (TRUNC(:B)) + 1)) AND TRUNC(DECODE(:T, 0, P.E, P.F)) BETWEEN TRUNC(:A) AND "
       "TRUNC(:B))"},
      // what a screen shows or writes keeps its text (and its column heading)
      {"SELECT NVL(A, B) = 1, CASE WHEN NVL(A, B) = 1 THEN 1 END FROM T", nullptr},
      {"UPDATE T SET A = NVL(B, C) WHERE ID = 1", nullptr},
      {"UPDATE T SET D = TRUNC(:D)", nullptr},
      // operands that are not plain, or bind to something else
      {"SELECT 1 FROM T WHERE NVL(A + 1, B) = 2", nullptr},
      {"SELECT 1 FROM T WHERE NVL(A, B) = X + 1", nullptr},
      {"SELECT 1 FROM T WHERE Y || NVL(A, B) = X", nullptr},
      {"SELECT 1 FROM T WHERE NVL(A, (SELECT 1 FROM DUAL)) = X", nullptr},
      {"SELECT 1 FROM T, U WHERE NVL(U.A(+), U.B) = T.X", nullptr},
      {"SELECT 1 FROM T WHERE NVL(A, B) <> X", nullptr},
      {"SELECT 1 FROM T WHERE TRUNC(D) = '15/03/2024'", nullptr},
      {"SELECT 1 FROM T WHERE TRUNC(D, 'MM') = :M", nullptr},
      {"SELECT 1 FROM T WHERE TRUNC(D) NOT BETWEEN :A AND :B", nullptr},
      {"SELECT 1 FROM T WHERE TRUNC(D) = U.D", nullptr},
      {"BEGIN DELETE FROM T WHERE NVL(A, B) = 1; END;", nullptr},
      // rows chosen by EXISTS: the keys it can match first
      {"UPDATE S.T TT SET X = 1 WHERE TT.C = 2 AND EXISTS (SELECT 1 FROM S.R R, S.P P WHERE "
       "R.K = TT.K AND P.K = R.P AND NVL(P.M, P.K) = :ROM AND R.V <> TT.V)",
       "UPDATE S.T TT SET X = 1 WHERE TT.C = 2 AND (TT.K IN (SELECT R.K FROM S.R R, S.P P WHERE "
       "P.K = R.P AND (P.M IS NOT NULL AND P.M = :ROM OR P.M IS NULL AND P.K = :ROM)) AND EXISTS "
       "(SELECT 1 FROM S.R R, S.P P WHERE R.K = TT.K AND P.K = R.P AND (P.M IS NOT NULL AND P.M "
       "= :ROM OR P.M IS NULL AND P.K = :ROM) AND R.V <> TT.V))"},
      {"DELETE FROM S.T WHERE EXISTS (SELECT 1 FROM S.R R WHERE T.K = R.K AND R.D = :D)",
       "DELETE FROM S.T WHERE (T.K IN (SELECT R.K FROM S.R R WHERE R.D = :D) AND EXISTS (SELECT "
       "1 FROM S.R R WHERE T.K = R.K AND R.D = :D))"},
      // an unqualified column may be the target's; an OR, NOT EXISTS, a join
      // or a subquery alias shadowing the target leave the statement alone
      {"DELETE FROM S.T WHERE EXISTS (SELECT 1 FROM S.R R WHERE T.K = R.K AND D = :D)", nullptr},
      {"DELETE FROM S.T WHERE A = 1 OR EXISTS (SELECT 1 FROM S.R R WHERE T.K = R.K AND R.D = 1)",
       nullptr},
      {"DELETE FROM S.T WHERE NOT EXISTS (SELECT 1 FROM S.R R WHERE T.K = R.K AND R.D = 1)",
       nullptr},
      {"DELETE FROM S.T WHERE EXISTS (SELECT 1 FROM S.R T WHERE T.K = 1 AND T.D = 1)", nullptr},
      {"DELETE FROM S.T WHERE EXISTS (SELECT 1 FROM S.R R JOIN S.P P ON P.K = R.K WHERE "
       "T.K = R.K AND P.D = 1)",
       nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IndexFriendly(c.sql), c.rewritten ? c.rewritten : c.sql) << c.sql;
}

TEST(IndexFriendly, AnIndexLeavesOutTheRowsWhoseColumnIsNull) {
  testing::FakeCatalog catalog;
  struct Case {
    const char* ddl;
    const char* sql;
  } cases[] = {
      {"CREATE INDEX VORTA.IX_T_A ON VORTA.T (A)",
       "CREATE INDEX \"VORTA.IX_T_A\" ON \"VORTA.T\" (A) WHERE A IS NOT NULL"},
      {"create unique index vorta.ix_t_b on vorta.t (b)",
       "CREATE UNIQUE INDEX \"VORTA.IX_T_B\" ON \"VORTA.T\" (B) WHERE B IS NOT NULL"},
      // Oracle leaves a row out only when every column is NULL: kept whole.
      {"CREATE INDEX VORTA.IX_T_AB ON VORTA.T (A, B)",
       "CREATE INDEX \"VORTA.IX_T_AB\" ON \"VORTA.T\" (A, B)"},
      {"CREATE INDEX VORTA.IX_T_AD ON VORTA.T (A DESC)",
       "CREATE INDEX \"VORTA.IX_T_AD\" ON \"VORTA.T\" (A DESC)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.ddl, catalog).Sql, c.sql) << c.ddl;

  // Rows with NULL keys are still found, and a unique index takes any number of them.
  OracleDb db;
  db.Run("CREATE TABLE VORTA.T (ID NUMBER, A NUMBER)");
  db.Run("CREATE UNIQUE INDEX VORTA.IX_T_A ON VORTA.T (A)");
  for (const char* row :
       {"INSERT INTO VORTA.T VALUES (1, 5)", "INSERT INTO VORTA.T VALUES (2, NULL)",
        "INSERT INTO VORTA.T VALUES (3, NULL)"})
    db.Run(row);
  EXPECT_THROW(db.Run("INSERT INTO VORTA.T VALUES (4, 5)"), std::runtime_error);
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM VORTA.T WHERE A IS NULL"), "2");
  EXPECT_EQ(db.Value("SELECT ID FROM VORTA.T WHERE A = 5"), "1");
}

// Each condition gives, row by row, the same true / false / NULL in a WHERE
// (where it is rewritten) as in the select list (where it is left alone).
class IndexFriendlyRows : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Run(
        "CREATE TABLE VORTA.T (ID NUMBER, A NUMBER, B NUMBER, S VARCHAR2(5), "
        "U VARCHAR2(5), D DATE, E DATE, F DATE)");
    // NULLs in every position, equal and different values, '' written as
    // Oracle writes it (NULL), times just before and after midnight, a date
    // before 1899 (negative) and one whose TRUNC the engine rounds up.
    const char* rows[] = {
        "INSERT INTO VORTA.T VALUES (1, 5, 7, 'x', 'y', 45366, 45366.5, NULL)",
        "INSERT INTO VORTA.T VALUES (2, NULL, 7, NULL, 'y', 45366.99999, 45365, 45366)",
        "INSERT INTO VORTA.T VALUES (3, NULL, NULL, NULL, NULL, 45365.99999, NULL, 45367.2)",
        "INSERT INTO VORTA.T VALUES (4, 7, 5, 'y', 'x', 45367.00001, 45366.1, 45366.9)",
        "INSERT INTO VORTA.T VALUES (5, 5, NULL, '', 'x', NULL, 45367, 45365.5)",
        "INSERT INTO VORTA.T VALUES (6, NULL, 5, '', '', -1.25, -0.5, 0.5)",
        "INSERT INTO VORTA.T VALUES (7, 0, 0, 'x', 'x', 45365.99999999, 45366, 45366)",
    };
    for (const char* r : rows) db.Run(r);
    // A row holding '' as stored text, as only the raw engine can write it.
    db.Exec("INSERT INTO \"VORTA.T\" (ID, S, U) VALUES (8, '', 'x')");
  }

  // The ids for which `condition` is true, false and NULL, as a WHERE sees it.
  std::string Where(const std::string& condition, const std::map<std::string, Variant>& binds) {
    auto ids = [&](const std::string& where) {
      std::string s;
      for (const Row& r : db.Run("SELECT ID FROM VORTA.T WHERE " + where + " ORDER BY ID", binds))
        s += r[0] + " ";
      return s;
    };
    return "true: " + ids(condition) + "/ false: " + ids("NOT (" + condition + ")");
  }
  // The same from the select list, where the adapter leaves the condition alone.
  std::string Selected(const std::string& condition, const std::map<std::string, Variant>& binds) {
    std::string yes, no;
    for (const Row& r : db.Run("SELECT ID, CASE WHEN " + condition + " THEN 1 WHEN NOT (" +
                                   condition + ") THEN 0 END FROM VORTA.T ORDER BY ID",
                               binds)) {
      if (r[1] == "1") yes += r[0] + " ";
      if (r[1] == "0") no += r[0] + " ";
    }
    return "true: " + yes + "/ false: " + no;
  }

  OracleDb db;
};

TEST_F(IndexFriendlyRows, RewrittenConditionsKeepTheirResults) {
  const char* conditions[] = {
      "NVL(A, B) = 5",
      "NVL(A, B) = :N",
      "NVL(T.A, T.B) = T.B",
      "T.A = NVL(T.B, T.A)",
      "NVL(S, U) = 'x'",
      "NVL(S, U) = :TEXTO",
      "NVL(S, '') = :TEXTO",
      "NVL(A, 0) = 0",
      "NVL(A, 0) = 5",
      "NVL(S, 'x') = 'x'",
      "NVL(S, 'y') = 'x'",
      "TRUNC(D) = :DIA",
      "TRUNC(D) BETWEEN :INI AND :FIM",
      "TRUNC(D) >= :INI",
      "TRUNC(D) > :INI",
      "TRUNC(D) <= :FIM",
      "TRUNC(D) < :FIM",
      "TRUNC(D) BETWEEN TRUNC(SYSDATE) - 90000 AND TRUNC(SYSDATE)",
      "TRUNC(DECODE(:TIPO, 0, E, F)) BETWEEN :INI AND :FIM",
      "TRUNC(DECODE(:TIPO, 0, E, F)) = :DIA",
  };
  struct Binds {
    Variant n, texto, dia, ini, fim, tipo;
  } bindSets[] = {
      {Variant(5), Variant("x"), Variant(45366), Variant(45366), Variant(45366), Variant(0)},
      {Variant(7), Variant("y"), Variant(45367), Variant(45365), Variant(45367), Variant(1)},
      {Variant(), Variant(""), Variant(45366.5), Variant(45366.5), Variant(45366.2), Variant()},
      {Variant(0), Variant(), Variant(-1), Variant(-2), Variant(0), Variant(0)},
      {Variant(5), Variant("x"), Variant(), Variant(), Variant(45366), Variant(1)},
  };
  for (const char* c : conditions) {
    for (const Binds& b : bindSets) {
      std::map<std::string, Variant> binds{{"N", b.n},     {"TEXTO", b.texto}, {"DIA", b.dia},
                                           {"INI", b.ini}, {"FIM", b.fim},     {"TIPO", b.tipo}};
      ASSERT_NE(IndexFriendly(std::string("SELECT 1 FROM T WHERE ") + c),
                std::string("SELECT 1 FROM T WHERE ") + c)
          << c << " is not rewritten";
      EXPECT_EQ(Where(c, binds), Selected(c, binds))
          << c << " with N=" << b.n.AsString() << " TEXTO=" << b.texto.AsString()
          << " DIA=" << b.dia.AsString() << " INI=" << b.ini.AsString()
          << " FIM=" << b.fim.AsString() << " TIPO=" << b.tipo.AsString();
    }
  }
}

TEST_F(IndexFriendlyRows, RowsChosenByExistsAreTheSame) {
  db.Run("CREATE TABLE VORTA.R (K NUMBER, V NUMBER, M NUMBER)");
  const char* rows[] = {
      "INSERT INTO VORTA.R VALUES (1, 6, NULL)", "INSERT INTO VORTA.R VALUES (2, 7, 9)",
      "INSERT INTO VORTA.R VALUES (NULL, 5, 9)", "INSERT INTO VORTA.R VALUES (4, 3, 9)",
      "INSERT INTO VORTA.R VALUES (4, NULL, 9)", "INSERT INTO VORTA.R VALUES (7, 1, 0)"};
  for (const char* r : rows) db.Run(r);
  // The same condition in the select list, where it is left alone, and as
  // the DELETE's, where the keys are found first.
  const char* const existe =
      "EXISTS (SELECT 1 FROM VORTA.R R WHERE R.K = T.ID AND NVL(R.M, R.K) = :M AND R.V <> T.A)";
  std::string apaga = std::string("DELETE FROM VORTA.T T WHERE ") + existe;
  ASSERT_NE(IndexFriendly(apaga), apaga);
  for (Variant m : {Variant(9), Variant(1), Variant(0), Variant()}) {
    std::map<std::string, Variant> binds{{"M", m}};
    std::string kept;
    for (const Row& r : db.Run(std::string("SELECT ID FROM VORTA.T T WHERE NOT (CASE WHEN ") +
                                   existe + " THEN 1 ELSE 0 END = 1) ORDER BY ID",
                               binds))
      kept += r[0] + " ";
    db.Exec("SAVEPOINT antes");
    db.Run(apaga, binds);
    std::string left;
    for (const Row& r : db.Run("SELECT ID FROM VORTA.T ORDER BY ID")) left += r[0] + " ";
    db.Exec("ROLLBACK TO antes");
    db.Exec("RELEASE antes");
    EXPECT_EQ(left, kept) << "M=" << m.AsString();
  }
}

TEST_F(IndexFriendlyRows, RewrittenConditionsSeekTheirIndexes) {
  db.Run("CREATE INDEX VORTA.T_A ON VORTA.T (A)");
  db.Run("CREATE INDEX VORTA.T_B ON VORTA.T (B)");
  db.Run("CREATE INDEX VORTA.T_D ON VORTA.T (D)");
  db.Run("CREATE INDEX VORTA.T_E ON VORTA.T (E)");
  db.Run("CREATE INDEX VORTA.T_F ON VORTA.T (F)");
  // The engine must believe the table is large for a seek to be worth it.
  db.Exec("ANALYZE");
  db.Exec("DELETE FROM sqlite_stat1");
  db.Exec(
      "INSERT INTO sqlite_stat1 VALUES ('vorta.t', NULL, '100000'), ('vorta.t', 'vorta.t_a', '100000 2'), "
      "('vorta.t', 'vorta.t_b', '100000 2'), ('vorta.t', 'vorta.t_d', '100000 30'), "
      "('vorta.t', 'vorta.t_e', '100000 30'), ('vorta.t', 'vorta.t_f', '100000 30')");
  db.Exec("ANALYZE sqlite_schema");
  for (const char* c : {"NVL(A, B) = :N", "TRUNC(D) BETWEEN :INI AND :FIM", "TRUNC(D) = :DIA",
                        "TRUNC(DECODE(:TIPO, 0, E, F)) BETWEEN :INI AND :FIM"}) {
    Translation t = Translate(std::string("SELECT ID FROM VORTA.T WHERE ") + c, db.catalog);
    std::string plan;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db.Handle(), ("EXPLAIN QUERY PLAN " + t.Sql).c_str(), -1, &st, nullptr),
        SQLITE_OK)
        << t.Sql;
    while (sqlite3_step(st) == SQLITE_ROW)
      plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
    sqlite3_finalize(st);
    EXPECT_EQ(plan.find("SCAN"), std::string::npos) << c << ":\n" << plan;
    EXPECT_NE(plan.find("SEARCH"), std::string::npos) << c << ":\n" << plan;
  }
}

}  // namespace
}  // namespace vorta::oracle
