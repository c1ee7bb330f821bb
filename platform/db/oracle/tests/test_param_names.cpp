// The parameter names a query lists agree with the lexer's reading of the
// statement, on written cases and on many random mixtures of the characters
// that matter: quotes, colons, comments, names.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Translator.h"

namespace vorta::oracle {
namespace {

std::vector<std::string> PeloLexer(std::string_view sql) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Token& k : Lex(sql, /*lenient=*/true))
    if (k.Kind == Tk::Param && seen.insert(k.Up).second) names.push_back(k.Name);
  return names;
}

TEST(ParamNames, AgreeWithTheLexer) {
  const char* casos[] = {
      "SELECT * FROM T WHERE A = :a AND B = :A AND C = :b1",
      "SELECT ':x', \":y\" FROM T /* :z */ WHERE A = :1 -- :w\n AND B = :w2",
      "SELECT 'it''s :not' FROM T WHERE A = :yes",
      "BEGIN x := :v; y := :v2; END;",
      "SELECT A FROM T WHERE B = ::nao AND C = :::sim",
      "SELECT A FROM T WHERE B = :$x AND C = :#y AND D = :é",
      "SELECT A FROM T WHERE B = 'never closed :x",
      "SELECT A FROM T WHERE B = :x /* never closed :y",
      "SELECT A FROM T WHERE B = \"never closed :x",
      "SELECT 1:2, A:B FROM T",
      "UPDATE T SET A = :\"Data Abate\", B = :\"data abate\", C = :\"Número\" WHERE D = :\"x",
      ":inicio",
      "fim:",
  };
  for (const char* c : casos) EXPECT_EQ(ParseParamNames(c), PeloLexer(c)) << c;

  const char* pecas[] = {"'", "''",  "\"", ":", "::", ":=", "--", "\n", "/*", "*/",
                         "a", "B_1", "$",  " ", "1",  "(",  ")",  ":x", ":Y", "é"};
  std::mt19937 random(42);
  for (int k = 0; k < 20000; ++k) {
    std::string sql;
    for (int p = random() % 12; p >= 0; --p) sql += pecas[random() % std::size(pecas)];
    ASSERT_EQ(ParseParamNames(sql), PeloLexer(sql)) << sql;
  }
}

}  // namespace
}  // namespace vorta::oracle
