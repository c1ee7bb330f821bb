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
#include "platform/ui/Forms.h"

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

  void NaNota(int numero, const std::function<void(Detalhe&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      if (d.TabInvoice->TabVisible && !(d.valor_total_invoice == Variant(100.0)))
        ui.expectDlg(mtConfirmation,
                     "A soma das despesas por Invoices deverá ser igual ao "
                     "Valor total da Nota! Deseja continuar?")
            .reply(mrYes);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  static void Adiciona(Detalhe& d, int invoice, double valor) {
    d.SpeedButton4Click(nullptr);
    TQuery& q = *d.Q_NotaEntradaInvoice;
    q.FieldByName("ID_INVOICE")->SetValue(Variant(invoice));
    q.FieldByName("VALOR")->SetValue(Variant(valor));
    q.Post();
  }
  int Linhas(int nota) {
    return static_cast<int>(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_INVOICE WHERE "
                                     "SEQUENCIAL_NOTA_ENTRADA = " +
                                     std::to_string(nota))
                                .AsFloat());
  }
};

TEST_F(InvoicesTest, AnInvoiceGoesOncePerNoteAndTheSumMayReachButNotPassTheNoteTotal) {
  NaNota(101, [&](Detalhe& d) {
    Adiciona(d, 1, 60);
    EXPECT_EQ(Linhas(1), 1);
    d.SpeedButton4Click(nullptr);
    d.Q_NotaEntradaInvoice->FieldByName("ID_INVOICE")->SetValue(Variant(1));
    ui.expectDlg(mtWarning,
                 "Operação não permitida ! Selecione uma invoice que não esteja "
                 "relacionada para esta Nota de Entrada !");
    EXPECT_THROW(d.Q_NotaEntradaInvoice->Post(), EAbort);
    EXPECT_EQ(d.Q_NotaEntradaInvoice->RecordCount(), 1);
    Adiciona(d, 2, 40);
    EXPECT_TRUE(d.valor_total_invoice == Variant(100.0));
    // One cent more.
    d.Q_NotaEntradaInvoice->Edit();
    d.Q_NotaEntradaInvoice->FieldByName("VALOR")->SetValue(Variant(40.01));
    ui.expectDlg(mtError,
                 "A soma das despesas por Invoice não pode ultrapassar o Valor Total da "
                 "Nota! ");
    d.Q_NotaEntradaInvoice->Post();
  });
  EXPECT_EQ(Linhas(1), 2);
  // The same invoice on another note is accepted.
  NaNota(102, [&](Detalhe& d) { Adiciona(d, 1, 100); });
  EXPECT_EQ(Linhas(2), 1);
}

TEST_F(InvoicesTest, TheInvoiceCellSearchesTheCompanysInvoicesOnly) {
  db.exec(
      "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (6, "
      "'EXPORTACAO PERU', 2)");
  db.exec(
      "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
      "(3, 'INV-003', 6)");
  NaNota(101, [&](Detalhe& d) {
    Adiciona(d, 1, 40);
    TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      // Another company's invoice is not offered, before or after a search.
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.Word_Search->typeText("inv");
      p.B_Localiza->userClick();
      ASSERT_EQ(p.Query->RecordCount(), 2);
      ASSERT_TRUE(p.Query->Locate("Número Invoice", Variant("INV-002")));
      p.B_OK->userClick();
    });
    v->userClickCellButton(0, v->GetColumnByFieldName("NUMERO_INVOICE"));
    TQuery& q = *d.Q_NotaEntradaInvoice;
    EXPECT_EQ(q.FieldByName("NUMERO_INVOICE")->AsString(), "INV-002");
    EXPECT_EQ(q.FieldByName("ID_ORDEM_VENDA")->AsInteger(), 5);
    EXPECT_EQ(q.FieldByName("DESCRICAO")->AsString(), "EXPORTACAO CHILE");
    q.FieldByName("VALOR")->SetValue(Variant(100.0));
    q.Post();
  });
  EXPECT_EQ(db.value("SELECT ID_INVOICE FROM VORTA_MAT.NOTA_ENTRADA_INVOICE").AsInteger(), 2);
}

}  // namespace
