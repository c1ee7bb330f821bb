// The earlier incoming-note screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's notes, the list, its filter
// and a note opened on the detail read only the rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

class IncomingEarlierPlan : public EarlierTest {
 protected:
  IncomingEarlierPlan() { InsereNota({1, 101}); }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, {}, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierPlan, TheListAndANoteSeekTheirRows) {
  SemVarreduras([&] {
    AbreAntiga();
    antiga->CkbFechadas->userClick();
    antiga->b_executa->userClick();
    ui.onModal<TF_Nota_Entrada_Detalhe>(
        [&](TF_Nota_Entrada_Detalhe& d) { SaiSemGravar(d, d.MainTable); });
    antiga->B_Altera->userClick();
  });
  EXPECT_EQ(Listados(), std::vector<int>{101});
}

// An item changed on the item form and stored: its checks, its cost, the
// note brought up to date and the tax lines made again.
TEST_F(IncomingEarlierPlan, AnItemIsCheckedAndStoredOnItsOwnRows) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
           "UTILIZA_LOTE_VALIDADE) VALUES (10, 'SAL GROSSO', 'KG', 'N')",
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES "
           "(1, 1, 'CENTRAL')",
           "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
           "(10, 1, 1)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
           "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (900, 1, 10, 1, 2, 2, 5, "
           "10, 10)",
       })
    db.exec(sql);
  SemVarreduras([&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        i.DBEdit46->typeAndLeave("3,00");
        i.B_Grava->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  });
  EXPECT_EQ(db.value("SELECT VALOR_FRETE FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 3);
}

// Closing and reopening a note, its taxes tab and its titles read the
// note's own rows.
TEST_F(IncomingEarlierPlan, ClosingTaxesAndTitlesSeekTheNotesRows) {
  ItemConferido(1, 100);
  SemVarreduras([&] {
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetImpostos);
      d.PageControl1->userSelect(d.TabSheetCusto);
      d.b_conferir_nota->userClick();
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
  });
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "A");
}

}  // namespace
}  // namespace vorta
