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

}  // namespace
}  // namespace vorta
