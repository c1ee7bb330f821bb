// The item form's satellites: stock reservations, shipping criteria and the
// notes of an indirect export.
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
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

// A pallet's earliest production date is a date, shown as the clerk reads
// a date: the smallest of its boxes' dates, taken in the list's subquery.
TEST_F(ReservaTest, APalletsEarliestDatesShowAsDates) {
  Item(1, 2, 100, 20, "U");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.onModal<TF_DigitacaoPedidoDetalheReservaPallet>(
            [&](TF_DigitacaoPedidoDetalheReservaPallet& d) {
              TField* producao = d.Q_Selecao->FieldByName("MENOR_DATA_PRODUCAO");
              EXPECT_STREQ(producao->ClassName(), "TDateTimeField");
              EXPECT_EQ(producao->AsDateTime().Value, kInicio - 2);
              EXPECT_EQ(producao->DisplayText().rfind(DateToStr(TDateTime(kInicio - 2)), 0), 0u)
                  << producao->DisplayText();
              EXPECT_STREQ(d.Q_Selecao->FieldByName("MENOR_DATA_VALIDADE")->ClassName(),
                           "TDateTimeField");
              d.B_Sair->userClick();
            });
        f.PageControl1->userSelect(f.tabCriterioExpedicao);
        f.btnReservaPallet->userClick();
      },
      true);
}

// Every marked box is held back, also beyond the item's two units, and a
// box whose pallet is reserved is not offered.
TEST_F(ReservaTest, EveryMarkedBoxIsReservedBeyondTheItemsQuantity) {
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
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_RESERVA_CAIXA", "SEQUENCIAL_ITEM_PEDIDO = 1"), 3);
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
// before it is saved or the form left.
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
        ui.expectDlg(mtError, menor);
        f.B_Sair->userClick();
        EXPECT_TRUE(f.Modal());
        db.exec(
            "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
            "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (2, 1, 400, 'RE2')");
        f.B_Sair->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
}

// A unit item's kilos are its units at the average weight: 40 units of
// 2.5 kg need 100 kg linked.
TEST_F(PedidoItemTest, AUnitItemOfAnIndirectExportNeedsItsUnitsAtTheirAverageWeight) {
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
      "VENDA_EXPORTACAO_INDIRETA = 1");
  Item(1, 2, 40, 20, "U");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 1, 60, 'RE1')");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ui.expectDlg(mtError,
                     "Atenção! Na aba exportação, a quantidade informada que será exportada está "
                     "menor que a quantidade do item do Pedido! Quantidade exportada:60, "
                     "Quantidade do pedido:100.  Por Favor verifique!");
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Modal());
        db.exec(
            "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
            "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (2, 1, 40, 'RE2')");
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
}

// A plant that does not export through orders never sees the tab, and its
// items are not held to any notes.
TEST_F(PedidoItemTest, WithoutExportThroughOrdersTheItemIsNotHeldToNotes) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_EXPORTACAO = 1");
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
      "VENDA_EXPORTACAO_INDIRETA = 1");
  Item(1, 1, 1000, 27, "P");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        EXPECT_FALSE(f.tabExportacao->TabVisible);
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
}

// A note linked to an indirect export's item: its R.E. comes first, then a
// quantity; the search offers only the notes of the item's material bought
// for export that still have a balance and are not linked to the item yet;
// the row keeps the item's material.
TEST_F(PedidoItemTest, ANoteOfAnIndirectExportIsChosenFromThoseWithABalance) {
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
      "VENDA_EXPORTACAO_INDIRETA = 1");
  Item(1, 1, 1000, 27, "P");
  // Another live order took all of note 803.
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) "
      "VALUES (8, 1, 'E')");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (9, 8, 1, 200)");
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (50, 'CURTUME')");
  db.exec("INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (60, 1)");
  struct Nota {
    int seq, cfop, material;
    double quantidade;
  } notas[] = {
      {800, 1501, 1000, 700},  // linked to the item already
      {801, 2501, 1000, 500},  // offered
      {802, 5102, 1000, 500},  // not bought for export
      {803, 1501, 1000, 200},  // taken by order 8
      {804, 1501, 2000, 500},  // another material
  };
  for (const Nota& n : notas) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ESPECIE, "
        "SERIE, DATA_ENTRADA, CODIGO_FORNECEDOR, ID_NOTA_FISCAL) VALUES (:S, :N, 'NFE', '1', "
        "45300, 50, 60)",
        {{"S", Variant(n.seq)}, {"N", Variant(n.seq + 5000)}});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE, CODIGO_FISCAL_OPERACAO, UNIDADE_MEDIDA) "
        "VALUES (:S, :S, :M, :Q, :C, 'KG')",
        {{"S", Variant(n.seq)},
         {"M", Variant(n.material)},
         {"Q", Variant(n.quantidade)},
         {"C", Variant(n.cfop)}});
  }
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, "
      "NUMERO_RE) VALUES (100, 1, 800, 1000, 300, 'RE1'), (101, 9, 803, 1000, 200, 'RE2')");
  std::vector<int> listadas;
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        f.PageControl1->userSelect(f.tabExportacao);
        ui.onModal<TF_DigitacaoPedidoDetalheProdutoExportacao>(
            [&](TF_DigitacaoPedidoDetalheProdutoExportacao& d) {
              ui.expectDlg(mtError,
                           "Atenção! É obrigatório informar o Número Registro de Exportação "
                           "(R.E.)! Por favor verifique!");
              d.B_Grava->userClick();
              d.edtNumeroRE->typeText("RE-9");
              ui.expectDlg(mtError,
                           "Atenção! A quantidade exportada deve ser maior que zero! Por favor "
                           "verifique!");
              d.B_Grava->userClick();
              ui.expectDlg(mtWarning,
                           "Atenção, nota não encontrada no sistema ou já foi exportado todo o "
                           "saldo deste item! Por favor verifique!");
              d.edtNotaEntrada->typeAndLeave("802");
              ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                  listadas.push_back(p.Query->Fields(0)->AsInteger());
                p.Query->First();
                p.B_OK->userClick();
              });
              d.btnNotaEntrada->userClick();
              EXPECT_EQ(d.edtNumeroNota->Text(), "5801");
              EXPECT_EQ(d.edtFornecedor->Text(), "50-CURTUME");
              d.edtQuantidadeExportada->typeText("700");
              d.B_Grava->userClick();
              EXPECT_FALSE(d.Modal());
            });
        f.btnIncluiExportacao->userClick();
        // 300 and 700: the item's 1,000 kg.
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
  delete F_PesquisaGlobal5;
  F_PesquisaGlobal5 = nullptr;
  EXPECT_EQ(listadas, std::vector<int>{801});
  EXPECT_EQ(
      db.count("VORTA_VEN.ITEM_PEDIDO_EXPORTACAO",
               "SEQUENCIAL_ITEM_PEDIDO = 1 AND SEQUENCIAL_NOTA_ENTRADA = 801 AND "
               "CODIGO_MATERIAL = 1000 AND QUANTIDADE_EXPORTADA = 700 AND NUMERO_RE = 'RE-9'"),
      1);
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
