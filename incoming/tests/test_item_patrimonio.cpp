// The fixed assets an incoming item creates: the initial code proposed and
// checked against the company's assets, and the assets written with the
// item's save under codes no other asset of the company holds.
#include <gtest/gtest.h>

#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemPatrimonioTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemPatrimonioTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CONTROLE_PATRIMONIAL = 1, "
             "OPERACAO_CONTROLE_PATRIMONIAL = 'A'",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE, SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'BALANCA RODOVIARIA', 'UN', 'D', 1, "
             "'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             // asset 1 of this company, asset 5 of the other one
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
             "SEQUENCIAL_ITEM_ENTRADA) VALUES (901, 1, 1, 'TRATOR', 999), (902, 5, 2, 'GERADOR', "
             "998)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
};

TEST_F(ItemPatrimonioTest, ACodeTakenMeanwhileMovesTheNewAssetsToTheNextFreeCode) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      i.DBEdit13->typeAndLeave("2");
      i.DBTxtQdtEstoque->typeAndLeave("2");
      i.DBEdit3->typeAndLeave("5000");
      ASSERT_TRUE(i.TabSheet1->TabVisible);
      i.PageControl1->userSelect(i.TabSheet1);
      i.DBEditCodigoBemInicial->SetFocus();
      EXPECT_EQ(i.MainTable->FieldByName("CODIGO_BEM_INICIAL")->AsInteger(), 6);
      ui.expectDlg(mtInformation, "O Código do Bem informado já existe! Por favor verifique");
      i.DBEditCodigoBemInicial->typeAndLeave("1");
      i.DBEditCodigoBemInicial->typeAndLeave("2");
      i.DBEditDescricaoBem->typeAndLeave("balanca da expedicao");
      // another clerk's asset takes code 2 before this item is saved
      db.exec(
          "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, "
          "SEQUENCIAL_ITEM_ENTRADA) VALUES (903, 2, 1, 997)");
      i.B_Grava->userClick();
    });
    d.b_add_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT CODIGO_BEM_INICIAL FROM VORTA_MAT.ITEM_ENTRADA").AsInteger(), 6);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.BEM WHERE CODIGO_BEM IN (6, 7) AND "
                     "DESCRICAO = 'BALANCA DA EXPEDICAO' AND CODIGO_EMPRESA = 1")
                .AsInteger(),
            2);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM").AsInteger(), 2);
}

TEST_F(ItemPatrimonioTest, ACompanyNeverHoldsTwoAssetsUnderOneCode) {
  EXPECT_THROW(db.exec("INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA) VALUES "
                       "(904, 1, 1)"),
               EDatabaseError);
  db.exec("INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA) VALUES (905, 1, 2)");
}

}  // namespace
