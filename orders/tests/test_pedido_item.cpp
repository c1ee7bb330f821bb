#include <string>

#include "orders/tests/PedidoItemFixture.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

TEST_F(PedidoItemTest, AnItemIsEnteredWithItsProductDefaultsAndTheTablePrice) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("100");
    EXPECT_EQ(f.edtNomeProduto->Text(), "PICANHA");
    EXPECT_EQ(f.MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "P");
    EXPECT_EQ(f.MainTable->FieldByName("MODO_EMBARQUE")->AsString(), "L");
    // The table's type does not let the clerk type the price: it is fetched,
    // the table's minimum.
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), 27);
    f.edtQuantidade->typeAndLeave("12,5");
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 337.5);
    f.B_Grava->userClick();
    EXPECT_FALSE(f.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO = 1 AND QUANTIDADE = 12.5 AND "
                     "VALOR_UNITARIO = 27 AND TIPO_UNIDADE_MEDIDA = 'P' AND MODO_EMBARQUE = 'L' "
                     "AND VALOR_UNITARIO_TABELA = 27 AND VALOR_UNITARIO_MINIMO = 27"),
            1);
}

}  // namespace
