// The settlement screens' other saves under a database that fails at each
// of their statements: deleting a settlement, giving up its lot, releasing
// it, its occurrences, advances, producer's notes, return notes and the
// bonus are whole or not there.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/settlement/U_Bonus.h"
#include "livestock/settlement/U_BonusDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_RFaturamentoEntrada.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// Drives the settlement screens through their buttons, grids and dialogs, and hands the storing
// gesture to ExpectWholeOrNothing as the Save closure of a FaultedSave. A test first brings the
// settlement to the point just before that gesture, so the preparation stays outside the closure.
// Handlers for modal screens and expected dialogs are registered before the click that raises
// them, so the code reads inside out, with the opening click last. The base fixture seeds what
// order 1 needs; the derived ones build on it with a second order for the state screens, or with
// the parameters for return notes.
class FalhasAcerto : public SettlementTest {
 protected:
  FalhasAcerto() {
    // The rows go in from the named to the naming: bank 1 and title 700 come first, then advance
    // 70, which points at both. Advance and title carry the same value, 1000, and the title has a
    // payment date.
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.OCORRENCIA (CODIGO_OCORRENCIA, DESCRICAO, TIPO) VALUES (5, "
             "'DESCONTO DE FRETE', 'D')",
             // A purchase advance of the order, paid through its title.
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
             "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
             "DATA_BAIXA) VALUES (700, 1, 1000, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
             "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
             "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, CODIGO_BANCO, SEQUENCIAL_TITULO_PAGAR) VALUES "
             "(70, 1, 1000, 'COMPRA', 1, 700)",
         })
      db.exec(sql);
    // The search form is reached through this shared pointer, so it has to exist before a test
    // clicks a button that opens the search.
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  // The pointer outlives the fixture; clearing it keeps the next test from finding a form made for
  // this one.
  ~FalhasAcerto() override { F_PesquisaGlobal5 = nullptr; }
  // A settlement of the order saved on its item screen, as "Novo Acerto"
  // leaves it.
  void Acerto(TF_FaturamentoDetalhe& d) {
    // The item screen is left without typing anything, so the settlement holds just what the
    // screens fill in by themselves.
    NovoAcerto(d, [](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
  }
  // The settlement's item screen opened by "Altera Acerto"; `acao` runs
  // there and leaves it.
  void NoItem(TF_FaturamentoDetalhe& d, const std::function<void(TF_ItemFaturamentoDetalhe&)>& acao) {
    // The handler waits for the click on SpeedButton5 below. `acao` is held by reference, which is
    // sound because the screen is opened and left before NoItem returns.
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      acao(i);
      // `acao` may have left the screen already; a second click is made only while it is still
      // open.
      if (i.Visible()) i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  }
};

TEST_F(FalhasAcerto, DeletingASettlementIsWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    // Its lot given up already: the delete alone is the save.
    db.exec("DELETE FROM VORTA_PEC.ACERTO_LOTE");
    // The lot went by SQL, behind the open screen, so the settlement query is activated again
    // before the delete button is clicked.
    d.AtivaQueryAcerto();
    FaultedSave save;
    save.Name = "deleting a cattle settlement";
    save.Save = [&d] { d.SpeedButton6->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasAcerto, GivingUpASettlementsLotIsWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    // Here the lot is still in place, unlike in the test above, and giving it up on the item
    // screen is itself the save.
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      FaultedSave save;
      save.Name = "a settlement's lot given up";
      save.Save = [&i] { i.SpeedButton6->userClick(); };
      ExpectWholeOrNothing(save);
    });
  });
}

TEST_F(FalhasAcerto, ReleasingAClosedSettlementIsWholeOrNotAtAll) {
  // Releasing takes two things of the user VORTA: the right on the employee row, and a password
  // the login dialog can check. The password added here must be the one typed into Edit2 below.
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET LIBERAR_ACERTO = 1 WHERE USERNAME = 'VORTA'");
  db.addUser("VORTA", "segredo", 7);
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    d.B_Encerrar->userClick();
    // Closing and releasing share one button, told apart by its caption. Without this check a
    // closing that failed would leave the closure below closing the settlement instead of
    // releasing it, under the wrong name.
    ASSERT_EQ(d.B_Encerrar->Caption, "&Liberar");
    FaultedSave save;
    save.Name = "releasing a closed cattle settlement";
    // The same text as the information dialog expected below, with its trailing space; the two
    // have to change together.
    save.Success = "Acerto Liberado! ";
    save.Save = [&] {
      // The login and both dialogs are prepared inside the closure, so every run of it brings its
      // own answers. Prepared outside, they would not be renewed when the closure is called again.
      ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& l) {
        l.Edit2->typeText("segredo");
        l.B_OK->userClick();
        // Shown an error, the clerk gives up.
        if (l.Visible()) l.B_Cancela->userClick();
      });
      ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrYes);
      ui.expectDlg(mtInformation, "Acerto Liberado! ");
      d.B_Encerrar->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasAcerto, AnOccurrenceIsWrittenWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet3);
      i.SpeedButton7->userClick();
      TDBGrid* g = i.DBGrid4;
      // Code 5 is the 'DESCONTO DE FRETE' occurrence the fixture inserts; columns 2 and 3 are left
      // untyped. The first pair spells out its type because the bare braces after it cannot be
      // deduced alone: they take pair<int, const char*> from it.
      for (auto [coluna, texto] : {std::pair{0, "15/03/2024"}, {1, "5"}, {4, "FRETE POR CONTA"},
                                   {5, "100"}}) {
        g->userSelectColumn(coluna);
        g->typeCell(texto);
      }
      FaultedSave save;
      save.Name = "a settlement's occurrence";
      // Leaving the grid posts the row.
      save.Save = [&i] { Application().Dispatch([&i] { i.DBGrid1->userFocus(); }); };
      ExpectWholeOrNothing(save);
      // Drops a row still being edited, so that the click on B_Sair with which NoItem ends has no
      // half-typed occurrence to post.
      i.Q_OcorrenciaAcerto->Cancel();
    });
  });
}

// The advances the clerk picks and confirms on their dialog, with the funds
// and the settlement's values worked out again around them.
TEST_F(FalhasAcerto, AnAdvanceTakenOnTheItemScreenIsWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    // The funds as the screen leaves them once undone and not due.
    db.exec("UPDATE VORTA_PEC.ACERTO SET VALOR_FUNDEPEC = 0, VALOR_FUNDESA = 0, VALOR_FUNDEINFRA = 0");
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet2);
      FaultedSave save;
      save.Name = "a settlement's advances taken";
      // The clerk's picks wait there, each written as it is made, for the
      // confirmation to take them.
      save.Ignored = {"VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"};
      save.Save = [&] {
        // The whole dialog belongs to the save, so a failure can strike at the pick (SpeedButton2)
        // as well as at the confirmation (SpeedButton1). The query is asked whether it is active
        // before IsEmpty, since a refused pick may leave it closed.
        ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
          p.SpeedButton2->userClick();
          // A pick the database refused leaves nothing chosen: the clerk
          // closes the dialog.
          if (p.Q_TempAdiantamentoNotaEntrada->Active() &&
              !p.Q_TempAdiantamentoNotaEntrada->IsEmpty())
            p.SpeedButton1->userClick();
          // A confirmation that went through closes the dialog by itself; after a failure it is
          // still open and has to be closed here, or the modal screen would not end.
          if (p.Visible()) p.Close();
        });
        i.SpeedButton3->userClick();
      };
      ExpectWholeOrNothing(save);
    });
  });
}

TEST_F(FalhasAcerto, RemovingASettlementsAdvancesIsWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet2);
      // The advance is taken as preparation, outside the closure, so pick and confirmation go
      // without the guards the test above needs.
      ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
        p.SpeedButton2->userClick();
        p.SpeedButton1->userClick();
      });
      i.SpeedButton3->userClick();
      // With no advance on the settlement the removal would have nothing to delete, and the test
      // would pass without proving anything.
      ASSERT_FALSE(i.Q_AdiantamentosNotaEntrada->IsEmpty());
      FaultedSave save;
      save.Name = "a settlement's advances removed";
      save.Save = [&] {
        ui.expectBox("Confirma a Exclusão dos Adiantamentos deste Acerto?").reply(IDYES);
        i.SpeedButton8->userClick();
      };
      ExpectWholeOrNothing(save);
    });
  });
}

// A firm's settlement takes the seller's own notes: the third-party note
// standing for the producer's note, stored and deleted.
TEST_F(FalhasAcerto, ASellersNoteIsStoredAndDeletedWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_ItemFaturamentoDetalheNotasFiscais>(
          [&](TF_ItemFaturamentoDetalheNotasFiscais& n) {
            ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
            n.SpeedButtonPesquisaNota->userClick();
            FaultedSave save;
            save.Name = "a settlement's seller's note";
            save.Save = [&] {
              n.B_Grava->userClick();
              // A stored note closes its screen, and the run ends here. After a failure the screen
              // stays open and is left by B_Sair; the question about changed data is expected only
              // if updates are pending, so no answer is prepared for a question that would not
              // come.
              if (!n.Visible()) return;
              if (i.Q_AcertoNotaFiscal->UpdatesPending())
                ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?")
                    .reply(mrNo);
              n.B_Sair->userClick();
            };
            ExpectWholeOrNothing(save);
            // Stores the note once more after the faulted runs, because the deletion tested below
            // needs a stored note; the ASSERT after the dialog checks that it is there.
            n.B_Grava->userClick();
          });
      i.SpeedButton17->userClick();
      ASSERT_FALSE(i.Q_AcertoNotaFiscal->IsEmpty());
      // The second save runs on the item screen, once the note dialog is gone. Its confirmation is
      // prepared inside the closure, as each click on SpeedButton19 asks again.
      FaultedSave exclusao;
      exclusao.Name = "a settlement's seller's note deleted";
      exclusao.Save = [&] {
        ui.expectBox("Confirma a exclusão desta Nota Fiscal?").reply(IDYES);
        i.SpeedButton19->userClick();
      };
      ExpectWholeOrNothing(exclusao);
    });
  });
}

// The producer's notes a settlement without lots stands on: linked from
// the search and let go.
TEST_F(FalhasAcerto, AProducersNoteIsLinkedAndLetGoWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    // Without a WHERE this unties every producer's note, so that the link made below is a real
    // change and not a repeat of one already stored.
    db.exec("UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL");
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl2->userSelect(i.TabSheet6);
      FaultedSave liga;
      liga.Name = "a producer's note linked to a settlement";
      liga.Save = [&] {
        ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
        i.SpeedButton18->userClick();
      };
      ExpectWholeOrNothing(liga);
      // The link is made again outside the faulted runs, with a search handler of its own, so that
      // there is a note to let go in the second half of the test.
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
      i.SpeedButton18->userClick();
      ASSERT_FALSE(i.Q_NotaFiscalProdutor->IsEmpty());
      FaultedSave solta;
      solta.Name = "a producer's note let go of a settlement";
      solta.Save = [&i] { i.SpeedButton20->userClick(); };
      ExpectWholeOrNothing(solta);
    });
  });
}

TEST_F(FalhasAcerto, TheFinancialDocumentsAreWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    FaultedSave save;
    save.Name = "a settlement's financial documents";
    save.Save = [&] {
      // The documents screen is opened and left with no document previewed, so the writes under
      // test are those made by opening and leaving it.
      ui.onModal<TF_RFaturamentoEntrada>([](TF_RFaturamentoEntrada& r) { r.B_Sair->userClick(); });
      d.SpeedButton8->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasAcerto, AnOrdersBonusAndItsLotsAreWholeOrNotAtAll) {
  // The bonus flag is set in three places: on the order, in the order parameters and on the user's
  // employee row. The ASSERT below checks that the button is enabled with them.
  for (const char* sql : {
           "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PARTICIPA_PROGRAMA_BONUS = 1",
           "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 1",
           "UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_PROGRAMA_BONUS = 1 WHERE USERNAME = 'VORTA'",
       })
    db.exec(sql);
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    ASSERT_TRUE(d.B_Bonus->Enabled());
    ui.onModal<TF_Bonus>([&](TF_Bonus& b) {
      // TF_BonusDetalhe opens twice. B_Novo brings up this one, where the header is typed and
      // stored; before it ends, it registers the handler for the second, which B_Altera opens on
      // the stored bonus to type a lot.
      ui.onModal<TF_BonusDetalhe>([&](TF_BonusDetalhe& bd) {
        bd.DBEdit1->typeAndLeave("2");
        bd.DBMemo1->typeText("FIEL HA DEZ ANOS");
        FaultedSave cabecalho;
        cabecalho.Name = "an order's bonus";
        cabecalho.Save = [&bd] { bd.B_Grava->userClick(); };
        ExpectWholeOrNothing(cabecalho);
        // Stores the header after the faulted runs: the lot's line needs a bonus to belong to, and
        // B_Altera below is clicked only if the list has one.
        bd.B_Grava->userClick();
        ui.onModal<TF_BonusDetalhe>([&](TF_BonusDetalhe& bl) {
          bl.SpeedButton1->userClick();
          TDBGrid* g = bl.DBGrid1;
          Application().Dispatch([g] { g->userFocus(); });
          for (auto [coluna, texto] : {std::pair{0, "501"}, {1, "1"}, {5, "CARCACA BOA"}}) {
            g->userSelectColumn(coluna);
            g->typeCell(texto);
          }
          FaultedSave lote;
          lote.Name = "a bonus's lot";
          // Leaving the screen posts the line.
          lote.Save = [&bl] { bl.B_Sair->userClick(); };
          ExpectWholeOrNothing(lote);
          // Leaving the screen posts the line, so what the faulted runs left in the grid is
          // cancelled first and the next click just leaves.
          bl.Q_BonusLote->Cancel();
          bl.B_Sair->userClick();
        });
        if (bd.Visible()) bd.B_Sair->userClick();
      });
      b.B_Novo->userClick();
      if (!b.MainTable->IsEmpty()) b.B_Altera->userClick();
      b.B_Sair->userClick();
    });
    d.B_Bonus->userClick();
  });
}

TEST_F(FalhasAcerto, CancellingAServiceNoteIsWholeOrNotAtAll) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, "
      "CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, "
      "TOTAL_PRODUTOS, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE) VALUES "
      "(901, 80, 1, 11, '1', 'NF', TO_DATE('14/03/2024', 'DD/MM/YYYY'), TO_DATE('15/03/2024', "
      "'DD/MM/YYYY'), 100, 100, 'F', 'F', 51, 1)");
  // The two titles add up to the note's total, 60 + 40 = 100. With two of them, a failure between
  // one deletion and the next would show as a half-cancelled note.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "VALOR) VALUES (71, 901, 60), (72, 901, 40)");
  auto* l = make<TF_NotaEntrada>(&Application(), "F_NotaEntrada");
  // This screen is shown without being modal, so the test drives it directly and needs no onModal
  // handler for it.
  l->Show();
  // The cancellation works on the selected notes, so the row is clicked before the faulted runs
  // begin.
  l->DBGrid1->userClickRow(1);
  FaultedSave save;
  save.Name = "cancelling a settlement's service note";
  save.Success = "Nota(s) cancelada(s) com sucesso!";
  save.Save = [&] {
    ui.expectDlg(mtConfirmation,
                 "Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos "
                 "títulos relacionados à ela?")
        .reply(mrYes);
    ui.expectDlg(mtInformation, "Nota(s) cancelada(s) com sucesso!");
    l->SpeedButton2->userClick();
  };
  ExpectWholeOrNothing(save);
  l->B_Sair->userClick();
}

// Order 2, received from the same farm without producer's notes, settled
// for real on the state screens by a supervisor.
class FalhasAcertoReal : public FalhasAcerto {
 protected:
  // The base constructor has already run, so advance 70 exists when the last UPDATE below moves it
  // to order 2.
  FalhasAcertoReal() {
    InsereOrdem({.numero = 2,
                 .abate = kHoje,
                 .situacao = "RE",
                 .colunas = {{"DATA_LIBERACAO_FAT", "TO_DATE('14/03/2024', 'DD/MM/YYYY')"}}});
    InsereLote(502, 2, 1, {{"SITUACAO_LOTE", "'R'"}, {"INTEGRAL", "1"}});
    // The ids form a chain: receipt 64 of order 2 holds item 65 with 2 head, and row 66 ties that
    // item to lot 502. Price row 42 covers the same 2 head, with a net weight of 582, that is 582
    // less a discount of 0. Payment forms 1 and 2 take 50 each, adding up to 100.
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
             "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (64, 2, 180, 10)",
             "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
             "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (65, 64, 1, 2)",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
             "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (66, 502, 65, 2)",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
             "TIPO_PESO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, QUANTIDADE, "
             "QUANTIDADE_ACERTO, PESO, DESCONTO, DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, "
             "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) VALUES (42, 502, 'M', 11, 21, 2, 2, 582, 0, "
             "0, 582, 300, 1, 1)",
             "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
             "DESCRICAO, DIAS, TIPO) VALUES (2, 2, '30 DIAS', 30, 'PR')",
             "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
             "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (91, 2, 1, 50), "
             "(92, 2, 2, 50)",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) VALUES (9, 'NP', 'NOTA PROMISSORIA')",
             "UPDATE VORTA_PEC.PARAMETROS SET ESPECIE_NAO_CONTABILIZAR = 9",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
             "LIBERAR_ACERTO) VALUES (6, 'ANA SUPERVISORA', 'ANA', 1)",
             // The order's advance is the second order's.
             "UPDATE VORTA_PEC.ADIANTAMENTO_COMPRA_GADO SET ID_ORDEM_COMPRA_GADO = 2",
         })
      db.exec(sql);
    db.addUser("ANA", "dela", 8);
  }

  // Does not log in by itself: it prepares the answer to the login that the next action raises, so
  // it is called again before each such action. If B_Ok leaves the dialog open, the login is
  // cancelled so that the modal screen can end.
  void Supervisora() {
    ui.onModal<TF_LoginFaturamento>([](TF_LoginFaturamento& l) {
      l.Edit1->typeAndLeave("ANA");
      l.Edit2->typeText("dela");
      l.B_Ok->userClick();
      if (l.Visible()) l.B_Cancel->userClick();
    });
  }

  // The state screens of order 2 from the list's shortcuts, as a supervisor
  // reaches them.
  void NaListaReal(const std::function<void(TF_FaturamentoDetalheSituacao&)>& acao) {
    // The list is opened on the first call and reused if it is already there.
    if (!faturamento) AbreFaturamento();
    Supervisora();
    ui.onModal<TF_FaturamentoEntradaAtalhos>([](TF_FaturamentoEntradaAtalhos& a) {
      a.SpeedButton3->userClick();
      a.Close();
    });
    faturamento->pressKey(VK_F12, ssShift | ssCtrl);
    // The order is located after the first round of shortcuts and before the second, which opens
    // the state screens on the current row. A failed ASSERT returns from this helper alone: `acao`
    // is then not run, and the test ends as failed.
    ASSERT_TRUE(faturamento->MainTable->Locate("Número Ordem Compra", Variant(2)));
    Supervisora();
    ui.onModal<TF_FaturamentoEntradaAtalhos>([&](TF_FaturamentoEntradaAtalhos& a) {
      // Control runs from the F12 key to the login, the shortcuts, SpeedButton5, the state screen
      // and at last `acao`. The local handlers may be captured by reference because the key press
      // below returns after the screens are left.
      ui.onModal<TF_FaturamentoDetalheSituacao>([&](TF_FaturamentoDetalheSituacao& r) {
        acao(r);
        if (r.Visible()) r.B_Sair->userClick();
      });
      a.SpeedButton5->userClick();
      a.Close();
    });
    faturamento->pressKey(VK_F12, ssShift | ssCtrl);
  }
};

TEST_F(FalhasAcertoReal, ARealSettlementIsWholeOrNotAtAll) {
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    FaultedSave save;
    save.Name = "a real settlement";
    save.Save = [&] {
      ui.onModal<TF_ItemFaturamentoDetalheSituacao>([](TF_ItemFaturamentoDetalheSituacao& i) {
        // Leaving the new item screen is what stores it. A failure can keep it open, and the
        // second click then leaves it.
        i.B_Sair->userClick();
        if (i.Visible()) i.B_Sair->userClick();
      });
      r.SpeedButton4->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(FalhasAcertoReal, AnAdvanceDeductedFromARealSettlementIsWholeOrNotAtAll) {
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
        // The pick is made before the faulted runs, so the confirmation alone is under test and
        // the table of picks need not be ignored, unlike on the ordinary item screen.
        p.SpeedButton2->userClick();
        FaultedSave save;
        save.Name = "an advance deducted from a real settlement";
        save.Save = [&p] { p.SpeedButton1->userClick(); };
        ExpectWholeOrNothing(save);
        p.SpeedButton3->userClick();
        p.Close();
      });
      i.PageControl1->userSelect(i.TabSheet2);
      i.SpeedButton3->userClick();
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
}

TEST_F(FalhasAcertoReal, ReleasingAClosedRealSettlementIsWholeOrNotAtAll) {
  // Settlement 9 is written directly as closed and not cancelled, before the list and the state
  // screens are opened, so that they read it from the start.
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
      "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO) VALUES (9, 2, 10, 'R', 1, 0, 100)");
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    // The release button has to be enabled for the closed settlement, or the click in the closure
    // would test nothing.
    ASSERT_TRUE(r.SpeedButton3->Enabled());
    FaultedSave save;
    save.Name = "releasing a closed real settlement";
    save.Success = "Acerto Liberado! ";
    save.Save = [&] {
      // Releasing asks for a supervisor again, beyond the two logins NaListaReal has answered, and
      // so on every run of the closure.
      Supervisora();
      ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrYes);
      ui.expectDlg(mtInformation, "Acerto Liberado! ");
      r.SpeedButton3->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

// A return line typed and then removed on the "Devoluções" tab: removing it
// takes its return notes with it, or leaves them all.
class FalhasDevolucao : public FalhasAcerto {
 protected:
  // Category 52 is both named by the parameters and inserted here, and the two must agree. Entity
  // 180 gets a client row under the same number, and the species is made active and put in group
  // 1, which carries the fiscal classification.
  FalhasDevolucao() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 52, "
             "CATEGORIA_DEVOLUCAO_SAIDA = 61, NATUREZA_DEV_DENTRO_ESTADO = '5.201', "
             "NATUREZA_DEV_FORA_ESTADO = '6.201', OBSERVACAO_ADICIONAL = 'RETORNO DE GADO'",
             "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
             "DESCRICAO, ATIVA, VISIBILIDADE, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ) VALUES "
             "(52, 'DEVOLUCAO DE GADO', 1, 'F', '90', 'Sem pagamento')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
             "(180, 180, 'ANTONIO DA BOA VISTA')",
             "INSERT INTO VORTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO, "
             "ID_CLASSIFICACAO_FISCAL) VALUES (1, 'BOVINOS', 7)",
             "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1, ID_GRUPO_ESPECIE = 1",
             "UPDATE VORTA_VEN.PARAMETROS SET ESPECIE_DEV_MATERIA_PRIMA = 'NFE', "
             "SERIE_DEV_MATERIA_PRIMA = '2', CONTROLA_NUMERACAO_NOTA = 1",
         })
      db.exec(sql);
  }
};

TEST_F(FalhasDevolucao, RemovingAReturnLineAndItsNotesIsWholeOrNotAtAll) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    Acerto(d);
    NoItem(d, [&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet4);
      i.SpeedButton13->userClick();
      TDBGrid* g = i.DBGrid5;
      // The species named takes the grid to its description; the unit
      // value left stores the line and starts the next, which leaving the
      // grid drops.
      for (auto [coluna, texto] : {std::pair{1, "1"}, {4, "1"}, {5, "5000"}}) {
        g->userSelectColumn(coluna);
        // After the species is typed, the first selection may end on its description instead of
        // the column asked for. For instance, going from column 1 to 4 may need a second selection
        // before "1" is typed, or the text would land in the wrong cell.
        if (g->SelectedIndex() != coluna) g->userSelectColumn(coluna);
        g->typeCell(texto);
      }
      g->userSelectColumn(6);
      i.DBGrid1->userClickRow(1);
      ASSERT_FALSE(i.Q_Devolucao->IsEmpty());
      // Storing the line has also written one outgoing note. The removal must take both, so the
      // test makes sure the note exists before it starts.
      ASSERT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
      FaultedSave save;
      save.Name = "a settlement's return line removed";
      save.Save = [&] {
        // The click on DBGrid1 took the focus away from the return grid; each run puts it back
        // before the line is removed.
        i.DBGrid5->SetFocus();
        i.SpeedButton14->userClick();
      };
      ExpectWholeOrNothing(save);
    });
  });
}

}  // namespace
}  // namespace vorta
