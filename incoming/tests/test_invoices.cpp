// The note's expenses split over export invoices: rows stored as they are
// typed, an invoice once per note, the sum within the note's total.
#include <gtest/gtest.h>

#include <functional>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

class InvoicesTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  InvoicesTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1",
             "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) "
             "VALUES (5, 'EXPORTACAO CHILE', 1)",
             "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
             "(1, 'INV-001', 5), (2, 'INV-002', 5)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    InsereNota({2, 102});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100");
  }

  // Opens note `numero`, runs `acao` on its invoices tab and leaves; when
  // the invoices do not add up to the note's total the clerk confirms.
  void NaNota(int numero, const std::function<void(Detalhe&)>& acao, bool pergunta = false) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabInvoice);
      acao(d);
      if (pergunta)
        ui.expectDlg(mtConfirmation,
                     "A soma das despesas por Invoices deverá ser igual ao "
                     "Valor total da Nota! Deseja continuar?")
            .reply(mrYes);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // The invoice chosen in the search of the "Número Invoice" cell of the
  // new row.
  void Escolhe(Detalhe& d, int invoice) {
    TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
    ui.onModal<TF_PesquisaGlobal5>([invoice](TF_PesquisaGlobal5& p) {
      ASSERT_TRUE(p.Query->Locate("Código", Variant(invoice)));
      p.B_OK->userClick();
    });
    v->userClickCellButton(TcxGridDBTableView::kRowInserting,
                           v->GetColumnByFieldName("NUMERO_INVOICE"));
  }

  // A row added from the grid's popup (Ins): the invoice searched, the
  // value typed.
  void Adiciona(Detalhe& d, int invoice, const std::string& valor) {
    TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
    d.grd_NotaEntradaInvoice->userClick();
    d.pressKey(VK_INSERT);
    ASSERT_EQ(d.Q_NotaEntradaInvoice->State(), dsInsert);
    Escolhe(d, invoice);
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), valor);
  }
  int Linhas(int nota) {
    return static_cast<int>(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_INVOICE WHERE "
                                     "SEQUENCIAL_NOTA_ENTRADA = " +
                                     std::to_string(nota))
                                .AsFloat());
  }
};

TEST_F(InvoicesTest, AnInvoiceGoesOncePerNoteAndTheSumMayReachButNotPassTheNoteTotal) {
  NaNota(
      101,
      [&](Detalhe& d) {
        TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
        Adiciona(d, 1, "60");
        EXPECT_EQ(Linhas(1), 1);
        d.grd_NotaEntradaInvoice->userClick();
        d.pressKey(VK_INSERT);
        Escolhe(d, 1);
        ui.expectDlg(mtWarning,
                     "Operação não permitida ! Selecione uma invoice que não esteja "
                     "relacionada para esta Nota de Entrada !");
        v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), "10");
        EXPECT_EQ(d.Q_NotaEntradaInvoice->State(), dsBrowse);
        EXPECT_EQ(d.Q_NotaEntradaInvoice->RecordCount(), 1);
        Adiciona(d, 2, "40");
        EXPECT_TRUE(d.valor_total_invoice == Variant(100.0));
        // One cent more.
        ui.expectDlg(mtError,
                     "A soma das despesas por Invoice não pode ultrapassar o Valor Total da "
                     "Nota! ");
        v->userTypeCell(v->FocusedRowIndex(), v->GetColumnByFieldName("VALOR"), "40,01");
      },
      true);
  EXPECT_EQ(Linhas(1), 2);
  // The same invoice on another note is accepted.
  NaNota(102, [&](Detalhe& d) { Adiciona(d, 1, "100"); });
  EXPECT_EQ(Linhas(2), 1);
}

// Amounts that make the total to the cent close without a question: their
// sum is the total exactly, as the database sums decimals (added as doubles,
// 32.12 + 33.33 + 34.55 is not 100).
TEST_F(InvoicesTest, InvoicesThatMakeTheTotalToTheCentCloseWithoutAQuestion) {
  db.exec(
      "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
      "(3, 'INV-003', 5)");
  NaNota(101, [&](Detalhe& d) {
    Adiciona(d, 1, "32,12");
    Adiciona(d, 2, "33,33");
    Adiciona(d, 3, "34,55");
    EXPECT_NE(32.12 + 33.33 + 34.55, 100.0);
    EXPECT_EQ(d.valor_total_invoice.AsFloat(), 100.0);
  });
  EXPECT_EQ(Linhas(1), 3);
}

// The popup adds and removes rows; values show in the money format, the
// footer their sum.
TEST_F(InvoicesTest, ThePopupAddsAndRemovesRowsAndTheFooterShowsTheirSum) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 5000 WHERE NOTA_ENTRADA = 101");
  NaNota(
      101,
      [&](Detalhe& d) {
        TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
        Adiciona(d, 1, "1234,5");
        Adiciona(d, 2, "765,5");
        TQuery& q = *d.Q_NotaEntradaInvoice;
        ASSERT_TRUE(q.Locate("ID_INVOICE", Variant(1)));
        EXPECT_EQ(q.FieldByName("VALOR")->DisplayText(), "1.234,50");
        EXPECT_EQ(v->DataController.FooterSummaryText(0), "2000,00");
        // "No" keeps the row; "Yes" removes it at once.
        d.grd_NotaEntradaInvoice->userClick();
        ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
        d.pressKey(VK_DELETE, ssCtrl);
        EXPECT_EQ(Linhas(1), 2);
        ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
        d.ExcluiInvoice1->userClick();
        EXPECT_EQ(Linhas(1), 1);
        EXPECT_EQ(v->DataController.FooterSummaryText(0), "765,50");
      },
      true);
  EXPECT_EQ(db.value("SELECT ID_INVOICE FROM VORTA_MAT.NOTA_ENTRADA_INVOICE").AsInteger(), 2);
}

TEST_F(InvoicesTest, TheInvoiceCellSearchesTheCompanysInvoicesOnly) {
  db.exec(
      "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (6, "
      "'EXPORTACAO PERU', 2)");
  db.exec(
      "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
      "(3, 'INV-003', 6)");
  NaNota(101, [&](Detalhe& d) {
    TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
    d.grd_NotaEntradaInvoice->userClick();
    d.pressKey(VK_INSERT);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      // Another company's invoice is not offered, before or after a search.
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.Word_Search->typeText("inv");
      p.B_Localiza->userClick();
      ASSERT_EQ(p.Query->RecordCount(), 2);
      ASSERT_TRUE(p.Query->Locate("Número Invoice", Variant("INV-002")));
      p.B_OK->userClick();
    });
    v->userClickCellButton(TcxGridDBTableView::kRowInserting,
                           v->GetColumnByFieldName("NUMERO_INVOICE"));
    TQuery& q = *d.Q_NotaEntradaInvoice;
    EXPECT_EQ(q.FieldByName("NUMERO_INVOICE")->AsString(), "INV-002");
    EXPECT_EQ(q.FieldByName("ID_ORDEM_VENDA")->AsInteger(), 5);
    EXPECT_EQ(q.FieldByName("DESCRICAO")->AsString(), "EXPORTACAO CHILE");
    v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), "100");
  });
  EXPECT_EQ(db.value("SELECT ID_INVOICE FROM VORTA_MAT.NOTA_ENTRADA_INVOICE").AsInteger(), 2);
}

}  // namespace
