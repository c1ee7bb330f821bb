// The cattle purchase-order screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's orders, items, batches and
// receptions, the list reads only its line's window of days (or the one
// order the settlement opens), and an order's detail only that order's rows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"
#include "livestock/purchasing/Webhooks.API.OrdemCompraAnimais.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/net/tests/LocalHttpServer.h"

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

// A save of the order runs every record check, each on the order's own
// rows: its rancher and property changed, its receptions follow.
TEST_F(PurchasingPlan, AnOrdersSaveChecksOnlyItsOwnRows) {
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "NUMERO_CAR) VALUES (11, 180, 'Fazenda Retiro', 'MG-2')");
  db.exec(
      "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 10, "
      "ID_ENTIDADE_PROPRIETARIO = 180");
  AbreLista();
  TQuery& ordem = *lista->MainTable;
  ASSERT_TRUE(ordem.Locate("Número Ordem Compra", Variant(101)));
  SemVarreduras([&] {
    ordem.Edit();
    ordem.FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(11);
    ordem.FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 1)));
    ui.expectDlg(mtConfirmation,
                 "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os "
                 "Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?")
        .reply(mrYes);
    ordem.Post();
    ordem.ApplyUpdates();
    ordem.CommitUpdates();
  });
  EXPECT_EQ(db.count("VORTA_PEC.RECEBIMENTO_GADO", "ID_PROPRIEDADE_RURAL = 11"), 1);
}

// The webhook documents of an order and of its settlement read only that
// order's and that settlement's rows.
TEST_F(PurchasingPlan, TheWebhookDocumentsSeekTheirRows) {
  LocalHttpServer srv({LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})"),
                       LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})")});
  for (
      const char* sql : {
          "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
          "NOME_RECURSO) VALUES (1, 1, 'AcertoPecuarista'), (2, 1, 'OrdemCompraAnimais')",
          "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, "
          "VALOR_LIQUIDO) VALUES (17, 101, 1, 10)",
          "INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
          "VALOR) VALUES (17, 1, 10)",
          "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
          "(17, 1)",
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
          "NOTA_ENTRADA, SERIE, ID_NOTA_FISCAL) VALUES (1, 1, 500, '1', 1001)",
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, "
          "ESPECIE, SERIE) VALUES (1001, 1, 500, 'NFE', '1')",
          "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO) VALUES "
          "(1, 1001, 'E1')",
      })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN) "
      "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
      {{"U", Variant(srv.Url("/hooks"))}});
  std::string acerto, ordem;
  SemVarreduras([&] {
    auto a = std::make_unique<TAcertoPecuarista>();
    acerto = a->Post_AcertoPecuarista("17", "I", "N");
    auto o = std::make_unique<TOrdemCompraAnimais>();
    ordem = o->Post_OrdemCompraAnimais("101", "I", "N");
  });
  EXPECT_EQ(acerto, "OK");
  EXPECT_EQ(ordem, "OK");
}

}  // namespace
}  // namespace vorta
