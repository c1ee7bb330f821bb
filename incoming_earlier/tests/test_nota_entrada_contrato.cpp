// The earlier detail screen's expense-contract instalment and the check of
// the items' cost distribution before payable titles are added.
#include <gtest/gtest.h>

#include <string>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaContratoTest : public EarlierTest {
 protected:
  static std::string Campo(TF_Nota_Entrada_Detalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->AsString();
  }
};

// A contract-expense note shows the group; the instalment typed is the
// contract's open one, and its due date may not fall before the entry.
TEST_F(NotaEntradaContratoTest, AContractNotePaysAnOpenInstalmentDueAfterItsEntry) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
           "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES "
           "(7, 'ALUGUEL DO GALPAO', 50)",
           "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, "
           "NUMERO_TITULO, DATA_VENCIMENTO, VALOR, DATA_BAIXA) VALUES "
           "(71, 7, '7/1', 45370, 1000, NULL), (72, 7, '7/2', 45300, 900, NULL)",
       })
    db.exec(sql);
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.grbContratoDespesas->Visible());
    d.edtContrato->typeAndLeave("7");
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "ALUGUEL DO GALPAO");
    EXPECT_TRUE(d.edtParcela->Focused());
    d.edtParcela->typeAndLeave("7/1");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TITULO_PAGAR"), "71");
    EXPECT_EQ(Campo(d, "VALOR_TITULO"), "1000");
    d.edtDataVencimento->typeAndLeave(Campo(d, "VENCIMENTO_PARCELA"));
    // Clearing the number lets go of the instalment; one due before the
    // entry is refused on leaving its date.
    d.edtParcela->typeAndLeave("");
    EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR")->IsNull());
    d.edtParcela->typeAndLeave("7/2");
    ui.expectDlg(mtError,
                 "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento "
                 "da parcela do título do contrato!");
    d.edtDataVencimento->typeAndLeave(Campo(d, "VENCIMENTO_PARCELA"));
  });
  ui.verifyAllConsumed();
}

// Adding titles first checks every item whose category or direct
// application asks for cost objects: its distribution must make its value,
// and an item of value 0 never does. The divergent ones are named in item
// order and no title is made.
TEST_F(NotaEntradaContratoTest, TitlesWaitForTheItemsCostDistribution) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
           "(10, 'SAL', 'KG'), (11, 'CAL', 'KG'), (12, 'GESSO', 'KG'), (13, 'AREIA', 'KG')",
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
           "VALUES (1, 1, 'CENTRAL')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, "
           "VALOR_FRETE, APLICACAO_DIRETA) VALUES (1, 1, 10, 1, 1, 100, 100, 5, 0), "
           "(2, 1, 11, 1, 1, 100, 100, 0, 0), (3, 1, 12, 1, 1, 0, 0, 0, 0), "
           "(4, 1, 13, 1, 1, 50, 50, 0, 1)",
           // 10 is distributed with its freight; 11 falls short; 13 is whole.
           "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES "
           "(1, 1, 10, 1, 105), (2, 1, 11, 1, 90), (3, 1, 13, 1, 50)",
       })
    db.exec(sql);
  InsereNota({1, 101});
  struct Caso {
    int objetoCusto;  // the category asks for cost objects
    int custoAreia;   // what is distributed of the direct-application item's 50
    const char* itens;
  };
  // Without the category's flag only the direct application is checked.
  const Caso casos[] = {{1, 50, "11,12"}, {0, 50, nullptr}, {0, 40, "13"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens ? c.itens : "none");
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = :O",
            {{"O", Variant(c.objetoCusto)}});
    db.exec("UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = :V WHERE CODIGO_MATERIAL = 13",
            {{"V", Variant(c.custoAreia)}});
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetCusto);
      if (!c.itens) return;
      ui.expectDlg(mtInformation, std::string("Existem os itens (") + c.itens +
                                      ") com divergência de rateio de custo. Necessário ajustar "
                                      "antes de adicionar os títulos a pagar!");
      d.b_add_vencimento->userClick();
      EXPECT_EQ(d.Q_Item_Entrada->RecNo(), 1);
    });
    ui.verifyAllConsumed();
    EXPECT_EQ(db.exec("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE "
                      "SEQUENCIAL_NOTA_ENTRADA = 1")
                  .Rows[0][0]
                  .AsInteger(),
              0);
  }
}

}  // namespace
