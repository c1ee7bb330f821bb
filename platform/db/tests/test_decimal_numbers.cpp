// Numbers reach, stay in and leave the database as Oracle's decimal NUMBER
// gives them, though the engine keeps binary doubles: each case below is
// what Oracle answers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class DecimalNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    conn_ = std::make_unique<Connection>(std::string("file:decimal_") + info->name() +
                                         "?mode=memory&cache=shared");
    conn_->Run("CREATE TABLE VORTA.DUAL (DUMMY VARCHAR2(1))");
    conn_->Run("INSERT INTO VORTA.DUAL (DUMMY) VALUES ('X')");
    conn_->Run(
        "CREATE TABLE VORTA.PARCELA (GRUPO NUMBER NOT NULL, PARCELA NUMBER NOT NULL, "
        "VALOR NUMBER(15,2), TAXA NUMBER(9,6), DATA DATE)");
    conn_->Run("CREATE INDEX VORTA.IX_PARCELA_VALOR ON VORTA.PARCELA (VALOR)");
    db_.SetHandle(conn_.get());
  }

  void Add(int grupo, int parcela, const Variant& valor) {
    BindValues binds{{"G", Variant(grupo)}, {"P", Variant(parcela)}, {"V", valor}};
    conn_->Run("INSERT INTO VORTA.PARCELA (GRUPO, PARCELA, VALOR) VALUES (:G, :P, :V)", binds);
  }

  // The single value of a query, as the engine gives it to a caller.
  Variant Value(const std::string& sql, BindValues binds = {}) {
    StatementResult r = conn_->Run(sql, binds);
    EXPECT_EQ(r.Rows.size(), 1u) << sql;
    return r.Rows.empty() ? Variant() : r.Rows[0][0];
  }
  // The same through a dataset's field.
  double FieldValue(const std::string& sql) {
    TQuery q;
    q.SetDatabase(&db_);
    q.SQL.Add(sql);
    q.Open();
    return q.Fields(0)->AsFloat();
  }

  std::unique_ptr<Connection> conn_;
  TDatabase db_;
};

// SELECT <expression> FROM DUAL, as Oracle answers it. Each expected value
// is written as a decimal literal, read by strtod: the double nearest to
// Oracle's decimal result.
TEST_F(DecimalNumbers, ArithmeticAndRoundingAnswerAsOracle) {
  struct Case {
    const char* expr;
    double oracle;
  } cases[] = {
      {"0.1 + 0.2", 0.3},
      {"1234.56 - 1234.43 - 0.13", 0},
      {"1000 - 333.33 - 333.33", 333.34},
      {"333.33 + 333.33 + 333.34", 1000},
      {"1.1 * 1.1", 1.21},
      {"1.005 * 1000", 1005},
      {"0.07 * 3", 0.21},
      {"1000 / 3", 333.333333333333},
      {"100 / 8", 12.5},
      {"(0.1 + 0.2) * 10 - 3", 0},
      {"-0.1 - 0.2", -0.3},
      // a leading minus is the sign of its operand wherever it stands
      {"case when 1 = 1 then -0.7 - 0.1 end", -0.8},
      {"case when 1 = 0 then 0 else -(0.1 + 0.2) - 0.1 end", -0.4},
      {"decode(1, 1, -0.7 - 0.1)", -0.8},
      {"nvl(null, -0.7 - 0.1)", -0.8},
      {"-(1234.56 - 1234.43) + 0.13", 0},
      {"abs(-0.7 - 0.1)", 0.8},
      {"sign(-0.7 - 0.1 + 0.8)", 0},
      {"round(-0.7 - 0.1 - 0.005, 2)", -0.81},
      {"trunc(-0.7 - 0.1 - 0.009, 2)", -0.8},
      {"mod(-0.7 - 0.1, 0.3)", -0.2},
      {"-1234.56 + 1234.43 + 0.13", 0},
      {"999999999999.99 + 0.01", 1000000000000},
      {"999999999999.99 - 999999999999.98", 0.01},
      {"123456789012.34 * 3", 370370367037.02},
      {"nvl(null, 0.1) + 0.2", 0.3},
      {"mod(10.2, 0.1)", 0},
      {"mod(-7.5, 2)", -1.5},
      // ROUND halves away from zero, TRUNC towards it, on the decimal
      {"round(2.675, 2)", 2.68},
      {"round(1.005, 2)", 1.01},
      {"round(0.125, 2)", 0.13},
      {"round(-2.675, 2)", -2.68},
      {"round(-2.5)", -3},
      {"round(1.15 * 3, 1)", 3.5},
      {"round(999999999999.995, 2)", 1000000000000},
      {"round(1234.5, -1)", 1230},
      {"trunc(2.675, 2)", 2.67},
      {"trunc(-2.675, 2)", -2.67},
      {"trunc(2.3 * 100)", 230},
      {"trunc(0.29 * 100)", 29},
      {"trunc(1000 / 3, 2)", 333.33},
      {"round(1000 / 3, 2) * 3", 999.99},
      // a literal the engine alone would read one unit off
      {"0.061657", 0.061657},
      {"0.107689 * 1", 0.107689},
  };
  for (const Case& c : cases) {
    const std::string sql = std::string("SELECT ") + c.expr + " FROM DUAL";
    EXPECT_EQ(Value(sql).AsFloat(), c.oracle) << c.expr;
    EXPECT_EQ(FieldValue(sql), c.oracle) << c.expr;
  }
  // A long sum is one call: a hundred cents make one.
  std::string cents = "0.01";
  for (int i = 1; i < 100; ++i) cents += " + 0.01";
  EXPECT_EQ(Value("SELECT " + cents + " FROM DUAL").AsFloat(), 1);
  // Compared inside the engine, in a WHERE, as Oracle compares.
  for (const char* condition :
       {"0.1 + 0.2 = 0.3", "1234.56 - 1234.43 - 0.13 = 0", "1000 - 333.33 - 333.33 = 333.34",
        "round(2.675, 2) = 2.68", "1.1 * 1.1 = 1.21", "-0.1 - 0.2 = -0.3",
        "1 = 1 and -0.7 - 0.1 = -0.8", "-0.8 between -0.7 - 0.1 and -0.7", "not -0.7 - 0.1 < -0.8",
        "-(0.7 + 0.1) = -0.7 - 0.1"})
    EXPECT_EQ(Value(std::string("SELECT COUNT(*) FROM DUAL WHERE ") + condition).AsInteger(), 1)
        << condition;
}

// Thousands of amounts in cents add up to the sum of the cents, in SUM, in
// a HAVING, in AVG and in SUM ... OVER, negative amounts among them; a total
// less its parts is 0.
TEST_F(DecimalNumbers, SumsOfAmountsAreTheSumsOfTheirCents) {
  std::mt19937_64 random(50);
  std::uniform_int_distribution<int64_t> cents(-2000000, 99999999);  // -20 000,00 .. 999 999,99
  int64_t total[3] = {0, 0, 0};
  conn_->StartTransaction();
  for (int i = 0; i < 6000; ++i) {
    const int grupo = i % 3;
    const int64_t c = cents(random);
    total[grupo] += c;
    Add(grupo, i, Variant(static_cast<double>(c) / 100));
  }
  conn_->Commit();
  for (int grupo = 0; grupo < 3; ++grupo) {
    const double expected = static_cast<double>(total[grupo]) / 100;
    BindValues binds{{"G", Variant(grupo)}};
    EXPECT_EQ(Value("SELECT SUM(VALOR) FROM VORTA.PARCELA WHERE GRUPO = :G", binds).AsFloat(),
              expected);
    EXPECT_EQ(
        FieldValue("SELECT SUM(VALOR) FROM VORTA.PARCELA WHERE GRUPO = " + std::to_string(grupo)),
        expected);
    binds["T"] = Variant(expected);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM (SELECT GRUPO FROM VORTA.PARCELA GROUP BY GRUPO "
                    "HAVING SUM(VALOR) = :T AND GRUPO = :G)",
                    binds)
                  .AsInteger(),
              1);
    EXPECT_EQ(Value("SELECT :T - SUM(VALOR) FROM VORTA.PARCELA WHERE GRUPO = :G", binds).AsFloat(),
              0);
    EXPECT_EQ(Value("SELECT MAX(S) FROM (SELECT SUM(VALOR) OVER (PARTITION BY GRUPO) S FROM "
                    "VORTA.PARCELA WHERE GRUPO = :G)",
                    binds)
                  .AsFloat(),
              expected);
    Decimal sum{total[grupo], 2}, average;
    ASSERT_TRUE(DecimalDivide(sum, Decimal{2000, 0}, average));
    EXPECT_EQ(Value("SELECT AVG(VALOR) FROM VORTA.PARCELA WHERE GRUPO = :G", binds).AsFloat(),
              average.ToDouble());
  }
  // Integers alone stay integers.
  EXPECT_EQ(Value("SELECT SUM(PARCELA) FROM VORTA.PARCELA").Type(), VarType::Int);
  EXPECT_TRUE(Value("SELECT SUM(VALOR) FROM VORTA.PARCELA WHERE GRUPO = 9").IsNull());
}

// The last of three instalments of 1 000,00 after two of 333,33, computed in
// the program or in the engine, is stored as 333.34: a search for it by
// value finds it, and the three sum to the total.
TEST_F(DecimalNumbers, TheRestOfASplitIsStoredAsItsDecimal) {
  Add(1, 1, Variant(333.33));
  Add(1, 2, Variant(333.33));
  Add(1, 3, Variant(1000 - 333.33 - 333.33));  // 333.34000000000003 as the program has it
  Add(2, 1, Variant(333.33));
  Add(2, 2, Variant(333.33));
  conn_->Run(
      "INSERT INTO VORTA.PARCELA (GRUPO, PARCELA, VALOR) SELECT 2, 3, 1000 - SUM(VALOR) FROM "
      "VORTA.PARCELA WHERE GRUPO = 2");
  Add(3, 1, Variant(1000.0));
  conn_->Run("UPDATE VORTA.PARCELA SET VALOR = VALOR - 333.33 - 333.33 WHERE GRUPO = 3");
  for (int grupo = 1; grupo <= 3; ++grupo) {
    const std::string g = std::to_string(grupo);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM VORTA.PARCELA WHERE VALOR = 333.34 AND GRUPO = " + g)
                  .AsInteger(),
              1)
        << "group " << g;
    EXPECT_EQ(FieldValue("SELECT MAX(VALOR) FROM VORTA.PARCELA WHERE GRUPO = " + g), 333.34);
  }
  EXPECT_EQ(Value("SELECT COUNT(*) FROM (SELECT GRUPO FROM VORTA.PARCELA WHERE GRUPO < 3 GROUP "
                  "BY GRUPO HAVING SUM(VALOR) = 1000)")
                .AsInteger(),
            2);
  // A comparison with a sum still seeks the column's index.
  const std::string sql =
      "EXPLAIN QUERY PLAN " +
      conn_->Translate("SELECT COUNT(*) FROM VORTA.PARCELA WHERE VALOR = 333.33 + :UM").Sql;
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(conn_->Native(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
  std::string plan;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    plan += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)) + std::string("\n");
  sqlite3_finalize(stmt);
  EXPECT_NE(plan.find("INDEX VORTA.IX_PARCELA_VALOR (VALOR=?)"), std::string::npos) << plan;
}

// A day number keeps its time of day: it is no decimal, and neither binding
// it nor adding days to it moves it.
TEST_F(DecimalNumbers, DatesKeepTheirTimeOfDay) {
  const TDateTime quando(EncodeDate(2024, 3, 15).Value + EncodeTime(13, 27, 31, 0).Value);
  ASSERT_NE(Decimal15(quando.Value), quando.Value);
  BindValues binds{{"D", Variant(quando)}};
  conn_->Run("INSERT INTO VORTA.PARCELA (GRUPO, PARCELA, DATA) VALUES (1, 1, :D)", binds);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM VORTA.PARCELA WHERE DATA = :D", binds).AsInteger(), 1);
  EXPECT_EQ(Value("SELECT DATA FROM VORTA.PARCELA").AsFloat(), quando.Value);
  EXPECT_EQ(
      Value("SELECT TO_CHAR(DATA + 1, 'DD/MM/YYYY HH24:MI:SS') FROM VORTA.PARCELA").AsString(),
      "16/03/2024 13:27:31");
  EXPECT_EQ(
      Value("SELECT TO_CHAR(:D + 1 / 24, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", binds).AsString(),
      "15/03/2024 14:27:31");
}

// A date parameter is bound as its day, however it was set; a date and time
// keeps its time of day.
TEST_F(DecimalNumbers, ADateParameterIsBoundAsItsDay) {
  const TDateTime tarde = EncodeDateTime(2024, 3, 15, 13, 27, 31, 0);
  struct Caso {
    const char* como;
    std::function<void(TParam&)> define;
    const char* gravado;
  } casos[] = {
      {"as a date", [&](TParam& p) { p.SetAsDate(tarde); }, "15/03/2024 00:00:00"},
      {"typed as a date, then given a value",
       [&](TParam& p) {
         p.SetDataType(ftDate);
         p.SetValue(Variant(tarde));
       },
       "15/03/2024 00:00:00"},
      {"a day with no time", [&](TParam& p) { p.SetAsDate(EncodeDate(2024, 3, 15)); },
       "15/03/2024 00:00:00"},
      {"as a date and time", [&](TParam& p) { p.SetAsDateTime(tarde); }, "15/03/2024 13:27:31"},
      {"a date and time given as a value", [&](TParam& p) { p.SetValue(Variant(tarde)); },
       "15/03/2024 13:27:31"},
      {"a null date",
       [&](TParam& p) {
         p.SetDataType(ftDate);
         p.SetValue(Variant());
       },
       ""},
  };
  int grupo = 0;
  for (const Caso& c : casos) {
    TQuery q;
    q.SetDatabase(&db_);
    q.SQL.Add("INSERT INTO VORTA.PARCELA (GRUPO, PARCELA, DATA) VALUES (:G, 1, :D)");
    q.ParamByName("G").SetAsInteger(++grupo);
    c.define(q.ParamByName("D"));
    q.ExecSQL();
    EXPECT_EQ(Value("SELECT TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI:SS') FROM VORTA.PARCELA WHERE "
                    "GRUPO = " +
                    std::to_string(grupo))
                  .AsString(),
              c.gravado)
        << c.como;
  }
  // A due date set from the clock falls within the range that ends at its day.
  TQuery dia;
  dia.SetDatabase(&db_);
  dia.SQL.Add("SELECT COUNT(*) FROM VORTA.PARCELA WHERE GRUPO = 1 AND DATA <= :ATE");
  dia.ParamByName("ATE").SetAsDate(EncodeDate(2024, 3, 15));
  dia.Open();
  EXPECT_EQ(dia.Fields(0)->AsInteger(), 1);
}

}  // namespace
}  // namespace vorta
