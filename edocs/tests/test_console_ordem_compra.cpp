// The console on a cattle purchase order: the documents of its settlements,
// sent incoming note first, and kept from cancellation while the slaughter
// they pay is reported in a closed statement.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Opens the console on a purchase order and checks which notes it lists, in what order they may be
// sent and when cancelling them is refused. Ordem writes settlements, notes and a slaughter lot
// straight into the database, and the console reads them back through Q_OrdemCompra. The tests
// press its buttons from a callback that runs while the form is modal, so an expected dialog has
// to be queued before the click that raises it. F_eDoc holds the console under test and is
// replaced at each opening.
class ConsoleOrdemCompra : public EdocsTest {
 protected:
  // Order 50 with two settlements: the first closed, holding the incoming
  // note of notas[0] and the return note notas[2]; the second open, holding
  // notas[1]. Order 51's settlement holds notas[3].
  std::vector<int> Ordem() {
    std::vector<int> notas = Fatura(1, 4);
    // One number ties the tables together: index 0 gives 700, 1 gives 701 and 3 gives 703. The
    // settlement inserts below repeat these numbers as literals, so they must change together.
    // notas[2] is skipped because it stays an outgoing note.
    for (int i : {0, 1, 3}) {
      db.exec(
          "UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'FE', "
          "SEQUENCIAL_NOTA = :S WHERE ID_NOTA_FISCAL = :N",
          {{"S", Variant(700 + i)}, {"N", Variant(notas[i])}});
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
          "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ID_NOTA_FISCAL) VALUES (:S, 1, 7, :S, '1', :N)",
          {{"S", Variant(700 + i)}, {"N", Variant(notas[i])}});
    }
    // Order matters here: the UPDATE needs settlement 1 to exist, or it would change no row and
    // leave the return note unlinked. Lot 9 ties that settlement to a slaughter on day 45360,
    // which the statement test uses again.
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES "
             "(1, 50, 1)",
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES "
             "(2, 50, 0)",
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES "
             "(3, 51, 1)",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
             "(1, 700)",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
             "(2, 701)",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
             "(3, 703)",
             "UPDATE VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = (SELECT SEQUENCIAL_NOTA_SAIDA "
             "FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 103) WHERE ID_ACERTO = 1",
             "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA) "
             "VALUES (9, 50, 45360)",
             "INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 9)",
         })
      db.exec(sql);
    return notas;
  }
  // The handler is registered first because gerenciarOrdemCompra does not return until the form
  // closes. The returned reference holds only until the next call, which frees the form.
  TF_eDoc& OrdemCompra(int ordem, const std::function<void(TF_eDoc&)>& pessoa) {
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
      if (pessoa) pessoa(f);
      // Ends the modal loop unless the callback has already done so; a form that is closing has a
      // result other than mrNone.
      if (f.Modal() && f.ModalResult() == mrNone) f.Close();
    });
    F_eDoc->gerenciarOrdemCompra(ordem);
    return *F_eDoc;
  }
  static std::vector<int> Ids(TQuery& q) {
    std::vector<int> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName("ID_NOTA_FISCAL")->AsInteger());
    return ids;
  }
};

TEST_F(ConsoleOrdemCompra, AnOrderWithoutDocumentsIsNotManaged) {
  // Orders 50 and 51 are filled on purpose, so that the empty result for 99 comes from the choice
  // of order and not from empty tables.
  Ordem();
  ui.expectDlg(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  F_eDoc->gerenciarOrdemCompra(99);
  EXPECT_FALSE(F_eDoc->Visible());
  EXPECT_TRUE(manager.Requisicoes().empty());
}

// The incoming note of a closed settlement and its return note are listed;
// an open settlement's note in entry is not. The return note waits for the
// incoming note it returns.
TEST_F(ConsoleOrdemCompra, TheIncomingNoteIsSentBeforeItsReturn) {
  std::vector<int> notas = Ordem();
  OrdemCompra(50, [&](TF_eDoc& f) {
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetOrdemCompra);
    EXPECT_FALSE(f.TabSheetRomaneio->TabVisible);
    EXPECT_FALSE(f.btnComprovante->Visible());
    EXPECT_FALSE(f.btnDocumentos->Visible());
    EXPECT_EQ(Ids(*f.Q_OrdemCompra), (std::vector<int>{notas[0], notas[2]}));
    EXPECT_EQ(f.Q_OrdemCompra->FieldByName("VALOR_TOTAL")->DisplayFormat, "#,0.00");
    // The console opens with both rows marked, so this click asks for the return note together
    // with the note it returns. The whole batch is refused: not even the incoming note goes out.
    ui.expectDlg(mtError,
                 "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de "
                 "Devolução!");
    f.btnEnvia->userClick();
    EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
    // From two marked rows the inversion leaves none, and the toggle of row 0 then marks the
    // incoming note alone.
    f.btnInverterSelecao->userClick();
    f.DBTVOrdemCompra->userToggleCell(0, f.DBTVOrdemCompra->Columns(0));
    f.btnEnvia->userClick();
    EXPECT_EQ(Situacao(notas[0]), "A");
    EXPECT_EQ(Situacao(notas[2]), "D");
    // Clearing first makes sure that the toggle turns row 1 on, whatever marks the last send left.
    f.btnDesmarcarTodos->userClick();
    f.DBTVOrdemCompra->userToggleCell(1, f.DBTVOrdemCompra->Columns(0));
    f.btnEnvia->userClick();
  });
  EXPECT_EQ(Situacao(notas[2]), "A");
  EXPECT_EQ(Situacao(notas[1]), "D");
  // Once at the authority, an open settlement's note is listed too.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[1])}});
  OrdemCompra(50, [&](TF_eDoc& f) {
    EXPECT_EQ(Ids(*f.Q_OrdemCompra), (std::vector<int>{notas[0], notas[1], notas[2]}));
  });
}

// The outgoing note that reversed a cancelled note of a closed settlement is
// among the order's documents; one of another order's settlement is not.
TEST_F(ConsoleOrdemCompra, TheNoteThatReversedACancelledSettlementNoteIsListed) {
  std::vector<int> notas = Ordem();
  const int estorno = Fatura(2, 1)[0];
  const int outra = Fatura(3, 1)[0];
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_NOTA_CANCELADA (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
      "SEQUENCIAL_NOTA_SAIDA) SELECT 1, 700, SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA "
      "WHERE SEQUENCIAL_ROMANEIO = 2");
  // The control row: settlement 3 is closed as well, so only its order can keep outra out of the
  // list of order 50.
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_NOTA_CANCELADA (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
      "SEQUENCIAL_NOTA_SAIDA) SELECT 3, 703, SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA "
      "WHERE SEQUENCIAL_ROMANEIO = 3");
  OrdemCompra(50, [&](TF_eDoc& f) {
    EXPECT_EQ(Ids(*f.Q_OrdemCompra), (std::vector<int>{notas[0], notas[2], estorno}));
  });
  OrdemCompra(51, [&](TF_eDoc& f) {
    EXPECT_EQ(Ids(*f.Q_OrdemCompra), (std::vector<int>{notas[3], outra}));
  });
}

// A slaughter reported in a closed statement, or the order's ICMS guides,
// keep the order's notes from being cancelled; a reopened statement does not.
TEST_F(ConsoleOrdemCompra, AClosedSlaughterStatementOrTheGuidesKeepTheNotes) {
  std::vector<int> notas = Ordem();
  // With the notes authorised, a refusal below comes from the statement or the guides and not from
  // the notes' own status.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  // The statement is for day 45360, the date of lot 9. The insert after it links the two, and
  // through the lot the statement reaches settlement 1 and its notes.
  db.exec(
      "INSERT INTO VORTA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, CODIGO_EMPRESA, "
      "DATA_ABATE, FECHAMENTO_DATA, SITUACAO) VALUES (1, 1, 45360, 45361, 'F')");
  db.exec(
      "INSERT INTO VORTA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE, "
      "ID_LOTE_ABATE) VALUES (1, 9)");
  // The loop only updates this row; without it the parameter would never be set and the guide case
  // would not differ from the last one.
  db.exec("INSERT INTO VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, "
      "ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (1, 50, 'GNRE-77')");
  // The guide stays recorded in all three cases, so it is informaGuia that switches its check:
  // with 0 the last case passes although the guide exists. A null aviso means that no refusal is
  // expected.
  struct Caso {
    const char* nome;
    const char* situacaoApuracao;
    int informaGuia;
    const char* aviso;
  } casos[] = {
      {"apuração fechada", "F", 0,
       "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
       "Abate SIGSIF. Caso seja necessário reabra a apuração.!"},
      {"guias da ordem", "A", 1,
       "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) "
       "possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia "
       "Recolhimento ICMS Antes de prosseguir com o cancelamento."},
      {"apuração reaberta, sem guias", "A", 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = :S",
            {{"S", Variant(c.situacaoApuracao)}});
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = :I",
            {{"I", Variant(c.informaGuia)}});
    OrdemCompra(50, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      // Reaching the confirmation shows that neither check blocked. The answer No keeps the notes
      // authorised for the assertions after the loop.
      if (c.aviso)
        ui.expectDlg(mtWarning, c.aviso);
      else
        ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrNo);
      f.btnCancela->userClick();
    });
    ui.verifyAllConsumed();
    // Both flags read false even after the two refusals, so a blocked attempt leaves no block
    // behind in the form.
    EXPECT_FALSE(F_eDoc->V_ValidaSigSifApuracaoFechamentoAbate);
    EXPECT_FALSE(F_eDoc->V_ExistGuiaRecolhimento);
  }
  for (int i : {0, 2}) EXPECT_EQ(Situacao(notas[i]), "A");
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
}

TEST_F(ConsoleOrdemCompra, ObservationsOfTheOrdersNotesInEntry) {
  std::vector<int> notas = Ordem();
  OrdemCompra(50, [&](TF_eDoc& f) {
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Selecione uma nota para prosseguir!");
    f.btnObservacoesOrdemCompra->userClick();
    f.DBTVOrdemCompra->userToggleCell(0, f.DBTVOrdemCompra->Columns(0));
    bool aberta = false;
    // Queued while the console itself is modal, so the dialog opens nested in it. It has to close
    // itself or the click would not return, and aberta proves that it did open.
    ui.onModal<TF_eDocObservacao>([&](TF_eDocObservacao& d) {
      aberta = true;
      d.Close();
    });
    f.btnObservacoesOrdemCompra->userClick();
    EXPECT_TRUE(aberta);
  });
}

}  // namespace
}  // namespace vorta
