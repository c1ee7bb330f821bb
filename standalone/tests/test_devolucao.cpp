// A customer's goods return through its wizard: the return and the update of
// each returned item are one record, written whole or not at all, and a
// failure of the database's return routines is shown to the clerk.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class Devolucao : public StandaloneTest {
 protected:
  Devolucao() {
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
        "VALUES (9, 9, 'CARNE')");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO) VALUES (50, 50, 1, 10, 'F')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (501, 50, 9, 10, 10)");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SITUACAO, VALOR_TOTAL, DATA_EMISSAO) "
        "VALUES (5, 55, 1, 10, 50, 'I', 100, 45366)");
    db.exec(
        "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
        "DESCRICAO, ATIVO) VALUES (1, 'AVARIA', 1)");
  }

  void TearDown() override {
    F_DevolucaoMercadoria = nullptr;
    StandaloneTest::TearDown();
  }

  // The clerk names the returned note on the return screen, opens the
  // wizard, gives the reason, goes on and asks for the returned order's
  // update; `final` is the message the update ends with; `antes` runs just
  // before the update is asked for.
  void Devolve(TMsgDlgType tipo, const std::string& final,
               const std::function<void()>& antes = {}) {
    F_DevolucaoMercadoria = make<TF_DevolucaoMercadoria>(&Application(), "F_DevolucaoMercadoria");
    Application().Dispatch([] { F_DevolucaoMercadoria->Show(); });
    Application().ProcessMessages();
    ui.onModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& w) {
      w.CurrencyEdit1->typeAndLeave("1");
      w.SpeedButton14->userClick();
      if (antes) antes();
      ui.expectDlg(mtConfirmation, "Confirma atualização do pedido? ").reply(mrYes);
      ui.expectDlg(tipo, final);
      w.B_GerarPedido->userClick();
      ui.expectDlg(mtWarning,
                   "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
          .reply(mrYes);
      w.SpeedButton25->userClick();
    });
    F_DevolucaoMercadoria->EditNota->typeAndLeave("5");
    F_DevolucaoMercadoria->b_assistente->userClick();
  }
};

TEST_F(Devolucao, TheReturnAndItsItemsAreRecordedTogether) {
  Devolve(mtInformation, "Processamento Concluído!");
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 50 AND "
                     "SEQUENCIAL_NOTA_SAIDA = 5 AND "
                     "CODIGO_MOTIVO_DEVOLUCAO = 1"),
            1);
  EXPECT_EQ(db.value("SELECT QUANTIDADE_DEVOLVIDA FROM VORTA_VEN.ITEM_PEDIDO").AsFloat(), 10);
}

TEST_F(Devolucao, AFailingItemUpdateIsShownAndLeavesNoReturn) {
  // While the clerk is in the wizard the order's item changes product: the
  // database's update of the returned product fails after the return row
  // was written.
  Devolve(mtError,
          "Não foi possível atualizar o pedido devolvido!\rORA-20001: Produto 9 não encontrado "
          "no pedido da devolução!",
          [this] { db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 8"); });
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO"), 0);
}

}  // namespace
}  // namespace vorta
