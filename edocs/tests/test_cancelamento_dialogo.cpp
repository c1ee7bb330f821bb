// The cancellation dialog of the console: the justification, and for notes
// invoiced from a shipment whose order was loaded by barcode reader, the
// reason and what becomes of the loaded boxes. The box-transfer screen is
// played by a small stand-in that moves the boxes as that screen does.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"

namespace vorta {

namespace {

// Its 26 characters clear the dialog's minimum length, so the tests that type it can reach the
// checks that follow the justification.
constexpr const char* kJustificativa = "Cliente desistiu da compra";

// Moves every box of the origin order's items to the destination's item of
// the same product, and back; `sobra` boxes stay behind on a transfer, and
// an undo fails while `desfazFalha` is set.
struct CaixasDeTeste {
  int sobra = 0;
  bool desfazFalha = false;
  // `transferencias` goes up on each transfer call, whether or not boxes stay behind; `desfeitas`
  // goes up only when an undo succeeds.
  int transferencias = 0, desfeitas = 0;
};

class TransferenciaDeTeste : public TTransferenciaExpedicao {
 public:
  // The state is held by reference because it belongs to the fixture: a test can set `desfazFalha`
  // while the dialog is already open, and the counters can still be read after the dialog and this
  // object are gone.
  explicit TransferenciaDeTeste(CaixasDeTeste& c) : c_(c) {}
  void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override {
    ++c_.transferencias;
    Move(AOrigem, ADestino, c_.sobra);
    // Completion is read back from the database and not inferred from `sobra`: the transfer is
    // finished once the origin order has no box left.
    finalizada_ = Caixas(AOrigem) == 0;
  }
  bool vFinalizadaTransferencia() const override { return finalizada_; }
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override {
    // The failure is tested before the counter and the move, so a refused undo leaves both the
    // boxes and `desfeitas` as they were.
    if (c_.desfazFalha) {
      MessageDlg("Não é possível prosseguir com o Cancelamento porque restaram itens", mtError,
                 {mbOK});
      return false;
    }
    ++c_.desfeitas;
    // The orders are swapped and nothing may stay behind. Every box on the destination goes to the
    // origin, including boxes that were there before the transfer, so the caller must undo only
    // what it really transferred.
    Move(ADestino, AOrigem, 0);
    return true;
  }
  // Boxes hang on order items and not on orders, so the count joins through ITEM_PEDIDO. It is
  // static so that the fixture can ask it without a transfer object.
  static double Caixas(double pedido) {
    return AbreQuery(
               "SELECT COUNT(*) Q FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I "
               "WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO "
               "AND I.SEQUENCIAL_PEDIDO = :P",
               {{"P", Variant(pedido)}})
        ->FieldByName("Q")
        ->AsFloat();
  }

 private:
  static void Move(double de, double para, int sobra) {
    // DESTINO is the lowest item of the destination order with the same product. MIN over no match
    // gives NULL, which would detach the box from any order, so a destination must hold an item of
    // the origin's product. Ordering by box id fixes which boxes stay behind.
    Owned<TQuery> caixas = AbreQuery(
        "SELECT L.ID_ITEM_PEDIDO_LOTE, (SELECT MIN(D.SEQUENCIAL_ITEM_PEDIDO) FROM "
        "VORTA_VEN.ITEM_PEDIDO D WHERE D.SEQUENCIAL_PEDIDO = :PARA AND D.SEQUENCIAL_PRODUTO = "
        "I.SEQUENCIAL_PRODUTO) DESTINO FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I "
        "WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :DE "
        "ORDER BY L.ID_ITEM_PEDIDO_LOTE",
        {{"DE", Variant(de)}, {"PARA", Variant(para)}});
    int deixadas = 0;
    for (; !caixas->Eof(); caixas->Next()) {
      // The old value of the counter is compared. With `sobra` 1 and boxes 1010 and 1011, 0 < 1
      // skips 1010, then 1 < 1 is false and 1011 moves; with `sobra` 0 nothing is skipped.
      if (deixadas++ < sobra) continue;
      ExecutaSQL(
          "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :D WHERE "
          "ID_ITEM_PEDIDO_LOTE = :L",
          {{"D", caixas->FieldByName("DESTINO")->Value()},
           {"L", caixas->FieldByName("ID_ITEM_PEDIDO_LOTE")->Value()}});
    }
  }
  CaixasDeTeste& c_;
  bool finalizada_ = false;
};

class CancelamentoDialogo : public EdocsTest {
 protected:
  CancelamentoDialogo() {
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    TF_eDocCancelamento::CriaTransferenciaExpedicao = [this](TComponent*) {
      return std::make_unique<TransferenciaDeTeste>(caixas);
    };
    // The destination orders: 900 approved on romaneio 9, without boxes;
    // 910 on the same romaneio holding boxes of its own.
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES "
        "(9, 1, 0)");
    // The same number serves as order id, order number and item id, which lets the tests pass an
    // order number where Caixa expects an item.
    for (int pedido : {900, 910}) {
      db.exec(
          "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 1, 10, 'A', 9)",
          {{"P", Variant(pedido)}});
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (:P, :P, 9, 10)",
          {{"P", Variant(pedido)}});
    }
    // This single box keeps order 910 out of the search for empty destinations, and it would show
    // up on the note's order if an undo ran without a transfer.
    Caixa(9100, 910);
    // The orders' client as the order search names it: by its entity's code.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES "
        "(110, 10, 'ACOUGUE BOI BOM LTDA', 'BOI BOM')");
  }
  void TearDown() override {
    // Cleared before the base class tears down; a factory left in place would keep a pointer to a
    // destroyed fixture for whichever test opens the dialog next.
    TF_eDocCancelamento::CriaTransferenciaExpedicao = nullptr;
    F_PesquisaGlobal5 = nullptr;
    EdocsTest::TearDown();
  }
  // `itemPedido` is an item id, not an order id. The box id doubles as the box number, so ids must
  // differ between calls.
  void Caixa(int id, int itemPedido) {
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, NUMERO_CAIXA) VALUES (:I, :P, 9, :I)",
        {{"I", Variant(id)}, {"P", Variant(itemPedido)}});
  }
  // Romaneio 1 invoiced and authorised with `pedidos` orders loaded by
  // barcode reader, two boxes each.
  std::vector<int> Autorizadas(int pedidos) {
    std::vector<int> notas = Fatura(1, pedidos);
    for (int i = 1; i <= pedidos; ++i) {
      // The mode 'L' marks the items as loaded by reader, which is what makes the dialog ask for a
      // reason. It must be stored before the dialog opens.
      db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", Variant(100 + i)}});
      // Order 101 gets boxes 1010 and 1011, order 102 gets 1020 and 1021, so the ids clash neither
      // with each other nor with box 9100.
      Caixa(1000 + 10 * i, 100 + i);
      Caixa(1001 + 10 * i, 100 + i);
    }
    Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    // Confirms the starting point: a note that was not authorised would make the later checks on
    // its cancellation meaningless.
    for (int id : notas) EXPECT_EQ(Situacao(id), "A");
    return notas;
  }
  // Asks the cancellation of all the romaneio's notes; `pessoa` answers the
  // dialog. The console is left to `depois`.
  void Cancela(const std::function<void(TF_eDocCancelamento&)>& pessoa,
               const std::function<void(TF_eDoc&)>& depois = nullptr) {
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      // The confirmation and the answers to the dialog are registered before the click, because
      // the click runs the whole modal exchange before it returns.
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      ui.onModal<TF_eDocCancelamento>(pessoa);
      f.btnCancela->userClick();
      // Runs with the dialog closed but the console still open, the moment at which the values
      // handed over in `f.Cancelamento` can be read.
      if (depois) depois(f);
    });
  }
  double Caixas(double pedido) { return TransferenciaDeTeste::Caixas(pedido); }

  // GoogleTest builds a new fixture for each test, so the counters and the failure flag start
  // afresh every time.
  CaixasDeTeste caixas;
};

TEST_F(CancelamentoDialogo, TheJustificationNeedsFifteenCharacters) {
  std::vector<int> notas = Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  Cancela(
      [&](TF_eDocCancelamento& d) {
        // An order without reader items: only the justification is asked.
        EXPECT_FALSE(d.pnlMotivoCancelamento->Visible());
        EXPECT_FALSE(d.pnlPedidoDestino->Visible());
        // 14 characters, one short of what is accepted.
        d.MemoJustificativaCancelamento->typeText("Erro de digita");
        ui.expectDlg(mtError, "A justificativa deve conter mais de 15 caracteres!");
        d.B_Sair->userClick();
        // mrNone shows that the refusal left the dialog open, so the clerk can correct the text
        // and confirm again.
        EXPECT_EQ(d.ModalResult(), mrNone);
        // 15 characters, or 16 bytes in UTF-8, where the last letter takes two; this text is
        // accepted.
        d.MemoJustificativaCancelamento->typeText("Erro de digitaç");
        d.B_Sair->userClick();
      },
      [&](TF_eDoc& f) {
        // With the reason panel hidden the reason still arrives as "D", the code for giving up the
        // sale, and both the reception and the destination order stay zero.
        EXPECT_EQ(f.Cancelamento.motivo, "D");
        EXPECT_EQ(f.Cancelamento.justificativa, "Erro de digitaç");
        EXPECT_EQ(f.Cancelamento.id_recepcao_produto, 0);
        EXPECT_EQ(f.Cancelamento.sequencial_pedido_destino, 0);
      });
  EXPECT_EQ(Situacao(notas[0]), "C");
  // Reads the justification back from the manager, which shows that the accented text survived the
  // request and not just the form.
  EXPECT_EQ(manager.Busca(Chave(notas[0]))->JustificativaCancelamento, "Erro de digitaç");
}

// The order has reader-loaded boxes, which from the shipment would bring up the reason panel.
// Opening the note through Nota instead is the difference that hides it.
TEST_F(CancelamentoDialogo, ANoteOpenedOnItsOwnAsksNoReason) {
  std::vector<int> notas = Autorizadas(1);
  Nota(notas[0], [&](TF_eDoc& f) {
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
    ui.onModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& d) {
      EXPECT_FALSE(d.vNotaFaturamento);
      // The panel name is added to the message because a failure inside the loop would not
      // otherwise tell which panel was visible.
      for (TPanel* p : {d.pnlMotivoCancelamento, d.pnlRecepcaoFisica, d.pnlPedidoDestino,
                        d.pnlDocumentosItensLeitor})
        EXPECT_FALSE(p->Visible()) << p->Name();
      d.MemoJustificativaCancelamento->typeText(kJustificativa);
      d.B_Sair->userClick();
    });
    f.btnCancela->userClick();
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
}

TEST_F(CancelamentoDialogo, GivingUpTheSaleAsksAClosedReceptionWhenTheCompanyRequiresIt) {
  ParametroVendas("EXIGE_RECEPCAO_CANCELAMENTO", "1");
  std::vector<int> notas = Autorizadas(1);
  // Receptions refer to the outgoing note by its own sequence and not by the invoice id that
  // Autorizadas returns, hence this lookup.
  const Variant saida =
      db.value("SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :I",
               {{"I", Variant(notas[0])}});
  // Both receptions belong to the note and differ in the closing date: 71 has none and counts as
  // open, 72 has one and counts as closed.
  db.exec(
      "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, "
      "TIPO_RECEPCAO, DATA_ENCERRAMENTO, SEQUENCIAL_NOTA_SAIDA) VALUES (71, 1, 'N', NULL, :N), "
      "(72, 1, 'N', 45366, :N)",
      {{"N", saida}});
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
      "ID_RECEPCAO_PRODUTO) VALUES (1, 71), (2, 72)");
  Cancela(
      [&](TF_eDocCancelamento& d) {
        EXPECT_TRUE(d.pnlRecepcaoFisica->Visible());
        EXPECT_TRUE(d.edtRecepcaoFisica->Enabled());
        d.MemoJustificativaCancelamento->typeText(kJustificativa);
        ui.expectDlg(mtWarning,
                     "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma "
                     "Recepção Física encerrada e a mesma se encontra sem preenchimento! Por "
                     "favor, verifique!");
        d.B_Sair->userClick();
        ui.expectDlg(mtWarning,
                     "Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                     "Encerrado! Por favor, verifique!");
        // The warning comes as the field is left, without a click on the confirm button, so the
        // expectation has to be registered before typing.
        d.edtRecepcaoFisica->typeAndLeave("71");
        // The search lists the note's closed receptions only: 72 alone.
        ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
          // Both reception numbers begin with 7, so the text typed does not by itself explain why
          // 72 is the one chosen.
          p.Word_Search->typeText("7");
          p.B_Localiza->userClick();
        });
        d.spBtnPesquisaRecepFisica->userClick();
        EXPECT_EQ(d.edtRecepcaoFisica->Text(), "72");
        d.B_Sair->userClick();
      },
      [&](TF_eDoc& f) {
        EXPECT_EQ(f.Cancelamento.motivo, "D");
        EXPECT_EQ(f.Cancelamento.id_recepcao_produto, 72);
      });
  EXPECT_EQ(Situacao(notas[0]), "C");
  EXPECT_EQ(Coluna(notas[0], "MOTIVO_CANCELAMENTO").AsString(), "D");
  EXPECT_EQ(Caixas(101), 2);  // the boxes stay for the reception
}

TEST_F(CancelamentoDialogo, ANewInvoiceNeedsTheBoxesOnAValidDestinationFirst) {
  std::vector<int> notas = Autorizadas(1);
  // Order 910 keeps its shipment, so its situation, no longer approved, is what gets it refused.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 910");
  // The note's order still approved, so that only its being the origin refuses it.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 101");
  Cancela(
      [&](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->typeText(kJustificativa);
        d.rdbNovoFaturamento->userClick();
        EXPECT_TRUE(d.edtPedidoDestino->Enabled());
        EXPECT_TRUE(d.btnTranferenciaExpedicao->Visible());
        // The note's own order, then one that is not approved.
        ui.expectDlg(mtWarning,
                     "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
        d.edtPedidoDestino->typeAndLeave("101");
        // A refused order is wiped from the field, so an invalid destination cannot linger until
        // the confirmation.
        EXPECT_EQ(d.edtPedidoDestino->Text(), "");
        ui.expectDlg(mtWarning,
                     "Não é possível cancelar a Nota porque o Pedido informado não é valido, não "
                     "possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!");
        d.edtPedidoDestino->typeAndLeave("910");
        // The search lists approved orders of a shipment without boxes: 900
        // alone (the note's own order holds its boxes); searched by client.
        ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
          // 10 is the client code shared by the inserted orders; the search matches it through the
          // ENTIDADE row that the constructor adds.
          p.Word_Search->typeText("10");
          p.B_Localiza->userClick();
        });
        d.spBtnPesquisaPedidoDestino->userClick();
        EXPECT_EQ(d.edtPedidoDestino->Text(), "900");
        // No confirmation before the boxes moved.
        ui.expectDlg(mtWarning,
                     "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens "
                     "da expedição pra serem transferidos para o Pedido de Destino! Por favor, "
                     "clique novamente em \"Transferência Expedição.");
        d.B_Sair->userClick();
        ui.expectDlg(mtInformation, "Transferência Concluída");
        d.btnTranferenciaExpedicao->userClick();
        EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
        d.B_Sair->userClick();
      },
      [&](TF_eDoc& f) {
        EXPECT_EQ(f.Cancelamento.motivo, "N");
        EXPECT_EQ(f.Cancelamento.sequencial_pedido_destino, 900);
      });
  EXPECT_EQ(Situacao(notas[0]), "C");
  EXPECT_EQ(Coluna(notas[0], "MOTIVO_CANCELAMENTO").AsString(), "N");
  EXPECT_EQ(Caixas(101), 0);
  EXPECT_EQ(Caixas(900), 2);  // confirmed: the boxes stay on the new order
}

TEST_F(CancelamentoDialogo, LeavingWithoutConfirmingPutsTheBoxesBackAndCancelsNothing) {
  std::vector<int> notas = Autorizadas(1);
  // Esc leaves too: it never confirms, though the leave button of the
  // dialog's tool bar is "&OK".
  Cancela([&](TF_eDocCancelamento& d) {
    d.MemoJustificativaCancelamento->typeText(kJustificativa);
    // The justification is already valid, so the note stays authorised because Esc does not
    // confirm, not because a check refused it.
    d.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  Cancela([&](TF_eDocCancelamento& d) {
    d.MemoJustificativaCancelamento->typeText(kJustificativa);
    d.rdbNovoFaturamento->userClick();
    d.edtPedidoDestino->typeAndLeave("900");
    ui.expectDlg(mtInformation, "Transferência Concluída");
    d.btnTranferenciaExpedicao->userClick();
    // The boxes change order as soon as the transfer is clicked, before any confirmation. That is
    // why leaving the dialog has to move them back.
    EXPECT_EQ(Caixas(900), 2);
    d.SpeedButton3->userClick();
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  // Covers both attempts: neither Esc nor the leave button let a cancellation request through.
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
  EXPECT_EQ(Caixas(101), 2);
  EXPECT_EQ(Caixas(900), 0);
}

TEST_F(CancelamentoDialogo, OnlyTheBoxesTheDialogMovedGoBack) {
  // Order 910 holds a box of its own; its shipment is not dispatched, so a
  // grid row may name it. The clerk names it and leaves without a transfer:
  // nothing was moved, so nothing may move back onto the note's order.
  ParametroVendas("EXIGE_RECEPCAO_CANCELAMENTO", "1");
  // Two notes make the dialog show the grid with a destination per row, in place of the single
  // destination field.
  Autorizadas(2);
  Cancela([&](TF_eDocCancelamento& d) {
    d.rdbNovoFaturamento->userClick();
    // A failed ASSERT returns from this lambda only, not from the test.
    ASSERT_TRUE(d.pnlDocumentosItensLeitor->Visible());
    d.cxGridDocumentosDBTableView1->userTypeCell(0, d.colPedidoDestino, "910");
    d.SpeedButton3->userClick();
  });
  // An undo here would have taken box 9100 along: order 910 would hold 0 boxes and order 101 would
  // hold 3.
  EXPECT_EQ(caixas.desfeitas, 0);
  EXPECT_EQ(Caixas(910), 1);
  EXPECT_EQ(Caixas(101), 2);
}

TEST_F(CancelamentoDialogo, AnUndoThatFailsKeepsTheDialogOpen) {
  Autorizadas(1);
  Cancela([&](TF_eDocCancelamento& d) {
    d.rdbNovoFaturamento->userClick();
    d.edtPedidoDestino->typeAndLeave("900");
    ui.expectDlg(mtInformation, "Transferência Concluída");
    d.btnTranferenciaExpedicao->userClick();
    caixas.desfazFalha = true;
    ui.expectDlg(mtError, "Não é possível prosseguir com o Cancelamento porque restaram itens");
    d.SpeedButton3->userClick();
    // The failed undo must not close the dialog, or the boxes would remain on order 900 with no
    // cancellation to justify it. The second click, with the flag cleared, puts them back and
    // leaves.
    EXPECT_TRUE(d.Modal());
    caixas.desfazFalha = false;
    d.SpeedButton3->userClick();
  });
  EXPECT_EQ(Caixas(101), 2);
}

TEST_F(CancelamentoDialogo, SeveralNotesGiveEachRowItsDestinationAndTransfer) {
  ParametroVendas("EXIGE_RECEPCAO_CANCELAMENTO", "1");
  std::vector<int> notas = Autorizadas(2);
  // A second empty destination on shipment 9, so that each of the two rows can have its own; order
  // 910 already holds a box.
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (920, 920, 1, 10, 'A', 9)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (920, 920, 9, 10)");
  Cancela(
      [&](TF_eDocCancelamento& d) {
        TcxGridDBTableView* grade = d.cxGridDocumentosDBTableView1;
        EXPECT_TRUE(d.pnlDocumentosItensLeitor->Visible());
        d.MemoJustificativaCancelamento->typeText(kJustificativa);
        d.rdbNovoFaturamento->userClick();
        EXPECT_TRUE(d.colBotaoTransferencia->Visible);
        ASSERT_EQ(grade->RowCount(), 2);
        // Only the first row gets a destination, so the warning must name document 2, the one
        // still blank.
        grade->userTypeCell(0, d.colPedidoDestino, "900");
        ui.expectDlg(mtWarning,
                     "ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um "
                     "Pedido de Destino para Documento Nº 2,\r e o mesmo se encontra sem "
                     "preenchimento! Por favor, verifique!");
        d.B_Sair->userClick();
        grade->userTypeCell(1, d.colPedidoDestino, "920");
        ui.expectDlg(mtInformation, "Transferência Concluída");
        // Only the first row's boxes move. The next confirmation is refused because order 102
        // still holds its two, which shows that completion is judged over all rows.
        grade->userClickCellButton(0, d.colBotaoTransferencia);
        ui.expectDlg(mtWarning,
                     "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens "
                     "da expedição pra serem transferidos para o Pedido de Destino! Por favor, "
                     "clique novamente em \"Transferência Expedição.");
        d.B_Sair->userClick();
        // Giving up the sale puts the first row's boxes back.
        d.rdbDesistenciaVenda->userClick();
        EXPECT_EQ(Caixas(101), 2);
        EXPECT_EQ(Caixas(900), 0);
        // The destinations are not typed again: the transfers below work only if the grid kept 900
        // and 920 through the change of reason.
        d.rdbNovoFaturamento->userClick();
        // The first row has to be transferred a second time, since its earlier transfer was undone
        // when the reason changed.
        for (int linha : {0, 1}) {
          ui.expectDlg(mtInformation, "Transferência Concluída");
          grade->userClickCellButton(linha, d.colBotaoTransferencia);
        }
        d.B_Sair->userClick();
      },
      [&](TF_eDoc& f) { EXPECT_EQ(f.Cancelamento.motivo, "N"); });
  for (int id : notas) EXPECT_EQ(Situacao(id), "C");
  EXPECT_EQ(Caixas(900), 2);
  EXPECT_EQ(Caixas(920), 2);
}

}  // namespace
}  // namespace vorta
