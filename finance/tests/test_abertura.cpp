// The road every screen takes to the payables: a title opened for change,
// a new one entered and saved, one only looked at.
#include <gtest/gtest.h>

#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

using Abertura = FinanceTest;

TEST_F(Abertura, AStoredTitleOpensOnTheDetail) {
  InsereTitulo(10, 300);
  bool mostrado = false;
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    mostrado = true;
    EXPECT_EQ(d.Titulo()->FieldByName("NUMERO_TITULO")->AsString(), "NF100-1/3");
    EXPECT_FALSE(d.B_Novo->Visible());
  });
  EXPECT_TRUE(mostrado);
}

}  // namespace
