// The financial distribution of an earlier incoming item as the clerk
// types it: lines through their own form, held to the item's balance and to
// what the category asks of each line, trip expenses freed with their line,
// and apportionment tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Drives the distribution page of an item through the real chain of forms: list, note detail,
// item, then line, expense or table. `NoItem` opens item 900 of note 101 and hands its form to the
// test, and `NovaLinha` adds one line from there. Each modal handler is registered before the
// click that opens its form, so the code reads from the inside out. The item itself is never saved
// by these tests; what they read from the tables afterwards was stored by the distribution's own
// actions.
class ItemDistribuicaoAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;
  using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;

  ItemDistribuicaoAntigoTest() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 0, "
            "CREDITA_IPI = 0, OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES (10, 'OLEO LUBRIFICANTE', 'UN', 'N', "
            "'M')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (500, "
            "'MANUTENCAO', 1), (501, 'LIMPEZA', 1)",
            "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
            "(70, 'ABATE', 1)",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
            "VALOR_DESCONTO_ITEM, PERCENTUAL_DESCONTO_ITEM) VALUES (900, 1, 10, 1, 2, 2, 'UN', 50, "
            "100, 100, 0, 0)",
        })
      db.exec(sql);
    // The note's product total equals the value of item 900, 2 units at 50; a test that changes
    // one changes the other too.
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }

  // Item 900 of note 101 opened through "Modifica"; the item is discarded
  // when `acao` leaves the form open.
  void NoItem(const std::function<void(Item&)>& acao) {
    // The list is opened once and then queried again, so that rows changed by SQL since the
    // fixture ran are the ones the forms see.
    if (!antiga) AbreAntiga();
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(900)));
      ui.onModal<Item>([&](Item& i) {
        acao(i);
        // `B_Sair` is clicked only while the form is still open, so `acao` may also close it
        // itself.
        if (i.Visible()) i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      // The detail is left without storing, so the note's own record stays as the fixture wrote
      // it.
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
  // A line typed on the line form: distribution code and value.
  void NovaLinha(Item& i, const char* empenho, const char* valor) {
    // The form opens with the remaining balance already in the value field; typing `valor`
    // replaces it.
    ui.onModal<Linha>([&](Linha& l) {
      l.DBEdit1->typeAndLeave(empenho);
      l.DBEdit3->typeAndLeave(valor);
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
  }
};

// The first line proposes the whole balance; the lines may not pass the
// item's value by a cent, and a fully distributed item takes no more lines.
TEST_F(ItemDistribuicaoAntigoTest, LinesAreHeldToTheItemsBalance) {
  // The balance runs 100, then 40 after a line of 60, then 0. The second line is first tried at
  // 40,01, one cent over, and then at exactly 40.
  NoItem([&](Item& i) {
    ASSERT_TRUE(i.TabSheet2->TabVisible);
    i.PageControl1->userSelect(i.TabSheet2);
    ui.onModal<Linha>([&](Linha& l) {
      EXPECT_DOUBLE_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 100);
      l.DBEdit1->typeAndLeave("500");
      EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
      l.DBEdit3->typeAndLeave("60");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    // Once a line exists the item form locks this field; the trip expense test below sees it
    // unlocked again when the last line is deleted.
    EXPECT_FALSE(i.DBEdit1->Enabled());
    ui.onModal<Linha>([&](Linha& l) {
      EXPECT_DOUBLE_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 40);
      l.DBEdit1->typeAndLeave("501");
      l.DBEdit3->typeAndLeave("40,01");
      ui.expectDlg(mtWarning, "Valor maior que saldo a ser Distribuído!!!");
      // The refused line stays open with its data, so the value can be corrected and saved on the
      // same form.
      l.B_Grava->userClick();
      l.DBEdit3->typeAndLeave("40");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    // No line form is expected here: with a balance of 0 the button must answer with the warning
    // alone.
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    i.b_add_obj_custo_empenho->userClick();
    EXPECT_EQ(i.cxGridDistribuicaoDBTableView1->DataController.FooterSummaryText(0), "100,00");
  });
  // Both lines are in the table although the item form was left through `B_Sair`.
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                   "SEQUENCIAL_NOTA_ENTRADA = 1 AND CODIGO_MATERIAL = 10"),
            2);
}

// Lines of 1 234,43 and 0,13 distribute an item of 1 234,56 to the cent:
// nothing is left, so no third line is proposed.
TEST_F(ItemDistribuicaoAntigoTest, LinesThatMakeTheItemToTheCentLeaveNothing) {
  // 2 units at 617.28 make 1234.56, keeping unit price, item value and the note's product total in
  // agreement.
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO_ITEM = 617.28, VALOR_MERCADORIA = "
      "1234.56, VALOR_TOTAL = 1234.56 WHERE SEQUENCIAL_ITEM_ENTRADA = 900");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 1234.56");
  NoItem([&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet2);
    NovaLinha(i, "500", "1234,43");
    ui.onModal<Linha>([&](Linha& l) {
      // Compared exactly on purpose: 1234.56 - 1234.43 in binary floating point is not quite 0.13,
      // so the proposal passes only if it is rounded to the cent. Without rounding, a tiny
      // remainder could also survive the second line and count as balance.
      EXPECT_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 0.13);
      l.DBEdit1->typeAndLeave("501");
      l.DBEdit3->typeAndLeave("0,13");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    i.b_add_obj_custo_empenho->userClick();
    EXPECT_EQ(i.cxGridDistribuicaoDBTableView1->DataController.FooterSummaryText(0), "1.234,56");
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 2);
  // The stored value must match the literal 0.13 as well, not merely the number shown on the form.
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE VALOR = 0.13"),
            1);
}

// A category that charges equipment asks each line for an asset in use, and
// for a cost object none of whose assets was written off.
TEST_F(ItemDistribuicaoAntigoTest, AnEquipmentCategoryAsksEachLineForAnAssetInUse) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  // Asset 901 has code 1 and no write-off date; asset 902 has code 2, is written off and belongs
  // to cost object 70.
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, DATA_BAIXA, "
      "CODIGO_OBJETO_CUSTO) VALUES (901, 1, 1, 'CAMINHAO', NULL, NULL), (902, 2, 1, 'TRATOR', "
      "45000, 70)");
  NoItem([&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet2);
    ui.onModal<Linha>([&](Linha& l) {
      ASSERT_TRUE(l.DBEdit4->Visible());
      l.DBEdit1->typeAndLeave("500");
      // One form goes through all three refusals in turn: no asset, a written-off asset, then a
      // good asset beside a cost object tied to a written-off one.
      ui.expectDlg(mtWarning, "É obrigatório a escolha um patrimônio.!");
      l.B_Grava->userClick();
      l.DBEdit4->typeAndLeave("2");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.");
      l.B_Grava->userClick();
      l.DBEdit4->typeAndLeave("1");
      // Asset 1 is in use, yet the line is refused, because object 70 belongs to asset 2. Clearing
      // the object is enough for the save to pass.
      l.DBEdit2->typeAndLeave("70");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem "
                   "que já foi baixado. Por favor verifique.");
      l.B_Grava->userClick();
      l.DBEdit2->typeAndLeave("");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
  });
  // The clerk typed code 1; the line stores the asset's ID, 901.
  EXPECT_EQ(Coluna("SELECT ID_BEM FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 901);
}

// Deleting a line made from a trip expense frees the expense, which the
// supplier's expenses then offer again; a table spreads the item over its
// lines.
TEST_F(ItemDistribuicaoAntigoTest, DeletedLinesFreeTheirTripExpenseAndTablesFillTheLines) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (7, 1, 10, 1, 500, 100)");
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO) VALUES (900, 1, 41001, 'COMBUSTIVEIS')");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, "
      "ID_OBJETO_CUSTO_ITEM_ENTRADA, DESPESA_VALOR, CODIGO_CONTA_CONTABIL, CODIGO_FORNECEDOR) "
      "VALUES (30, 3, 7, 100, 900, :F)",
      {{"F", Variant(kBoiGordo)}});
  db.exec("INSERT INTO VORTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (4, 'FROTA')");
  db.exec(
      "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
      "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (1, 4, 500, 70, 30), (2, 4, 501, "
      "NULL, 70)");
  NoItem([&](Item& i) {
    i.PageControl1->userSelect(i.TabSheet2);
    ASSERT_EQ(i.Q_Objeto_Custo_Empenho->RecordCount(), 1);
    // The deletion asks for confirmation, so the answer has to be queued before the click.
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    i.b_exc_obj_custo_empenho->userClick();
    EXPECT_TRUE(i.Q_Objeto_Custo_Empenho->IsEmpty());
    EXPECT_TRUE(i.DBEdit1->Enabled());
    ui.onModal<TF_Nota_Entrada_Detalhe_Item_Despesa>([&](TF_Nota_Entrada_Detalhe_Item_Despesa& f) {
      ASSERT_EQ(f.Q_ViagemDespesa->RecordCount(), 1);
      f.btnMarcarTodosImportar->userClick();
      f.btnGravar->userClick();
    });
    i.btnDespesa->userClick();
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_FIS.CTE_VIAGEM_DESPESA D, "
                     "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA = "
                     "D.ID_OBJETO_CUSTO_ITEM_ENTRADA AND O.VALOR = 100 AND O.CODIGO_MATERIAL = 10"),
              1);
    // Leaving the field looks up the table's description, which the confirmation then quotes.
    i.Edit2->typeAndLeave("4");
    EXPECT_EQ(i.Label29->Caption, "FROTA");
    ui.expectDlg(mtConfirmation,
                 "Deseja incluir a Distribuição Financeira com base na Tabela "
                 "FROTA?")
        .reply(mrYes);
    i.SpeedButton2->userClick();
    // One line existed before and the table has two, so a count of 2 means that the table's lines
    // replaced it instead of joining it.
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->RecordCount(), 2);
  });
  // Shares of 30 and 70 percent over an item of 100 must add up to the whole item again.
  EXPECT_EQ(Coluna("SELECT SUM(VALOR) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 100);
}

}  // namespace
