#include <gtest/gtest.h>

#include <map>

#include "platform/db/oracle/BoundFlags.h"

namespace vorta::oracle {
namespace {

// Writes a statement out for flag values given by parameter (1 true, 0
// false; a parameter not given is not told).
std::string Especializa(const std::string& sql, const std::map<std::string, int>& valores) {
  return SpecialiseBoundFlags(sql, [&](const FlagTest& f) {
    auto it = valores.find(f.Param);
    return it == valores.end() ? -1 : it->second;
  });
}

TEST(BoundFlags, TermsOfTheFlagsValuesAreWrittenOut) {
  const struct {
    const char* sql;
    std::map<std::string, int> valores;
    const char* escrito;
  } casos[] = {
      {"SELECT 1 FROM T WHERE T.C = 1 AND (T.A = :A OR :A = 0) ORDER BY 1",
       {{"A", 0}},
       "SELECT 1 FROM T WHERE T.C = 1 AND (T.A = :A) ORDER BY 1"},
      {"SELECT 1 FROM T WHERE T.C = 1 AND (T.A = :A OR :A = 0) ORDER BY 1",
       {{"A", 1}},
       "SELECT 1 FROM T WHERE T.C = 1 ORDER BY 1"},
      // a flag on either side, in a WHERE of its own, in a subquery
      {"SELECT 1 FROM T WHERE 0 = :A OR T.A = :A", {{"A", 0}}, "SELECT 1 FROM T WHERE T.A = :A"},
      {"SELECT 1 FROM T WHERE EXISTS (SELECT 1 FROM U WHERE U.K = T.K AND (:T = 1 OR U.X = 2))",
       {{"T", 0}},
       "SELECT 1 FROM T WHERE EXISTS (SELECT 1 FROM U WHERE U.K = T.K AND (U.X = 2))"},
      // situations switched by flags: a false one takes its term out of the
      // OR, a true one leaves its column's test
      {"SELECT 1 FROM T WHERE ((:AB = 'S' AND T.S = 'A') OR (:FE = 'S' AND (T.S = 'F' OR "
       "T.B IS NOT NULL)))",
       {{"AB", 0}, {"FE", 1}},
       "SELECT 1 FROM T WHERE (((T.S = 'F' OR T.B IS NOT NULL)))"},
      {"SELECT 1 FROM T WHERE (:AB = 'S' AND T.S = 'A') OR (:FE = 'S' AND T.S = 'F')",
       {{"AB", 0}, {"FE", 0}},
       "SELECT 1 FROM T WHERE 1 = 0"},
      // the AND of a BETWEEN is no term's end; IS NULL is a flag too
      {"SELECT 1 FROM T WHERE ((T.D BETWEEN :I AND :F) OR :E = 1) AND (T.K = :K OR :K IS NULL)",
       {{"E", 0}, {"K", 0}},
       "SELECT 1 FROM T WHERE ((T.D BETWEEN :I AND :F)) AND (T.K = :K)"},
      {"SELECT CASE WHEN :F = 1 THEN 'a' ELSE 'b' END X FROM T",
       {{"F", 1}},
       "SELECT CASE WHEN 1 = 1 THEN 'a' ELSE 'b' END X FROM T"},
      {"UPDATE T SET C = 1 WHERE (T.A = :A OR :A = 0)",
       {{"A", 0}},
       "UPDATE T SET C = 1 WHERE (T.A = :A)"},
      // a DECODE of a flag in a condition becomes what it picks; in a
      // select list it keeps its text
      {"SELECT DECODE(:T, 0, 'E', 'F') K FROM P WHERE TRUNC(DECODE(:T, 0, P.E, P.F)) BETWEEN "
       ":A AND :B",
       {{"T", 0}},
       "SELECT DECODE(:T, 0, 'E', 'F') K FROM P WHERE TRUNC(P.E) BETWEEN :A AND :B"},
      {"SELECT 1 FROM P WHERE DECODE(:T, 0, P.E, 1, P.F + 1) > :A AND P.G = DECODE(:T, 0, 1)",
       {{"T", 2}},
       "SELECT 1 FROM P WHERE NULL > :A AND P.G = NULL"},
      {"SELECT 1 FROM P WHERE DECODE(:T, 0, P.E, 1, P.F + 1, P.G) > :A",
       {{"T", 1}},
       "SELECT 1 FROM P WHERE (P.F + 1) > :A"},
      {"SELECT 1 FROM P WHERE DECODE(:T, P.X, P.E, P.F) > :A", {{"T", 0}}, nullptr},
      // a flag not told, or standing where its term is not a condition of
      // its own, stays as written
      {"SELECT 1 FROM T WHERE (T.A = :A OR :A = 0)", {}, nullptr},
      {"SELECT 1 FROM T WHERE NOT :A = 0 OR T.A = 1", {{"A", 1}}, nullptr},
      {"SELECT 1 FROM T WHERE T.X - 1 = :A OR T.A = 1", {{"A", 1}}, nullptr},
      {"SELECT DECODE(:A, 0, 1, 2) FROM T WHERE T.A IN (:A, 0)", {{"A", 1}}, nullptr},
      {"SELECT 1 FROM T WHERE T.A = :A + 0 OR T.B = 1", {{"A", 1}}, nullptr},
      {"BEGIN IF :A = 1 OR :B = 2 THEN NULL; END IF; END;", {{"A", 1}}, nullptr},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Especializa(c.sql, c.valores), c.escrito ? c.escrito : c.sql) << c.sql;
}

TEST(BoundFlags, FlagsAreReadAsTheEngineComparesTheBoundValue) {
  auto flag = [](FlagTest::Op op, Variant literal) {
    FlagTest f;
    f.Param = "X";
    f.Kind = op;
    f.Literal = std::move(literal);
    return f;
  };
  using Op = FlagTest::Op;
  const struct {
    FlagTest flag;
    Variant value;
    int truth;
  } casos[] = {
      {flag(Op::Equal, Variant(1LL)), Variant(1LL), 1},
      {flag(Op::Equal, Variant(1LL)), Variant(1.0), 1},
      {flag(Op::Equal, Variant(1LL)), Variant(true), 1},
      {flag(Op::Equal, Variant(0LL)), Variant(0.5), 0},
      {flag(Op::NotEqual, Variant(0LL)), Variant(2LL), 1},
      {flag(Op::Equal, Variant(std::string("S"))), Variant(std::string("S")), 1},
      {flag(Op::Equal, Variant(std::string("S"))), Variant(std::string("s")), 0},
      // a number and a text never agree, whatever their digits
      {flag(Op::Equal, Variant(std::string("0"))), Variant(0LL), 0},
      {flag(Op::Equal, Variant(0LL)), Variant(std::string("0")), 0},
      {flag(Op::NotEqual, Variant(0LL)), Variant(std::string("0")), 1},
      // NULL, and Oracle's empty text, are neither
      {flag(Op::Equal, Variant(0LL)), Variant(), -1},
      {flag(Op::NotEqual, Variant(0LL)), Variant(std::string()), -1},
      {flag(Op::Equal, Variant(std::string())), Variant(std::string("S")), -1},
      {flag(Op::IsNull, Variant()), Variant(std::string()), 1},
      {flag(Op::IsNull, Variant()), Variant(0LL), 0},
      {flag(Op::IsNotNull, Variant()), Variant(), 0},
  };
  // DECODE matches NULL with NULL and a text with the number it reads as.
  FlagTest decode = flag(Op::Decode, Variant());
  decode.Choices = {Variant(0LL), Variant(std::string()), Variant(std::string("S"))};
  const struct {
    Variant value;
    int choice;
  } escolhas[] = {{Variant(0.0), 0},
                  {Variant(std::string("0")), 0},
                  {Variant(), 1},
                  {Variant(std::string("S")), 2},
                  {Variant(std::string("N")), 3}};
  for (const auto& e : escolhas) EXPECT_EQ(FlagTruth(decode, e.value), e.choice);
  for (const auto& c : casos)
    EXPECT_EQ(FlagTruth(c.flag, c.value), c.truth)
        << static_cast<int>(c.flag.Kind) << " " << c.flag.Literal.AsString() << " / "
        << c.value.AsString();
  std::vector<FlagTest> flags =
      FindBoundFlags("SELECT 1 FROM T WHERE (T.A = :a OR :a = -1) AND :B <> 'N'");
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0].Param, "A");
  EXPECT_EQ(flags[0].Literal.AsInt64(), -1);
  EXPECT_TRUE(flags[0].InOr);
  EXPECT_EQ(flags[0].Condition, "T.A = :a OR :a = -1");
  EXPECT_EQ(flags[1].Kind, Op::NotEqual);
  EXPECT_FALSE(flags[1].InOr);
}

}  // namespace
}  // namespace vorta::oracle
