// The header's discount and accessory expenses on the earlier detail
// screen, shared among the note's items in proportion to their value when
// the clerk changes them.
#include <gtest/gtest.h>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaValoresTest : public EarlierTest {
 protected:
  NotaEntradaValoresTest() {
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
        "(10, 'SAL GROSSO', 'KG'), (11, 'SAL FINO', 'KG')");
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, "
        "TRIBUTACAO_ALTERADA_MANUAL, DESPESAS_ACESSORIAS, DESCONTO_NOTA) VALUES "
        "(900, 1, 10, 1, 60, 60, 0, 0, 0), (901, 1, 11, 1, 40, 40, 0, 0, 0)");
  }
  double Item(int item, const char* coluna) {
    return db
        .value(std::string("SELECT ") + coluna +
                   " FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
               {{"I", Variant(item)}})
        .AsFloat();
  }
};

// The goods alone make the base: 10 of expenses over 60 and 40 are 6 and 4.
// A manual taxation is kept when the clerk says so, with the header's values
// as they were.
TEST_F(NotaEntradaValoresTest, TheExpensesAreSharedByTheItemsValue) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit9->typeAndLeave("10,00");
    EXPECT_DOUBLE_EQ(Item(900, "DESPESAS_ACESSORIAS"), 6);
    EXPECT_DOUBLE_EQ(Item(901, "DESPESAS_ACESSORIAS"), 4);
    EXPECT_DOUBLE_EQ(Item(901, "ACRESCIMO_NOTA"), 4);

    db.exec(
        "UPDATE VORTA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE "
        "SEQUENCIAL_ITEM_ENTRADA = 901");
    ui.expectDlg(mtWarning,
                 "Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                 "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja "
                 "continuar?")
        .reply(mrNo);
    d.DBEdit8->typeAndLeave("5,00");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTOS")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Item(900, "DESCONTO_NOTA"), 0);

    ui.expectDlg(
        mtError,
        "Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!");
    d.DBEdit7->typeAndLeave("0");
    EXPECT_TRUE(d.DBEdit7->Focused());
  });
  ui.verifyAllConsumed();
}

}  // namespace
