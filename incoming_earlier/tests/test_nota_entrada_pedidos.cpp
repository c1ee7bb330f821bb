// What the earlier detail screen ties a note to: the purchase orders it
// delivers (found by their document number within the supplier's family),
// the goods notes a freight note spreads over, and the export invoices its
// expenses are charged to, each row stored apart from the note's save.
#include <gtest/gtest.h>

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Ordem.h"
#include "incoming_earlier/U_Nota_Entrada_Frete.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

class NotaEntradaPedidosTest : public EarlierTest {
 protected:
  NotaEntradaPedidosTest() { InsereNota({1, 101}); }

  int Conta(const std::string& tabela) {
    return db.value("SELECT COUNT(*) FROM " + tabela).AsInteger();
  }
};

using Ordem = TF_Nota_Entrada_Detalhe_Ordem;

// Orders of the note supplier, of its head office and of a sibling branch
// are taken by their code, blanks around it or not; another family's order
// is refused, and one order per note where the parameters say so.
TEST_F(NotaEntradaPedidosTest, AnOrderOfTheSuppliersFamilyIsLinkedByItsCode) {
  for (
      const char* sql : {
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
          "PERMITE_VARIAS_ORDENS_COMPRA) VALUES (1, 1)",
          "UPDATE VORTA_MAT.FORNECEDOR SET CGC_MATRIZ = '44.555.666/0009-11' WHERE "
          "CODIGO_FORNECEDOR = 50",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
          "CGC_MATRIZ, UF) VALUES (52, 150, 'BOI GORDO MATRIZ', '44.555.666/0009-11', NULL, 'SP'), "
          "(53, 150, 'BOI GORDO FILIAL', '44.555.666/0002-70', '44.555.666/0009-11', 'GO')",
          "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
          "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, "
          "CODIGO_EMPENHO) VALUES (2024, 1, 'OC-100', 1, 52, 45360, 80, 300), "
          "(2024, 2, 'OC-200', 1, 53, 45360, 50, 300), (2024, 3, 'OC-300', 1, 51, 45360, 10, 300)",
      })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    for (const char* codigo : {"  OC-100 ", "OC-200"}) {
      ui.onModal<Ordem>([&](Ordem& o) {
        o.DBEdit1->typeAndLeave(codigo);
        o.B_Grava->userClick();
      });
      d.b_add_ordem->userClick();
    }
    EXPECT_EQ(d.Q_Ordem_Compra_Entregue->RecordCount(), 2);
    ui.onModal<Ordem>([&](Ordem& o) {
      ui.expectBox("Ordem de Compra inválida!");
      o.B_Grava->userClick();
      o.DBEdit1->typeAndLeave("OC-300");
      ui.expectDlg(mtError,
                   "Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !");
      o.B_Grava->userClick();
      SaiSemGravar(o, o.MainTable);
    });
    d.b_add_ordem->userClick();
  });
  EXPECT_EQ(Conta("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 2);

  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 0");
  antiga->Free();
  antiga = nullptr;
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtError,
                 "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não "
                 "permite Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique.");
    d.b_add_ordem->userClick();
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(Conta("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 2);
}

// A goods note entered the same day as the freight note is spread without a
// question; one of another day is asked about, and "No" keeps it out.
TEST_F(NotaEntradaPedidosTest, AFreightNoteSpreadsOverNotesOfItsDayOrAsks) {
  InsereNota({2, 202});
  InsereNota({3, 303, "A", kHoje - 2});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetFrete);
    auto liga = [&](const char* numero) {
      ui.onModal<TF_Nota_Entrada_Frete>([&](TF_Nota_Entrada_Frete& f) {
        f.DBEdit1->typeAndLeave("50");
        EXPECT_EQ(f.DBText1->Text(), "FRIGORIFICO BOI GORDO");
        f.DBEdit2->typeAndLeave(numero);
        f.B_Grava->userClick();
        if (f.Visible()) SaiSemGravar(f, f.MainTable);
      });
      d.B_Adiciona_Nota->userClick();
    };
    liga("202");
    ui.expectDlg(mtConfirmation,
                 "A nota entrada 303 a qual irá fazer o rateio possui data entrada 13/03/2024 "
                 "diferente da nota do frete 15/03/2024, deseja prosseguir ?")
        .reply(mrNo);
    liga("303");
    EXPECT_EQ(d.Q_Frete_Nota->RecordCount(), 1);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.FRETE_NOTA_ENTRADA "
                     "WHERE SEQUENCIAL_NOTA_FRETE = 1")
                .AsInteger(),
            2);
}

// The invoices may add up to the note's total, not a cent more; an invoice
// goes once per note.
TEST_F(NotaEntradaPedidosTest, InvoiceExpensesReachButDoNotPassTheNoteTotal) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100",
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1",
           "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) "
           "VALUES (5, 'EXPORTACAO CHILE', 1)",
           "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
           "(1, 'INV-001', 5), (2, 'INV-002', 5)",
       })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabInvoice);
    TcxGridDBTableView* v = d.view_NotaEntradaInvoice;
    auto adiciona = [&](int invoice, const std::string& valor) {
      d.SpeedButton4->userClick();
      ui.onModal<TF_PesquisaGlobal5>([invoice](TF_PesquisaGlobal5& p) {
        ASSERT_TRUE(p.Query->Locate("Código", Variant(invoice)));
        p.B_OK->userClick();
      });
      v->userClickCellButton(TcxGridDBTableView::kRowInserting,
                             v->GetColumnByFieldName("NUMERO_INVOICE"));
      v->userTypeCell(TcxGridDBTableView::kRowInserting, v->GetColumnByFieldName("VALOR"), valor);
    };
    adiciona(1, "60");
    ui.expectBox(
          "OPeração não permitida ! Selecione uma invoice que não esteja relacionada para esta "
          "Nota de Entrada !")
        .withCaption("Atenção");
    adiciona(1, "10");
    adiciona(2, "40");
    EXPECT_TRUE(d.valor_total_invoice == Variant(100.0));
    ui.expectDlg(mtError,
                 "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");
    v->userTypeCell(v->FocusedRowIndex(), v->GetColumnByFieldName("VALOR"), "40,01");
    // Leaving with a sum other than the total asks first.
    ui.expectDlg(mtConfirmation,
                 "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                 "Deseja continuar?")
        .reply(mrYes);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA_INVOICE"), 2);
}

// Under a database that fails at each statement, a freight note's spread
// over a goods note is whole or not there.
TEST_F(NotaEntradaPedidosTest, AFreightSpreadIsWholeOrNotAtAll) {
  InsereNota({2, 202});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetFrete);
    FaultedSave frete;
    frete.Name = "a freight note spread over an earlier incoming goods note";
    frete.Steps = true;  // the note is stored first
    frete.Save = [&] {
      ui.onModal<TF_Nota_Entrada_Frete>([&](TF_Nota_Entrada_Frete& f) {
        f.DBEdit1->typeAndLeave("50");
        f.DBEdit2->typeAndLeave("202");
        f.B_Grava->userClick();
        if (f.Visible()) SaiSemGravar(f, f.MainTable);
      });
      d.B_Adiciona_Nota->userClick();
    };
    ExpectWholeOrNothing(frete);
  });
}

}  // namespace
