// The item form of an incoming note: opening it from the items tab for a new
// and an existing item, the material and warehouse it takes, saving with the
// note, and what an item left without saving leaves behind (nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemFormTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemFormTest() {
    for (const char* sql : {
             // purchases move stock
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CX', 'CAIXA')",
             // 10 salt in warehouse 1; 11 tape, blocked, stocked in 2 only; 12 seeds
             // under lot control; 13 a product.
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE, SITUACAO, "
             "CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES "
             "(10, 'SAL GROSSO', 'KG', 'D', 1, 'N', 'M'), (11, 'FITA ADESIVA', 'UN', 'B', NULL, "
             "'N', 'M'), (12, 'SEMENTE DE CAPIM', 'KG', 'D', 1, 'S', 'M'), (13, 'CARNE MOIDA', "
             "'KG', 'D', 1, 'N', 'P')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL'), (2, 1, 'MANUTENCAO'), (3, 2, 'FILIAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (11, 2, 1), (12, 1, 1), (13, 1, 1), (10, 3, 1)",
             // The seeds come in 1 kg and in 5 kg bags.
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, UNIDADE, QUANTIDADE_CAIXA) VALUES (120, 1200, 'SEMENTE 1KG', 12, "
             "'KG', 1), (121, 1201, 'SEMENTE SACO 5KG', 12, 'CX', 5)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  int Conta(const std::string& sql) { return static_cast<int>(db.value(sql).AsFloat()); }

  // Opens note 101 on its items tab, runs `acao` and leaves the note as it is.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // A new item through "Adicionar", handled by `acao`.
  void NovoItem(const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ui.onModal<Item>([&](Item& i) { acao(i); });
      d.b_add_item->userClick();
    });
  }

  // Types the quantities and values of an item, as the clerk writes them.
  static void Valores(Item& i, const std::string& quantidade, const std::string& unitario,
                      const std::string& total) {
    i.DBEdit13->typeAndLeave(quantidade);
    i.DBTxtQdtEstoque->typeAndLeave(quantidade);
    i.DBEdit3->typeAndLeave(unitario);
    i.DBEdit14->typeAndLeave(total);
  }

  void ItemGravado(int sequencial, int material, double quantidade,
                   const std::string& lotes = "N") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (:S, 1, :M, 1, :Q, :Q, 2, "
        ":V, :V)",
        {{"S", Variant(sequencial)},
         {"M", Variant(material)},
         {"Q", Variant(quantidade)},
         {"V", Variant(quantidade * 2)}});
    (void)lotes;
  }
};

TEST_F(ItemFormTest, ANewItemTakesItsMaterialAndWarehouseAndIsSavedWithTheNote) {
  NovoItem([&](Item& i) {
    EXPECT_EQ(i.Caption, "Detalhes Item Entrada");
    i.DBEdit1->typeAndLeave("10");
    EXPECT_EQ(i.MainTable->FieldByName("NOME_MATERIAL")->AsString(), "SAL GROSSO");
    EXPECT_EQ(i.MainTable->FieldByName("DESC_UNIDADE_ENTRADA")->AsString(), "QUILOGRAMA");
    // the material's own warehouse, one of the note's company
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 1);
    EXPECT_EQ(i.MainTable->FieldByName("NOME_ALMOXARIFADO")->AsString(), "CENTRAL");
    Valores(i, "4", "2,5", "10");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1 "
                  "AND CODIGO_MATERIAL = 10 AND CODIGO_ALMOXARIFADO = 1 AND VALOR_MERCADORIA = 10 "
                  "AND QUANTIDADE_UND = 4"),
            1);
}

TEST_F(ItemFormTest, AnExistingItemKeepsItsMaterialAndSavesItsNewValues) {
  ItemGravado(500, 10, 3);
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly);
      EXPECT_FALSE(i.b_fornecedor->Enabled());
      i.DBEdit3->typeAndLeave("3");
      i.DBEdit14->typeAndLeave("9");
      i.B_Grava->userClick();
    });
    d.b_modifica_item->userClick();
    // the next new item may choose its material again
    ui.onModal<Item>([&](Item& i) {
      EXPECT_FALSE(i.MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
  });
  EXPECT_EQ(db.value("SELECT VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA WHERE "
                     "SEQUENCIAL_ITEM_ENTRADA = 500")
                .AsFloat(),
            9);
}

TEST_F(ItemFormTest, TheMaterialAndWarehouseMustExistForTheCompany) {
  NovoItem([&](Item& i) {
    ui.expectDlg(mtError, "Código Informado não é um material cadastrado!");
    i.DBEdit1->typeAndLeave("99");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
    // a blocked material is taken after the warning; its only warehouse is 2
    ui.expectDlg(mtInformation, "Código informado pertence a um material Bloqueado, verifique!");
    i.DBEdit1->typeAndLeave("11");
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 2);
    // warehouse 3 is another company's
    ui.expectDlg(mtError,
                 "ATENÇÃO: O almoxarifado 3 não pertence a empresa 1, ou não pertence ao material "
                 "11! Por favor, verifique! ");
    i.DBEdit11->typeAndLeave("3");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit11);
    i.DBEdit11->typeAndLeave("0");
    EXPECT_TRUE(i.MainTable->FieldByName("NOME_ALMOXARIFADO")->IsNull());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
}

TEST_F(ItemFormTest, ADirectApplicationIsRefusedForAProduct) {
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("13");
    ui.expectDlg(
        mtError,
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um "
        "produto e Aplicação Direta somente é permitido para Material e Serviço. Por favor "
        "verifique.");
    i.cbTipoAplicacao->userClick();
    EXPECT_FALSE(i.cbTipoAplicacao->Checked());
    EXPECT_EQ(i.MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger(), 0);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

// Choosing a lower page stores a new item and the lots page makes its lots;
// answering No when leaving takes all of it back, Cancel keeps the form.
TEST_F(ItemFormTest, AnItemLeftWithoutSavingLeavesNeitherItselfNorItsLots) {
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("12");
    Valores(i, "10", "2", "20");
    ASSERT_TRUE(i.TabLoteValidade->TabVisible);
    i.PageControl1->userSelect(i.TabLoteValidade);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
    EXPECT_EQ(i.Q_LoteValidade->RecordCount(), 1);  // the whole quantity in the 1 kg product
    EXPECT_EQ(i.TotalLotes(), 10);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrCancel);
    i.B_Sair->userClick();
    EXPECT_TRUE(i.Visible());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.LOTE_VALIDADE"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.TRIBUTACAO_ENTRADA"), 0);
}

TEST_F(ItemFormTest, SavedLotsStayWithTheItem) {
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("12");
    Valores(i, "10", "2", "20");
    i.PageControl1->userSelect(i.TabLoteValidade);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
  EXPECT_EQ(Conta("SELECT SUM(QUANTIDADE) FROM VORTA_MAT.LOTE_VALIDADE"), 10);
}

}  // namespace
