// The items tab: what a new item starts from, what a posted item writes,
// the selection and search of the grid, and deleting items with what
// hangs on them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItensTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  ItensTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG'), (11, 'FITA ADESIVA', 'UN'), (12, 'SACO PLASTICO', 'UN')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (11, 1, 1), (12, 1, 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO) "
             "VALUES ('000', 'TRIBUTADA INTEGRALMENTE')",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "('1102', 'COMPRA PARA COMERCIALIZACAO')",
         })
      db.exec(sql);
  }

  void Item(int sequencial, int nota, int material, double valor) {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
        "VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA) "
        "VALUES (:S, :N, :M, 1, 1, :V, :V, :V, 1102, '000')",
        {{"S", Variant(sequencial)},
         {"N", Variant(nota)},
         {"M", Variant(material)},
         {"V", Variant(valor)}});
  }

  int Conta(const std::string& sql) { return static_cast<int>(db.value(sql).AsFloat()); }

  static void Marca(Detalhe& d, int material) {
    ASSERT_TRUE(d.Q_Item_Entrada->Locate("CODIGO_MATERIAL", Variant(material)));
    d.Q_Item_Entrada->Edit();
    d.vSelecao = true;
    d.Q_Item_Entrada->FieldByName("SELECIONADO")->SetValue(Variant(1));
    d.Q_Item_Entrada->Post();
  }
};

TEST_F(ItensTest, ANewItemStartsFromTheCategoryAndTheNotesLastItemAndIsWrittenWhenPosted) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = 0, CREDITA_IPI = 1, "
      "CREDITA_DIFERENCIAL_ALIQUOTA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  InsereNota({1, 101});
  InsereNota({2, 102});
  Item(900, 2, 10, 50);
  auto novo = [](Detalhe& d) -> TQuery& {
    TQuery& q = *d.Q_Item_Entrada;
    q.Append();
    return q;
  };
  NaNota(101, [&](Detalhe& d) {
    TQuery& q = novo(d);
    EXPECT_EQ(q.FieldByName("CREDITA_ICMS")->AsFloat(), 0);
    EXPECT_EQ(q.FieldByName("CREDITA_IPI")->AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")->AsFloat(), 1);
    EXPECT_EQ(q.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "70");
    EXPECT_EQ(q.FieldByName("VALOR_MERCADORIA")->AsFloat(), 0);
    // the note has no item yet: nothing to repeat
    EXPECT_TRUE(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull());
    q.FieldByName("CODIGO_MATERIAL")->SetValue(Variant(11));
    q.FieldByName("CODIGO_ALMOXARIFADO")->SetValue(Variant(1));
    q.FieldByName("QUANTIDADE_UND")->SetValue(Variant(4));
    q.FieldByName("VALOR_UNITARIO_ITEM")->SetValue(Variant(2.5));
    q.FieldByName("VALOR_MERCADORIA")->SetValue(Variant(10));
    q.Post();
    EXPECT_FALSE(q.UpdatesPending());
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1 "
                  "AND CODIGO_MATERIAL = 11 AND VALOR_MERCADORIA = 10 AND CREDITA_IPI = 1"),
            1);
  NaNota(102, [&](Detalhe& d) {
    TQuery& q = novo(d);
    EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "1102");
    EXPECT_EQ(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "000");
    q.Cancel();
  });
}

TEST_F(ItensTest, SelectingEveryItemWritesNothingAndLeavesTheGeneratedTaxLines) {
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ORIGEM) VALUES (90, 1, 1, 80, "
      "'A')");
  NaNota(101, [&](Detalhe& d) {
    d.b_MarcarTodos->userClick();
    EXPECT_EQ(d.ContaItensSelecionados(), 2);
    EXPECT_FALSE(d.vSelecao);
    d.b_DesmarcarTodos->userClick();
    EXPECT_EQ(d.ContaItensSelecionados(), 0);
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE "
                  "SEQUENCIAL_TRIBUTACAO_ENTRADA = 90"),
            1);
}

TEST_F(ItensTest, AnImportedNoteLosesItsItemsOnlyAllTogetherAndTheLastOneTakesTheDifalPayables) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, GERAR_TITULO_PAGAR_DIFAL) "
      "VALUES (1, 1)");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  Item(3, 1, 12, 20);
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "DIFERENCIAL_ALIQUOTA, ORIGEM) VALUES (70, 1, 1, 4, 6, 'M')");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (700, 1, 70), (701, 1, NULL)");
  // a printed label of the first item's lot is asked about
  db.exec(
      "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
      "ETIQUETA_IMPRESSA) VALUES (1, 1, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA) "
      "VALUES (1, 1)");
  NaNota(101, [&](Detalhe& d) {
    Marca(d, 10);
    Marca(d, 11);
    ui.expectDlg(mtWarning, "Selecione Todos os itens para realizar a exclusão.").containing();
    d.b_exclui_item->userClick();
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
    Marca(d, 12);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    ui.expectDlg(mtConfirmation, "Existem etiquetas impressas para o lote de validade")
        .containing()
        .reply(mrYes);
    d.b_exclui_item->userClick();
    EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM"), 0);
  // only the DIFAL tax line's payable goes
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            1);
}

TEST_F(ItensTest, DeletingSomeItemsKeepsTheDifalPayablesAndNoKeepsTheItem) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, GERAR_TITULO_PAGAR_DIFAL) "
      "VALUES (1, 1)");
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "DIFERENCIAL_ALIQUOTA, ORIGEM) VALUES (70, 1, 1, 4, 6, 'M')");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (700, 1, 70)");
  db.exec(
      "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL) VALUES (1, 1, 11)");
  NaNota(101, [&](Detalhe& d) {
    Marca(d, 10);
    Marca(d, 11);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    // the second item's reception adjustment is kept by answering No
    ui.expectDlg(mtConfirmation, "possui ajuste de recepção física").containing().reply(mrNo);
    d.b_exclui_item->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            1);
}

TEST_F(ItensTest, TheSearchFindsByCodeOrNamePrefixAndEmptiesABoxThatIsNoCode) {
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  Item(3, 1, 12, 20);
  NaNota(101, [&](Detalhe& d) {
    d.edtPesq->typeText("12");
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsFloat(), 12);
    d.edtPesq->SetText("");
    d.cbCampoPesq->SetItemIndex(1);
    d.edtPesq->typeText("fita");
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsFloat(), 11);
    d.edtPesq->SetText("");
    d.cbCampoPesq->SetItemIndex(0);
    d.edtPesq->typeText("a");
    EXPECT_EQ(d.edtPesq->Text(), "");
  });
}

// What hangs on an item (additions, assets, CIAP instalments) goes in the
// item's own deletion: a deletion that fails leaves all of it in place.
TEST_F(ItensTest, AnItemGoesWithItsAdditionsAssetsAndCiapOrNotAtAll) {
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, "
           "SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO) VALUES (1, 1, '001')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA) "
           "VALUES (1, 1)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, "
           "SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) VALUES (1, 1, 1, 10), (2, 1, 2, 10)",
       })
    db.exec(sql);
  auto penduradas = [&] {
    return Conta(
        "SELECT (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_ADICAO) + (SELECT COUNT(*) "
        "FROM VORTA_MAT.ITEM_ENTRADA_BEM) + (SELECT COUNT(*) FROM "
        "VORTA_MAT.ITEM_ENTRADA_BEM_CIAP) FROM DUAL");
  };
  ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                         "CREATE TRIGGER ITEM_PRESO BEFORE DELETE ON \"vorta_mat.item_entrada\" "
                         "BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  NaNota(101, [&](Detalhe& d) {
    Marca(d, 10);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    d.b_exclui_item->userClick();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
  EXPECT_EQ(penduradas(), 4);
  EXPECT_FALSE(db.connection().InTransaction());

  sqlite3_exec(db.connection().Native(), "DROP TRIGGER ITEM_PRESO", nullptr, nullptr, nullptr);
  FechaLista();
  NaNota(101, [&](Detalhe& d) {
    Marca(d, 10);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    d.b_exclui_item->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
  EXPECT_EQ(penduradas(), 0);
}

// Items with discounts of their own lock the note's discount, which is then
// their sum; deleting the last such item gives the note's discount back.
TEST_F(ItensTest, TheNotesDiscountFollowsItsItemsOwnDiscounts) {
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 5 WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
  NaNota(101, [&](Detalhe& d) {
    EXPECT_FALSE(d.DBEdit8->Enabled());
    Marca(d, 10);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    d.b_exclui_item->userClick();
    EXPECT_TRUE(d.DBEdit8->Enabled());
    EXPECT_EQ(d.Nota()->FieldByName("DESCONTOS")->AsFloat(), 0);
  });
}

// The clerk ticks rows in the grid's check-box column; only those go.
TEST_F(ItensTest, RowsTickedInTheGridAreTheOnesDeleted) {
  InsereNota({1, 101});
  Item(1, 1, 10, 50);
  Item(2, 1, 11, 30);
  Item(3, 1, 12, 20);
  // an item the checks before saving would refuse: ticking it is no save
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = NULL WHERE "
      "SEQUENCIAL_ITEM_ENTRADA = 3");
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    TcxGridDBTableView* v = d.view_ItensEntrada;
    TcxGridDBColumn* marca = v->GetColumnByFieldName("SELECIONADO");
    v->userToggleCell(0, marca);
    v->userToggleCell(2, marca);
    EXPECT_EQ(d.ContaItensSelecionados(), 2);
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    d.b_exclui_item->userClick();
  });
  auto r = db.exec(
      "SELECT CODIGO_MATERIAL FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 11);
}

// The grid's menu and its double click do what the tab's buttons do, and
// only while the button they stand for is enabled.
TEST_F(ItensTest, TheGridsMenuAndDoubleClickActAsTheTabsButtons) {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  InsereNota({1, 101});
  InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
  Item(1, 1, 10, 50);
  Item(2, 2, 11, 30);
  int abertas = 0;
  auto saiDoItem = [&](Tela& i) {
    ++abertas;
    // a change of the items is the clerk's, no longer the import's
    EXPECT_FALSE(NotaGeradaImportacao);
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_MATERIAL")->AsInteger(), 10);
    // only looked at: left without a question
    i.B_Sair->userClick();
  };
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    NotaGeradaImportacao = true;
    ui.onModal<Tela>(saiDoItem);
    d.view_ItensEntrada->userDblClickRow(0);
    NotaGeradaImportacao = true;
    ui.onModal<Tela>(saiDoItem);
    d.grd_ItensEntrada->userClick();
    d.pressKey(VK_RETURN);
    ui.expectDlg(mtInformation, "Não há ítens selecionados!");
    d.pressKey(VK_DELETE, ssCtrl);
  });
  EXPECT_EQ(abertas, 2);
  // An imported note takes no new item: Insert opens nothing.
  NaNota(102, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ASSERT_FALSE(d.b_add_item->Enabled());
    d.grd_ItensEntrada->userClick();
    d.pressKey(VK_INSERT);
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2"),
            1);
}

}  // namespace
