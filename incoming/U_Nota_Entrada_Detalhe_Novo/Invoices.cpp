// The tab "Invoices": the note's expenses split over export invoices of the
// company's sales orders, typed in the grid and stored row by row, apart from
// the note's save; their sum may not exceed the note's total.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace listas_nota_entrada;

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaInvoices() {
  Q_NotaEntradaInvoice->SQL.SetText(kSqlInvoicesNota);
  Upd_NotaEntradaInvoice->InsertSQL.SetText(kSqlInsereInvoice);
  Upd_NotaEntradaInvoice->ModifySQL.SetText(kSqlAlteraInvoice);
  Upd_NotaEntradaInvoice->DeleteSQL.SetText(kSqlExcluiInvoice);
  Q_NotaEntradaInvoice->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    d.FieldByName("ID_NOTA_ENTRADA_INVOICE")
        ->SetValue(Variant(ProximoSequencial("vorta_mat.sq_nota_entrada_invoice")));
  };
  Q_NotaEntradaInvoice->BeforePost = [this](TDataSet& d) { Q_NotaEntradaInvoiceBeforePost(d); };
  // Each row is stored at once: the invoices have no save of their own.
  auto grava = [this](TDataSet&) {
    Q_NotaEntradaInvoice->ApplyUpdates();
    Q_NotaEntradaInvoice->CommitUpdates();
    ConfereTotalInvoices();
  };
  Q_NotaEntradaInvoice->AfterPost = grava;
  Q_NotaEntradaInvoice->AfterDelete = grava;
  Q_NotaEntradaInvoice->AfterOpen = [this](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "###,###,##0.00";
    ConfereTotalInvoices();
  };
  view_NotaEntradaInvoice->DataController.SetDataSource(DS_NotaEntradaInvoice);
  view_NotaEntradaInvoice->OptionsView.Footer = true;
  view_NotaEntradaInvoice->DataController.FooterSummaryItems.push_back({"VALOR", skSum, "0.00"});
  PopupMenu11 = make<TPopupMenu>(this, "PopupMenu11");
  AdicionaInvoice1 = ItemMenu(this, PopupMenu11, "AdicionaInvoice1", "Adiciona", "Ins",
                              [this](TObject* s) { SpeedButton4Click(s); });
  ExcluiInvoice1 = ItemMenu(this, PopupMenu11, "ExcluiInvoice1", "Exclui", "Ctrl+Del",
                            [this](TObject* s) { SpeedButton6Click(s); });
  grd_NotaEntradaInvoice->PopupMenu = PopupMenu11;
  TcxGridDBColumn* numero = Coluna(view_NotaEntradaInvoice, "NUMERO_INVOICE", "Número Invoice");
  numero->Properties.ReadOnly = true;
  numero->Properties.OnButtonClick = [this](TObject* s, int botao) {
    cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s, botao);
  };
  // F3 in the invoice cell presses its button.
  grd_NotaEntradaInvoice->OnKeyDown = [this](TObject* s, Word& tecla, TShiftState) {
    if (tecla == VK_F3 && view_NotaEntradaInvoice->FocusedColumn() ==
                              view_NotaEntradaInvoice->GetColumnByFieldName("NUMERO_INVOICE"))
      cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s, 0);
  };
  Coluna(view_NotaEntradaInvoice, "ID_ORDEM_VENDA", "Ordem de Venda")->Options.Focusing = false;
  Coluna(view_NotaEntradaInvoice, "DESCRICAO", "Descrição")->Options.Focusing = false;
  Coluna(view_NotaEntradaInvoice, "VALOR", "Valor Despesa")->Options.Editing = true;
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TObject*) {
  if (!SpeedButton4->Enabled()) return;
  GravaNotaAntes(*this, true);
  if (grd_NotaEntradaInvoice->CanFocus()) grd_NotaEntradaInvoice->SetFocus();
  Q_NotaEntradaInvoice->Insert();
  view_NotaEntradaInvoice->SetFocusedColumn(view_NotaEntradaInvoice->Columns(0));
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TObject*) {
  if (!SpeedButton6->Enabled() || Vazio(Q_NotaEntradaInvoice)) return;
  GravaNotaAntes(*this, true);
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_NotaEntradaInvoice->Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject*,
                                                                                          int) {
  if (Vazio(Q_NotaEntradaInvoice) && !EmEdicao(Q_NotaEntradaInvoice)) return;
  EscolheInvoice();
}

void TF_Nota_Entrada_Detalhe_Novo::EscolheInvoice() {
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaInvoice, 1, "", pgWordSearch, 3, 2,
                              {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (escolha.IsNull()) return;
  TQuery* q = Q_NotaEntradaInvoice;
  if (!EmEdicao(q)) q->Edit();
  PreencheInvoice(*q, escolha);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(TDataSet& d) {
  if (!TabInvoice->TabVisible) return;
  if (!InvoiceRepetida(d)) return;
  MessageDlg(
      "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
      mtWarning, {mbOK});
  // The row typed is discarded.
  d.Cancel();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::ConfereTotalInvoices() {
  const double soma = TotalInvoices(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // The grid's footer of no rows sums to nothing.
  valor_total_invoice = Vazio(Q_NotaEntradaInvoice) ? Variant() : Variant(soma);
  // Compared to the cent.
  if (soma > 0 &&
      Centavos(soma) > Centavos(ValorOuZero(Nota()->FieldByName("VALOR_TOTAL")->Value()))) {
    MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ",
               mtError, {mbOK});
    if (grd_NotaEntradaInvoice->CanFocus()) grd_NotaEntradaInvoice->SetFocus();
  }
}

}  // namespace vorta
