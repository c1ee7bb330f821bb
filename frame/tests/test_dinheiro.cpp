// The three roundings of money and the comparison in cents.
#include <gtest/gtest.h>

#include "frame/RotinasNumeros.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

TEST(Dinheiro, EachRoundingTreatsAnExactHalfItsOwnWay) {
  struct Caso {
    double valor, paraPar, formato, banco;
  } casos[] = {{0.125, 0.12, 0.13, 0.13},
               {-0.125, -0.12, -0.13, -0.13},
               {0.135, 0.14, 0.14, 0.14},
               {10.0, 10.0, 10.0, 10.0}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(Arredonda(2, c.valor), c.paraPar) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondaFormato(c.valor), c.formato) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondaBanco(2, c.valor), c.banco) << c.valor;
  }
}

TEST(Dinheiro, SumsThatPrintAlikeHaveTheSameCents) {
  EXPECT_NE(0.1 + 0.2, 0.3);
  EXPECT_EQ(Centavos(0.1 + 0.2), Centavos(0.3));
  EXPECT_EQ(Centavos(1691.25 + 1691.25), 338250);
  EXPECT_EQ(Centavos(-0.005), -1);
  EXPECT_NE(0.7 + 0.1, 0.8);
  EXPECT_EQ(Milesimos(0.7 + 0.1), Milesimos(0.8));
  EXPECT_EQ(Milesimos(-1234.5675), -1234568);
}

TEST(Dinheiro, DocumentAmountsInCents) {
  struct Caso {
    const char* texto;
    int64_t centavos;
  } casos[] = {{"1691.25", 169125}, {"12", 1200},  {"2.3500000000", 235},
               {"0.005", 1},        {"0.0049", 0}, {"999999999999999.99", 99999999999999999}};
  for (const auto& c : casos) EXPECT_EQ(CentavosTextoXML(c.texto), c.centavos) << c.texto;
  for (const char* ruim : {"", "1,50", "1.", ".5", "-1.00", "1.2.3", "R$ 3", "1e5"})
    EXPECT_THROW(CentavosTextoXML(ruim), EConvertError) << ruim;
}

// Ties are the decimal's: 4,045 and 25,025 round up although their doubles
// lie below the half.
TEST(Dinheiro, PercentageOfCentsRoundsTheDecimalHalfAway) {
  struct Caso {
    double percentual;
    int64_t total, centavos;
  } casos[] = {{1, 40450, 405},      {49, 40450, 19821},   {25, 10010, 2503},
               {30, 10001, 3000},    {33.3333, 10000, 3333}, {12.5, 1, 0},
               {50, 1, 1},           {25, -10010, -2503},  {100, 99999999999999999, 99999999999999999}};
  for (const auto& c : casos)
    EXPECT_EQ(CentavosPercentual(c.percentual, c.total), c.centavos)
        << c.percentual << " % of " << c.total;
}

}  // namespace
}  // namespace vorta
