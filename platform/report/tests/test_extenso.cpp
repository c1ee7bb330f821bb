/*
 * Checks amounts written out in Portuguese words: a table of values, other currency words and the
 * upper limit. Value only stores the amount; Text converts it with the currency words set at that
 * moment.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/report/Extenso.h"

using namespace vorta;

TEST(Extenso, WritesAmountsInWords) {
  struct Caso {
    double valor;
    const char* texto;
  };
  // A last group below 100 or of round hundreds is joined with "e" (1020, 1500), others with a
  // comma (1234.75). "de" comes before the currency only after whole millions or billions, so
  // 1001000 has none. A negative amount loses its sign.
  const Caso casos[] = {
      {0, "Zero reais"},
      {1, "Um real"},
      {0.01, "Um centavo"},
      {0.75, "Setenta e cinco centavos"},
      {2.5, "Dois reais e cinquenta centavos"},
      {15.19, "Quinze reais e dezenove centavos"},
      {100, "Cem reais"},
      {101, "Cento e um reais"},
      {999.99, "Novecentos e noventa e nove reais e noventa e nove centavos"},
      {1000, "Hum mil reais"},
      {1020, "Hum mil e vinte reais"},
      {1500, "Hum mil e quinhentos reais"},
      {1234.75, "Hum mil, duzentos e trinta e quatro reais e setenta e cinco centavos"},
      {21000, "Vinte e um mil reais"},
      {1000000, "Um milhão de reais"},
      {2000000.01, "Dois milhões de reais e um centavo"},
      {3456789.1,
       "Três milhões, quatrocentos e cinquenta e seis mil, setecentos e oitenta e "
       "nove reais e dez centavos"},
      {1001000, "Um milhão e mil reais"},
      {2000000000, "Dois bilhões de reais"},
      {-12.3, "Doze reais e trinta centavos"},
      {0.005, "Um centavo"},  // rounds to the centavo
      {1.004, "Um real"},
  };
  auto extenso = Create<TExtenso>();
  for (const Caso& c : casos) {
    extenso->Value = c.valor;
    EXPECT_EQ(extenso->Text(), c.texto) << c.valor;
  }
}

TEST(Extenso, IsOwnedAndTakesOtherCurrencyWords) {
  auto dono = Create<TComponent>();
  // The owner frees the component, so the test holds a plain pointer.
  auto* extenso = make<TExtenso>(dono.get(), "Extenso1");
  extenso->Real = "dólar";
  extenso->Reais = "dólares";
  extenso->Value = 1.01;
  EXPECT_EQ(extenso->Text(), "Um dólar e um centavo");
  EXPECT_EQ(dono->FindComponent("Extenso1"), extenso);
}

TEST(Extenso, RejectsAmountsBeyondBillions) {
  auto extenso = Create<TExtenso>();
  // Assigning is accepted; the error comes from Text.
  extenso->Value = 1e12;
  EXPECT_THROW(extenso->Text(), EConvertError);
}
