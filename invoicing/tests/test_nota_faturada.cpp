/*
 * Exercises the invoiced-notes list on one romaneio: what it shows and totals, which buttons the
 * current note enables, and what adding, editing, releasing, undoing, cancelling and deleting
 * write to the database. The fixture writes the rows, places the invoicing screen on romaneio 500
 * and builds a new list, which a test then opens with Show. Settings that decide what the list
 * offers are changed before Show. Lista and Linha turn grid rows into note numbers and back, while
 * Coluna reads the table itself, so a test can tell the screen from the stored data. Changes made
 * behind the list's back need Ativa_Query before it sees them.
 */
#include <string>
#include <vector>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/tests/FrameTest.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

// Romaneio 500 of 15/03/2024 of a meat company, on which the invoicing
// screen stands, with one invoiced order and its notes in every situation, a
// stand-alone note and a note of romaneio 600.
class NotaFaturadaTest : public FrameTest {
 protected:
  // Configuration, company, series and employee come before the notes, and the screens are created
  // last so that they find the rows in place.
  NotaFaturadaTest() {
    db.exec(
        "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CONTROLA_FORMULARIO, "
        "FORMA_FATURAMENTO, FATURAMENTO_MANUAL, EXPORTACAO_FRETE) VALUES (1, 1, 'P', 0, 0)");
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) "
        "VALUES (1, 'Frigorífico', 'FRIG')");
    db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE) VALUES (1, '1')");
    // Selects company 1 as the package's current company, after its row has been written.
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
        "ALTERAR_NOTA_SAIDA, CANCELAR_PEDIDO) VALUES (1, 'VORTA', 1, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) "
        "VALUES (7, 'Açougue Central Ltda', 'Central')");
    // Dates are day serials: 45366 is 15/03/2024. Romaneio 600 exists to hold a note that the list
    // must not show.
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES "
        "(500, 1, 45366), (600, 1, NULL)");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (70, 7000, 1, 7, 500, 'F')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (70, 70, 10, 10)");
    // Seven notes, all of order 70. Key 0, note 505 with origin "M" and note 601 on romaneio 600
    // must stay off the list; the other four stand for one state each: printed, cancelled, denied
    // and generated. Totals and counts in the tests depend on these values, so a change here
    // reaches many of them.
    Nota(0, 499, "G", 500);
    Nota(11, 501, "I", 500, 100);
    Nota(12, 502, "C", 500, 200);
    Nota(13, 503, "R", 500, 400);
    Nota(14, 504, "G", 500, 1000.5);
    Nota(15, 505, "I", 500, 1, "M");
    Nota(16, 601, "I", 600);

    FaturamentoNoRomaneio(500);
    // A fresh list on the romaneio set above, in place of the invoicing screen's own.
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }
  // F_Faturamento is a global, so a pointer left set would outlive this test and be found by the
  // next one.
  ~NotaFaturadaTest() override { F_Faturamento = nullptr; }

  // Inserts one note of series 1 for order 70 and client 7. The states used are "G" generated, "I"
  // printed, "C" cancelled and "R" denied; origin "M" makes it a stand-alone note.
  void Nota(int chave, int numero, const char* situacao, int romaneio, double valor = 10,
            const char* origem = "A") {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
        "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SERIE, SITUACAO, SEQUENCIAL_ROMANEIO, "
        "CODIGO_CLIENTE, VALOR_TOTAL, ORIGEM) VALUES (:1, :2, 70, 1, '1', :3, :4, 7, :5, :6)",
        {{"1", chave},
         {"2", numero},
         {"3", situacao},
         {"4", romaneio},
         {"5", valor},
         {"6", origem}});
  }

  // Gives the note numbers in the order the grid displays them, sorting included. Rows are read by
  // record number instead of by stepping through the query.
  std::vector<int> Lista() {
    std::vector<int> numeros;
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    for (int recNo : F_Nota_Faturada->cxGrid1DBTableView1->DataRecNos())
      numeros.push_back(q->RowValue(recNo, q->FieldByName("NOTA_SAIDA")->Index()).AsInteger());
    return numeros;
  }

  // The grid row of the note with this number.
  int Linha(int numero) {
    // The index follows the current sort and contents, so it has to be looked up again after
    // either changes. An unlisted number fails the test but still returns row 0, and the test goes
    // on from there.
    auto numeros = Lista();
    for (size_t i = 0; i < numeros.size(); ++i)
      if (numeros[i] == numero) return static_cast<int>(i);
    ADD_FAILURE() << "note " << numero << " not listed";
    return 0;
  }

  // Reads the stored value, whatever the list holds. The column name is joined into the text
  // because a bind variable cannot stand for one, so it must be a literal from the test.
  Variant Coluna(int chave, const std::string& coluna) {
    return db.value(
        "SELECT " + coluna + " FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :1",
        {{"1", chave}});
  }
};

TEST_F(NotaFaturadaTest, ListsTheRomaneiosInvoicedNotesWithTotals) {
  F_Nota_Faturada->Show();
  EXPECT_EQ(F_Nota_Faturada->Caption, "Notas Faturadas  -  Romaneio: 500");
  // Not the stand-alone note, not key 0, not another romaneio's note.
  EXPECT_EQ(Lista(), (std::vector<int>{501, 502, 503, 504}));
  // The count covers the four listed rows, but the total below does not match them: it is 100 +
  // 1000.5 + 1 = 1101.5, with the 1 of unlisted note 505 included and the 200 and 400 of notes 502
  // and 503 left out.
  EXPECT_EQ(F_Nota_Faturada->Label_Quantidade->Caption, "4");
  // Cancelled and denied notes are left out of the total; stand-alone ones count.
  EXPECT_EQ(F_Nota_Faturada->Label_Valor->Caption, "1.101,50");
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  // The list opens on its first row, note 501.
  EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Impressa");
  EXPECT_EQ(q->FieldByName("NOME_FANTAZIA")->AsString(), "Central");
  // The highest number is taken among the romaneio's own notes: stand-alone note 505 and note 601
  // of the other romaneio are higher and do not count.
  EXPECT_EQ(q->FieldByName("MAIOR_NOTA")->AsInteger(), 504);
  q->Last();
  EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->DisplayText(), "1.000,50");
  // A meat company sees the trade name.
  EXPECT_FALSE(F_Nota_Faturada->cxGrid1DBTableView1RAZAO_SOCIAL->Visible);
  EXPECT_TRUE(F_Nota_Faturada->cxGrid1DBTableView1NOME_FANTAZIA->Visible);
  // Without manual invoicing the note detail's buttons stay hidden, rights or not.
  EXPECT_FALSE(F_Nota_Faturada->b_Adiciona->Visible() || F_Nota_Faturada->b_modifica->Visible() ||
               F_Nota_Faturada->b_excluir->Visible() || F_Nota_Faturada->Exclui2->Visible);
}

TEST_F(NotaFaturadaTest, UserWithoutEmployeeRecordSeesNoNotes) {
  // The employee row carries the user's rights; without it the list comes up empty and there is
  // nothing to print.
  db.exec("DELETE FROM VORTA_RH.FUNCIONARIO");
  F_Nota_Faturada->Show();
  EXPECT_TRUE(Lista().empty());
  EXPECT_FALSE(F_Nota_Faturada->b_imprime_nota->Enabled());
}

TEST_F(NotaFaturadaTest, ButtonsFollowTheCurrentNote) {
  F_Nota_Faturada->Show();
  auto* f = F_Nota_Faturada;
  // The flags follow the order of the checks in the loop. Note 501, printed, can be released and
  // cancelled and has its menu; note 504, generated, takes an observation, can be undone and
  // printed and has its menu too. Release and cancellation thus belong to the printed note, undo
  // and printing to the generated one.
  struct Caso {
    int numero;
    bool observacao, liberar, desfazer, imprimir, menuNota, cancelar;
  } casos[] = {
      {501, false, true, false, false, true, true},     // printed, pre-numbered forms
      {502, false, false, false, false, false, false},  // cancelled
      {503, false, false, false, false, false, false},  // denied
      {504, true, false, true, true, true, false},      // generated, the highest number
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    f->cxGrid1DBTableView1->userClickRow(Linha(c.numero));
    EXPECT_EQ(f->SpeedButton2->Enabled(), c.observacao);
    EXPECT_EQ(f->SpeedButton1->Enabled(), c.liberar);
    EXPECT_EQ(f->B_Desfazer->Enabled(), c.desfazer);
    EXPECT_EQ(f->b_imprime_nota->Enabled(), c.imprimir);
    EXPECT_EQ(f->NotaFiscal1->Enabled, c.menuNota);
    EXPECT_EQ(f->b_Cancelar->Enabled(), c.cancelar);
  }
}

TEST_F(NotaFaturadaTest, ColumnTitleSortsTheListUpAndDown) {
  F_Nota_Faturada->Show();
  auto* view = F_Nota_Faturada->cxGrid1DBTableView1;
  auto* valor = view->GetColumnByFieldName("VALOR_TOTAL");
  // The first click sorts upwards, which happens to match the order by number. It still proves
  // that values compare as numbers: as text, 1000.5 would come right after 100.
  view->userClickColumnHeader(valor);
  EXPECT_EQ(Lista(), (std::vector<int>{501, 502, 503, 504}));  // 100, 200, 400, 1000.5
  // The second click on the same title reverses the order, which shows that the column really
  // drives the sort.
  view->userClickColumnHeader(valor);
  EXPECT_EQ(Lista(), (std::vector<int>{504, 503, 502, 501}));
  // Another column starts upwards again instead of inheriting the previous direction.
  view->userClickColumnHeader(view->GetColumnByFieldName("NOTA_SAIDA"));
  EXPECT_EQ(Lista(), (std::vector<int>{501, 502, 503, 504}));
}

// A meat company's note added by hand has no order: it takes the next number
// of its series, the default carrier and its own category.
TEST_F(NotaFaturadaTest, NoteAddedByHandIsNumberedAndWrittenAtOnce) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET FATURAMENTO_MANUAL = 1");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 3");
  // The category has series '2' while the company's own series is '1', so the checks below can
  // tell which series numbered the note and which one came from the category.
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE) "
      "VALUES (4, 'VENDA BALCAO', '2')");
  F_Nota_Faturada->Show();
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  // The query refuses a direct Append and must fall back to browsing, or the add button further
  // down would start from a half-open insert.
  EXPECT_THROW(q->Append(), EAbort);  // not through the add button
  EXPECT_EQ(q->State(), dsBrowse);

  double chave = 0;
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida&) {
    // The next number is 601 + 1 = 602, although the highest on this romaneio is 505.
    EXPECT_EQ(q->FieldByName("NOTA_SAIDA")->AsInteger(), 602);  // of series 1, any romaneio
    q->FieldByName("CODIGO_CLIENTE")->SetAsFloat(7);
    q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(4);
    // The key is already assigned while the dialog is open; it is kept to find the row after
    // saving.
    chave = q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    F_Faturamento_Nota_Saida->B_Grava->userClick();
  });
  F_Nota_Faturada->b_Adiciona->userClick();
  // Errors caught during the click would otherwise pass unnoticed until a later check failed for a
  // less obvious reason.
  for (auto& e : takeErrors()) ADD_FAILURE() << e.Raw;

  // One string checks eight columns: state G, kind NF, freight C, order 0 for none, carrier 3 from
  // the parameters, the volume kind, romaneio 500 and the romaneio's date as issue date.
  EXPECT_EQ(db.value("SELECT SITUACAO || '/' || ESPECIE || '/' || TIPO_FRETE || '/' || "
                     "SEQUENCIAL_PEDIDO || '/' || SEQUENCIAL_TRANSPORTADORA || '/' || "
                     "ESPECIE_VOLUMES || '/' || SEQUENCIAL_ROMANEIO || '/' || DATA_EMISSAO "
                     "FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :1",
                     {{"1", chave}})
                .AsString(),
            "G/NF/C/0/3/CARNE BOVINA/500/15/03/2024");
  // SERIE_CATEGORIA comes from the category and not from the note, so the list is read again
  // before it is checked.
  F_Nota_Faturada->Ativa_Query(500);
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", chave));
  EXPECT_EQ(q->FieldByName("SERIE_CATEGORIA")->AsString(), "2");
}

TEST_F(NotaFaturadaTest, EditedNoteIsCheckedThenWrittenWithoutTouchingItsNfeId) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1");
  // Note 11 already holds the seal that the first refusal tries to give to note 14.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SELO_FISCAL = 'AB123' WHERE SEQUENCIAL_NOTA_SAIDA = 11");
  // Order 71 exists but belongs to romaneio 600, so the second refusal is about the romaneio and
  // not about an unknown order.
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO) VALUES (71, 7100, 1, 7, 600)");
  F_Nota_Faturada->Show();
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  struct Recusa {
    const char* campo;
    Variant valor;
    const char* mensagem;
  } recusas[] = {
      {"SELO_FISCAL", "AB123",
       "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "},
      {"SEQUENCIAL_PEDIDO", 71, "O Pedido digitado não consta no Romaneio a ser Faturado !"},
  };
  for (const Recusa& r : recusas) {
    SCOPED_TRACE(r.campo);
    ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
    q->Edit();
    q->FieldByName(r.campo)->SetValue(r.valor);
    ui.expectDlg(mtInformation, r.mensagem);
    // The message is shown first and the abort then stops the write. The record stays in edit,
    // hence the Cancel that follows, without which the refused value would be carried into the
    // next turn.
    EXPECT_THROW(q->Post(), EAbort);
    q->Cancel();
  }

  // The NF-e id recorded after the list was read survives a volume change.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 99 WHERE SEQUENCIAL_NOTA_SAIDA = 14");
  // The query still holds note 14 as it was read, without the id. An update that wrote back the
  // columns as read would wipe the 99, so this edit has to save the volume and leave the id alone.
  q->Edit();
  q->FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(12);
  q->Post();
  EXPECT_EQ(Coluna(14, "QUANTIDADE_VOLUMES").AsInteger(), 12);
  EXPECT_EQ(Coluna(14, "ID_NOTA_FISCAL").AsInteger(), 99);
  EXPECT_EQ(Coluna(14, "SELO_FISCAL").AsString(), "");
}

TEST_F(NotaFaturadaTest, ReleaseRenumbersPrintedNotesAndLeavesCancelledOrDeniedOnesAlone) {
  F_Nota_Faturada->Show();
  auto* view = F_Nota_Faturada->cxGrid1DBTableView1;
  // Note 501 is clicked last so that it becomes the current note: the release button follows the
  // current note and would be disabled on 502 or 503.
  view->userClickRow(Linha(502));
  view->userClickRow(Linha(503), ssCtrl);
  view->userClickRow(Linha(501), ssCtrl);
  ui.expectDlg(mtConfirmation, "Deseja liberar as Notas Selecionadas para uma nova impressão? ")
      .reply(mrYes);
  ui.expectDlg(mtInformation, "Processo concluído com sucesso!");
  ui.expectDlg(mtInformation, "Notas canceladas ou denegadas não são liberadas: 502, 503.");
  F_Nota_Faturada->SpeedButton1->userClick();

  // Releasing moves the number out of the way, 501 + 1000 = 1501, and sets the note back to
  // generated so that it can be printed again.
  EXPECT_EQ(Coluna(11, "NOTA_SAIDA").AsInteger(), 1501);
  EXPECT_EQ(Coluna(11, "SITUACAO").AsString(), "G");
  EXPECT_EQ(Coluna(12, "NOTA_SAIDA").AsInteger(), 502);
  EXPECT_EQ(Coluna(12, "SITUACAO").AsString(), "C");
  EXPECT_EQ(Coluna(13, "NOTA_SAIDA").AsInteger(), 503);
  EXPECT_EQ(Coluna(13, "SITUACAO").AsString(), "R");
  EXPECT_EQ(Lista(), (std::vector<int>{502, 503, 504, 1501}));  // the list is reopened
}

TEST_F(NotaFaturadaTest, ReleaseNeedsTheCurrentNoteSelectedAndAYes) {
  F_Nota_Faturada->Show();
  auto* view = F_Nota_Faturada->cxGrid1DBTableView1;
  view->userClickRow(Linha(501));
  // Clears the selection but leaves 501 as the current note, so the button stays enabled and the
  // missing selection is what gets reported.
  view->ClearSelection();
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  F_Nota_Faturada->SpeedButton1->userClick();

  view->userClickRow(Linha(501));
  ui.expectDlg(mtConfirmation, "Deseja liberar as Notas Selecionadas para uma nova impressão? ")
      .reply(mrNo);
  F_Nota_Faturada->SpeedButton1->userClick();
  EXPECT_EQ(Coluna(11, "NOTA_SAIDA").AsInteger(), 501);
  EXPECT_EQ(Coluna(11, "SITUACAO").AsString(), "I");
}

TEST_F(NotaFaturadaTest, UndoRemovesTheOrdersNotesWhenThePackageAllowsIt) {
  // Only generated notes: the package refuses an order with a printed note.
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA <> 14");
  F_Nota_Faturada->Show();
  ASSERT_TRUE(F_Nota_Faturada->B_Desfazer->Visible());
  F_Nota_Faturada->cxGrid1DBTableView1->userClickRow(Linha(504));

  // A "no" comes first, on the same data, to show that the question really guards the undo.
  ui.expectDlg(mtConfirmation, "Deseja desfazer faturamento?").reply(mrNo);
  F_Nota_Faturada->B_Desfazer->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 1);

  ui.expectDlg(mtConfirmation, "Deseja desfazer faturamento?").reply(mrYes);
  ui.expectDlg(mtInformation, "Processamento Concluído!");
  F_Nota_Faturada->B_Desfazer->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 0);
  EXPECT_TRUE(Lista().empty());
  // The list was read again after the undo, so its total fell to zero together with the rows.
  EXPECT_EQ(F_Nota_Faturada->Label_Valor->Caption, "0,00");
}

// A transaction the caller holds is joined: the undo stays in it,
// uncommitted, for the caller to end.
TEST_F(NotaFaturadaTest, UndoJoinsACallersTransactionAndLeavesItOpen) {
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA <> 14");
  F_Nota_Faturada->Show();
  F_Nota_Faturada->cxGrid1DBTableView1->userClickRow(Linha(504));
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  // The same undo as above, but with the transaction opened by the caller: the package's work must
  // not be committed on the way.
  banco.StartTransaction();
  ui.expectDlg(mtConfirmation, "Deseja desfazer faturamento?").reply(mrYes);
  ui.expectDlg(mtInformation, "Processamento Concluído!");
  F_Nota_Faturada->B_Desfazer->userClick();
  ASSERT_TRUE(banco.InTransaction());
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 0);
  // Had the undo committed, this rollback could not bring the note back and the count below would
  // be 0.
  banco.Rollback();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 1);
}

TEST_F(NotaFaturadaTest, FailedUndoIsRolledBackAndShown) {
  F_Nota_Faturada->Show();
  F_Nota_Faturada->cxGrid1DBTableView1->userClickRow(Linha(504));
  ui.expectDlg(mtConfirmation, "Deseja desfazer faturamento?").reply(mrYes);
  // Unlike the successful undo, this one runs with the fixture's full set of notes.
  F_Nota_Faturada->B_Desfazer->userClick();  // the order has a printed note
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Shown.find("O pedido possui nota fiscal impressa ou cancelada!"),
            std::string::npos)
      << erros[0].Shown;
  // The seven notes of the fixture all carry order 70, key 0 and romaneio 600 included, so 7 means
  // that none was removed.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO = 70"), 7);
  EXPECT_FALSE(db.database().InTransaction());
}

TEST_F(NotaFaturadaTest, AddAndChangeLeaveTheirAuditTextBeforeTheDetail) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET FATURAMENTO_MANUAL = 1");
  F_Nota_Faturada->Show();
  auto* f = F_Nota_Faturada;
  f->cxGrid1DBTableView1->userClickRow(Linha(504));
  ui.onModal<TF_Faturamento_Nota_Saida>(
      [](TF_Faturamento_Nota_Saida& d) { d.B_Sair->userClick(); });
  f->b_modifica->userClick();
  // rfind with position 0 tests how the text starts; the user and time that follow vary from run
  // to run. The value is written as 1000,5, without the thousands point that the list displays.
  EXPECT_EQ(
      f->Log_Vorta.rfind("(Alteração) - Nota Saída: 504 - Valor Total: 1000,5 - Usuário: ", 0), 0u)
      << f->Log_Vorta;
  EXPECT_EQ(f->novo_registro, 0);
  // The dialog is left without saving. A new note is still pending in the query at that moment, so
  // closing asks about it, and the "no" discards it.
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    // The flag is 1 while a note is being added and 0 for a change, so the detail can tell the two
    // apart.
    EXPECT_EQ(f->novo_registro, 1);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  f->b_Adiciona->userClick();
  EXPECT_EQ(f->Log_Vorta.rfind("(Inclusão) - Usuário: ", 0), 0u) << f->Log_Vorta;
  EXPECT_NE(f->Log_Vorta.find(" - Data: "), std::string::npos);
  EXPECT_EQ(f->novo_registro, 0);  // closing the detail resets it
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(NotaFaturadaTest, FiscalSealNumberTakesItsMaskWithTheSeal) {
  // Set before Show, since the column's mask and width are checked right after the list opens.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1");
  F_Nota_Faturada->Show();
  EXPECT_EQ(F_Nota_Faturada->cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask,
            "0000000 0");
  EXPECT_EQ(F_Nota_Faturada->cxGrid1DBTableView1SELO_FISCAL_NUMERO->Width, 70);
}

TEST_F(NotaFaturadaTest, CancellingWithTheOwnProductionEmitterIsSentThere) {
  // These three parameters together describe electronic invoicing in production with the company's
  // own emitter, the combination that sends the clerk elsewhere.
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, "
      "TIPO_EMISSOR = 1");
  F_Nota_Faturada->Show();
  F_Nota_Faturada->cxGrid1DBTableView1->userClickRow(Linha(501));
  ui.expectDlg(mtInformation, "Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Vorta.");
  // No reason dialog is scripted: the click must end with the message and leave the note printed.
  F_Nota_Faturada->b_Cancelar->userClick();
  EXPECT_EQ(Coluna(11, "SITUACAO").AsString(), "I");
}

TEST_F(NotaFaturadaTest, BodyObservationChangesOnlyGeneratedSelectedNotes) {
  struct Caso {
    bool acrescentar;
    const char* esperada;
  } casos[] = {{false, "nova"}, {true, "antiga nova"}};
  F_Nota_Faturada->Show();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperada);
    // Resets the text of every note, because the previous turn changed note 504; the list is then
    // read again to pick it up.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'antiga'");
    F_Nota_Faturada->Ativa_Query(500);
    auto* view = F_Nota_Faturada->cxGrid1DBTableView1;
    view->userClickRow(Linha(501));
    // Note 504 is clicked last to become the current one, as the observation button is enabled for
    // a generated note and not for printed note 501.
    view->userClickRow(Linha(504), ssCtrl);
    ui.onModal<TF_AtualizaObservacaoNota>([&](TF_AtualizaObservacaoNota& d) {
      EXPECT_EQ(d.Memo1->Text(), "antiga");
      // The second radio button appends; without it the text is replaced. Over "antiga", typing
      // "nova" gives "nova" or "antiga nova".
      if (c.acrescentar) d.RuzaviRadioButton2->userClick();
      d.Memo1->SetText("nova");
      d.B_OK->userClick();
    });
    F_Nota_Faturada->SpeedButton2->userClick();
    EXPECT_EQ(Coluna(14, "OBSERVACOES_CORPO").AsString(), c.esperada);
    EXPECT_EQ(Coluna(11, "OBSERVACOES_CORPO").AsString(), "antiga");  // printed: untouched
  }
}

// The note detail deletes the current note in a transaction; the note's
// items and titles go with it, and lots taken by its items are freed.
TEST_F(NotaFaturadaTest, DeletedNoteTakesItsTitlesAndFreesItsLotsInTheSameTransaction) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET DISTRIBUIR = 'C'");
  // The screen keeps the romaneio it has read, so the query is reopened to see the new DISTRIBUIR.
  F_Faturamento->Q_Romaneio->Close();
  F_Faturamento->Q_Romaneio->Open();
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) "
      "VALUES (500, 14)");
  db.exec("INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (1)");
  db.exec("INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (2)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 70, 14)");
  // Title 2 belongs to printed note 11 and has to survive the deletion of note 14.
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 70, 11)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (90, 14)");
  // Lot 90 hangs on item 90 of note 14; lot 91 points to an item that the note does not have and
  // must stay distributed.
  for (int lote : {90, 91})
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO) VALUES (:1, 1, 1, :1)",
        {{"1", lote}});
  F_Nota_Faturada->Show();
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  TDatabase* banco = Session().FindDatabase("Data_Base");

  // The rolled-back turn goes first, as it must leave the rows in place for the committed one.
  for (bool confirma : {false, true}) {
    SCOPED_TRACE(confirma ? "committed" : "rolled back");
    ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
    banco->StartTransaction();
    q->Delete();
    // Delete only changes the cached rows; ApplyUpdates sends the deletion to the database inside
    // the open transaction.
    q->ApplyUpdates();
    if (confirma) {
      banco->Commit();
      // Once the database has committed, this clears the pending changes so that they are not sent
      // again.
      q->CommitUpdates();
    } else {
      banco->Rollback();
      // The rollback restores the table but not the list's cached rows, so the list is read again
      // before the next turn looks for note 14.
      F_Nota_Faturada->Ativa_Query(500);
    }
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), confirma ? 0 : 1);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_ROMANEIO"), confirma ? 0 : 1);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 1"),
              confirma ? 0 : 1);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 2"), 1);
    // Two lots start as distributed: after the commit lot 90 is freed and lot 91 remains, after
    // the rollback both remain.
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), confirma ? 1 : 2);
  }
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// The note's title is changed on the receivable detail: the title keeps
// its relation to the note and takes what the clerk typed.
TEST_F(NotaFaturadaTest, TheNotesTitleIsChangedOnTheReceivableDetail) {
  // The detail is reached through the change button, which stays hidden without manual invoicing.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET FATURAMENTO_MANUAL = 1");
  // Issued on 15/03/2024 (45366) and due 30 days later (45396).
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, "
      "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, VALOR, ORIGEM, MANUAL, DATA_EMISSAO, DATA_VENCIMENTO, "
      "USUARIO_CRIACAO) VALUES (1, '504-1', 1, 1, 7, 100, 'F', 0, 45366, 45396, USER)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 70, 14)");
  F_Nota_Faturada->Show();
  auto* f = F_Nota_Faturada;
  f->cxGrid1DBTableView1->userClickRow(Linha(504));
  // Checks inside a handler are silent if the dialog never opens, so the flag records that it did.
  bool mostrou = false;
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    d.PageControl1->SetActivePage(d.TabTitulos);
    // The receivable dialog opens from within the note detail, so its script is registered inside
    // the outer one, before the button that opens it is clicked.
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& t) {
      mostrou = true;
      EXPECT_EQ(t.DBEdit_Numero->Text(), "504-1");
      EXPECT_FALSE(t.B_Novo->Visible());
      // Leaving the memo hands the text over to the record before the save button is pressed.
      t.DBMemo_Observacao->typeAndLeave("COBRAR NA ENTREGA");
      t.B_Grava->userClick();
    });
    d.b_modificartitulo->userClick();
    d.B_Sair->userClick();
  });
  f->b_modifica->userClick();
  EXPECT_TRUE(mostrou);
  for (auto& e : takeErrors()) ADD_FAILURE() << e.Raw;
  EXPECT_EQ(db.value("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_RECEBER").AsString(),
            "COBRAR NA ENTREGA");
  // Exactly one row means that the save neither dropped the relation to note 14 nor wrote a second
  // one.
  EXPECT_EQ(db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER",
                     "SEQUENCIAL_TITULO_RECEBER = 1 AND "
                     "SEQUENCIAL_NOTA_SAIDA = 14"),
            1);
}

}  // namespace
}  // namespace vorta
