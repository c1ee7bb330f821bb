// The cattle purchase-order screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's orders, items, batches and
// receptions, the list reads only its line's window of days (or the one
// order the settlement opens), and an order's detail only that order's rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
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

// The day's schedule is read by its date, a batch added and moved; the
// batch's weighings are generated and reclassified and the batch released,
// each reading only the batch's rows.
TEST_F(PurchasingPlan, TheBatchesScheduleWeighingsAndReleaseSeekTheirRows) {
  for (const char* sql : {
           "UPDATE VORTA_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = 45366, USUARIO_ENCERRAMENTO = "
           "'VORTA'",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
           "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (1, 11, 1, 'C1', 10)",
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
           "(6, 1, 1, 'Boi', 0, 999, 1)",
           "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, ATIVO) VALUES "
           "(54, 'Normal', 1)",
           "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
           "(24, 'Normal')",
           "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1",
       })
    db.exec(sql);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    ui.onModal<TF_OrdemCompraAlteraEscalaAbate>([&](TF_OrdemCompraAlteraEscalaAbate& e) {
      e.SpeedButton1->userClick();
      ui.expectBox("Esta Ordem de Compra já foi recebida.").containing();
      e.B_Novo->userClick();
      e.B_Sair->userClick();
    });
    d.SpeedButton39->userClick();
    d.SpeedButton2->SetVisible(true);
    ui.onModal<TF_GeraPesagemCarcaca>([&](TF_GeraPesagemCarcaca& g) {
      g.NumEdit1->typeAndLeave("2");
      g.NumEdit3->typeAndLeave("1");
      g.NumEdit2->typeAndLeave("100,00");
      ui.expectDlg(mtConfirmation, "Deseja Gerar Pesagens para o Lote selecionado?").reply(mrYes);
      ui.expectMessage("Processamento Concluído com Sucesso! ");
      g.B_Sair->userClick();
      g.SpeedButton1->userClick();
    });
    d.SpeedButton2->userClick();
    ui.onModal<TF_ReclassificacaoPesagens>([&](TF_ReclassificacaoPesagens& r) {
      r.B_Confirma->userClick();
      r.B_Sair->userClick();
    });
    d.SpeedButton4->userClick();
    ui.expectDlg(mtConfirmation, "Deseja liberar a ordem de compra para o faturamento?")
        .reply(mrNo);
    d.b_LiberaFaturamento->userClick();
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(db.count("VORTA_PEC.CARCACA_PESAGEM", "ID_LOTE_ABATE = 11 AND MODIFICADO = 1"), 2);
}

}  // namespace
}  // namespace vorta
