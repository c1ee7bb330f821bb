// The automatic incoming-tax rules an item takes: configuration, validity by
// day, the ranking of the keys, the result's layout, and a rule table that
// cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "frame/tests/FrameTest.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

constexpr double kDia = 45366;  // 15/03/2024
const TDateTime kEntrada(kDia + 10.0 / 24.0);

class RegraImpostoEntrada : public FrameTest {
 protected:
  void icms(int id, const std::string& chaves, const std::string& valores) {
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO" +
        chaves + ") VALUES (" + std::to_string(id) + ", 10, 'SP', 'MS'" + valores + ")");
  }
  long long idICMS(int natureza, int enquadramento, int ncm, const std::string& origem = "SP") {
    return BuscaRegraImpostoEntradaICMS(10, origem, "MS", natureza, enquadramento, ncm, kEntrada)[0]
        .AsInt64();
  }
};

TEST_F(RegraImpostoEntrada, ConfigurationSaysWhetherAndFromWhen) {
  db.exec("DELETE FROM VORTA.CONFIG_VORTA");
  EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_TRUE(InicioImpostoEntradaAutomatico().IsNull());

  db.exec("INSERT INTO VORTA.CONFIG_VORTA (INICIO_IMPOSTO_ENTRADA_AUTO) VALUES (NULL)");
  EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());

  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45366");
  EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_DOUBLE_EQ(InicioImpostoEntradaAutomatico().AsFloat(), kDia);
}

TEST_F(RegraImpostoEntrada, ICMSKeysRankTheRules) {
  icms(1, "", "");
  icms(2, ", NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL",
       ", 2, 1, 55");
  icms(3, ", NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL",
       ", 2, 9, 55");
  icms(4, ", NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL",
       ", 2, 0, 55");
  icms(5, ", NATUREZA_ESTABELECIMENTO", ", 3");
  struct Caso {
    int natureza, enquadramento, ncm;
    long long regra;
  } casos[] = {
      {2, 1, 55, 2},  // every key fits: the most specific rule
      {2, 2, 55, 4},  // another enquadramento: rule 3 fits nowhere, 4 leaves it open
      {3, 1, 77, 5},  // only the nature fits
      {1, 1, 77, 1},  // nothing fits but the open rule
  };
  for (const auto& c : casos)
    EXPECT_EQ(idICMS(c.natureza, c.enquadramento, c.ncm), c.regra)
        << c.natureza << "/" << c.enquadramento << "/" << c.ncm;
  // No rule for the pair of states: the single 0.
  TRetornaRegra nenhuma = BuscaRegraImpostoEntradaICMS(10, "PR", "MS", 2, 1, 55, kEntrada);
  ASSERT_EQ(nenhuma.size(), 1u);
  EXPECT_EQ(nenhuma[0].AsInteger(), 0);
}

TEST_F(RegraImpostoEntrada, ValidOnTheDaysOfItsBoundsInclusive) {
  struct Caso {
    const char* inicial;
    const char* final_;
    bool vale;
  } casos[] = {{"NULL", "NULL", true},
               {"45366", "45366", true},  // both bounds on the entry day (entered at 10:00)
               {"45366.9", "45366.1", true},
               {"45367", "NULL", false},
               {"NULL", "45365.99", false}};
  for (const auto& c : casos) {
    db.exec("DELETE FROM VORTA_FIS.PARAMETRO_IMP_ENT_IPI");
    db.exec(std::string("INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
                        "SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, DATA_FINAL) VALUES (7, 10, ") +
            c.inicial + ", " + c.final_ + ")");
    EXPECT_EQ(BuscaRegraImpostoEntradaIPI(10, 55, 300, kEntrada)[0].AsInteger(), c.vale ? 7 : 0)
        << c.inicial << " " << c.final_;
  }
}

TEST_F(RegraImpostoEntrada, ResultHoldsTheRowsColumnsInOrder) {
  icms(8,
       ", CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, "
       "FORMATO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_INTERNO",
       ", 2101, '000', 12, 33.33, 2, 17");
  TRetornaRegra r = BuscaRegraImpostoEntradaICMS(10, "SP", "MS", 0, 0, 0, kEntrada);
  ASSERT_EQ(r.size(), 28u);
  EXPECT_EQ(r[0].AsInteger(), 8);
  EXPECT_EQ(r[2].AsString(), "SP");
  EXPECT_EQ(r[8].AsInteger(), 2101);
  EXPECT_EQ(r[9].AsString(), "000");
  EXPECT_DOUBLE_EQ(r[10].AsFloat(), 12);
  EXPECT_DOUBLE_EQ(r[11].AsFloat(), 33.33);
  EXPECT_TRUE(r[22].IsNull());  // credita_icms
  EXPECT_EQ(r[25].AsInteger(), 2);
  EXPECT_DOUBLE_EQ(r[27].AsFloat(), 17);

  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, DEBITA_IPI) "
      "VALUES (3, 10, '49', 5, 1)");
  TRetornaRegra ipi = BuscaRegraImpostoEntradaIPI(10, 55, 300, kEntrada);
  ASSERT_EQ(ipi.size(), 14u);
  EXPECT_EQ(ipi[5].AsString(), "49");
  EXPECT_EQ(ipi[13].AsInteger(), 1);

  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, "
      "ALIQUOTA_COFINS, CREDITA_COFINS) VALUES (4, 10, '50', 1.65, 7.6, 1)");
  TRetornaRegra pis = BuscaRegraImpostoEntradaPISCOFINS(10, 55, 1, 300, kEntrada);
  ASSERT_EQ(pis.size(), 19u);
  EXPECT_EQ(pis[8].AsString(), "50");
  EXPECT_DOUBLE_EQ(pis[10].AsFloat(), 7.6);
  EXPECT_EQ(pis[18].AsInteger(), 1);
}

TEST_F(RegraImpostoEntrada, IPIPrefersTheSuppliersOwnRule) {
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, ID_CLASSIFICACAO_FISCAL, ID_ENTIDADE) VALUES "
      "(1, 10, 0, NULL), (2, 10, 55, 400), (3, 10, 55, 300)");
  EXPECT_EQ(BuscaRegraImpostoEntradaIPI(10, 55, 300, kEntrada)[0].AsInteger(), 3);
  // Without a rule of its own, a supplier takes another supplier's rule of
  // the same classification before the open one.
  EXPECT_EQ(BuscaRegraImpostoEntradaIPI(10, 55, 500, kEntrada)[0].AsInteger(), 2);
  EXPECT_EQ(BuscaRegraImpostoEntradaIPI(10, 66, 300, kEntrada)[0].AsInteger(), 1);
  EXPECT_EQ(BuscaRegraImpostoEntradaIPI(11, 55, 300, kEntrada)[0].AsInteger(), 0);
}

TEST_F(RegraImpostoEntrada, PISCOFINSCountsNullKeysAsZero) {
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, ID_CLASSIFICACAO_FISCAL, ENQUADRAMENTO_ESTABELECIMENTO, "
      "ID_ENTIDADE) VALUES (1, 10, NULL, NULL, NULL), (2, 10, 55, 3, 300), "
      "(3, 10, 55, NULL, NULL), (4, 10, 55, 0, 300), (5, 10, 55, 2, 0)");
  struct Caso {
    int ncm, enquadramento, entidade, regra;
  } casos[] = {
      {55, 3, 300, 2},  // every key
      {55, 0, 0, 3},    // supplier 0 and no enquadramento take the rule that leaves both null
      {55, 2, 300, 5},  // the enquadramento fits, the supplier is left open
      {55, 1, 300, 4},  // only the supplier fits
      {55, 1, 900, 2},  // the classification alone: the oldest such rule
      {66, 3, 300, 1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(BuscaRegraImpostoEntradaPISCOFINS(10, c.ncm, c.enquadramento, c.entidade, kEntrada)[0]
                  .AsInteger(),
              c.regra)
        << c.ncm << "/" << c.enquadramento << "/" << c.entidade;
}

// An unreadable rule table is an error the clerk sees, never "no rule".
TEST_F(RegraImpostoEntrada, DatabaseErrorIsNotTakenAsNoRule) {
  db.exec("DROP TABLE VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS");
  EXPECT_THROW(BuscaRegraImpostoEntradaPISCOFINS(10, 55, 1, 300, kEntrada), Exception);
  db.exec("DROP TABLE VORTA_FIS.PARAMETRO_IMP_ENT_ICMS");
  EXPECT_THROW(BuscaRegraImpostoEntradaICMS(10, "SP", "MS", 2, 1, 55, kEntrada), Exception);
}

}  // namespace
}  // namespace vorta
