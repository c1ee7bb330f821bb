#include <gtest/gtest.h>

#include <string>

#include "frame/tests/FrameTest.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/tests/ListaFixa.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

class PedidosRomaneioTest : public FrameTest {
 protected:
  PedidosRomaneioTest() {
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, "
        "UTILIZA_ORDEM_ENTREGA) VALUES (1, '9', 0)");
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (1, 'ACME', 'A')");
    db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (10, 1)");
    db.exec("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, PESO_BRUTO) VALUES (1, 2)");
  }

  // A closed, approved order of company 1 with one item of 10 units.
  void pedido(int seq, const std::string& extra = "", const std::string& valores = "") {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO, FECHADO, USUARIO_DIGITACAO" +
        extra + ") VALUES (" + std::to_string(seq) + ", " + std::to_string(seq) +
        ", 1, 10, 45366, 'A', 1, 'VORTA'" + valores + ")");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (" +
        std::to_string(seq) + ", " + std::to_string(seq) + ", 1, 10, 3, 'U')");
  }

  TF_AdicionaPedidoRomaneio* abre() {
    auto* tela = make<TF_AdicionaPedidoRomaneio>(&Application(), "F_AdicionaPedidoRomaneio");
    tela->Lista = &lista;
    tela->vFiltro_digitacao_pedido = "E";
    tela->Show();
    return tela;
  }

  double ordem(int seq) {
    return db
        .value("SELECT ORDEM_CARREGAMENTO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
               std::to_string(seq))
        .AsFloat();
  }

  ListaFixa lista;
};

TEST_F(PedidosRomaneioTest, OnlyClosedShippableOrdersAreOffered) {
  pedido(1);
  pedido(2);  // not closed
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 2");
  pedido(3, ", SITUACAO_SINTEGRA", ", 'N'");   // registry not consulted
  pedido(4, ", SEQUENCIAL_ROMANEIO", ", 99");  // already on a shipment
  pedido(8);
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 8");
  pedido(5);
  db.exec("UPDATE VORTA_VEN.PEDIDO SET USUARIO_DIGITACAO = NULL WHERE SEQUENCIAL_PEDIDO = 5");
  pedido(6);
  db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 6");
  pedido(7);  // outside the list's period
  db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = 45336 WHERE SEQUENCIAL_PEDIDO = 7");
  auto* tela = abre();
  ASSERT_EQ(tela->Q_Pedidos->RecordCount(), 1);
  EXPECT_EQ(tela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(tela->Q_Pedidos->FieldByName("VALOR_TOTAL")->AsFloat(), 30);
  EXPECT_TRUE(tela->b_Adiciona->Enabled());
  EXPECT_FALSE(tela->b_enviar->Enabled());
}

TEST_F(PedidosRomaneioTest, BuildsMovesAndReleasesAShipment) {
  pedido(1);
  pedido(2);
  pedido(3);
  auto* tela = abre();
  tela->DBGrid1->userClickRow(0);
  tela->DBGrid1->userClickRow(2, ssCtrl);
  tela->b_Adiciona->userClick();

  const Variant romaneio = db.value("SELECT MAX(SEQUENCIAL_ROMANEIO) FROM VORTA_VEN.ROMANEIO");
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                     "USUARIO_VISTO = 'VORTA' AND EXPEDIDO = 0 AND CODIGO_MODALIDADE_FRETE = 9 "
                     "AND CODIGO_EMPRESA = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_ROMANEIO IS NOT NULL "
                     "AND USUARIO_INCLUSAO_ROMANEIO = 'VORTA'"),
            2);
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_EQ(tela->Label4->Caption, "2");
  EXPECT_EQ(tela->Label5->Caption, "40,000 KG");
  EXPECT_EQ(tela->Q_Pedidos->RecordCount(), 1);
  EXPECT_FALSE(tela->B_Sair->Enabled());
  EXPECT_TRUE(tela->b_enviar->Enabled());

  // Order 3 moves ahead of order 1.
  tela->Q_Pedido_Romaneio->Last();
  tela->b_Sobe->userClick();
  EXPECT_EQ(ordem(3), 1);
  EXPECT_EQ(ordem(1), 2);
  EXPECT_EQ(tela->Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 3);
  EXPECT_FALSE(tela->b_Sobe->Enabled());

  // With delivery order the order loaded last is delivered first.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1");
  tela->Edit1->SetText("doca 2");
  tela->b_enviar->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 1 AND OBSERVACOES = 'doca 2'"), 1);
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_FALSE(tela->Q_Pedido_Romaneio->Active());
  EXPECT_TRUE(tela->B_Sair->Enabled());
}

TEST_F(PedidosRomaneioTest, ReleaseWithoutSalesParametersChangesNothing) {
  pedido(1);
  auto* tela = abre();
  tela->DBGrid1->userClickRow(0);
  tela->b_Adiciona->userClick();
  db.exec("DELETE FROM VORTA_VEN.PARAMETROS");
  ui.expectDlg(mtWarning,
               "É necessário configurar o tipo da ordem do romaneio \rno programa de "
               "parâmetros de vendas. ");
  tela->b_enviar->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 0"), 1);
  EXPECT_TRUE(tela->Q_Pedido_Romaneio->Active());
}

TEST_F(PedidosRomaneioTest, RemovingRenumbersAndTheLastOrderTakesTheShipmentAway) {
  pedido(1);
  pedido(2);
  pedido(3);
  auto* tela = abre();
  tela->b_Adiciona_Todos->userClick();
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 3);

  tela->DBGrid2->userClickRow(0);
  tela->b_Remove->userClick();
  EXPECT_EQ(ordem(1), 0);
  EXPECT_EQ(ordem(2), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_EQ(tela->Label4->Caption, "2");

  tela->b_Remove_Todos->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(tela->Label4->Caption, "0");
  EXPECT_TRUE(tela->B_Sair->Enabled());
}

TEST_F(PedidosRomaneioTest, AnInvoicedOrderStopsTheRemovalWithNothingChanged) {
  pedido(1);
  pedido(2);
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2");
  auto* tela = abre();
  tela->b_Adiciona_Todos->userClick();
  ui.expectDlg(mtError, "Operação não Permitida! O Pedido (2), está Faturado!");
  tela->b_Remove_Todos->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 2);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0"), 0);
}

TEST_F(PedidosRomaneioTest, ClosingWithOrdersAsksToReleaseOrRemove) {
  pedido(1);
  auto* tela = abre();
  tela->DBGrid1->userClickRow(0);
  tela->b_Adiciona->userClick();
  ui.expectDlg(mtConfirmation, "Deseja enviar o romaneio gerado para expedição ?").reply(mrNo);
  tela->Close();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NULL"), 1);
}

TEST_F(PedidosRomaneioTest, NothingSelectedIsRefused) {
  pedido(1);
  auto* tela = abre();
  ui.expectDlg(mtError,
               "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha "
               "desejada !");
  tela->b_Adiciona->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

}  // namespace
}  // namespace vorta
