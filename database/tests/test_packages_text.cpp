/*
 * Pins down the text handling of the database package through tables of cases: how raw Oracle
 * errors become the words a user reads, how amounts are written out in Spanish and English, which
 * CNPJ numbers are accepted and how a script is cut into statements. The amounts go through SQL
 * against a TestDatabase that holds two currency names; the other tests call plain functions and
 * need no database. A failing table row prints its input, so a broken rule is found by its row.
 */
#include <gtest/gtest.h>

#include "database/Script.h"
#include "database/TestDatabase.h"
#include "database/packages/Cnpj.h"
#include "database/packages/ErrorText.h"

namespace vorta {
namespace {

// Oracle leaves 20000 to 20999 to applications, and the rows sit on that edge: 20999 loses its
// number and keeps its message, 21000 comes back whole. The call stack after the message is cut,
// whether a line break or a space comes before it.
TEST(MensagemErro, TranslatesRawTexts) {
  struct Case {
    const char* raw;
    const char* shown;
  } cases[] = {
      {"ORA-20001: Cliente bloqueado para faturamento.\nORA-06512: at "
       "\"VORTA_VEN.PKG_NOTA_SAIDA\", "
       "line 12\nORA-06512: at line 1",
       "Cliente bloqueado para faturamento."},
      {"ORA-20999: sem pilha", "sem pilha"},
      // The number may stand after a prefix the driver adds.
      {"Erro geral do SQL.\nORA-20105: Romaneio já faturado ORA-06512: at line 3",
       "Romaneio já faturado"},
      {"ORA-00001: unique constraint (VORTA.PK_X) violated",
       "Registro já cadastrado. Verifique os dados que não podem se repetir."},
      {"ORA-02292: integrity constraint (VORTA.FK_X) violated - child record found",
       "Registro não pode ser excluído pois possui registros dependentes."},
      // Outside the application range and unknown: as it is.
      {"ORA-21000: fora da faixa", "ORA-21000: fora da faixa"},
      {"ORA-99999: desconhecido", "ORA-99999: desconhecido"},
      {"Access violation at address 0040", "Access violation at address 0040"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MensagemErro(c.raw), c.shown) << c.raw;
}

TEST(ExtensoIdiomas, WritesTheAmountInSpanishAndEnglishWithTheIndexCurrency) {
  TestDatabase db;
  // The names are stored in the plural and written unchanged, which is why an amount of 1 expects
  // "un guaraníes" and "one dollars".
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (3, 'guaraníes')");
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (4, 'dollars')");
  // 2531001 tries the groups together: 2 millions, 531 thousands and 1 unit. Cents appear as two
  // digits over 100 and are left out when zero, so 1500.5 ends in 50/100 and 0.07 in 07/100 after
  // a written zero.
  struct Case {
    double valor;
    const char* espanhol;
    const char* ingles;
  } cases[] = {
      {0, "cero guaraníes", "zero dollars"},
      {1, "un guaraníes", "one dollars"},
      {15, "quince guaraníes", "fifteen dollars"},
      {21, "veintiún guaraníes", "twenty-one dollars"},
      {100, "cien guaraníes", "one hundred dollars"},
      {101, "ciento un guaraníes", "one hundred one dollars"},
      {1000, "mil guaraníes", "one thousand dollars"},
      {21000, "veintiún mil guaraníes", "twenty-one thousand dollars"},
      {1000000, "un millón guaraníes", "one million dollars"},
      {2531001, "dos millones quinientos treinta y un mil un guaraníes",
       "two million five hundred thirty-one thousand one dollars"},
      {1500.5, "mil quinientos guaraníes con 50/100",
       "one thousand five hundred dollars and 50/100"},
      {0.07, "cero guaraníes con 07/100", "zero dollars and 07/100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db.value("SELECT VORTA.EXTENSO_ESPANHOL(:V, 3) FROM DUAL", {{"V", Variant(c.valor)}})
                  .AsString(),
              c.espanhol)
        << c.valor;
    EXPECT_EQ(db.value("SELECT VORTA.EXTENSO_INGLES(:V, 4) FROM DUAL", {{"V", Variant(c.valor)}})
                  .AsString(),
              c.ingles)
        << c.valor;
  }
  // An unknown index leaves the currency out; no amount, no text.
  EXPECT_EQ(db.value("SELECT VORTA.EXTENSO_INGLES(2, 99) FROM DUAL").AsString(), "two");
  // NULL must stay apart from 0, which is written as "cero guaraníes".
  EXPECT_TRUE(db.value("SELECT VORTA.EXTENSO_ESPANHOL(NULL, 3) FROM DUAL").IsNull());
}

// MensagemErro has a sentence for ORA-00001 and hands unknown text back; here both give nullopt,
// so a caller can tell a package's own message from the rest.
TEST(MensagemPkg, OnlyApplicationErrorsHaveAText) {
  EXPECT_EQ(MensagemPkg("ORA-20001: Pedido sem itens\nORA-06512: at line 1"), "Pedido sem itens");
  EXPECT_EQ(MensagemPkg("ORA-00001: unique constraint (X) violated"), std::nullopt);
  EXPECT_EQ(MensagemPkg("texto qualquer"), std::nullopt);
}

// Worked on 112223330001: weights 5,4,3,2,9,8,7,6,5,4,3,2 sum to 102, 102 mod 11 is 3, so the
// first digit is 11 - 3 = 8. With that 8 added and the weights starting at 6, the sum is 120, the
// remainder 10 and the second digit 1, hence 81.
TEST(Cnpj, ValidatesCheckDigits) {
  struct Case {
    const char* cnpj;
    bool valid;
  } cases[] = {
      {"11.222.333/0001-81", true},
      {"11222333000181", true},
      {"00.000.000/0001-91", true},
      {"60.701.190/0001-04", true},
      {"33.000.167/0001-01", true},
      {"11.222.333/0001-80", false},  // last digit
      {"11.222.333/0001-91", false},  // first digit
      {"99.999.999/9999-99", false},  // the edit mask
      {"00000000000000", false},
      {"1122233300018", false},  // 13 digits
      {"112223330001811", false},
      {"11.222.333/0001-8A", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CnpjValido(c.cnpj), c.valid) << c.cnpj;
}

// Keeps the texts and drops the line numbers, which have their own test below.
std::vector<std::string> Texts(std::string_view script) {
  std::vector<std::string> out;
  for (auto& s : SplitScript(script)) out.push_back(s.Text);
  return out;
}

TEST(Script, SplitsOnLineEndSemicolonsAndSlashLines) {
  struct Case {
    const char* script;
    std::vector<std::string> statements;
  } cases[] = {
      {"-- header\nSELECT 1 FROM DUAL;\n\nSELECT 2\n  FROM DUAL;\n",
       {"SELECT 1 FROM DUAL", "SELECT 2\n  FROM DUAL"}},
      // ";" inside literals, quoted names and comments does not end anything.
      {"INSERT INTO T VALUES ('a;\nb;');\nSELECT \"x;\" FROM T /* ;\n; */;\n",
       {"INSERT INTO T VALUES ('a;\nb;')", "SELECT \"x;\" FROM T /* ;\n; */"}},
      {"SELECT 'it''s;' FROM DUAL; -- trailing\n", {"SELECT 'it''s;' FROM DUAL"}},
      // Blocks keep their inner ";" and end at "/".
      {"BEGIN\n  X;\n  Y;\nEND;\n/\nSELECT 1 FROM DUAL;\n",
       {"BEGIN\n  X;\n  Y;\nEND;", "SELECT 1 FROM DUAL"}},
      {"declare v number;\nbegin null; end;\n/\n", {"declare v number;\nbegin null; end;"}},
      // The end of input ends what is pending.
      {"BEGIN NULL; END;", {"BEGIN NULL; END;"}},
      {"SELECT 1 FROM DUAL", {"SELECT 1 FROM DUAL"}},
      {"SELECT 1\nFROM DUAL\n/\n", {"SELECT 1\nFROM DUAL"}},
      {"-- only a comment\n/\n\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(c.script), c.statements) << c.script;
}

TEST(Script, ReportsTheLineWhereEachStatementStarts) {
  auto statements = SplitScript("-- a\n\nSELECT 1\nFROM DUAL;\n/* b\n c */\nBEGIN NULL; END;\n/\n");
  // ASSERT stops the test here, since the indexes below would run past a shorter list.
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_EQ(statements[0].Line, 3);
  EXPECT_EQ(statements[1].Line, 7);
}

}  // namespace
}  // namespace vorta
