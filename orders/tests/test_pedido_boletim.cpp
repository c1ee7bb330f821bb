#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace vorta;

// Re-invoicing order 507 of bulletin 50: client 10 sent back, from order
// 8, 6.25 kg in 2.5 units of ALCATRA (product 2, 20.00 a kilo, shipped as
// `modo`), a kilo-less line of PICANHA (product 1) and FIGADO (product 3),
// which the order already holds.
class BoletimTest : public PedidoItemTest {
 protected:
  BoletimTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO) "
             "VALUES (1, 'AVARIA')",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
             "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO) VALUES (50, 8, 1, 'D')",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_TABELA, "
             "TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES (81, 8, 1, 10, 30, 30, 'P', 'B')",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_TABELA, "
             "TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE) VALUES (82, 8, 2, 5, 20, 21, 'U', 'L')",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, "
             "CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) "
             "VALUES (1, 50, 1, 81, 1, 4, 0, 'KG')",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, SEQUENCIAL_ITEM_PEDIDO, "
             "CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) "
             "VALUES (2, 50, 2, 82, 1, 2.5, 6.25, 'UN')",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
             "QUANTIDADE, PESO) VALUES (3, 50, 3, 1, 1, 1)",
             "UPDATE VORTA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'H'",
         })
      db.exec(sql);
    Item(101, 3, 1, 10, "P");
  }

  // The order opened by the bulletin's screen, `passo` run in the detail;
  // `liga` gives the detail the bulletin (by default, routines that record
  // their calls).
  void NoBoletim(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& passo,
                 std::function<void(TF_DigitacaoPedidoDetalhe&)> liga = nullptr) {
    Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
    lista->Show();
    lista->origem = "BO";
    lista->B_Localiza->userClick();
    ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
      if (liga) {
        liga(d);
      } else {
        d.Boletim.IdBoletimOcorrenciaDev = 50;
        d.Boletim.GeraRomaneioRefaturamento = [this](double pedido, double boletim) {
          romaneios.push_back({pedido, boletim});
          if (!falhaRomaneio.empty()) throw Exception(falhaRomaneio);
        };
        d.Boletim.DesfazRefaturamento = [this](double pedido) { desfeitos.push_back(pedido); };
      }
      passo(d);
      d.MainTable->Cancel();
      d.MainTable->CancelUpdates();
      d.SetModalResult(mrCancel);
      d.OnClose = nullptr;
    });
    lista->B_Altera->userClick();
  }

  int Conta(const std::string& tabela, const std::string& onde, const oracle::BindValues& valores) {
    return static_cast<int>(
        db.value("SELECT COUNT(*) FROM " + tabela + " WHERE " + onde, valores).AsFloat());
  }

  std::vector<std::pair<double, double>> romaneios;
  std::vector<double> desfeitos;
  std::string falhaRomaneio;
};

// Each product of the bulletin with something left comes in once: with
// traceability the goods are shipped again, locked; without it they come
// as shipped, whole units rounded half away from zero.
TEST_F(BoletimTest, TheBulletinsGoodsComeInOnceShippedAgainOrTakenAsShipped) {
  struct Caso {
    int rastreabilidade;
    const char* modoDevolvido;
    const char* modo;
    int trava;
    double expedido, peso;
    int pedidoExpedido;
  } casos[] = {
      {0, "L", "B", 0, 3, 6.25, 1},
      {1, "L", "L", 1, 0, 0, 0},
      {1, "B", "B", 0, 3, 6.25, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.rastreabilidade) + c.modoDevolvido);
    db.exec(
        "DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO <> 3");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 7");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET RASTREABILIDADE_REFATURAMENTO = :R",
            {{"R", Variant(c.rastreabilidade)}});
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = :M WHERE SEQUENCIAL_ITEM_PEDIDO = 82",
            {{"M", Variant(c.modoDevolvido)}});
    romaneios.clear();
    NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) { d.B_AdicionaItens->userClick(); });
    EXPECT_EQ(romaneios, (std::vector<std::pair<double, double>>{{7, 50}}));
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 2);
    EXPECT_EQ(Conta("VORTA_VEN.ITEM_PEDIDO",
                    "SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO = 2 AND QUANTIDADE = 2.5 AND "
                    "TIPO_UNIDADE_MEDIDA = 'U' AND VALOR_UNITARIO = 20 AND "
                    "VALOR_UNITARIO_TABELA = 21 AND EXPEDIDO = 1 AND MODO_EMBARQUE = :M AND "
                    "TRAVA_QTDE_ITEM_REFATURADO = :T AND QUANTIDADE_EXPEDIDO = :E AND "
                    "QUANTIDADE_PESO = :P",
                    {{"M", Variant(c.modo)},
                     {"T", Variant(c.trava)},
                     {"E", Variant(c.expedido)},
                     {"P", Variant(c.peso)}}),
              1);
    EXPECT_EQ(Conta("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 7 AND EXPEDIDO = :E",
                    {{"E", Variant(c.pedidoExpedido)}}),
              1);
  }
}

// Linked through the re-invoicing routines, as the bulletin's screen links
// the detail: the order goes on a new shipment of the bulletin with the
// given vehicle and is recorded against the bulletin before its goods come
// in.
TEST_F(BoletimTest, TheBulletinsRoutinesPutTheOrderOnItsShipment) {
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, "
      "UF_PLACA, SEQUENCIAL_TRANSPORTADORA) VALUES (600, 1, 'QWE4R56', 'MS', 4)");
  Owned<TQuery> boletim = AbreQuery(
      "SELECT ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, 'NÃO' DESC_RAFATURAMENTO "
      "FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 50");
  Owned<TQuery> veiculo =
      AbreQuery("SELECT * FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 600");
  NoBoletim(
      [](TF_DigitacaoPedidoDetalhe& d) { d.B_AdicionaItens->userClick(); },
      [&](TF_DigitacaoPedidoDetalhe& d) { d.LigaBoletim(boletim.get(), veiculo.get(), false); });
  const double romaneio =
      db.value("SELECT SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7")
          .AsFloat();
  EXPECT_NE(romaneio, 600);
  EXPECT_EQ(Conta("VORTA_VEN.ROMANEIO",
                  "SEQUENCIAL_ROMANEIO = :R AND PLACA_VEICULO = 'QWE 4R56' AND UF_PLACA = 'MS' "
                  "AND SEQUENCIAL_TRANSPORTADORA = 4",
                  {{"R", Variant(romaneio)}}),
            1);
  EXPECT_EQ(Conta("VORTA_VEN.BOLETIM_PEDIDO_REFATURADO",
                  "ID_BOLETIM_OCORRENCIA_DEV = 50 AND SEQUENCIAL_PEDIDO = 7 AND "
                  "SEQUENCIAL_ROMANEIO = :R",
                  {{"R", Variant(romaneio)}}),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 2);
}

// A shipment that cannot be made undoes the re-invoicing order and says why.
TEST_F(BoletimTest, AShipmentThatFailsUndoesTheOrder) {
  falhaRomaneio = "sem veículo";
  NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtError, "Não foi possível incluir o pedido. \rsem veículo");
    d.B_AdicionaItens->userClick();
  });
  EXPECT_EQ(desfeitos, std::vector<double>{7});
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 1);
}

// An item that passes the client's limit per order is not added.
TEST_F(BoletimTest, AnItemPastTheOrderLimitIsLeftOut) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 40");
  NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.expectBox("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !")
        .withCaption(".:: Advertência ::.");
    d.B_AdicionaItens->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 1);
}

// A kit item gives way to its components, to be priced by the clerk; a
// product of no kit stays.
TEST_F(BoletimTest, AKitItemIsReplacedByItsComponents) {
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (3, 1, 2)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (3, 2, 1)");
  // Through the item grid's pop-up, as the clerk reaches it from the grid.
  NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.cxGridItens->PopupMenu, d.PopupItens);
    d.IncluirProdutoComposicao1->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 2);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO IN (1, 2) AND QUANTIDADE = 0 "
                     "AND VALOR_UNITARIO = 0 AND MODO_EMBARQUE = 'B'"),
            2);

  NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtInformation, "Este produto não possui composição!");
    d.b_Composicao->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 2);
}

// Leaving a re-invoicing order with an unpriced item: No stays on the
// order; Yes takes the order, its items and its bulletin links away.
TEST_F(BoletimTest, LeavingWithAnUnpricedItemDropsTheWholeOrderOnlyWhenTheClerkAgrees) {
  const char* pergunta =
      "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
      "Deseja continuar?";
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 101");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_PEDIDO) VALUES (50, 7)");
  for (TModalResult resposta : {mrNo, mrYes}) {
    SCOPED_TRACE(resposta == mrYes ? "yes" : "no");
    NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
      ui.expectDlg(mtConfirmation, pergunta).reply(resposta);
      d.B_Sair->userClick();
      EXPECT_EQ(d.Visible(), resposta == mrNo);
    });
    const int resta = resposta == mrNo ? 1 : 0;
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 7"), resta);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), resta);
    EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_PEDIDO_REFATURADO", "SEQUENCIAL_PEDIDO = 7"), resta);
  }
}

// Closing a re-invoicing order with goods shipped by hand puts the latest
// bulletin it re-invoices back among those waiting for re-invoicing; goods
// that only the scanner loads leave the bulletins as they are.
TEST_F(BoletimTest, ClosingTheOrderMarksItsLatestBulletinForReInvoicing) {
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO) VALUES (49, 8, 1, 'D')");
  for (int boletim : {49, 50})
    db.exec(
        "INSERT INTO VORTA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_PEDIDO) VALUES (:B, 7)",
        {{"B", Variant(boletim)}});
  for (const char* modo : {"L", "B"}) {
    SCOPED_TRACE(modo);
    db.exec("UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 7");
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = :M WHERE SEQUENCIAL_PEDIDO = 7",
            {{"M", Variant(modo)}});
    NoBoletim([&](TF_DigitacaoPedidoDetalhe& d) {
      d.B_FecharPedido->userClick();
      EXPECT_FALSE(d.Modal());
    });
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 7 AND FECHADO = 1"), 1);
    const bool manual = std::string(modo) == "B";
    EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                       "ID_BOLETIM_OCORRENCIA_DEV = 50 AND PENDENTE_REFATURAMENTO = 1"),
              manual ? 1 : 0);
    EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                       "ID_BOLETIM_OCORRENCIA_DEV = 49 AND PENDENTE_REFATURAMENTO = 1"),
              0);
  }
}

}  // namespace
