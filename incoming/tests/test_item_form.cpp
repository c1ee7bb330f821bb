// The item form of an incoming note: opening it from the items tab for a new
// and an existing item, the material and warehouse it takes, saving with the
// note, and what an item left without saving leaves behind (nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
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
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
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
    // Without remittance returns the manufacturer follows the product code.
    EXPECT_FALSE(i.pnlNotaSaida->Visible());
    EXPECT_EQ(i.pnlFabricante->Left, i.pnlCodigoProduto->Left + i.pnlCodigoProduto->Width);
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

// The note's identifying header fields lock as soon as its first item is
// saved, without leaving the tab.
TEST_F(ItemFormTest, TheFirstSavedItemLocksTheNotesIdentifyingFields) {
  NaNota([&](Detalhe& d) {
    ASSERT_TRUE(d.DBEdit1->Enabled());
    ASSERT_TRUE(d.dbDataEmissao->Enabled());
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      Valores(i, "4", "2,5", "10");
      i.B_Grava->userClick();
    });
    d.b_add_item->userClick();
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_FALSE(d.dbDataEmissao->Enabled());
  });
}

// The item screen is reused for every item: its supplier-code box follows
// the item the list is on, and a code typed for a new item does not stay
// for the next.
TEST_F(ItemFormTest, TheSupplierCodeBoxShowsTheCurrentItemsCode) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (1, 50, 10, "
      "'SAL-25')");
  ItemGravado(500, 10, 3);
  ItemGravado(502, 13, 1);
  NaNota([&](Detalhe& d) {
    for (const auto& [material, codigo] :
         {std::pair{10, "SAL-25"}, std::pair{13, ""}, std::pair{10, "SAL-25"}}) {
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("CODIGO_MATERIAL", Variant(material)));
      ui.onModal<Item>([&, codigo = codigo](Item& i) {
        EXPECT_EQ(i.Edit1->Text(), codigo);
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
    }
  });
}

// What the clerk reads beside the relief rate and the note discount share,
// the names the console's scripts type.
TEST_F(ItemFormTest, TheTaxFiguresReadAsTheClerkKnowsThem) {
  NovoItem([&](Item& i) {
    for (auto [rotulo, texto] : {std::pair{"lbEdt_AliquotaDesoneracao", "Alíq. Desoneração"},
                                 std::pair{"lbDBTextDescontoNota", "Desconto Nota"}}) {
      auto* l = dynamic_cast<TLabel*>(i.FindComponent(rotulo));
      ASSERT_NE(l, nullptr) << rotulo;
      EXPECT_EQ(l->Caption, texto);
    }
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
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

// A product returned under an occurrence bulletin is named as it was shipped
// in its order's container, else as it was billed.
TEST_F(ItemFormTest, AReturnedProductKeepsTheNameItWasShippedOrBilledUnder) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.PRODUTO SET DESCRICAO_EXPORTACAO = 'GROUND SEEDS', "
           "DESCRICAO_FATURAMENTO = 'SEMENTE DE CAPIM 5KG' WHERE SEQUENCIAL_PRODUTO = 121",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
           "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 900, 1)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
           "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO) VALUES (1, 1, 121)",
           "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 900)",
       })
    db.exec(sql);
  const struct {
    bool noConteiner;  // the product travelled in the container
    const char* nome;
  } casos[] = {{true, "GROUND SEEDS"}, {false, "SEMENTE DE CAPIM 5KG"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_VEN.CONTAINER_PRODUTO");
    if (c.noConteiner)
      db.exec(
          "INSERT INTO VORTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, "
          "SEQUENCIAL_PRODUTO) VALUES (1, 1, 121)");
    NovoItem([&](Item& i) {
      i.DBEdit1->typeAndLeave("12");
      EXPECT_EQ(i.MainTable->FieldByName("NOME_MATERIAL")->AsString(), c.nome);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

// The material search offers the note's supplier's own codes when the plant
// works with them, and only returned materials on a bulletin category.
TEST_F(ItemFormTest, TheMaterialSearchFollowsTheSuppliersCodesAndTheBulletins) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
      "CODIGO_MATERIAL_FORNECEDOR) VALUES (10, 51, 'SAL-51'), (11, 50, 'FITA-50')");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
      "SEQUENCIAL_PRODUTO) VALUES (1, 121)");
  const struct {
    const char* nome;
    const char* preparo;
    int linhas;
  } casos[] = {
      {"every material, one row per product",
       "UPDATE VORTA.CONFIG_VORTA SET "
       "UTILIZA_MATERIAL_FORNECEDOR = 0",
       5},
      {"the supplier's codes or none",
       "UPDATE VORTA.CONFIG_VORTA SET "
       "UTILIZA_MATERIAL_FORNECEDOR = 1",
       4},
      {"returned materials only",
       "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET "
       "SOLICITAR_BOLETIM_OCORRENCIA = 1",
       2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    NovoItem([&](Item& i) {
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(p.Query->RecordCount(), c.linhas);
        p.SetModalResult(mrCancel);
      });
      i.b_fornecedor->userClick();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

// The supplier's own product code names the material of a new item: it
// brings the material with its units, purchase unit and warehouse, and the
// clerk goes on with the quantities; a code the supplier does not have is
// refused and the clerk is put back on the material.
TEST_F(ItemFormTest, TheSuppliersProductCodeBringsTheMaterialWithItsUnitAndWarehouse) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
      "CODIGO_MATERIAL_FORNECEDOR) VALUES (10, 50, 'SAL-50'), (12, 51, 'SEM-51')");
  NovoItem([&](Item& i) {
    TQuery* item = i.MainTable;
    ui.expectDlg(mtError, "Código Material Fornecedor não Cadastrado !");
    i.Edit1->typeAndLeave("SEM-51");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
    EXPECT_TRUE(item->FieldByName("CODIGO_MATERIAL")->IsNull());

    i.Edit1->typeAndLeave("SAL-50");
    EXPECT_EQ(item->FieldByName("CODIGO_MATERIAL")->AsInteger(), 10);
    EXPECT_EQ(item->FieldByName("NOME_MATERIAL")->AsString(), "SAL GROSSO");
    EXPECT_EQ(item->FieldByName("CODIGO_MATERIAL_FORNECEDOR")->AsString(), "SAL-50");
    EXPECT_EQ(item->FieldByName("DESC_UNIDADE_ENTRADA")->AsString(), "QUILOGRAMA");
    EXPECT_EQ(item->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "KG");
    EXPECT_EQ(item->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 1);
    EXPECT_EQ(i.ActiveControl(), i.DBEdit13);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

TEST_F(ItemFormTest, TheMaterialSearchShowsBlockedMaterialsInRedWhileItIsOpen) {
  NovoItem([&](Item& i) {
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      TDataSet* linhas = p.DBGrid1->DataSet();
      TColumn* nome = p.DBGrid1->Columns(0);
      int bloqueados = 0;
      for (int recNo = 1; recNo <= linhas->RecordCount(); ++recNo) {
        const bool bloqueado =
            linhas->RowValue(recNo, linhas->FieldByName("Situação")->Index()).AsString() ==
            "Bloqueado";
        bloqueados += bloqueado;
        EXPECT_EQ(p.DBGrid1->CellFont(recNo, nome).Color, bloqueado ? clRed : clWindowText)
            << "row " << recNo;
      }
      EXPECT_EQ(bloqueados, 1);
      p.SetModalResult(mrCancel);
    });
    i.b_fornecedor->userClick();
    // the shared dialog paints as its next caller asks, not as this one did
    if (F_PesquisaGlobal2) {
      EXPECT_FALSE(F_PesquisaGlobal2->DBGrid1->OnGetCellFont);
    }
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

TEST_F(ItemFormTest, TheMaterialAndWarehouseMustExistForTheCompany) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO, "
      "TIPO_MATERIAL) VALUES (15, 'ETIQUETA', 'UN', 'D', 'M')");
  NovoItem([&](Item& i) {
    ui.expectDlg(mtError, "Código Informado não é um material cadastrado!");
    i.DBEdit1->typeAndLeave("99");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
    // kept nowhere: no warehouse to receive it
    ui.expectDlg(mtError, "Este material não possui almoxarifado !");
    i.DBEdit1->typeAndLeave("15");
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

// A material the plant always consumes at once comes in as a direct
// application the clerk cannot untick, unless an approved purchase order of
// the note bought it: then the clerk decides.
TEST_F(ItemFormTest, AMaterialConsumedAtOnceIsADirectApplicationUnlessAnOrderBoughtIt) {
  db.exec("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 10");
  for (bool comOrdem : {false, true}) {
    SCOPED_TRACE(comOrdem ? "approved order" : "no order");
    if (comOrdem) {
      db.exec(
          "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
          "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
      db.exec(
          "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
          "CODIGO_MATERIAL, QUANTIDADE, APROVADO) VALUES (7, 2024, 10, 4, 1)");
    }
    NovoItem([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      EXPECT_EQ(i.MainTable->FieldByName("APLICACAO_DIRETA")->AsInteger(), comOrdem ? 0 : 1);
      EXPECT_EQ(i.cbTipoAplicacao->Enabled(), comOrdem);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

// The values of a note an occurrence bulletin stands on are the
// bulletin's: entering them says so and closes them.
TEST_F(ItemFormTest, TheValuesOfANoteWithABulletinAreTheBulletins) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 900, 1)");
  ItemGravado(500, 10, 3);
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      ui.expectDlg(mtWarning,
                   "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de "
                   "Ocorrencia vinculado na Nota de Entrada ");
      i.DBEdit13->SetFocus();
      for (TDBEdit* e : {i.DBEdit13, i.DBEdit3, i.DBEdit14})
        EXPECT_FALSE(e->Enabled()) << e->Name();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_modifica_item->userClick();
  });
}

// Choosing a lower page stores a new item and the lots page makes its lots,
// stored for good with the item; Cancel when leaving keeps the form, No
// leaves the item and its lots as they were stored.
TEST_F(ItemFormTest, AnItemLeftWithoutSavingKeepsTheLotsMadeForIt) {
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
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
  EXPECT_EQ(Conta("SELECT SUM(QUANTIDADE) FROM VORTA_MAT.LOTE_VALIDADE"), 10);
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

namespace {

// Goods sent to storage at the supplier come back on the note: the item
// names the remittance note they left on.
TEST_F(ItemFormTest, TheRemittanceNoteMustBeTheSuppliersStorageNoteOfTheMaterial) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1",
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
           "REMESSA_ARMAZENAGEM) VALUES (7, 'REMESSA ARMAZENAGEM', 1), (8, 'VENDA', 0)",
           // the supplier's entity as a customer
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (70, "
           "150, 'FRIGORIFICO BOI GORDO')",
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
           "CODIGO_MATERIAL, UNIDADE) VALUES (100, 1000, 'SAL 25KG', 10, 'KG')",
           // 900 stored the salt with the supplier; 901 is a sale; 902 went to another customer
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, "
           "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (9000, 900, 'I', 7, 70), (9001, "
           "901, 'I', 8, 70), (9002, 902, 'I', 7, 60)",
           "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (1, 9000, 100), (2, 9001, 100), "
           "(3, 9002, 100)",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    ASSERT_TRUE(i.pnlNotaSaida->Visible());
    // The remittance panel sits between the product code and the manufacturer.
    EXPECT_EQ(i.pnlNotaSaida->Left, i.pnlCodigoProduto->Left + i.pnlCodigoProduto->Width);
    EXPECT_EQ(i.pnlFabricante->Left, i.pnlNotaSaida->Left + i.pnlNotaSaida->Width);
    EXPECT_EQ(i.pnlAplicacaoDireta->Left, i.pnlFabricante->Left + i.pnlFabricante->Width);
    i.DBEdit1->typeAndLeave("10");
    for (const char* nota : {"901", "902"}) {
      SCOPED_TRACE(nota);
      ui.expectDlg(mtInformation, "Atenção! Nota Remessa não localizada. Por favor verifique.");
      i.edtNotaRemessa->typeAndLeave(nota);
      EXPECT_TRUE(i.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
    }
    i.edtNotaRemessa->typeAndLeave("900");
    EXPECT_EQ(i.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 9000);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

// Each search of the form as the clerk opens it: its button, on the tab
// that shows it. The chosen row's code goes into the field; the code lists
// of the tax tabs take a word search, the warehouse list none.
TEST_F(ItemFormTest, EverySearchOfTheFormListsItsRowsAndFillsItsField) {
  for (const char* sql : {
           // a Brazilian company: the CFOP is the clerk's to choose
           "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
           "TIPO_NATUREZA) VALUES ('1101', 'COMPRA PARA INDUSTRIALIZACAO', 'E', 'DE'), ('2101', "
           "'COMPRA PARA INDUSTRIALIZACAO FORA', 'E', 'FE'), ('5101', 'VENDA', 'S', 'DE')",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
           "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
           "OPERACAO) VALUES ('03', 'ENTRADA NAO TRIBUTADA', 'E'), ('53', 'SAIDA NAO TRIBUTADA', "
           "'S')",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
           "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'AQUISICAO SEM CREDITO', "
           "'E', 2)",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("10");
    struct Pesquisa {
      const char* nome;
      TTabSheet* aba;  // the tax tab that shows the button; none on the first page
      TSpeedButton* botao;
      const char* campo;
      const char* palavra;  // typed into the word search; none: the list has no search box
    } pesquisas[] = {
        {"almoxarifado", nullptr, i.b_almoxarifado, "CODIGO_ALMOXARIFADO", nullptr},
        {"CST do ICMS", i.tsICMS, i.b_STributaria, "CODIGO_SITUACAO_TRIBUTARIA", "integral"},
        {"CST do IPI", i.tsIPI, i.SpeedButton11, "SITUACAO_TRIBUTARIA_IPI", "tributada"},
        {"CST do PIS/COFINS", i.tsPISCOFINS, i.b_sit_pis_cofins, "SITUACAO_TRIBUTARIA_PIS",
         "credito"},
        {"CFOP", nullptr, i.b_cfop, "CODIGO_NATUREZA_OPERACAO", "industrializa"},
    };
    for (const Pesquisa& p : pesquisas) {
      SCOPED_TRACE(p.nome);
      if (p.aba) i.PageControl4->userSelect(p.aba);
      Variant escolhido;
      int linhas = -1;
      auto escolhe = [&](TDataSet& q, int coluna) {
        linhas = q.RecordCount();
        if (linhas > 0) escolhido = q.Fields(coluna - 1)->Value();
      };
      if (p.palavra) {
        ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
          EXPECT_TRUE(d.Panel1->Visible());
          d.Word_Search->SetText(p.palavra);
          d.B_Pesquisa->userClick();
          escolhe(*d.Query, d.Query->FieldByName("Código")->Index() + 1);
          d.B_OK->userClick();
        });
      } else {
        ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
          EXPECT_FALSE(d.Panel1->Visible());
          escolhe(*d.Query, 2);
          d.B_OK->userClick();
        });
      }
      p.botao->userClick();
      EXPECT_EQ(linhas, 1);
      EXPECT_FALSE(escolhido.IsNull());
      EXPECT_EQ(i.MainTable->FieldByName(p.campo)->AsString(), escolhido.AsString());
    }
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

}  // namespace

namespace {

TEST_F(ItemFormTest, OnlyAServiceItemTakesDetailsAndTheyAreSavedWithIt) {
  ItemGravado(500, 10, 3);
  for (const char* tipo : {"M", "S"}) {
    SCOPED_TRACE(tipo);
    db.exec("UPDATE VORTA_MAT.MATERIAL SET TIPO_MATERIAL = :T WHERE CODIGO_MATERIAL = 10",
            {{"T", Variant(tipo)}});
    NaNota([&](Detalhe& d) {
      ui.onModal<Item>([&](Item& i) {
        const bool servico = std::string(tipo) == "S";
        ASSERT_EQ(i.DBMemo1->Enabled(), servico);
        if (servico) i.DBMemo1->typeAndLeave("TROCA DO ROLAMENTO DA SERRA");
        i.B_Grava->userClick();
      });
      d.b_modifica_item->userClick();
    });
    FechaLista();
  }
  EXPECT_EQ(db.value("SELECT DETALHES FROM VORTA_MAT.ITEM_ENTRADA WHERE "
                     "SEQUENCIAL_ITEM_ENTRADA = 500")
                .AsString(),
            "TROCA DO ROLAMENTO DA SERRA");
}

// A material consumed at once is described like a service: ticking
// "Aplicação Direta" opens the details and the distribution, unticking
// closes both again.
TEST_F(ItemFormTest, ADirectApplicationTakesDetailsLikeAService) {
  ItemGravado(500, 10, 3);
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      ASSERT_FALSE(i.DBMemo1->Enabled());
      i.cbTipoAplicacao->userClick();
      EXPECT_TRUE(i.DBMemo1->Enabled());
      EXPECT_TRUE(i.TabSheet2->TabVisible);
      i.cbTipoAplicacao->userClick();
      EXPECT_FALSE(i.DBMemo1->Enabled());
      EXPECT_FALSE(i.TabSheet2->TabVisible);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_modifica_item->userClick();
  });
}

// The stock quantity follows the purchase quantity unless the category asks the
// clerk for it and no bulletin order item of the note gives it.
TEST_F(ItemFormTest, TheStockQuantityIsTypedOnlyWhenTheCategoryAsksForIt) {
  NovoItem([&](Item& i) {
    EXPECT_TRUE(i.DBTxtQdtEstoque->ReadOnly);
    EXPECT_FALSE(i.DBTxtQdtEstoque->TabStop);
    EXPECT_TRUE(i.DBTxtQdtEstoque->Font.Bold);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  FechaLista();
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_QTDE_AUX_MOV_ESTOQUE = 1, "
      "UTILIZA_QUANTIDADE_CAIXA = 1");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_M'");
  NovoItem([&](Item& i) {
    EXPECT_FALSE(i.DBTxtQdtEstoque->ReadOnly);
    EXPECT_TRUE(i.DBTxtQdtEstoque->TabStop);
    EXPECT_FALSE(i.DBEdit19->Visible()) << "the typed quantity replaces the box count";
    i.DBEdit1->typeAndLeave("10");
    i.DBEdit13->typeAndLeave("4");
    i.DBTxtQdtEstoque->typeAndLeave("7");
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("QUANTIDADE_UND")->AsFloat(), 7);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

}  // namespace

// An existing item opens as its codes say: an untaxed ICMS code keeps its
// rate shut, the origin state's rate comes from the internal rate less the
// difference, and the CIAP instalment count is the stored one.
TEST_F(ItemFormTest, AnExistingItemOpensWithTheFiguresItsCodesAllow) {
  db.exec("UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 4)");
  ItemGravado(500, 10, 3);
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '040', "
      "ALIQUOTA_ICMS_INTERNO = 18, DIFERENCIAL_ALIQUOTA = 6, NUMERO_PARCELA_CIAP_BEM = 48 "
      "WHERE SEQUENCIAL_ITEM_ENTRADA = 500");
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      EXPECT_FALSE(i.DBEdit4->Enabled());
      EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->AsFloat(), 12);
      EXPECT_EQ(i.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 48);
      EXPECT_FALSE(i.DBEdit45->Enabled());
      i.PageControl4->userSelect(i.tsICMS);
      i.DBEdit20->typeAndLeave("000");
      EXPECT_TRUE(i.DBEdit4->Enabled());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_modifica_item->userClick();
  });
}

// A material whose products are made of others counts its boxes in fractions.
TEST_F(ItemFormTest, AMaterialMadeOfOthersCountsItsBoxesInFractions) {
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (121, 120, 5)");
  for (const auto& [material, formato] :
       {std::pair<const char*, const char*>{"12", ",0.00"}, {"10", ",0"}}) {
    SCOPED_TRACE(material);
    NovoItem([&](Item& i) {
      i.DBEdit1->typeAndLeave(material);
      EXPECT_EQ(i.MainTable->FieldByName("QUANTIDADE_CAIXA")->DisplayFormat, formato);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
  }
}

namespace {

// A lower page chosen before the item names its material stores nothing: the
// item stays new until it is whole enough to be stored, and is stored then.
TEST_F(ItemFormTest, ALowerPageStoresANewItemOnlyOnceItNamesItsMaterial) {
  NovoItem([&](Item& i) {
    i.PageControl1->userSelect(i.TabLoteValidade);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
    EXPECT_EQ(i.MainTable->State(), dsInsert);
    i.DBEdit1->typeAndLeave("12");
    Valores(i, "10", "2", "20");
    i.PageControl1->userSelect(i.TabSheet2);
    i.PageControl1->userSelect(i.TabLoteValidade);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 12 AND "
                    "CODIGO_ALMOXARIFADO = 1"),
              1);
    // its lot, made by the lots page, is stored for good and the item with it
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
}

}  // namespace
