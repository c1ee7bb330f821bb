// The earlier detail screen's child lists keep plans that stay fast on
// years of purchases: linking an order of the supplier's family, spreading
// a freight note, distributing the note and checking an asset's remark
// read only the rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Custo.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Ordem.h"
#include "incoming_earlier/U_Nota_Entrada_Frete.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

// Note 101 is the one opened, and note 202 exists so that the freight dialog has a second note to
// find. The other rows give each dialog one value to look up: order OC-100 of supplier 50, and
// asset 501, already tied to note 1 by a cost line.
class IncomingEarlierListasPlan : public EarlierTest {
 protected:
  IncomingEarlierListasPlan() {
    InsereNota({1, 101});
    InsereNota({2, 202});
    // The notes must be inserted before this loop: the VALOR_TOTAL update has no WHERE and reaches
    // just the rows that exist when it runs.
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-03-01'",
             "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
             "PERMITE_EXCLUIR_DISTRIB_FIN) VALUES (1, 'COMPRADOR', 'VORTA', 1)",
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL) VALUES "
             "(2024, 1, 'OC-100', 1, 50, 45360, 80)",
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO) VALUES (5, 501, 'TRATOR')",
             "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
             "SEQUENCIAL_NOTA_ENTRADA, ID_BEM, VALOR) VALUES (1, 1, 5, 100)",
         })
      db.exec(sql);
  }
  // Loaded before the constructor body runs, so the rows seeded there come after the statistics.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierListasPlan, TheListsOfANoteSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      // A modal blocks the click that opens it, so its handler is registered before the click. The
      // same order holds for the three dialogs further down.
      ui.onModal<TF_Nota_Entrada_Detalhe_Ordem>([&](TF_Nota_Entrada_Detalhe_Ordem& o) {
        o.DBEdit1->typeAndLeave("OC-100");
        o.B_Grava->userClick();
      });
      d.b_add_ordem->userClick();
      d.PageControl1->SetActivePage(d.TabSheetFrete);
      ui.onModal<TF_Nota_Entrada_Frete>([&](TF_Nota_Entrada_Frete& f) {
        // Supplier and number together name the freight note: 50 and 202 lead to the second note,
        // not to the one being edited.
        f.DBEdit1->typeAndLeave("50");
        f.DBEdit2->typeAndLeave("202");
        f.B_Grava->userClick();
      });
      d.B_Adiciona_Nota->userClick();
      d.PageControl1->SetActivePage(d.TabSheetCusto);
      ui.onModal<TF_Nota_Entrada_Detalhe_Custo>([&](TF_Nota_Entrada_Detalhe_Custo& c) {
        // The amount uses a decimal comma. 40,00 stays below the note's total of 100.
        c.DBEdit4->typeAndLeave("40,00");
        c.B_Grava->userClick();
      });
      d.b_AdicionaCusto->userClick();
      d.PageControl1->SetActivePage(d.TabSheetEquipamento);
      using Hist = TF_Nota_Entrada_Detalhe_Historico_Equipamento;
      // The code typed is 501, CODIGO_BEM, while the cost line of the note holds the asset's key,
      // 5; the dialog has to get from one to the other.
      ui.onModal<Hist>([&](Hist& h) {
        h.DBEdit4->typeAndLeave("501");
        h.DBMemo1->typeAndLeave("revisado");
        h.B_Grava->userClick();
      });
      d.b_AdicionaHistorico->userClick();
    });
  });
  // One row in each child table proves that the four dialogs really saved. Without these counts, a
  // dialog that gave up early would run fewer statements and still pass the plan check.
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.FRETE_NOTA_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_CUSTO"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO"), 1);
}

}  // namespace
}  // namespace vorta
