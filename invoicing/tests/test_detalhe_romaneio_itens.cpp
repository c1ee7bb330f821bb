// The items of the romaneio detail screen: their quantities, weights and
// totals, the writing of each posted item, the missing-item switch, the
// weight from the truck weighing, and the client's credit and limits that
// may refuse an increase.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

constexpr const char* kPerguntaFecharItens = "Dados alterados. Deseja gravar o registro?";

// Romaneio 3001 with order 30010 of client 10 (category 1, issued today):
// item 30010 of 100 kg of product 9 (sold by the kilogram) in 4 boxes at
// 10.00, and item 30011 of 3 units of product 8 (sold in boxes) at 50.00.
// The order is worth 1,150.00; the client's credit is 5,000.00.
class DetalheRomaneioItens : public InvoicingTest {
 protected:
  DetalheRomaneioItens() {
    // A plant in Brazil: its romaneios are not exports.
    db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 55, 'BRASIL')");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
    ProdutoCarne();
    db.exec(
        "UPDATE VORTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG', PESO_LIQUIDO = 1, "
        "PESO_EMBALAGEM = 0.5, INF_PESO_BRUTO_FECHA_ROMANEIO = 0");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_UNIDADE_MEDIDA, PESO_LIQUIDO, PESO_EMBALAGEM, INF_PESO_BRUTO_FECHA_ROMANEIO) "
        "VALUES (8, 8, 'COSTELA', 'CX', 20, 1, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
        "TOLERANCIA, BLOQUEIO_POR_LIMITE) VALUES (1, 'VENDA', 10, 1)");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 5000, BLOQUEIO_LIMITE = 1, "
        "LIMITE_PEDIDO = 0, TIPO_LIMITE_PEDIDO = 'P' WHERE CODIGO_CLIENTE = 10");
    Romaneio(3001, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1, DATA_EMISSAO = :D",
            {{"D", Variant(TDateTime(kHoje + 0.3))}});
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, MODO_EMBARQUE = 'B', "
        "TIPO_UNIDADE_MEDIDA = 'P', VALOR_UNITARIO = 10, QUANTIDADE = 100, "
        "QUANTIDADE_ORIGINAL = 100, QUANTIDADE_PESO = 100, QUANTIDADE_EXPEDIDO = 4, "
        "QUANTIDADE_FATURAR = 4, EXPEDIDO = 0");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE, "
        "QUANTIDADE_ORIGINAL, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, "
        "EXPEDIDO) VALUES (30011, 30010, 8, 'B', 'U', 50, 3, 3, 3, 60, 63, 0)");
  }

  // Opens the detail screen on romaneio 3001 and hands it to `acao`; leaves
  // without saving the romaneio afterwards. Items are written as they are
  // posted: the romaneio itself is unchanged, so leaving asks nothing.
  void NaTela(const std::function<void(Detalhe&)>& acao) {
    if (!F_Faturamento) Abre();
    TF_Faturamento& f = *F_Faturamento;
    Marca(f.grdRomaneioDBTableView1, 3001);
    bool aberto = false;
    ui.onModal<Detalhe>([&](Detalhe& d) {
      aberto = true;
      acao(d);
      if (d.Q_Item_Pedido->State() == dsEdit) d.Q_Item_Pedido->Cancel();
      d.B_Sair->userClick();
    });
    f.b_fechamento->userClick();
    EXPECT_TRUE(aberto);
  }

  // The clerk types a value into a cell of the focused item and leaves the row.
  static void Digita(Detalhe& d, const char* campo, double valor) {
    Application().Dispatch([&] {
      d.Q_Item_Pedido->Edit();
      d.Q_Item_Pedido->FieldByName(campo)->SetAsFloat(valor);
      d.Q_Item_Pedido->Post();
    });
  }

  static void Foca(Detalhe& d, int item) {
    ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(item)));
  }

  double Item(const char* coluna, int item = 30010) {
    return db
        .value(std::string("SELECT ") + coluna +
                   " FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I",
               {{"I", Variant(item)}})
        .AsFloat();
  }
};

TEST_F(DetalheRomaneioItens, ListsTheItemsWithTheirValuesWeightsAndTotals) {
  // An item not shipped by weighing is listed only for a warehouse shipment.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE) "
      "VALUES (30012, 30010, 9, 'E', 'P', 10, 7)");
  NaTela([&](Detalhe& d) {
    TDataSet& q = *d.Q_Item_Pedido;
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_FALSE(q.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(30012)));
    Foca(d, 30010);
    EXPECT_EQ(q.FieldByName("DESCRICAO_PEDIDO")->AsString(), "30010 - CLIENTE DEZ");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(), 1000);
    EXPECT_EQ(q.FieldByName("QUANTIDADE_PESO")->DisplayText(), "100,000");
    EXPECT_EQ(q.FieldByName("QUANTIDADE_EXPEDIDO")->DisplayText(), "4,00");
    Foca(d, 30011);  // units of a product not sold by the kilogram: units x price
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->AsFloat(), 150);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat(), 1150);
    EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE_QUILOS")->AsFloat(), 160);
    EXPECT_EQ(d.grdItensDBTableView1->Rows(0).GroupValue.AsString(), "30010 - CLIENTE DEZ");
    EXPECT_DOUBLE_EQ(d.grdItensDBTableView1->DataController.FooterSummaryValue(1).AsFloat(), 160);
    EXPECT_EQ(d.DBEdit_ValorTotal->Text(), "1.150,00");
    EXPECT_EQ(d.DBEdit_QuantidadeQuilos->Text(), "160,000");
    // The client's credit: 5,000 + 10% tolerance, less the order pending (1,220 as ordered).
    EXPECT_EQ(d.DBEdit_Saldo->Text(), "4.280,00");
    EXPECT_EQ(d.DBEdit_ToleranciaCtg->Text(), "500,00");
    EXPECT_TRUE(d.pnlCreditoCliente->Visible());
    EXPECT_FALSE(d.pnlCreditoRede->Visible());
  });
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'M'");
  NaTela([&](Detalhe& d) {
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 3);
    Foca(d, 30012);
    // Each part of the list has its own totals.
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat(), 70);
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, APostedItemIsWrittenAtOnceWithItsGrossWeight) {
  NaTela([&](Detalhe& d) {
    Foca(d, 30010);
    Digita(d, "QUANTIDADE_PESO", 90);
    Digita(d, "QUANTIDADE_EXPEDIDO", 6);
    EXPECT_EQ(d.Q_Item_Pedido->State(), dsBrowse);
    EXPECT_EQ(d.DBEdit_ValorTotal->Text(), "1.050,00");
    EXPECT_EQ(d.DBEdit_QuantidadeQuilos->Text(), "150,000");
  });
  // Written although the romaneio itself was left unsaved.
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 90);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_EXPEDIDO"), 6);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_FATURAR"), 6);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO_BRUTO"), 93);  // 90 kg + 6 boxes of 0.5 kg
  EXPECT_DOUBLE_EQ(Item("EXPEDIDO"), 0);
  // A product whose gross weight is typed keeps it.
  NaTela([&](Detalhe& d) {
    Foca(d, 30011);
    Digita(d, "QUANTIDADE_EXPEDIDO", 2);
  });
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO_BRUTO", 30011), 63);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, AnIncreaseBeyondACreditOrLimitIsRefusedAndNothingIsWritten) {
  struct Caso {
    const char* nome;
    const char* preparo;  // run before the screen opens
    double peso;          // the new weight of item 30010 (was 100 kg at 10.00)
    const char* recusa;   // nullptr: accepted
  };
  const Caso casos[] = {
      {"credit: none left", "UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 1000", 120,
       "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
      {"credit: the category does not block",
       "BEGIN UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 1000; "
       "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 0; END;",
       120, nullptr},
      {"credit: lowering is never checked", "UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 0", 80,
       nullptr},
      {"order: 1,350 over 1,300", "UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 1300", 120,
       "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
      {"order: 1,350 within 1,350", "UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 1350", 120,
       nullptr},
      {"day: 400 already, 1,350 more over 1,700",
       "UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 1700, TIPO_LIMITE_PEDIDO = 'D'", 120,
       "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
      {"day: within 1,750",
       "UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 1750, "
       "TIPO_LIMITE_PEDIDO = 'D'",
       120, nullptr},
      {"day: already over the limit",
       "UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 300, TIPO_LIMITE_PEDIDO = 'D'", 101,
       "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
      {"day: no limit", "UPDATE VORTA_FIN.CLIENTE SET TIPO_LIMITE_PEDIDO = 'D'", 300, nullptr},
  };
  // Another order of the client issued today (cancelled ones do not count).
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO) VALUES (40010, 40010, 1, 10, 'E', :D)",
      {{"D", Variant(TDateTime(kHoje + 0.6))}});
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO) VALUES (40020, 40020, 1, 10, 'C', :D)",
      {{"D", Variant(TDateTime(kHoje))}});
  for (int pedido : {40010, 40020})
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE) "
        "VALUES (:P, :P, 9, 'P', 10, 40)",
        {{"P", Variant(pedido)}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 5000, LIMITE_PEDIDO = 0, "
        "TIPO_LIMITE_PEDIDO = 'P'");
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 100 WHERE SEQUENCIAL_ITEM_PEDIDO "
        "= 30010");
    db.exec(c.preparo);
    NaTela([&](Detalhe& d) {
      Foca(d, 30010);
      if (c.recusa) ui.expectBox(c.recusa).withCaption(".:: Advertência ::.");
      Digita(d, "QUANTIDADE_PESO", c.peso);
      ui.verifyAllConsumed();
      if (c.recusa) {
        // Still in edit with what the clerk typed.
        EXPECT_EQ(d.Q_Item_Pedido->State(), dsEdit);
        EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), c.peso);
      }
    });
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), c.recusa ? 100 : c.peso);
    EXPECT_TRUE(takeErrors().empty());
  }
}

TEST_F(DetalheRomaneioItens, TheLimitKindIsTheFocusedItemsClients) {
  // An earlier order on the romaneio from a client limited per day.
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, LIMITE_CREDITO, "
      "TIPO_LIMITE_PEDIDO, LIMITE_PEDIDO) VALUES (11, 'CLIENTE ONZE', 5000, 'D', 100)");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO) "
      "VALUES (30000, 30000, 1, 11, 'A', 3001, 1)");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET LIMITE_PEDIDO = 1300 WHERE CODIGO_CLIENTE = 10");
  NaTela([&](Detalhe& d) {
    Foca(d, 30010);
    ui.expectBox("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    Digita(d, "QUANTIDADE_PESO", 120);
    EXPECT_EQ(d.lblLimitePedido->Caption, "Limite p/ Pedido");
  });
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 100);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, AMissingItemIsZeroedAndLockedOnceWritten) {
  NaTela([&](Detalhe& d) {
    Foca(d, 30010);
    TcxGridDBTableView* v = d.grdItensDBTableView1;
    int linha = v->FocusedRowIndex();
    v->userToggleCell(linha, d.grdItensDBTableView1CANCELADO);
    EXPECT_EQ(d.Q_Item_Pedido->State(), dsBrowse);
    Foca(d, 30011);
    EXPECT_TRUE(d.grdItensDBTableView1QUANTIDADE_PESO->Options.Editing);
    Foca(d, 30010);
    for (TcxGridDBColumn* c :
         {d.grdItensDBTableView1QUANTIDADE_EXPEDIDO, d.grdItensDBTableView1QUANTIDADE_PESO,
          d.grdItensDBTableView1CANCELADO})
      EXPECT_FALSE(c->Options.Editing) << c->Caption;
  });
  auto linha = db.exec(
                     "SELECT CANCELADO, ROTULO, EXPEDIDO, QUANTIDADE, QUANTIDADE_EXPEDIDO, "
                     "QUANTIDADE_PESO, QUANTIDADE_FATURAR FROM VORTA_VEN.ITEM_PEDIDO "
                     "WHERE SEQUENCIAL_ITEM_PEDIDO = 30010")
                   .Rows.at(0);
  EXPECT_EQ(linha[0].AsFloat(), 1);
  EXPECT_EQ(linha[1].AsString(), "CANCELADO");
  EXPECT_EQ(linha[2].AsFloat(), 1);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(linha[i].AsFloat(), 0) << i;
  EXPECT_TRUE(takeErrors().empty());
}

// An indirect export sale's item sent in an export lot keeps the quantities
// it went with wherever the clerk moves in the grid; the other item stays
// the clerk's to weigh.
TEST_F(DetalheRomaneioItens, AnItemSentInAnExportLotStaysLockedAsTheClerkMovesThroughTheItems) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 30010)");
  NaTela([&](Detalhe& d) {
    for (int item : {30010, 30011, 30010}) {
      Foca(d, item);
      for (TcxGridDBColumn* c :
           {d.grdItensDBTableView1QUANTIDADE_EXPEDIDO, d.grdItensDBTableView1QUANTIDADE_PESO,
            d.grdItensDBTableView1CANCELADO})
        EXPECT_EQ(c->Options.Editing, item == 30011) << item << " " << c->Caption;
    }
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, ObterPesoTakesTheNetWeightOfTheRomaneiosWeighing) {
  NaTela([&](Detalhe& d) {
    ui.expectDlg(mtError,
                 "Atenção: É necessário informar uma pesagem para poder obter o peso "
                 "correspondente. Por favor verifique!");
    d.btnObterPeso->userClick();
    // A weighing the scale never registered: its edit refuses it and keeps
    // the clerk there, so nothing is weighed.
    ui.expectDlg(mtWarning, "A Pesagem informada não está cadastrada!\r\n");
    d.DBEdit13->typeText("77");
    d.btnObterPeso->userClick();
    EXPECT_TRUE(d.DBEdit13->Focused());
    EXPECT_EQ(d.Q_Item_Pedido->State(), dsBrowse);
    // Today's weighing of a category that the expedition checks.
    db.exec("INSERT INTO VORTA_PEC.CATEGORIA_PESAGEM VALUES (1, 'EXPEDICAO', 1)");
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, ID_CATEGORIA_PESAGEM, CODIGO_EMPRESA, PLACA, "
        "UF_PLACA, DATA_CRIACAO, TARA, PESO_LIQUIDO) VALUES (77, 1, 1, 'PES77', 'SP', :D, 9000, "
        "98.5)",
        {{"D", Variant(TDateTime(kHoje))}});
    Foca(d, 30010);
    d.btnObterPeso->userClick();
    // In edit until the clerk leaves the row.
    EXPECT_EQ(d.Q_Item_Pedido->State(), dsEdit);
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), 98.5);
    EXPECT_DOUBLE_EQ(d.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->AsFloat(), 100.5);
    Application().Dispatch([&] { d.Q_Item_Pedido->Post(); });
    // A weighing gone from the scale's records since is not found.
    db.exec("DELETE FROM VORTA_PEC.PESAGEM");
    ui.expectDlg(mtError, "Atenção: A Pesagem informada não foi localizada. Por favor verifique!");
    d.btnObterPeso->userClick();
    // The weighing typed into the romaneio is a change of it.
    ui.expectDlg(mtConfirmation, kPerguntaFecharItens).reply(mrNo);
  });
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 98.5);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, ReplicatedCreditIsRefreshedOncePerClientAndShownForItsNetwork) {
  Parametro("UTILIZA_LIMITE_CREDITO_RPL", "1");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CGC_MATRIZ = '99999999000199' WHERE CODIGO_CLIENTE = 10");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, LIMITE_PEDIDO) "
      "VALUES (99, 'MATRIZ', '99999999000199', 7000)");
  NaTela([&](Detalhe& d) {
    EXPECT_EQ(db.count("VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 1);
    EXPECT_EQ(d.Q_Credito_Cliente->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString(),
              "LIMITE ATUALIZADO");
    // 5,000 less the order pending (1,000 + 150 as ordered), plus the tolerance.
    EXPECT_EQ(d.DBEdit_SaldoRede->Text(), "4.350,00");
    EXPECT_EQ(d.DBEdit_LimitePedidoRede->Text(), "7.000,00");
    EXPECT_TRUE(d.pnlCreditoRede->Visible());
    EXPECT_FALSE(d.pnlCreditoCliente->Visible());
    Foca(d, 30010);
    Digita(d, "QUANTIDADE_PESO", 110);  // checked and written: refreshed again
    EXPECT_EQ(db.count("VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 2);
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, AFailingCreditRefreshIsTriedThreeTimesASecondApart) {
  Parametro("UTILIZA_LIMITE_CREDITO_RPL", "1");
  // The replicated history takes no row, as when the replication is down.
  ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                         "CREATE TRIGGER REPLICACAO_FORA BEFORE INSERT ON "
                         "\"vorta_ven.historico_limite_credito_rpl\" "
                         "BEGIN SELECT RAISE(ABORT, 'replicacao fora'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const double antes = clock.Now();
  NaTela([&](Detalhe& d) {
    // The pauses pass on the run-time's clock, not on the wall.
    EXPECT_NEAR((clock.Now() - antes) * 86400, 3, 1e-3);
    EXPECT_EQ(d.Q_Credito_Cliente->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString(),
              "LIMITE DESATUALIZADO!!!");
  });
  EXPECT_EQ(db.count("VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL"), 0);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(DetalheRomaneioItens, UlvenorListTakesTheGrossWeightAndMarksTheOrderShipped) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1");
  db.exec("INSERT INTO VORTA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (1, 'CX', 0.5)");
  db.exec("UPDATE VORTA_VEN.PRODUTO SET ID_EMBALAGEM = 1 WHERE SEQUENCIAL_PRODUTO = 9");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 0");
  NaTela([&](Detalhe& d) {
    EXPECT_TRUE(d.tbsPedidoSemLeitorUlvenor->TabVisible);
    EXPECT_FALSE(d.tbsPedidosSemLeitor->TabVisible);
    EXPECT_FALSE(d.Q_ItensSemLeitorUlvenor->Active());  // loaded when its page is shown
    d.PageControl1->userSelect(d.tbsPedidoSemLeitorUlvenor);
    TDataSet& q = *d.Q_ItensSemLeitorUlvenor;
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(d.DBEdit_UlvenorQtdPeso->Text(), "100,000");
    EXPECT_EQ(d.DBEdit_UlvenorQtdUnidade->Text(), "3");
    ASSERT_TRUE(q.Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(30010)));
    EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO_UNIDADE_MEDIDA")->AsString(), "KG");
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_BRUTO")->AsFloat(), 102);  // 100 kg + 4 boxes

    ui.expectDlg(mtWarning,
                 "Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!");
    Application().Dispatch([&] {
      q.Edit();
      q.FieldByName("QUANTIDADE_EXPEDIDA")->SetAsFloat(0);
      q.Post();
    });
    EXPECT_EQ(q.State(), dsEdit);
    q.Cancel();
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_EXPEDIDO"), 4);

    Application().Dispatch([&] {
      q.Edit();
      q.FieldByName("PESO_BRUTO")->SetAsFloat(110);
      q.FieldByName("QUANTIDADE_EXPEDIDA")->SetAsFloat(6);
      q.Post();
    });
    // Back on the same item of the reopened list.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger(), 30010);
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_EMBALAGEM")->AsFloat(), 3);
  });
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 107);  // 110 less 6 boxes of 0.5 kg
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO_BRUTO"), 110);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_FATURAR"), 6);
  EXPECT_EQ(
      db.value("SELECT EXPEDIDO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30010").AsFloat(),
      1);
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace vorta
