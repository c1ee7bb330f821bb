// The detail screen spreads a changed discount or expenses over the items.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Types discounts and expenses into the detail screen's header and checks what reaches the items
// of note 101. The items are worth exactly the note's products total, and each test works inside
// the open screen and then leaves without saving. Shares are therefore read twice where it
// matters: while the screen is open, and after it closes.
class RateioDetalheTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  RateioDetalheTest() {
    db.exec(
        "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
        "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)");
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "1000"}}});
    // The three values add up to 1000.00, the note's products total, and the third is the largest
    // by one cent, so there is no tie over who takes a remainder.
    Item(1, 333.33);
    Item(2, 333.33);
    Item(3, 333.34);
  }

  // `id` serves as the material code too, so each item is a different material in the same
  // warehouse.
  void Item(int id, double valor, int manual = 0) {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR_TOTAL, VALOR_MERCADORIA, QUANTIDADE_UND, "
        "CODIGO_SITUACAO_TRIBUTARIA, ICMS, TRIBUTACAO_ALTERADA_MANUAL, DESCONTO_NOTA, "
        "DESPESAS_ACESSORIAS, ACRESCIMO_NOTA) VALUES (:ID, 1, :ID, 1, :V, :V, 1, '000', 18, :M, "
        "0, 0, 0)",
        {{"ID", Variant(id)}, {"V", Variant(valor)}, {"M", Variant(manual)}});
  }

  // Opens note 101, lets `acao` type into the header and leaves without
  // saving the header.
  void NaNota(const std::function<void(Detalhe&)>& acao) { IncomingTest::NaNota(101, acao); }

  // What the items carry of the note's discount, in cents.
  long long CentavosDesconto(int id) {
    // Rounded and not truncated, so that a product a hair below 333 still counts as 333 cents.
    return std::llround(100 * db.value("SELECT DESCONTO_NOTA FROM VORTA_MAT.ITEM_ENTRADA WHERE "
                                       "SEQUENCIAL_ITEM_ENTRADA = " +
                                       std::to_string(id))
                                  .AsFloat());
  }
};

TEST_F(RateioDetalheTest, ADiscountTypedOnTheHeaderIsSharedToTheCentWithTheRemainderOnTheLargest) {
  NaNota([&](Detalhe& d) {
    // Each share is 1% of the item's value and rounds to 3.33, 9.99 in all; the missing cent goes
    // to item 3.
    d.DBEdit8->typeAndLeave("10,00");
    EXPECT_EQ(d.old_descontos, 10);
    EXPECT_EQ(CentavosDesconto(1), 333);
    EXPECT_EQ(CentavosDesconto(2), 333);
    EXPECT_EQ(CentavosDesconto(3), 334);
    EXPECT_EQ(CentavosDesconto(1) + CentavosDesconto(2) + CentavosDesconto(3), 1000);
  });
  // Left without saving, the note keeps no discount: neither do its items.
  for (int item : {1, 2, 3}) EXPECT_EQ(CentavosDesconto(item), 0) << item;
}

TEST_F(RateioDetalheTest, DecliningToLoseHandMadeTaxesPutsTheOldTotalsBackAndTouchesNoItem) {
  // Worth 0, this item leaves the products total at 1000 and only brings in the manual tax flag
  // that raises the warning.
  Item(4, 0, 1);
  NaNota([&](Detalhe& d) {
    ui.expectDlg(mtWarning, "Existem tributações que foram alteradas manualmente")
        .containing()
        .reply(mrNo);
    d.Nota()->FieldByName("DESCONTOS")->SetValue(Variant(10));
    d.DBEdit8Exit(nullptr);
    EXPECT_EQ(d.Nota()->FieldByName("DESCONTOS")->AsFloat(), 0);
    EXPECT_EQ(d.new_descontos, 0);
  });
  EXPECT_EQ(CentavosDesconto(1), 0);
  // Only item 4 has the flag, so a maximum of 1 shows it was not cleared.
  EXPECT_EQ(
      db.value("SELECT MAX(TRIBUTACAO_ALTERADA_MANUAL) FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 1);
}

TEST_F(RateioDetalheTest, ExpensesNeedAProductsValue) {
  NaNota([&](Detalhe& d) {
    d.Nota()->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(0));
    // The screen keeps its own copy of the products total beside the field, so both are set to
    // zero.
    d.new_total_produtos = 0;
    d.Nota()->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(5));
    ui.expectDlg(
        mtError,
        "Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!");
    // The error dialog is shown first, then EAbort stops the exit handler before any item is given
    // expenses.
    EXPECT_THROW(d.DBEdit_DespesasAcessoriasExit(nullptr), EAbort);
  });
  EXPECT_EQ(db.value("SELECT SUM(DESPESAS_ACESSORIAS) FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 0);
}

}  // namespace
