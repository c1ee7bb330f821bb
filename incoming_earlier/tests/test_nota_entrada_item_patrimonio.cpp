// The fixed assets of an earlier incoming item as the clerk enters them on
// the item form: the page laid out by the category's asset operation, the
// assets made and kept with the item, locations by cost object and the
// CIAP credit split into instalments.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemPatrimonioAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  ItemPatrimonioAntigoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 0, "
             "CREDITA_IPI = 0, CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'A'",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('UN', 'UNIDADE')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES (10, 'BALANCA RODOVIARIA', 'UN', 'N', "
             "'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'UN', 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('040', 'ISENTA', 2, 0, 0)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "('1102', 'COMPRA PARA COMERCIALIZACAO')",
             // asset 1 of this company; asset 5 of the other one, written off
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
             "SEQUENCIAL_ITEM_ENTRADA, DATA_BAIXA, VIDA_UTIL) VALUES (901, 1, 1, 'TRATOR', 999, "
             "NULL, 10), (902, 5, 2, 'GERADOR', 998, 45000, 8)",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "1000"}}});
  }

  // A stored item of note 1: `quantidade` units worth `valor` in all.
  void Item_(int sequencial, double quantidade, double valor, const std::string& extra = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_PIS, "
        "VALOR_DESCONTO_ITEM, PERCENTUAL_DESCONTO_ITEM) VALUES (:S, 1, 10, 1, :Q, :Q, 'UN', "
        ":U, :V, :V, 1102, '040', '70', 0, 0)",
        {{"S", Variant(sequencial)},
         {"Q", Variant(quantidade)},
         {"U", Variant(valor / quantidade)},
         {"V", Variant(valor)}});
    if (!extra.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extra +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(sequencial));
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }

  void NaNota(const std::function<void(Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
  // Item `sequencial` of note 101 opened through "Modifica".
  void NoItem(int sequencial, const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)));
      ui.onModal<Item>([&](Item& i) { acao(i); });
      d.b_modifica_item->userClick();
    });
  }
  // A new item of material 10 typed on the form through "Adiciona".
  void NovoItem(double quantidade, const std::string& unitario,
                const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit11->typeAndLeave("1");
        i.DBEdit13->typeAndLeave(std::to_string(static_cast<int>(quantidade)));
        i.DBEdit3->typeAndLeave(unitario);
        acao(i);
      });
      d.b_add_item->userClick();
    });
  }
  void Descarta(Item& i) {
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  }
};

// The assets of a new item come from the database's package under the
// initial code typed, or under the next free code when another item's asset
// holds it in any company; the box itself refuses only codes of the company.
TEST_F(ItemPatrimonioAntigoTest, ANewItemsAssetsTakeAFreeInitialCode) {
  struct Caso {
    const char* codigo;
    bool livre;
  };
  for (const Caso& c : {Caso{"20", true}, Caso{"5", false}}) {
    SCOPED_TRACE(c.codigo);
    NovoItem(2, "500", [&](Item& i) {
      ASSERT_TRUE(i.TabSheet1->TabVisible);
      i.PageControl1->userSelect(i.TabSheet1);
      EXPECT_FALSE(i.DBEdit29->Visible());
      ui.expectDlg(mtInformation, "O Código do Bem informado já existe! Por favor verifique");
      i.DBEdit34->typeAndLeave("1");
      i.DBEdit34->typeAndLeave(c.codigo);
      i.DBEdit21->typeAndLeave("BALANCA DA EXPEDICAO");
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    // The item's initial code is its first asset's, and no other asset
    // bears one of its codes.
    const std::string item = "(SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM VORTA_MAT.ITEM_ENTRADA)";
    const double inicial = Coluna(
        "SELECT CODIGO_BEM_INICIAL FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = " +
        item);
    if (c.livre)
      EXPECT_EQ(inicial, 20);
    else
      EXPECT_GT(inicial, 5);
    EXPECT_EQ(Coluna("SELECT MIN(CODIGO_BEM) FROM VORTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                     item + " AND DESCRICAO = 'BALANCA DA EXPEDICAO'"),
              inicial);
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = " + item),
              2);
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_FIS.BEM B, VORTA_FIS.BEM O WHERE "
                     "B.SEQUENCIAL_ITEM_ENTRADA = " +
                     item + " AND O.CODIGO_BEM = B.CODIGO_BEM AND O.ID_BEM <> B.ID_BEM"),
              0);
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM WHERE "
                     "SEQUENCIAL_ITEM_ENTRADA = " +
                     item),
              2);
    db.exec("DELETE FROM VORTA_FIS.BEM WHERE ID_BEM NOT IN (901, 902)");
  }
  // Without asset data nothing is asked of the database.
  NovoItem(1, "100", [&](Item& i) { i.B_Grava->userClick(); });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM WHERE "
                   "SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM "
                   "VORTA_MAT.ITEM_ENTRADA)"),
            0);
}

// Entering the asset page stores a new item before its asset data are
// typed; the save after them still makes its assets, and a later change
// reaches the asset of the initial code.
TEST_F(ItemPatrimonioAntigoTest, AssetsTypedAfterTheItemWasStoredAreMadeAndKept) {
  NovoItem(1, "800", [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    EXPECT_EQ(i.MainTable->State(), dsEdit);
    i.DBEdit34->typeAndLeave("30");
    i.DBEdit21->typeAndLeave("GERADOR DIESEL");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_FIS.BEM WHERE CODIGO_BEM = 30 AND DESCRICAO = "
                   "'GERADOR DIESEL'"),
            1);
  const int item =
      static_cast<int>(Coluna("SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM "
                              "VORTA_MAT.ITEM_ENTRADA"));
  NoItem(item, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.DBEdit21->typeAndLeave("GERADOR A GAS");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT DESCRICAO FROM VORTA_FIS.BEM WHERE CODIGO_BEM = 30").AsString(),
            "GERADOR A GAS");
  EXPECT_EQ(db.value("SELECT DESCRICAO FROM VORTA_FIS.BEM WHERE ID_BEM = 901").AsString(),
            "TRATOR");
}

// What the page offers follows the category's asset operation.
TEST_F(ItemPatrimonioAntigoTest, TheAssetOperationLaysOutThePage) {
  Item_(900, 1, 500);
  struct Caso {
    const char* operacao;
    bool cria, acumulada, agregado;
  };
  for (const Caso& c : {Caso{"A", true, false, true}, Caso{"T", true, true, false},
                        Caso{"R", false, true, false}}) {
    SCOPED_TRACE(c.operacao);
    db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET "
                        "OPERACAO_CONTROLE_PATRIMONIAL = '") +
            c.operacao + "'");
    NoItem(900, [&](Item& i) {
      EXPECT_TRUE(i.TabSheet1->TabVisible);
      EXPECT_EQ(i.DBEdit34->Visible(), c.cria);
      EXPECT_EQ(i.DBEdit29->Visible(), !c.cria);
      EXPECT_EQ(i.DBEdit21->ReadOnly, !c.cria);
      EXPECT_EQ(i.pnlCategoriaBem->Visible(), c.cria);
      EXPECT_EQ(i.tsCiap->TabVisible, c.cria);
      EXPECT_EQ(i.TabSheet9->TabVisible, c.cria);
      EXPECT_EQ(i.DBEdit23->Enabled(), !c.cria);
      EXPECT_EQ(i.DBEdit32->Visible(), c.acumulada);
      EXPECT_EQ(i.TabSheet7->TabVisible, c.agregado);
      Descarta(i);
    });
  }
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 0");
  NoItem(900, [&](Item& i) {
    EXPECT_FALSE(i.TabSheet1->TabVisible);
    Descarta(i);
  });
}

// A return from repair copies the asset named, written off and of another
// company included; the category fixes rate and life, a typed rate gives
// the life.
TEST_F(ItemPatrimonioAntigoTest, AReturnedAssetIsCopiedAndTheCategoryDepreciates) {
  Item_(900, 1, 500);
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'R'");
  NoItem(900, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.DBEdit29->typeAndLeave("5");
    EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "GERADOR");
    EXPECT_EQ(i.MainTable->FieldByName("ID_BEM")->AsInteger(), 902);
    EXPECT_EQ(i.MainTable->FieldByName("VIDA_UTIL_BEM")->AsFloat(), 8);
    Descarta(i);
  });
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'A'");
  db.exec(
      "INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, "
      "TAXA_DEPRECIACAO) VALUES (3, 'MAQUINAS', 1, 20), (4, 'BALANCAS', 1, 0), (6, 'TERRENOS', "
      "0, 0)");
  NoItem(900, [&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl1->userSelect(i.TabSheet1);
    i.DBEdit22->typeAndLeave("3");
    EXPECT_EQ(item->FieldByName("DESC_CATEGORIA")->AsString(), "MAQUINAS");
    EXPECT_TRUE(i.tsDepreciacao->TabVisible);
    EXPECT_EQ(item->FieldByName("VIDA_UTIL_BEM")->AsFloat(), 5);
    EXPECT_FALSE(i.DBEdit31->Enabled());
    i.DBEdit22->typeAndLeave("4");
    ASSERT_TRUE(i.DBEdit31->Enabled());
    i.pcPatrimonio->userSelect(i.tsDepreciacao);
    for (const auto& [taxa, vida] : {std::pair<const char*, double>{"0", 0}, {"25", 4}}) {
      i.DBEdit31->typeAndLeave(taxa);
      EXPECT_EQ(item->FieldByName("VIDA_UTIL_BEM")->AsFloat(), vida);
    }
    i.DBEdit22->typeAndLeave("6");
    EXPECT_FALSE(i.tsDepreciacao->TabVisible);
    Descarta(i);
  });
}

// An acquisition takes its credit in 48 instalments; the item is refused
// while they do not add up to the credit, and unticking drops them.
TEST_F(ItemPatrimonioAntigoTest, AnAcquisitionsCreditIsSplitInto48CheckedInstalments) {
  NovoItem(1, "500", [&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl1->userSelect(i.TabSheet1);
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 500);
    i.DBEdit34->typeAndLeave("50");
    i.DBEdit21->typeAndLeave("BALANCA");
    i.cbGerarCIAP->userClick();
    EXPECT_FALSE(i.cbNumeroParcela->Visible());
    EXPECT_EQ(item->FieldByName("NUMERO_PARCELA_CIAP_BEM")->AsFloat(), 48);
    i.DBValorCredito->typeAndLeave("480");
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsFloat(), 480);
    // The depreciation base leaves out the unit ICMS credited through CIAP.
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 20);
    ui.expectDlg(mtInformation,
                 "As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP "
                 "dentro da aba Patrimônio!");
    i.B_Grava->userClick();
    ASSERT_TRUE(i.Visible());
    i.bGerarParcelas->userClick();
    EXPECT_EQ(i.Q_CiapBem->RecordCount(), 48);
    EXPECT_DOUBLE_EQ(i.Q_CiapBem->FieldByName("VALOR")->AsFloat(), 10);
    EXPECT_EQ(i.Q_CiapBem->FieldByName("ANO")->AsString().size(), 4u);
    // A new credit is not split again by itself.
    i.DBValorCredito->typeAndLeave("400");
    ui.expectDlg(mtInformation,
                 "A Soma das parcelas do CIAP (R$ 480,00) não confere com o valor do Crédito (R$ "
                 "400,00). \rPor favor, verifique os valores na aba CIAP dentro da aba "
                 "Patrimônio!");
    i.B_Grava->userClick();
    ASSERT_TRUE(i.Visible());
    i.DBValorCredito->typeAndLeave("480");
    i.B_Grava->userClick();
    EXPECT_FALSE(i.Visible());
  });
  const std::string item = "(SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM VORTA_MAT.ITEM_ENTRADA)";
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE "
                   "SEQUENCIAL_ITEM_ENTRADA = " +
                   item + " AND VALOR = 10"),
            48);
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE GERAR_CIAP_BEM = 1 AND "
                   "NUMERO_PARCELA_CIAP_BEM = 48 AND VALOR_BASE_CIAP_BEM = 480 AND "
                   "VALOR_ORIGINAL_CIAP_BEM = 480 AND SEQUENCIAL_ITEM_ENTRADA = " +
                   item),
            1);
  const int sequencial = static_cast<int>(Coluna("SELECT " + item + " FROM DUAL"));
  NoItem(sequencial, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    ASSERT_TRUE(i.cbGerarCIAP->Checked());
    i.cbGerarCIAP->userClick();
    EXPECT_FALSE(i.DBValorCredito->Visible());
    Descarta(i);
  });
  // Unticking wrote the item and dropped its instalments at once.
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP"), 0);
  EXPECT_EQ(Coluna("SELECT VALOR_BASE_CIAP_BEM + GERAR_CIAP_BEM FROM VORTA_MAT.ITEM_ENTRADA "
                   "WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                   item),
            0);
}

// A transfer spreads the credit over the instalments chosen; a typed
// instalment value reaches the database as typed. A credit not below the
// unit value is refused before anything is written.
TEST_F(ItemPatrimonioAntigoTest, ATransferChoosesItsInstalments) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T'");
  Item_(900, 1, 500, "DESCRICAO_BEM = 'PRENSA', VALOR_UNITARIO = 500");
  NoItem(900, [&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl1->userSelect(i.TabSheet1);
    i.cbGerarCIAP->userClick();
    ASSERT_TRUE(i.cbNumeroParcela->Visible());
    EXPECT_TRUE(item->FieldByName("NUMERO_PARCELA_CIAP_BEM")->IsNull());
    ui.expectDlg(mtError, "O número de parcelas do CIAP deve ser informado. Por favor verifique!");
    i.bGerarParcelas->userClick();
    i.DBValorCredito->typeAndLeave("500");
    i.cbNumeroParcela->userSelect("12");
    EXPECT_EQ(i.edtValorParcela->Text(), "41,667");
    ui.expectDlg(mtError,
                 "ATENÇÃO! O valor ICMS unitário do CIAP 500,00 (Aba Patrimônio) deve ser menor "
                 "que o valor unitário do item 500,00");
    i.bGerarParcelas->userClick();
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP"), 0);
    i.DBValorCredito->typeAndLeave("120");
    // A new credit divides again.
    EXPECT_EQ(i.edtValorParcela->Text(), "10,000");
    i.edtValorParcela->typeAndLeave("10,5");
    i.bGerarParcelas->userClick();
    EXPECT_EQ(i.Q_CiapBem->RecordCount(), 12);
    EXPECT_DOUBLE_EQ(i.Q_CiapBem->FieldByName("VALOR")->AsFloat(), 10.5);
    i.pcPatrimonio->userSelect(i.tsCiap);
    EXPECT_TRUE(i.colValorCiap->Options.Editing);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE "
                   "SEQUENCIAL_ITEM_ENTRADA = 900"),
            12);
}

// The location rows say how many of the item's assets each cost object
// takes; closing hands them out in order.
TEST_F(ItemPatrimonioAntigoTest, ClosingHandsTheAssetsToTheLocationsCostObjects) {
  db.exec(
      "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (70, "
      "'ABATE', 1), (71, 'DESOSSA', 1)");
  Item_(900, 3, 300, "CODIGO_BEM_INICIAL = 40, DESCRICAO_BEM = 'FACA'");
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) "
      "VALUES (940, 40, 1, 900), (941, 41, 1, 900), (942, 42, 1, 900)");
  NoItem(900, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.pcPatrimonio->userSelect(i.tsLocalizacao);
    TcxGridDBTableView* v = i.cxGrid1DBTableView1;
    TcxGridDBColumn* quantidade = v->GetColumnByFieldName("QUANTIDADE");
    i.b_AdicionaHistorico->userClick();
    constexpr int novaLinha = TcxGridDBTableView::kRowInserting;
    v->userTypeCell(novaLinha, i.colObjetoCustoLocalizacao, "70");
    EXPECT_EQ(i.Q_Localizacao_Bem->FieldByName("DESCRICAO")->AsString(), "ABATE");
    v->userTypeCell(0, quantidade, "2");
    i.b_AdicionaHistorico->userClick();
    v->userTypeCell(novaLinha, i.colObjetoCustoLocalizacao, "71");
    ui.expectDlg(mtError,
                 "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da "
                 "Nota! ");
    v->userTypeCell(1, quantidade, "2");
    v->userTypeCell(1, quantidade, "1");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_FIS.LOCALIZACAO_BEM WHERE "
                   "SEQUENCIAL_ITEM_ENTRADA = 900"),
            2);
  EXPECT_EQ(db.value("SELECT LISTAGG(CODIGO_OBJETO_CUSTO, ',') WITHIN GROUP (ORDER BY ID_BEM) "
                     "FROM VORTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 900")
                .AsString(),
            "70,70,71");
}

// Under a database that fails at each statement, a new item is stored with
// its assets, the CIAP instalments are made with the item, and the
// locations are stored with the item and its assets' cost objects, whole or
// not at all.
TEST_F(ItemPatrimonioAntigoTest, AssetsCiapAndLocationsAreWholeOrNotAtAll) {
  NovoItem(2, "500", [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.DBEdit34->typeAndLeave("20");
    i.DBEdit21->typeAndLeave("BALANCA DA EXPEDICAO");
    FaultedSave save;
    save.Name = "an earlier incoming item with its assets";
    save.Save = [&] { i.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    Descarta(i);
  });
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'T'");
  Item_(900, 1, 500, "DESCRICAO_BEM = 'PRENSA', VALOR_UNITARIO = 500");
  NoItem(900, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.cbGerarCIAP->userClick();
    i.DBValorCredito->typeAndLeave("120");
    i.cbNumeroParcela->userSelect("12");
    FaultedSave save;
    save.Name = "an earlier incoming item's CIAP instalments";
    save.Steps = true;  // the item is stored first
    // No item holds some of its instalments only.
    save.Invariants = {R"sql(
SELECT I.SEQUENCIAL_ITEM_ENTRADA FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C
         WHERE C.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA)
       NOT IN (0, NVL(I.NUMERO_PARCELA_CIAP_BEM, 0))
)sql"};
    save.Save = [&] { i.bGerarParcelas->userClick(); };
    ExpectWholeOrNothing(save);
    save.Save();
    i.B_Sair->userClick();
  });
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'A'");
  db.exec(
      "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (70, "
      "'ABATE', 1)");
  Item_(910, 2, 200, "CODIGO_BEM_INICIAL = 40, DESCRICAO_BEM = 'FACA'");
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) "
      "VALUES (940, 40, 1, 910), (941, 41, 1, 910)");
  NoItem(910, [&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet1);
    i.pcPatrimonio->userSelect(i.tsLocalizacao);
    TcxGridDBTableView* v = i.cxGrid1DBTableView1;
    i.b_AdicionaHistorico->userClick();
    v->userTypeCell(TcxGridDBTableView::kRowInserting, i.colObjetoCustoLocalizacao, "70");
    v->userTypeCell(0, v->GetColumnByFieldName("QUANTIDADE"), "2");
    FaultedSave save;
    save.Name = "an earlier incoming item's asset locations";
    save.Save = [&] { i.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    save.Save();
  });
}

}  // namespace
