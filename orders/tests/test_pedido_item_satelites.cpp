// The item form's satellites: stock reservations, shipping criteria and the
// notes of an indirect export.
#include <string>
#include <vector>

#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Stock of ALCATRA (product 200, counted by each box's content): pallet 1
// with a box of 40, pallet 2 with 30, pallet 3 with 50 and pallet 4 with
// two boxes of 10 (one of them reserved by another item), all in a chamber
// that sells; the clerk sees the criteria tab.
class ReservaTest : public PedidoItemTest {
 protected:
  ReservaTest() {
    for (
        const char* sql : {
            "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1",
            "UPDATE VORTA_VEN.PRODUTO SET PRINCIPAL = 1, FORMA_MOVIMENTACAO = 'L', "
            "TEMPO_INCUBACAO = 24 WHERE SEQUENCIAL_PRODUTO = 2",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (1, 1)",
            "INSERT INTO VORTA_MAT.CAMARA (ID_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA) "
            "VALUES (1, 'CAMARA 1', 0)",
            "INSERT INTO VORTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, "
            "ID_CAMARA, CODIGO_ALMOXARIFADO) VALUES (1, 'RUA A', 1, 1)",
        })
      db.exec(sql);
    Caixa(1, 1001, 1, 40);
    Caixa(2, 1002, 2, 30);
    Caixa(3, 2001, 3, 50);
    Caixa(4, 3001, 4, 10);
    Caixa(5, 3002, 4, 10);
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, "
        "SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (90, 99, 5)");
  }
  // A box produced two days before the fixture's today, on its own pallet.
  void Caixa(int id, int numero, int pallet, double quantidade) {
    if (db.count("VORTA_PCP.PALLET", "ID_PALLET = " + std::to_string(pallet)) == 0)
      db.exec(
          "INSERT INTO VORTA_PCP.PALLET (ID_PALLET, ID_ENDERECO_ALMOXARIFADO, SITUACAO) "
          "VALUES (:P, 1, 'C')",
          {{"P", Variant(pallet)}});
    db.exec(
        "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, ID_PALLET, EXPEDIDO, CANCELADO) "
        "VALUES (:I, :N, 2, :Q, :D, :P, 0, 0)",
        {{"I", Variant(id)},
         {"N", Variant(numero)},
         {"Q", Variant(quantidade)},
         {"D", Variant(TDateTime(kInicio - 2))},
         {"P", Variant(pallet)}});
  }
  std::vector<double> Reservas() {
    std::vector<double> r;
    for (const auto& row : db.exec("SELECT QUANTIDADE_RESERVADA FROM VORTA_VEN.ITEM_RESERVA_PALLET "
                                   "ORDER BY ID_ITEM_RESERVA_PALLET")
                               .Rows)
      r.push_back(row[0].AsFloat());
    return r;
  }
};

// Pallets of 40, 30 and 50 for an item of 100: 40, 30 and the 30 still
// missing; nothing beyond the item.
TEST_F(ReservaTest, MarkedPalletsReserveUpToWhatTheItemMisses) {
  Item(1, 2, 100, 20, "U");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.onModal<TF_DigitacaoPedidoDetalheReservaPallet>(
            [&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
              // Pallet 4 offers its one free box.
              ASSERT_EQ(d.Q_Selecao->RecordCount(), 4);
              ASSERT_TRUE(d.Q_Selecao->Locate("ID_PALLET", Variant(4)));
              EXPECT_DOUBLE_EQ(d.Q_Selecao->FieldByName("DISPONIVEL")->AsFloat(), 10);
              d.btnSelecionarTodos->userClick();
              ui.expectDlg(mtConfirmation, "Deseja incluir os Pallet's selecionados na reserva?")
                  .reply(mrYes);
              d.B_Grava->userClick();
            });
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        f.btnReservaPallet->userClick();
        EXPECT_EQ(f.lblFaltam->Caption, "0");
        EXPECT_EQ(f.lblTotalItem->Caption, "100");
      },
      true);
  EXPECT_EQ(Reservas(), (std::vector<double>{40, 30, 30}));
}

// Boxes count one each: no more are held back than the item misses, and a
// box whose pallet is reserved is not offered.
TEST_F(ReservaTest, MarkedBoxesReserveNoMoreThanTheItemMisses) {
  Item(1, 2, 2, 20, "U");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_RESERVA_PALLET (ID_ITEM_RESERVA_PALLET, "
      "SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (80, 99, 3, 50)");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.onModal<TF_DigitacaoPedidoDetalheReservaCaixa>(
            [&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
              EXPECT_FALSE(d.Q_Selecao->Locate("NUMERO_CAIXA", Variant(2001)));
              EXPECT_EQ(d.Q_Selecao->RecordCount(), 3);
              d.btnSelecionarTodos->userClick();
              ui.expectDlg(mtConfirmation, "Deseja incluir as Caixas selecionados na reserva?")
                  .reply(mrYes);
              d.B_Grava->userClick();
            });
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        f.btnReservaCaixa->userClick();
        EXPECT_EQ(f.lblFaltam->Caption, "0");
      },
      true);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_RESERVA_CAIXA", "SEQUENCIAL_ITEM_PEDIDO = 1"), 2);
}

// The typed search is a value: its wildcards and quotes are characters.
TEST_F(ReservaTest, TheBoxSearchTakesTheTypedTextAsItIs) {
  Item(1, 2, 100, 20, "U");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.onModal<TF_DigitacaoPedidoDetalheReservaCaixa>(
            [&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
              struct Caso {
                const char* texto;
                int caixas;
              } casos[] = {{"100", 2}, {"%", 0}, {"_", 0}, {"1' OR '1'='1", 0}, {"", 4}};
              for (const Caso& c : casos) {
                d.edtPesquisa->typeText(c.texto);
                d.btnPesquisa->userClick();
                EXPECT_EQ(d.Q_Selecao->RecordCount(), c.caixas) << c.texto;
              }
              d.B_Sair->userClick();
            });
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        f.btnReservaCaixa->userClick();
      },
      true);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_RESERVA_CAIXA", "SEQUENCIAL_ITEM_PEDIDO = 1"), 0);
}

// The criteria of a unit item of 10 units may ask for 10 units at most.
TEST_F(ReservaTest, ShippingCriteriaOfAUnitItemStayWithinItsUnits) {
  Item(1, 2, 10, 20, "U");
  for (int id : {101, 102})
    db.exec(
        "INSERT INTO VORTA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, "
        "SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, CRITERIO) "
        "VALUES (:I, 1, 45300, 45360, :Q, 'P')",
        {{"I", Variant(id)}, {"Q", Variant(id == 101 ? 4 : 3)}});
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        // With criteria stored, their kind can no longer change.
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        EXPECT_FALSE(f.rbDataValidade->Enabled());
        EXPECT_TRUE(f.rbDataProducao->Checked());
        auto novo = [&](const char* quantidade) {
          ui.onModal<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(
              [&](TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao& d) {
                d.edtQuantidade->typeText(quantidade);
                d.B_Grava->userClick();
                if (!d.Modal()) return;
                // Refused: the clerk gives the criterion up.
                ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?")
                    .reply(mrNo);
                d.B_Sair->userClick();
              });
          f.btnIncluiCriterio->userClick();
        };
        ui.expectDlg(mtWarning,
                     "Quantidade do critério(11) deve ser menor ou igual a quantidade do "
                     "Pedido(10)!!\r\rObs: Aqui é considerado a quantidade da composição do "
                     "produto.");
        novo("4");
        novo("3");
      },
      true);
  EXPECT_EQ(db.count("VORTA_VEN.CRITERIO_EXPEDICAO", "SEQUENCIAL_ITEM_PEDIDO = 1"), 3);
  EXPECT_EQ(db.count("VORTA_VEN.CRITERIO_EXPEDICAO",
                     "QUANTIDADE = 3 AND CRITERIO = 'P' AND USUARIO_CRIACAO = 'VORTA'"),
            1);
}

// An indirect export: the notes linked must add up to the item's kilos
// before it is saved; leaving warns and closes.
TEST_F(PedidoItemTest, TheNotesOfAnIndirectExportMustAddUpToTheItem) {
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
      "VENDA_EXPORTACAO_INDIRETA = 1");
  Item(1, 1, 1000, 27, "P");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 1, 600, 'RE1')");
  const char* menor =
      "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
      "quantidade do item do Pedido! Quantidade exportada:600, Quantidade do pedido:1000.  Por "
      "Favor verifique!";
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        EXPECT_TRUE(f.tabExportacao->TabVisible);
        EXPECT_FALSE(f.rgModoEmbarque->Enabled());
        ui.expectDlg(mtError, menor);
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Modal());
        ui.expectDlg(mtWarning, menor);
        f.B_Sair->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (2, 1, 400, 'RE2')");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
}

}  // namespace

namespace {

// One "&Reservar" is written whole or not at all.
TEST_F(ReservaTest, AReservationThatFailsLeavesNoneOfItsBoxes) {
  Item(1, 2, 10, 20, "U");
  // The second box's reservation will find its key taken.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_RESERVA_CAIXA (ID_ITEM_RESERVA_CAIXA, "
      "SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (2, 98, 777)");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.onModal<TF_DigitacaoPedidoDetalheReservaCaixa>(
            [&](TF_DigitacaoPedidoDetalheReservaCaixa& d) {
              d.btnSelecionarTodos->userClick();
              ui.expectDlg(mtConfirmation, "Deseja incluir as Caixas selecionados na reserva?")
                  .reply(mrYes);
              d.B_Grava->userClick();
              EXPECT_EQ(takeErrors().size(), 1u);
              d.B_Sair->userClick();
            });
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        f.btnReservaCaixa->userClick();
      },
      true);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_RESERVA_CAIXA", "SEQUENCIAL_ITEM_PEDIDO = 1"), 0);
}

}  // namespace
