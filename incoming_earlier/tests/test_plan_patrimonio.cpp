// An asset item of the earlier item form keeps plans that seek its own rows
// on a plant's years of purchases: the asset page, its CIAP instalments and
// locations, and the assets written with the item.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"

namespace vorta {
namespace {

// One stock item, 900, stands on note 1: a single unit of 500 of material 10. Both tests open it
// through the list and the detail, the first as an asset and the second as an item with
// distribution lines, so the second changes the category before it starts.
class PatrimonioAntigoPlan : public EarlierTest {
 protected:
  PatrimonioAntigoPlan() {
    // The category update has no WHERE, so asset control holds whichever category the note takes.
    // Cost object 70 is seeded for the location line that the first test types.
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CONTROLE_PATRIMONIAL = 1, "
            "OPERACAO_CONTROLE_PATRIMONIAL = 'A'",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "UTILIZA_LOTE_VALIDADE) VALUES (10, 'BALANCA', 'UN', 'N')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
            "(70, 'ABATE', 1)",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, DESCRICAO_BEM) "
            "VALUES (900, 1, 10, 1, 1, 1, 500, 500, 500, 500, 'BALANCA')",
        })
      db.exec(sql);
    InsereNota({1, 101});
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The handlers nest as the screens do, and each is registered before the click that opens its
// screen. The run therefore starts at the last click, B_Altera on the list, goes through the
// detail's item button and ends in the innermost block.
TEST_F(PatrimonioAntigoPlan, AnAssetItemSeeksItsOwnRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        i.PageControl1->userSelect(i.TabSheet1);
        // Code 61 belongs to no asset seeded here; the row read at the end of the test is the one
        // written with the item.
        i.DBEdit34->typeAndLeave("61");
        i.cbGerarCIAP->userClick();
        // 48 divides evenly by the 48 instalments counted at the end, 1 for each, so rounding
        // plays no part.
        i.DBValorCredito->typeAndLeave("48");
        i.bGerarParcelas->userClick();
        i.pcPatrimonio->userSelect(i.tsSeriePlaca);
        i.pcPatrimonio->userSelect(i.tsLocalizacao);
        i.b_AdicionaHistorico->userClick();
        // Typing in the inserting row creates the location line. It is then an ordinary row, which
        // is why the quantity goes to row 0.
        i.cxGrid1DBTableView1->userTypeCell(TcxGridDBTableView::kRowInserting,
                                            i.colObjetoCustoLocalizacao, "70");
        i.cxGrid1DBTableView1->userTypeCell(
            0, i.cxGrid1DBTableView1->GetColumnByFieldName("QUANTIDADE"), "1");
        i.B_Grava->userClick();
      });
      d.b_modifica_item->userClick();
      // The item was saved by its own form; the detail is left without saving, so the note's
      // header plays no part in the result.
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  });
  // The asset's cost object comes from the location line: 70 was typed in the grid, and finding it
  // on asset 61 shows that the line reached the asset itself.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP").AsInteger(), 48);
  EXPECT_EQ(
      db.value("SELECT CODIGO_OBJETO_CUSTO FROM VORTA_FIS.BEM WHERE CODIGO_BEM = 61").AsInteger(),
      70);
}

// The item's distribution lines, its balance and a line deleted.
TEST_F(PatrimonioAntigoPlan, TheDistributionSeeksTheItemsLines) {
  // Swaps asset control for distribution by cost object, again for every category, so the item
  // form works with the lines that this test adds and deletes.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 0, "
      "OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1");
  db.exec("INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (500, 'M', 1)");
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        i.PageControl1->userSelect(i.TabSheet2);
        ui.onModal<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe>(
            [&](TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe& l) {
              // 500 is the commitment inserted above, before the check starts, so that the seeding
              // is not among the statements watched.
              l.DBEdit1->typeAndLeave("500");
              l.B_Grava->userClick();
            });
        i.b_add_obj_custo_empenho->userClick();
        // The delete button asks before it acts, so the answer must be queued before the click.
        ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
        i.b_exc_obj_custo_empenho->userClick();
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  });
  // The line for commitment 500 was added and then deleted within the same run, so the table ends
  // as it began.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA").AsInteger(), 0);
}

}  // namespace
}  // namespace vorta
