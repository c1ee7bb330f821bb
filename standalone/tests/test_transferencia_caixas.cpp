// Shipped boxes moved between two orders: each box goes to an item of the
// destination that sells its product (itself or through its composition),
// boxes of products the destination does not sell stay and are named, and
// the label-transfer control records a move that a move back erases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

constexpr const char* kSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
    "origem/destino ?";

class TransferenciaCaixas : public StandaloneTest {
 protected:
  // Open orders 60 and 61 of client 10: order 60 shipped boxes 7001 and 7002
  // of CARNE (item 601) and 7003 of COSTELA (item 602); order 61 sells CARNE
  // (item 611) and MIUDOS (item 612), a kit whose part's part is FIGADO.
  TransferenciaCaixas() {
    for (const char* sql : {
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
             "VALUES (9, 9, 'CARNE'), (8, 8, 'COSTELA'), (20, 20, 'MIUDOS'), (21, 21, 'VISCERAS'), "
             "(22, 22, 'FIGADO')",
             "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
             "QUANTIDADE) VALUES (20, 21, 1), (21, 22, 1)",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (60, 60, 1, 10, 'E', "
             "30), (61, 61, 1, 10, 'E', 30)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (601, 60, 9, 2, 10), "
             "(602, 60, 8, 1, 10), (611, 61, 9, 2, 10), (612, 61, 20, 1, 10)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
             "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES "
             "(1, 601, 7001, 9, 20.5, 1), (2, 601, 7002, 9, 19.5, 1), (3, 602, 7003, 8, 10, 1)",
         })
      db.exec(sql);
  }

  TF_ExportacaoProdutosExpedidos& Tela(const char* itemOrigem = "0",
                                       const char* itemDestino = "0") {
    auto* f = make<TF_ExportacaoProdutosExpedidos>(&Application(), "F_ExportacaoProdutosExpedidos");
    Application().Dispatch([f] { f->Show(); });
    Application().ProcessMessages();
    f->nedtPedOrigem->typeAndLeave("60");
    f->Edt_ItemOrigem->typeAndLeave(itemOrigem);
    f->nedtPedDestino->typeAndLeave("61");
    f->Edt_ItemDestino->typeAndLeave(itemDestino);
    return *f;
  }

  // The item a box is on.
  double Item(int caixa) {
    return db
        .value(
            "SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = " +
            std::to_string(caixa))
        .AsFloat();
  }
};

TEST_F(TransferenciaCaixas, BoxesOfProductsTheDestinationDoesNotSellStay) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_CONSISTENCIA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CONSISTENCIA_ITEM_RECEPCAO (NUMERO_CAIXA, SEQUENCIAL_PEDIDO) "
      "VALUES (7001, 60), (7003, 60)");
  TF_ExportacaoProdutosExpedidos& f = Tela();
  ASSERT_EQ(f.Q_Origem->RecordCount(), 3);
  for (int linha = 0; linha < 3; ++linha)
    f.cxGridOrigemDBTableView1->userClickRow(linha, linha ? ssCtrl : ssNone);
  ui.expectBox(kSelecionadas).reply(IDYES);
  ui.expectDlg(mtInformation,
               "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
               "transferidos.\r00000008 - COSTELA\r");
  f.btnOrigemDestino->userClick();
  EXPECT_EQ(Item(7001), 611);
  EXPECT_EQ(Item(7002), 611);
  EXPECT_EQ(Item(7003), 602);
  // The moved box's reception rows go; the box that stayed keeps its own.
  EXPECT_EQ(db.count("VORTA_VEN.CONSISTENCIA_ITEM_RECEPCAO", "NUMERO_CAIXA = 7001"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.CONSISTENCIA_ITEM_RECEPCAO", "NUMERO_CAIXA = 7003"), 1);
  // The receiving item is recalculated and shipped; a partial move writes no
  // control rows.
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_ITEM_PEDIDO = 611 AND EXPEDIDO = 1 AND QUANTIDADE_PESO = 40"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ETIQUETA"), 0);
  EXPECT_EQ(f.Q_Destino->RecordCount(), 2);
  f.Free();
}

TEST_F(TransferenciaCaixas, AMoveBackErasesTheControlOfTheMoveItUndoes) {
  TF_ExportacaoProdutosExpedidos& f = Tela("9", "9");
  f.cxGridOrigemDBTableView1->userClickRow(0);
  ui.expectBox(kSelecionadas).reply(IDYES);
  f.btnOrigemDestino->userClick();
  EXPECT_EQ(Item(7001), 611);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ETIQUETA",
                     "NUMERO_CAIXA = 7001 AND SEQUENCIAL_PEDIDO_ORIGEM = 60 AND "
                     "SEQUENCIAL_PEDIDO_DESTINO = 61"),
            1);
  ASSERT_EQ(f.Q_Destino->RecordCount(), 1);
  f.cxGridDestinoDBTableView1->userClickRow(0);
  ui.expectBox(kSelecionadas).reply(IDYES);
  f.btnDestinoOrigem->userClick();
  EXPECT_EQ(Item(7001), 601);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ETIQUETA"), 0);
  f.Free();
}

// A box goes to the item whose product holds its product two levels down;
// with an origin item chosen the destination item must be chosen too.
TEST_F(TransferenciaCaixas, ABoxReachesTheKitThatHoldsItsProduct) {
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 22 WHERE NUMERO_CAIXA = 7003");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 22 WHERE SEQUENCIAL_ITEM_PEDIDO = 602");
  TF_ExportacaoProdutosExpedidos& f = Tela("22");
  ASSERT_EQ(f.Q_Origem->RecordCount(), 1);
  f.cxGridOrigemDBTableView1->userClickRow(0);
  ui.expectBox(kSelecionadas).reply(IDYES);
  ui.expectDlg(mtError, "Selecione o item de destino!");
  f.btnOrigemDestino->userClick();
  EXPECT_EQ(Item(7003), 602);
  f.Edt_ItemDestino->typeAndLeave("20");
  f.cxGridOrigemDBTableView1->userClickRow(0);
  ui.expectBox(kSelecionadas).reply(IDYES);
  f.btnOrigemDestino->userClick();
  EXPECT_EQ(Item(7003), 612);
  f.Free();
}

// A plant whose orders all live in its own database defines no link to
// another: what is not found here is refused with the screen's message, as
// when the other side does not have it either (the returned order of a
// return, invoiced, among them).
TEST_F(TransferenciaCaixas, WithoutAnotherPlantWhatIsNotHereIsRefusedWithTheScreensMessage) {
  db.exec("INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (62, 62, 1, 10, 'F', 30)");
  struct Caso {
    const char* origem;
    const char* itemOrigem;
    const char* destino;
    const char* mensagem;
  };
  for (const Caso& c : {
           Caso{"62", nullptr, nullptr, "Pedido Inexistente ou já Faturado!"},
           Caso{"99", nullptr, nullptr, "Pedido Inexistente ou já Faturado!"},
           Caso{"60", "77", nullptr, "Item Pedido inexistente!"},
           Caso{"60", "0", "99", "Pedido Inexistente, Cancelado ou já Faturado!"},
       }) {
    SCOPED_TRACE(c.mensagem);
    auto* f =
        make<TF_ExportacaoProdutosExpedidos>(&Application(), "F_ExportacaoProdutosExpedidos");
    Application().Dispatch([f] { f->Show(); });
    Application().ProcessMessages();
    // The message comes on leaving the last edit the case types into.
    std::vector<std::pair<TEdit*, const char*>> passos{{f->nedtPedOrigem, c.origem}};
    if (c.itemOrigem) passos.emplace_back(f->Edt_ItemOrigem, c.itemOrigem);
    if (c.destino) passos.emplace_back(f->nedtPedDestino, c.destino);
    for (size_t i = 0; i < passos.size(); ++i) {
      if (i + 1 == passos.size()) ui.expectDlg(mtError, c.mensagem);
      passos[i].first->typeAndLeave(passos[i].second);
    }
    ui.verifyAllConsumed();
    f->Free();
  }
}

// The destination lives in the other plant's database: the box is copied
// there under that side's own key and leaves this one, and the receiving
// item is recalculated there.
TEST_F(TransferenciaCaixas, ABoxMovedToTheOtherPlantGetsItsKeyThere) {
  TestDatabase master;
  db.connection().AttachLink("MASTER", master.uri());
  db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 61");
  db.exec("DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 61");
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (10, 'CLIENTE DEZ')",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
          "VALUES (9, 9, 'CARNE')",
          "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SITUACAO) VALUES (61, 61, 2, 10, 'E')",
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (611, 61, 9, 2, 10)",
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
          "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (40, 611, 9001, 9, 5, 1)",
      })
    master.exec(sql);
  for (int i = 0; i < 40; ++i)  // box 40 is that side's last
    db.value("SELECT VORTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER FROM DUAL");
  TF_ExportacaoProdutosExpedidos& f = Tela("9", "9");
  EXPECT_EQ(f.lblPedidoDestino->Caption, "CLIENTE DEZ");
  f.cxGridOrigemDBTableView1->userClickRow(0);
  ui.expectBox(kSelecionadas).reply(IDYES);
  f.btnOrigemDestino->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "NUMERO_CAIXA = 7001"), 0);
  EXPECT_EQ(master.count("VORTA_VEN.ITEM_PEDIDO_LOTE",
                         "NUMERO_CAIXA = 7001 AND SEQUENCIAL_ITEM_PEDIDO = 611 AND "
                         "ID_ITEM_PEDIDO_LOTE = 41 AND LIBERADO = 1"),
            1);
  EXPECT_EQ(
      master.count("VORTA_VEN.ITEM_PEDIDO",
                   "SEQUENCIAL_ITEM_PEDIDO = 611 AND EXPEDIDO = 1 AND QUANTIDADE_PESO = 25.5"),
      1);
  f.Free();
}

}  // namespace
}  // namespace vorta
