// The fixed assets an incoming item creates: the initial code proposed and
// checked against the company's assets, and the assets written with the
// item's save under codes no other asset of the company holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Seeds one material, its warehouse and stock row, and a category that controls assets under
// operation 'A', then leaves note 101 for the tests to work on. They drive the list, the note
// detail and the item form as nested modal handlers and read the database back once the forms have
// closed. The CIAP and location fixtures further down derive from this one and add a stored item
// to it, so a row changed here reaches their tests as well.
class ItemPatrimonioTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  // The two assets are placed so that company 1's own highest code is 1 while the highest of both
  // companies is 5. The proposal of 6 expected in the first test therefore shows that the next
  // code is counted past the other company's assets too. IDs 901 and 902 differ from the codes, so
  // a test can tell a code from an ID.
  ItemPatrimonioTest() {
    // The UPDATE has no WHERE, so it changes each category already present at this point.
    // Statements run in list order.
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CONTROLE_PATRIMONIAL = 1, "
             "OPERACAO_CONTROLE_PATRIMONIAL = 'A'",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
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

// One item of two assets meets four codes: 6 is proposed, 1 is refused because company 1 holds it,
// 2 is accepted and then lost to another asset before the save. The save must not fail or split
// the pair: both assets move together to 6 and 7, and the item's initial code moves with them.
TEST_F(ItemPatrimonioTest, ACodeTakenMeanwhileMovesTheNewAssetsToTheNextFreeCode) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  // A modal's handler has to be registered before the click that opens its form, so the test reads
  // inside out: B_Altera at the end opens the detail, whose handler registers the item's handler
  // and then clicks b_add_item.
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      // This quantity is the number of assets the save makes, hence the two codes checked at the
      // end.
      i.DBEdit13->typeAndLeave("2");
      i.DBEdit3->typeAndLeave("5000");
      // A failed ASSERT returns from this lambda alone; the code after the click that opened the
      // form still runs.
      ASSERT_TRUE(i.TabSheet1->TabVisible);
      i.PageControl1->userSelect(i.TabSheet1);
      // Focus alone brings the proposal: nothing has been typed in the code field when it is
      // checked.
      i.DBEditCodigoBemInicial->SetFocus();
      EXPECT_EQ(i.MainTable->FieldByName("CODIGO_BEM_INICIAL")->AsInteger(), 6);
      // The dialog is announced before the typing that raises it. It belongs to code 1, asset 901
      // of the same company; code 2 on the next line is free and announces none.
      ui.expectDlg(mtInformation, "O Código do Bem informado já existe! Por favor verifique");
      i.DBEditCodigoBemInicial->typeAndLeave("1");
      i.DBEditCodigoBemInicial->typeAndLeave("2");
      // Typed in lower case on purpose: the query at the end finds the assets under the upper-case
      // text.
      i.DBEditDescricaoBem->typeAndLeave("balanca da expedicao");
      // another clerk's asset takes code 2 before this item is saved
      db.exec(
          "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, "
          "SEQUENCIAL_ITEM_ENTRADA) VALUES (903, 2, 1, 997)");
      // Code 2 passed the check when it was typed, so a clash can still appear here; the save has
      // to look again instead of relying on that earlier answer.
      i.B_Grava->userClick();
    });
    d.b_add_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  // No WHERE is needed because this fixture stores no item of its own: the row read is the one
  // just saved.
  EXPECT_EQ(db.value("SELECT CODIGO_BEM_INICIAL FROM VORTA_MAT.ITEM_ENTRADA").AsInteger(), 6);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.BEM WHERE CODIGO_BEM IN (6, 7) AND "
                     "DESCRICAO = 'BALANCA DA EXPEDICAO' AND CODIGO_EMPRESA = 1")
                .AsInteger(),
            2);
  // One link row for each of the two assets.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM").AsInteger(), 2);
}

// A single new asset may be aggregated to an existing one; its depreciation
// base is its unit cost.
TEST_F(ItemPatrimonioTest, ASingleAssetMayJoinAnotherAndDepreciatesFromItsCost) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      i.DBEdit13->typeAndLeave("2");
      // Joining another asset is offered for a single new one: the page is hidden at quantity 2
      // and appears when the quantity drops to 1.
      EXPECT_FALSE(i.tsAgregado->TabVisible);
      i.DBEdit13->typeAndLeave("1");
      EXPECT_TRUE(i.tsAgregado->TabVisible);
      i.DBEdit3->typeAndLeave("5000");
      EXPECT_EQ(i.MainTable->FieldByName("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 5000);
      i.PageControl1->userSelect(i.TabSheet1);
      i.PageControlPatrimonio->userSelect(i.tsAgregado);
      // The clerk types the asset's code, 1, but the item keeps its ID, 901; the name shown comes
      // from the same lookup.
      i.DBEdit35->typeAndLeave("1");
      EXPECT_EQ(i.MainTable->FieldByName("DESC_AGREGADO")->AsString(), "TRATOR");
      EXPECT_EQ(i.MainTable->FieldByName("ID_AGREGADO")->AsInteger(), 901);
      // Emptying the code must also empty the ID behind it, or the item would stay joined to an
      // asset no longer shown on the page.
      i.DBEdit35->typeAndLeave("");
      EXPECT_TRUE(i.MainTable->FieldByName("ID_AGREGADO")->IsNull());
      // The checks above read the open form's dataset, so the item need not be stored and the test
      // leaves by answering No.
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}

// A depreciating category opens the depreciation page; its own rate fixes
// rate and useful life, else the useful life follows the rate typed.
TEST_F(ItemPatrimonioTest, TheAssetCategoryDecidesHowTheAssetsDepreciate) {
  // Category 3 brings its own rate of 10 and category 4 a rate of 0, which leaves the rate to the
  // clerk. Both calculate depreciation, so the page is there for either.
  db.exec(
      "INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, "
      "TAXA_DEPRECIACAO) VALUES (3, 'MAQUINAS', 1, 10), (4, 'BALANCAS', 1, 0)");
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      TQuery* item = i.MainTable;
      i.DBEdit1->typeAndLeave("10");
      i.DBEdit13->typeAndLeave("1");
      i.DBEdit3->typeAndLeave("5000");
      i.PageControl1->userSelect(i.TabSheet1);
      i.DBEdit22->typeAndLeave("3");
      EXPECT_EQ(item->FieldByName("DESC_CATEGORIA")->AsString(), "MAQUINAS");
      ASSERT_TRUE(i.tsDepreciacao->TabVisible);
      // The useful life is 100 divided by the yearly rate: 100 / 10 gives 10.
      EXPECT_EQ(item->FieldByName("VIDA_UTIL_BEM")->AsFloat(), 10);
      // With the rate fixed by the category, the clerk cannot type another one.
      EXPECT_FALSE(i.DBEditTaxaDepreciacao->Enabled());
      i.DBEdit22->typeAndLeave("4");
      i.PageControlPatrimonio->userSelect(i.tsDepreciacao);
      // A rate of 20 gives 100 / 20 = 5. A rate of 0 has no quotient, and the life must come out
      // as 0 instead of dividing by zero.
      const struct {
        const char* taxa;
        double vida;
      } casos[] = {{"20", 5}, {"0", 0}};
      for (const auto& c : casos) {
        i.DBEditTaxaDepreciacao->typeAndLeave(c.taxa);
        // The rate is added to the message so that a failure tells which case it was.
        EXPECT_EQ(item->FieldByName("VIDA_UTIL_BEM")->AsFloat(), c.vida) << c.taxa;
      }
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}

// The rule is held by the database, not just by the form: a plain insert that goes round the form
// is refused. ID 904 is new, so the clash lies in code 1 together with company 1.
TEST_F(ItemPatrimonioTest, ACompanyNeverHoldsTwoAssetsUnderOneCode) {
  EXPECT_THROW(db.exec("INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA) VALUES "
                       "(904, 1, 1)"),
               EDatabaseError);
  // The same code in company 2 is accepted. No EXPECT is needed, since an exception here would
  // fail the test.
  db.exec("INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA) VALUES (905, 1, 2)");
}

}  // namespace

namespace {

// A stored asset item of 480.00 of CIAP credit, its assets made.
class ItemCiapTest : public ItemPatrimonioTest {
 protected:
  // The base constructor has already run, so the material and the note exist. The credit of 480
  // over 48 instalments makes 10 each, and it lies well below the unit value of 5000, as
  // generating requires. No instalments are stored yet.
  ItemCiapTest() {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_BEM_INICIAL, DESCRICAO_BEM, "
        "GERAR_CIAP_BEM, VALOR_BASE_CIAP_BEM, NUMERO_PARCELA_CIAP_BEM) VALUES (500, 1, 10, 1, "
        "1, 1, 5000, 5000, 5000, 20, 'BALANCA', 1, 480, 48)");
    // The asset is tied to item 500 and carries the item's initial code, 20.
    db.exec(
        "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
        "SEQUENCIAL_ITEM_ENTRADA) VALUES (920, 20, 1, 'BALANCA', 500)");
  }

  // Counts the whole table, which is enough while item 500 is the one item with instalments.
  int Parcelas() {
    return db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP").AsInteger();
  }

  // Opens the stored item with b_modifica_item and shows its asset page before running `acao`. The
  // action has to close the form itself, through B_Grava or B_Sair.
  void NoItem(const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        i.PageControl1->userSelect(i.TabSheet1);
        acao(i);
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
};

TEST_F(ItemCiapTest, InstalmentsAreGeneratedCheckedAndKeptWithTheItem) {
  NoItem([&](Item& i) {
    // without instalments the item cannot go
    ui.expectDlg(mtInformation,
                 "As parcelas do CIAP não foram geradas.\nPor favor, verifique na aba CIAP dentro "
                 "da aba Patrimônio!");
    // Even leaving is refused: the item is marked for CIAP, and without its instalments the credit
    // would have no schedule.
    i.B_Sair->userClick();
    EXPECT_TRUE(i.Visible());
    // a unit credit not below the unit value is no credit to spread
    i.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->SetValue(Variant(480));
    ui.expectDlg(mtError,
                 "ATENÇÃO! O valor ICMS unitário do CIAP 480,00 (Aba Patrimônio) deve ser menor "
                 "que o valor unitário do item 480,00");
    // The limit is strict: a credit of 480 against a unit value of 480 is already refused, and the
    // refusal must write no instalment.
    i.bGerarParcelas->userClick();
    EXPECT_EQ(Parcelas(), 0);
    i.MainTable->FieldByName("VALOR_UNITARIO_ITEM")->SetValue(Variant(5000));
    i.bGerarParcelas->userClick();
    EXPECT_EQ(i.Q_CiapBem->RecordCount(), 48);
    // The total covers all the rows, 48 x 10 = 480; the comparison allows for the rounding of a
    // sum of doubles.
    EXPECT_DOUBLE_EQ(i.Q_CiapBem->FieldByName("TOTAL_PARCELAS")->AsFloat(), 480);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Parcelas(), 48);
}

TEST_F(ItemCiapTest, ClearingTheCiapDropsTheInstalmentsOnlyWithTheItemsSave) {
  // Creates the instalments before the form opens, 48 of 10 making 480, so that they count as
  // stored data the clerk may lose or keep.
  db.exec(
      "BEGIN VORTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(500, 48, 480, "
      "10); END;");
  NoItem([&](Item& i) {
    i.cbGerarCIAP->userClick();
    // Inside the open item the rows and the base are gone at once, before any save.
    EXPECT_EQ(Parcelas(), 0);
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->AsFloat(), 0);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  // Answering No brings back all 48 rows and the base. The deletion therefore has to stay in the
  // item's transaction; a commit when the box is unticked would make it final.
  EXPECT_EQ(Parcelas(), 48);
  EXPECT_EQ(db.value("SELECT VALOR_BASE_CIAP_BEM FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 480);
}

// Operation "T" spreads the credit over the instalments the clerk asks for:
// the instalment value follows the count, and only 48 of them take the whole
// credit as the original value.
TEST_F(ItemCiapTest, UnderTransferTheInstalmentsFollowTheCountTheClerkGives) {
  // Replaces the 'A' set by the base fixture, before the form is opened.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T'");
  NoItem([&](Item& i) {
    EXPECT_TRUE(i.cbNumeroParcela->Visible());
    EXPECT_TRUE(i.colValorCiap->Options.Editing);
    i.cbNumeroParcela->typeAndLeave("12");
    // 480 / 12 = 40, shown with a decimal comma and three places.
    EXPECT_EQ(i.edtValorParcela->Text(), "40,000");
    // With 12 instalments the original value is open to the clerk, because the credit left may be
    // just part of it. With 48 it is locked and filled with the full 480.
    EXPECT_TRUE(i.DBValorOriginalCiap->Enabled());
    i.cbNumeroParcela->typeAndLeave("48");
    EXPECT_EQ(i.edtValorParcela->Text(), "10,000");
    EXPECT_FALSE(i.DBValorOriginalCiap->Enabled());
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsFloat(), 480);
    i.bGerarParcelas->userClick();
    EXPECT_EQ(i.Q_CiapBem->RecordCount(), 48);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Parcelas(), 48);
}

}  // namespace

namespace {

// A stored item of five assets (931 to 935) and three active cost objects.
class ItemLocalizacaoTest : public ItemPatrimonioTest {
 protected:
  // The item's quantity of 5 matches its five assets, and none of them has a cost object yet.
  ItemLocalizacaoTest() {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_BEM_INICIAL, DESCRICAO_BEM) "
        "VALUES (600, 1, 10, 1, 5, 5, 1000, 5000, 5000, 31, 'BALANCA')");
    // IDs 931 to 935 go with codes 31 to 35. ObjetosDosBens reads the same IDs, so the two loops
    // must change together.
    for (int n = 1; n <= 5; ++n)
      db.exec(
          "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
          "SEQUENCIAL_ITEM_ENTRADA) VALUES (:ID, :C, 1, 'BALANCA', 600)",
          {{"ID", Variant(930 + n)}, {"C", Variant(30 + n)}});
    db.exec(
        "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
        "(70, 'ABATE', 1), (71, 'DESOSSA', 1), (72, 'GRAXARIA', 1)");
  }

  // Adds a row as the clerk would and posts it. The post stores it at once: the test counts three
  // rows before the item is saved.
  static void Linha(Item& i, int objeto, double quantidade) {
    i.b_AdicionaLocalizacao->userClick();
    i.Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(Variant(objeto));
    i.Q_Localizacao_Bem->FieldByName("QUANTIDADE")->SetValue(Variant(quantidade));
    i.Q_Localizacao_Bem->Post();
  }

  // Gives the cost object of each asset in ID order, with 0 for none. Each number is followed by a
  // space, the last one too, so expected texts must end with one.
  std::string ObjetosDosBens() {
    std::string r;
    for (int n = 1; n <= 5; ++n)
      r += db.value("SELECT NVL(CODIGO_OBJETO_CUSTO, 0) FROM VORTA_FIS.BEM WHERE ID_BEM = :ID",
                    {{"ID", Variant(930 + n)}})
               .AsString() +
           " ";
    return r;
  }
};

// Each location row takes as many assets as its quantity, in order; a row of
// none takes none.
TEST_F(ItemLocalizacaoTest, TheAssetsGoToTheCostObjectsOfTheLocationRowsInOrder) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      i.PageControl1->userSelect(i.TabSheet1);
      ASSERT_TRUE(i.tsObjetoCusto->TabVisible);
      i.PageControlPatrimonio->userSelect(i.tsLocalizacao);
      i.PageControlLocalizacao->userSelect(i.tsObjetoCusto);
      // The empty row comes first on purpose: if it took even one asset, each later asset would
      // shift to the wrong object.
      Linha(i, 72, 0);
      Linha(i, 70, 2);
      Linha(i, 71, 2);
      EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.LOCALIZACAO_BEM").AsInteger(), 3);
      // four of five: the clerk may keep the form open
      ui.expectDlg(mtConfirmation,
                   "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo "
                   "deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?")
          .reply(mrNo);
      i.B_Grava->userClick();
      EXPECT_TRUE(i.Visible());
      // The last row, object 71, goes from 2 to 3. The sum is then 0 + 2 + 3 = 5, the item's
      // quantity, so the second save asks nothing.
      i.Q_Localizacao_Bem->Last();
      i.Q_Localizacao_Bem->Edit();
      i.Q_Localizacao_Bem->FieldByName("QUANTIDADE")->SetValue(Variant(3));
      i.Q_Localizacao_Bem->Post();
      i.B_Grava->userClick();
    });
    d.b_modifica_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  // Object 72 gets none, 931 and 932 go to 70, and 933 to 935 to 71.
  EXPECT_EQ(ObjetosDosBens(), "70 70 71 71 71 ");
}

// The closing spreads the assets only with the item: answering No to the
// save question leaves them where they were, and an item with nothing to
// save keeps what the closing did.
TEST_F(ItemLocalizacaoTest, TheClosingsSpreadOfTheAssetsGoesWithTheItemOrNotAtAll) {
  // The quantities already add up to 5, so neither closing raises the question about the sum.
  db.exec(
      "INSERT INTO VORTA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, "
      "CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (1, 600, 70, 2), (2, 600, 71, 3)");
  // Runs a whole visit from list to item and closes the list again, so that the test can open the
  // item twice.
  auto abre = [&](const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>(acao);
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
    FechaLista();
  };
  abre([&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    // The clerk has typed nothing, yet the question comes.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  // The rows were there, but the answer No has undone the spread.
  EXPECT_EQ(ObjetosDosBens(), "0 0 0 0 0 ");
  abre([&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(ObjetosDosBens(), "70 70 71 71 71 ");
}

}  // namespace
