// The stand-alone note's and the goods return's saves under a database that
// fails: a new note, a new total that sets the note's titles aside, the
// cancellation and the return through its wizard are whole or not there;
// closing a note saves it first and closes it in a save of its own, so a
// failure leaves it saved and open, to be closed again.
#include <gtest/gtest.h>

#include <functional>

#include "standalone/note/U_Nota_Avulsa_Cancela.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

// Drives the saves of the stand-alone note, the goods return and the box transfer through their
// real screens while the database is made to fail. Each test seeds its rows, brings a screen to
// the point just before the save, describes that save in a FaultedSave and hands it to
// ExpectWholeOrNothing while the screen is still open. Handlers for modal screens and expected
// dialogs are registered before the click that raises them, because that click runs the whole
// conversation. Nota and NaNota serve the tests that open note 8 from the list.
class Falhas : public StandaloneTest {
 protected:
  void TearDown() override {
    // gtest runs TearDown even after a failed assertion, so the global set by the goods return
    // test never carries over to the next test.
    F_DevolucaoMercadoria = nullptr;
    StandaloneTest::TearDown();
  }

  // Note 8 of 100,00 with one item that adds up to it and a generated
  // title; `situacao` its status.
  void Nota(const char* situacao) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, SITUACAO, DATA_EMISSAO, DATA_SAIDA, "
        "CODIGO_INDICE, SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, "
        "FINALIDADE_EMISSAO) VALUES (8, 88, 1, 10, 'NFE', '1', 'M', :S, 45366, 45366, 1, 30, "
        "100, 100, '1')",
        {{"S", Variant(situacao)}});
    // 10 x 10 = 100, the same figure as TOTAL_PRODUTOS and VALOR_TOTAL in the header above and
    // VALOR in the title below; change them together.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
        "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (1, 8, 10, 10, 100)");
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_EMPRESA, VALOR) VALUES (81, 8, 1, 100)");
    // The link and the instruction find the title by its number 81, so the three inserts must keep
    // the same key.
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (81, 8)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, ORIGEM) VALUES (81, "
        "'A')");
  }

  // The clerk opens note 8 on the list; `tela` runs on its header, which he
  // then leaves without saving what he `alterou`.
  void NaNota(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& tela, bool alterou = true) {
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      tela(d);
      // With edits still pending the screen asks before it closes, and No drops them. A test whose
      // `tela` leaves nothing pending passes false, otherwise a dialog would be expected that
      // never comes.
      if (alterou)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }
};

TEST_F(Falhas, ANewNoteIsSavedWholeOrNotAtAll) {
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    FaultedSave save;
    save.Name = "a new stand-alone note";
    // The lambda holds `d` by reference, and `d` is the open screen, so the check has to run
    // inside this handler.
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    // The typed values are still unsaved on the screen after the check, which is why leaving it
    // asks.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  Lista().B_Novo->userClick();
}

TEST_F(Falhas, ANewTotalAndTheTitlesItSetsAsideAreOnePieceOfWork) {
  Nota("");
  NaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    // The header goes from 100 to 150 while title 81 still stands at 100, so this save has titles
    // to set aside as well as a note to update.
    d.DBEdit7->typeAndLeave("150");
    FaultedSave save;
    save.Name = "a stand-alone note's new total";
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(Falhas, ClosingANoteLeavesItSavedAndOpenOrClosed) {
  Nota("");
  NaNota(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        FaultedSave save;
        save.Name = "closing a stand-alone note";
        // The click saves the note and then closes it in a second save, so stopping between the
        // two is a valid result here, unlike in the other tests.
        save.Steps = true;
        save.Save = [&d] { d.b_conferir_nota->userClick(); };
        // A closed note has no divergence left behind.
        save.Invariants = {R"sql(
SELECT N.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_MAT.NOTA_SAIDA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND N.SITUACAO = 'G'
)sql"};
        // The invariant query lists notes at 'G' that still have a divergence row, so a returned
        // row is a breach. A note left open with divergences is not listed.
        ExpectWholeOrNothing(save);
      },
      false);
}

TEST_F(Falhas, CancellingANoteIsWholeOrNotThere) {
  Parametro("UTILIZA_NFE", "0");
  Nota("I");
  TF_Nota_Avulsa& lista = Lista();
  // The box only takes effect with the search that follows, so both clicks come before the
  // cancellation is asked for.
  lista.CkbEmitidas->userClick();
  lista.B_Localiza->userClick();
  ui.onModal<TF_Nota_Avulsa_Cancela>([&](TF_Nota_Avulsa_Cancela& f) {
    f.Edit1->typeText("ERRO DE DIGITACAO");
    FaultedSave save;
    save.Name = "cancelling a stand-alone note";
    // The confirmation is expected inside the lambda, not before it, so that each run of the save
    // brings its own answer.
    save.Save = [&] {
      ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrYes);
      f.B_OK->userClick();
    };
    ExpectWholeOrNothing(save);
    // The cancellation dialog is still open after the check and is left by its own cancel button,
    // which lets the click on the list return.
    f.B_Cancela->userClick();
  });
  lista.b_cancela->userClick();
  Application().ProcessMessages();
}

TEST_F(Falhas, AGoodsReturnIsRecordedWholeOrNotAtAll) {
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
      "VALUES (9, 9, 'CARNE')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO) VALUES (50, 50, 1, 10, 'F')");
  // 10 x 10 + 4 x 12 = 148, the VALOR_TOTAL of note 5 below. Two items give a failure the chance
  // to fall after one was updated and before the other.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (501, 50, 9, 10, 10), "
      "(502, 50, 9, 4, 12)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SITUACAO, VALOR_TOTAL, DATA_EMISSAO) "
      "VALUES (5, 55, 1, 10, 50, 'I', 148, 45366)");
  db.exec(
      "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
      "DESCRICAO, ATIVO) VALUES (1, 'AVARIA', 1)");
  F_DevolucaoMercadoria = make<TF_DevolucaoMercadoria>(&Application(), "F_DevolucaoMercadoria");
  Application().Dispatch([] { F_DevolucaoMercadoria->Show(); });
  Application().ProcessMessages();
  ui.onModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& w) {
    w.CurrencyEdit1->typeAndLeave("1");
    w.SpeedButton14->userClick();
    FaultedSave save;
    save.Name = "a goods return through its wizard";
    // This is the same text as the information dialog expected in the lambda; a failed update ends
    // in an error dialog instead. Change both together.
    save.Success = "Processamento Concluído!";
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Confirma atualização do pedido? ").reply(mrYes);
      ui.expectDlg(mtInformation, "Processamento Concluído!");
      w.B_GerarPedido->userClick();
    };
    ExpectWholeOrNothing(save);
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton25->userClick();
  });
  // The field takes the note's key, SEQUENCIAL_NOTA_SAIDA 5, not its number 55.
  F_DevolucaoMercadoria->EditNota->typeAndLeave("5");
  F_DevolucaoMercadoria->b_assistente->userClick();
}

// Two open orders of the client selling the same cut; the first has shipped
// two boxes of it. The clerk moves them all to the second.
TEST_F(Falhas, ABoxTransferBetweenOrdersIsWholeOrNotThere) {
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
      "VALUES (9, 9, 'CARNE')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO) VALUES (60, 60, 1, 10, 'E'), (61, 61, 1, 10, 'E')");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (601, 60, 9, 2, 10), "
      "(611, 61, 9, 2, 10)");
  // Both boxes hang on item 601 and their quantities, 1 + 1, make up its 2; item 611 of the
  // receiving order starts with no box.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
      "NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (1, 601, 7001, 9, 20.5, 1), "
      "(2, 601, 7002, 9, 19.5, 1)");
  // This screen is not modal, so the test works it directly through the pointer and needs no
  // handler.
  auto* f = make<TF_ExportacaoProdutosExpedidos>(&Application(), "F_ExportacaoProdutosExpedidos");
  Application().Dispatch([f] { f->Show(); });
  Application().ProcessMessages();
  f->nedtPedOrigem->typeAndLeave("60");
  f->Edt_ItemOrigem->typeAndLeave("0");
  f->nedtPedDestino->typeAndLeave("61");
  f->Edt_ItemDestino->typeAndLeave("0");
  FaultedSave save;
  save.Name = "a box transfer between orders";
  save.Save = [&] {
    // The question comes as a message box, so it is expected with expectBox and answered with
    // IDYES rather than mrYes.
    ui.expectBox(
          "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido "
          "origem/destino ?")
        .reply(IDYES);
    f->btnOrigemDestinoTodos->userClick();
  };
  ExpectWholeOrNothing(save);
  f->Close();
}

}  // namespace
}  // namespace vorta
