// The cattle purchase-order screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's orders, items, batches and
// receptions, the list reads only its line's window of days (or the one
// order the settlement opens), and an order's detail only that order's rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Full scans the purchase-order screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {};

// Order 101 of today, received: its items, payment form, batch with a price
// row, reception and weighing.
class PurchasingPlan : public PurchasingTest {
 protected:
  PurchasingPlan() {
    InsereOrdem({101, kHoje, "RE"});
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereLote(11, 101, 1);
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
             "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (1, 101, 1, 100)",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, PESO, "
             "DESCONTO_PESO, PESO_LIQUIDO, QUANTIDADE) VALUES (1, 11, 100, 0, 100, 1)",
             "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
             "VALUES (1, 101)",
             "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
             "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (1, 1, 1, 10)",
             "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
             "(1, 101)",
             "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1",
         })
      db.exec(sql);
  }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The list opens on the line's window, changes line and moves an order.
TEST_F(PurchasingPlan, TheListReadsOnlyItsLinesWindowOfDays) {
  SemVarreduras([&] {
    AbreLista();
    lista->DBLookupComboBox1->userSelect("Abate Bubalinos");
    lista->DBLookupComboBox1->userSelect("Abate Bovinos");
    lista->DBPlanner2->userMoveItem(0, TDateTime(kHoje + 1));
  });
  EXPECT_EQ(OrdensListadas(), std::vector<int>{101});
}

// One order the settlement's way: by its number, whatever its day.
TEST_F(PurchasingPlan, OneOrderIsFoundByItsNumber) {
  AbreLista();
  TQuery* m = lista->MainTable;
  SemVarreduras([&] {
    m->Close();
    m->ParamByName("ABATE").SetAsFloat(0);
    m->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(101);
    m->Open();
  });
  EXPECT_EQ(m->RecordCount(), 1);
}

// An order opens on the detail, its receptions and batches are looked at and
// it is closed again, weights checked.
TEST_F(PurchasingPlan, AnOrderOpensWithItsRowsSeekingThem) {
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  int itens = 0;
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    itens = d.Q_Item_Ordem_Compra_Gado->RecordCount();
    d.PageControl2->userSelect(d.TabSheet9);
    d.PageControl2->userSelect(d.TabSheet12);
    d.PageControl2->userSelect(d.TabSheet2);
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(itens, 1);
}

// The romaneio of a batch, in each text layout, reads that batch's
// carcasses and the carcass range only.
TEST_F(PurchasingPlan, TheRomaneioReadsOnlyItsBatchsCarcasses) {
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
      "CARCACA2, PESO2, ID_ESPECIE_GADO) VALUES (1, 11, 1, 140, 2, 141, 1)");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    for (const char* layout : {"", "LAYOUT_L", "LAYOUT_G", "LAYOUT_J"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L",
              {{"L", Variant(std::string(layout))}});
      ui.expectFileDialog("Romaneio de Abate").confirm();
      SemVarreduras([&] { d.SpeedButton3->userClick(); });
    }
    SaiSemGravar(d);
  });
  lista->B_Altera->userClick();
}

// The settlement statement of a batch, in both layouts, and the banded
// romaneios read the order's and the batch's rows only.
TEST_F(PurchasingPlan, TheStatementAndTheBandedRomaneiosReadOnlyTheOrdersRows) {
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
      "CARCACA2, PESO2, ID_ESPECIE_GADO) VALUES (1, 11, 1, 140, 2, 141, 1)");
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); }, true);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    for (const char* layout : {"A", "B"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = :L",
              {{"L", Variant(std::string(layout))}});
      ui.onModal<TF_OrdemCompraDetalheRelAdiantamento>(
          [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
            SemVarreduras([&] { r.B_Visualiza->userClick(); });
            r.B_Sair->userClick();
          });
      SemVarreduras([&] { d.SpeedButton5->userClick(); });
    }
    for (const char* layout : {"LAYOUT_H", "LAYOUT_M", "LAYOUT_N"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L",
              {{"L", Variant(std::string(layout))}});
      SemVarreduras([&] {
        try {
          d.SpeedButton3->userClick();
        } catch (const EAbort&) {
        }
      });
    }
    SaiSemGravar(d);
  });
  lista->B_Altera->userClick();
}

}  // namespace
}  // namespace vorta
