// What the note ties itself to: the purchase orders it delivers (group
// "Ordem Compra" of "&Dados"), the goods notes a freight note spreads its
// freight over ("Rateio de Frete") and the export invoices that carry its
// expenses ("Invoices"). The note is saved before a row is added, so that
// the rows refer to a stored note; each row is stored apart from the
// note's save.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Custo.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Ordem.h"
#include "incoming_earlier/U_Nota_Entrada_Frete.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

using namespace listas_nota_entrada;

namespace {

// A null date becomes an empty text, so two missing dates compare as equal and a missing one
// differs from any real one. The time of day is dropped.
std::string Data(const Variant& v) {
  return v.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

// The parameters allow one order per note only.
bool UmaOrdemPorNota() {
  // Only a parameter explicitly set to zero limits the note to one order. With the list form
  // absent, its query closed or empty, or the parameter null, several orders are allowed. The null
  // test must stay ahead of ValorOuZero, which would turn null into zero and so into the limit.
  TQuery* p = F_Nota_Entrada ? F_Nota_Entrada->Q_NotaEntradaParametro : nullptr;
  return p && p->Active() && !p->IsEmpty() &&
         !p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->IsNull() &&
         ValorOuZero(p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->Value()) == 0;
}

}  // namespace

// Builds the three lists and the two dialogs that add and remove orders and freight rows. Invoices
// have no dialog: they are edited in the grid, so their events do the storing.
void TF_Nota_Entrada_Detalhe::CriaPedidos() {
  // Delivered orders.
  GroupOrdemCompra = Grupo(this, "GroupOrdemCompra", TabSheetDados, "Ordem Compra");
  b_add_ordem = BotaoTela(this, "b_add_ordem", GroupOrdemCompra, "Adiciona", &T::b_add_ordemClick);
  b_exclui_ordem =
      BotaoTela(this, "b_exclui_ordem", GroupOrdemCompra, "Exclui", &T::b_exclui_ordemClick);
  {
    const TListaNota l = CriaLista(this, "Q_Ordem_Compra_Entregue", "Upd_Ordem_Compra_Entregue",
                                   "DS_Ordem_Compra_Entregue", kSqlOrdensEntregues);
    Q_Ordem_Compra_Entregue = l.Q;
    Upd_Ordem_Compra_Entregue = l.Upd;
    DS_Ordem_Compra_Entregue = l.DS;
  }
  // There is no modify statement: a delivered order is added or removed, never edited. The menu's
  // hidden Modifica item follows from the same rule.
  Upd_Ordem_Compra_Entregue->InsertSQL.SetText(kSqlInsereOrdemEntregue);
  Upd_Ordem_Compra_Entregue->DeleteSQL.SetText(kSqlExcluiOrdemEntregue);
  Q_Ordem_Compra_Entregue->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  Q_Ordem_Compra_Entregue->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  };
  // Runs for every row about to be posted, whoever posts it, so the order is also checked when the
  // dialog adds it.
  Q_Ordem_Compra_Entregue->BeforePost = [this](TDataSet& d) {
    Q_Ordem_Compra_EntregueBeforePost(d);
  };
  view_OC = Grade(this, "DBGrid1", GroupOrdemCompra, DS_Ordem_Compra_Entregue, &DBGrid1, "view_OC");
  Coluna(view_OC, "ANO_ORDEM_COMPRA", "Ano");
  Coluna(view_OC, "NUMERO_ORDEM_COMPRA", "Número");
  Coluna(view_OC, "CODIGO_EMPENHO", "Conta Contábil");
  Coluna(view_OC, "PRAZO_PAGAMENTO", "Prazo Pagamento");
  // The base's inner-grid menu: "Adiciona", "Exclui" and a hidden "Modifica".
  Adiciona1->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
  Exclui1->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  Modifica1->Visible = false;
  DBGrid1->PopupMenu = PopupMenu2;

  // Freight spread.
  TabSheetFrete = Pagina(this, "TabSheetFrete", PageControl1, "Rateio de Frete");
  TPanel* pf = Painel(this, "PnlBotoesFrete", TabSheetFrete, alTop);
  B_Adiciona_Nota = BotaoTela(this, "B_Adiciona_Nota", pf, "Adiciona", &T::B_Adiciona_NotaClick);
  B_Exclui_Nota = BotaoTela(this, "B_Exclui_Nota", pf, "Exclui   ", &T::B_Exclui_NotaClick);
  {
    const TListaNota l =
        CriaLista(this, "Q_Frete_Nota", "Upd_Frete_Nota", "DS_Frete_Nota", kSqlFreteNota);
    Q_Frete_Nota = l.Q;
    Upd_Frete_Nota = l.Upd;
    DS_Frete_Nota = l.DS;
  }
  Upd_Frete_Nota->InsertSQL.SetText(kSqlInsereFreteNota);
  Upd_Frete_Nota->ModifySQL.SetText(kSqlAlteraFreteNota);
  Upd_Frete_Nota->DeleteSQL.SetText(kSqlExcluiFreteNota);
  Q_Frete_Nota->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  Q_Frete_Nota->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_FRETE_NOTA_ENTRADA")));
    // In this list the current note is the freight note and goes in SEQUENCIAL_NOTA_FRETE. The
    // row's SEQUENCIAL_NOTA_ENTRADA is the goods note that receives the freight, and it is not
    // filled here. Swapping the two would turn the spread round.
    d.FieldByName("SEQUENCIAL_NOTA_FRETE")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  };
  Q_Frete_Nota->BeforePost = [this](TDataSet& d) { Q_Frete_NotaBeforePost(d); };
  view_Frete = Grade(this, "DBGrid6", TabSheetFrete, DS_Frete_Nota, &DBGrid6, "view_Frete");
  Coluna(view_Frete, "ESPECIE", "Esp.");
  Coluna(view_Frete, "NOTA_ENTRADA", "Nota Entrada");
  Coluna(view_Frete, "SERIE", "Sér.");
  Coluna(view_Frete, "CODIGO_FORNECEDOR", "Fornecedor");
  Coluna(view_Frete, "RAZAO_SOCIAL", "Razão Social");
  Coluna(view_Frete, "VALOR_TOTAL", "Valor");
  auto* menuFrete = make<TPopupMenu>(this, "PopupMenuFrete");
  ItemMenu(this, menuFrete, "Adiciona4", "Adiciona", "Ins",
           [this](TObject* s) { B_Adiciona_NotaClick(s); });
  ItemMenu(this, menuFrete, "Exclui4", "Exclui", "Ctrl+Del",
           [this](TObject* s) { B_Exclui_NotaClick(s); });
  DBGrid6->PopupMenu = menuFrete;

  // Invoices: typed in the grid, each row stored as it is posted.
  TabInvoice = Pagina(this, "TabInvoice", PageControl1, "Invoices");
  TPanel* pi = Painel(this, "PnlBotoesInvoice", TabInvoice, alTop);
  SpeedButton4 = BotaoTela(this, "SpeedButton4", pi, "Adiciona", &T::SpeedButton4Click);
  SpeedButton6 = BotaoTela(this, "SpeedButton6", pi, "Exclui   ", &T::SpeedButton6Click);
  {
    const TListaNota l = CriaLista(this, "Q_NotaEntradaInvoice", "Upd_NotaEntradaInvoice",
                                   "DS_NotaEntradaInvoice", kSqlInvoicesNota);
    Q_NotaEntradaInvoice = l.Q;
    Upd_NotaEntradaInvoice = l.Upd;
    DS_NotaEntradaInvoice = l.DS;
  }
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
  // The invoices have no dialog whose save would store them.
  auto grava = [this](TDataSet&) {
    // The row is written before the total is checked, because TotalInvoices is given only the
    // note's key and not the rows still pending in the grid.
    Q_NotaEntradaInvoice->ApplyUpdates();
    Q_NotaEntradaInvoice->CommitUpdates();
    ConfereTotalInvoices();
  };
  // The same steps serve both events: a deletion also waits in the cache until it is applied, and
  // it changes the total too.
  Q_NotaEntradaInvoice->AfterPost = grava;
  Q_NotaEntradaInvoice->AfterDelete = grava;
  // The total is checked on opening as well, so a note whose invoices already exceed its value
  // brings up the message as soon as the list is read.
  Q_NotaEntradaInvoice->AfterOpen = [this](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "###,###,##0.00";
    ConfereTotalInvoices();
  };
  view_NotaEntradaInvoice = Grade(this, "grd_NotaEntradaInvoice", TabInvoice, DS_NotaEntradaInvoice,
                                  &grd_NotaEntradaInvoice, "view_NotaEntradaInvoice");
  view_NotaEntradaInvoice->OptionsView.Footer = true;
  // The footer adds up the rows in the grid for display; the comparison with the note's value is
  // made separately in ConfereTotalInvoices.
  view_NotaEntradaInvoice->DataController.FooterSummaryItems.push_back({"VALOR", skSum, "0.00"});
  TcxGridDBColumn* numero = Coluna(view_NotaEntradaInvoice, "NUMERO_INVOICE", "Número Invoice");
  // The number cannot be typed. It is picked through the column's button, which leads to
  // NUMERO_INVOICEButtonClick.
  numero->Properties.ReadOnly = true;
  numero->Properties.OnButtonClick = [this](TObject* s, int) { NUMERO_INVOICEButtonClick(s); };
  LigaF3Grade(grd_NotaEntradaInvoice, view_NotaEntradaInvoice);
  // The order and the description cannot take the focus, which leaves the expense value as the
  // column the clerk types in.
  Coluna(view_NotaEntradaInvoice, "ID_ORDEM_VENDA", "Ordem de Venda")->Options.Focusing = false;
  Coluna(view_NotaEntradaInvoice, "DESCRICAO", "Descrição")->Options.Focusing = false;
  Coluna(view_NotaEntradaInvoice, "VALOR", "Valor Despesa")->Options.Editing = true;
  auto* menuInv = make<TPopupMenu>(this, "PopupMenuInvoice");
  ItemMenu(this, menuInv, "MenuItem12", "Adiciona", "Ins",
           [this](TObject* s) { SpeedButton4Click(s); });
  ItemMenu(this, menuInv, "MenuItem14", "Exclui", "Ctrl+Del",
           [this](TObject* s) { SpeedButton6Click(s); });
  grd_NotaEntradaInvoice->PopupMenu = menuInv;

  // The click handlers use both dialogs without testing them, so they must exist before any button
  // can be pressed.
  F_Nota_Entrada_Detalhe_Ordem =
      make<TF_Nota_Entrada_Detalhe_Ordem>(this, "F_Nota_Entrada_Detalhe_Ordem");
  F_Nota_Entrada_Frete = make<TF_Nota_Entrada_Frete>(this, "F_Nota_Entrada_Frete");
}

// ---- delivered orders ----

void TF_Nota_Entrada_Detalhe::b_add_ordemClick(TObject*) {
  // The menu item reaches this handler too, so the state that MostraCabecalhoEListas gives the
  // button has to be tested here.
  if (!b_add_ordem->Enabled()) return;
  TQuery* n = Nota();
  // A note that already has items needs a confirmation. Abort raises a silent exception, so a
  // refusal ends the handler before anything is saved.
  if (ItensDaNota(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()) > 0 &&
      MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  GravaNotaAntes();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // The orders are counted only when the one-order limit applies: with the limit on and one order
  // linked, a second is refused before the dialog opens.
  if (UmaOrdemPorNota() && OrdensDaNota(nota) > 0) Recusa(kVariasOrdens, mtError);
  // The parameter must be set before the opening, or the query would run for whatever note it held
  // last. On a list already open it takes effect when the list is next read.
  Q_Ordem_Compra_Entregue->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  if (!Q_Ordem_Compra_Entregue->Active()) Q_Ordem_Compra_Entregue->Open();
  F_Nota_Entrada_Detalhe_Ordem->NovoRegistro(Q_Ordem_Compra_Entregue);
  Reabre(Q_Ordem_Compra_Entregue, nota);
  // The header is brought up to date after the dialog: the weights are recalculated, then the exit
  // handlers of the two value fields are called as if the clerk had left them.
  PesoNota();
  DBEditValorExit(DBEdit7);
  DBEditValorExit(DBEditServico);
  // This second save stores what the steps above changed in the header. The first one came before
  // them, so without it the new weights would stay pending in the edited note.
  GravaNotaAntes();
}

void TF_Nota_Entrada_Detalhe::b_exclui_ordemClick(TObject*) {
  // Removal needs a selected row, and the menu can call this with the button greyed or the list
  // empty.
  if (!b_exclui_ordem->Enabled() || Vazio(Q_Ordem_Compra_Entregue)) return;
  F_Nota_Entrada_Detalhe_Ordem->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueBeforePost(TDataSet& d) {
  // The last argument is negated: it tells the check whether several orders are allowed, while
  // UmaOrdemPorNota says that only one is.
  VerificaOrdemEntregue(d, *Nota(), !UmaOrdemPorNota());
}

// Copies the net and gross weights calculated for the note into the header. It puts the note in
// edit when needed and does not save it, so the caller has to. No result row leaves the header as
// it was, but a null weight in the row is copied as null.
void TF_Nota_Entrada_Detalhe::PesoNota() {
  TQuery* n = Nota();
  auto pesos =
      AbreQuery(campos_nota_entrada::kSqlPesoNota,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (pesos->IsEmpty()) return;
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("PESO_LIQUIDO")->SetValue(pesos->FieldByName("PESO_LIQUIDO")->Value());
  n->FieldByName("PESO_BRUTO")->SetValue(pesos->FieldByName("PESO_BRUTO")->Value());
}

// ---- freight spread ----

void TF_Nota_Entrada_Detalhe::B_Adiciona_NotaClick(TObject*) {
  if (!B_Adiciona_Nota->Enabled()) return;
  // The freight rows point to this note's key, so the save has to come before the dialog. Unlike
  // adding an order, this recalculates nothing in the header afterwards.
  GravaNotaAntes();
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Q_Frete_Nota->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  if (!Q_Frete_Nota->Active()) Q_Frete_Nota->Open();
  F_Nota_Entrada_Frete->NovoRegistro(Q_Frete_Nota);
  Reabre(Q_Frete_Nota, nota);
}

void TF_Nota_Entrada_Detalhe::B_Exclui_NotaClick(TObject*) {
  if (!B_Exclui_Nota->Enabled() || Vazio(Q_Frete_Nota)) return;
  F_Nota_Entrada_Frete->ExcluiRegistro(Q_Frete_Nota);
}

// Compares the goods note's entry date with this freight note's and asks before joining notes of
// different days. Only the day counts: entries at 08:00 and 17:00 of one day pass without a
// question.
void TF_Nota_Entrada_Detalhe::Q_Frete_NotaBeforePost(TDataSet& d) {
  auto nota =
      AbreQuery(kSqlNotaDoFrete,
                {{"SEQUENCIAL_NOTA_ENTRADA", d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // A goods note the query does not find has no date to compare, so the row goes on without a
  // question.
  if (nota->IsEmpty()) return;
  const std::string dela = Data(nota->FieldByName("DATA_ENTRADA")->Value());
  const std::string desta = Data(Nota()->FieldByName("DATA_ENTRADA")->Value());
  if (dela == desta) return;
  // A yes lets the post go on. Otherwise Abort, raised inside BeforePost, keeps the row from being
  // posted.
  if (MessageDlg("A nota entrada " + nota->FieldByName("NOTA_ENTRADA")->AsString() +
                     " a qual irá fazer o rateio possui data entrada " + dela +
                     " diferente da nota do frete " + desta + ", deseja prosseguir ?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
}

// ---- invoices ----

void TF_Nota_Entrada_Detalhe::SpeedButton4Click(TObject*) {
  if (!SpeedButton4->Enabled()) return;
  // AfterInsert copies the note's key into the new row, so the note has to be stored before
  // Insert.
  GravaNotaAntes();
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!Q_NotaEntradaInvoice->Active()) Reabre(Q_NotaEntradaInvoice, nota);
  if (grd_NotaEntradaInvoice->CanFocus()) grd_NotaEntradaInvoice->SetFocus();
  // The row is only opened for typing. It reaches the database when it is posted, through the
  // AfterPost handler set in CriaPedidos.
  Q_NotaEntradaInvoice->Insert();
}

void TF_Nota_Entrada_Detalhe::SpeedButton6Click(TObject*) {
  if (!SpeedButton6->Enabled() || Vazio(Q_NotaEntradaInvoice)) return;
  // The save comes before the question, so answering no keeps the invoice but still leaves the
  // note saved.
  GravaNotaAntes();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // Nothing is applied here because AfterDelete already writes the deletion and checks the total
  // again. A second ApplyUpdates at this point would have nothing left to send.
  Q_NotaEntradaInvoice->Delete();
}

void TF_Nota_Entrada_Detalhe::NUMERO_INVOICEButtonClick(TObject*) {
  TQuery* q = Q_NotaEntradaInvoice;
  // A list without rows is accepted only while a row is being inserted; otherwise there would be
  // no row to receive the chosen invoice.
  if (!q->Active() || (q->IsEmpty() && !EmEdicao(q))) return;
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaInvoice, 1, "", pgWordSearch, 3, 2,
                              {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (escolha.IsNull()) return;
  // The fields can be written only in edit or insert state. The row is not posted here, so the
  // clerk can still type the value before it is checked and stored.
  if (!EmEdicao(q)) q->Edit();
  PreencheInvoice(*q, escolha);
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaInvoiceBeforePost(TDataSet& d) {
  // A repeated invoice is looked for only while the Invoices tab is the active one; a post made
  // from elsewhere skips the check.
  if (PageControl1->ActivePage() != TabInvoice || !InvoiceRepetida(d)) return;
  Application().MessageBox(
      "OPeração não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
      "Atenção", MB_ICONWARNING);
  // Cancel throws the typed row away, and Abort then stops the post that was under way. The order
  // matters, since Abort leaves the method at once.
  d.Cancel();
  Abort();
}

void TF_Nota_Entrada_Detalhe::ConfereTotalInvoices() {
  const double soma = TotalInvoices(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // Null means that the note has no invoices, as distinct from invoices whose values add up to
  // zero.
  valor_total_invoice = Vazio(Q_NotaEntradaInvoice) ? Variant() : Variant(soma);
  // Compared to the cent: a sum equal to the total passes.
  if (soma > 0 &&
      Centavos(soma) > Centavos(ValorOuZero(Nota()->FieldByName("VALOR_TOTAL")->Value()))) {
    // This only warns: the row that raised the sum has already been written and stays. For a note
    // of 100.00, invoices of 60.00 and 40.00 pass, while 60.00 and 40.01 bring the message.
    MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ",
               mtError, {mbOK});
    if (grd_NotaEntradaInvoice->CanFocus()) grd_NotaEntradaInvoice->SetFocus();
  }
}

// Reads every list here again for the current note, so that none keeps the rows of the note shown
// before. Reopening the invoices also triggers their total check. The cattle and fuel orders are
// not among them; ExibeOrdensGado reads those.
void TF_Nota_Entrada_Detalhe::ReabreListasDaNota() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  for (TQuery* q : {Q_Ordem_Compra_Entregue, Q_Frete_Nota, Q_DistribuicaoCusto, Q_Total_Custo,
                    Q_NotaEntradaInvoice, Q_HistoricoEquip, Q_VerificaNotasReferenciadas})
    Reabre(q, nota);
}

// Fits the screen to the note now current: first its lists, then captions, panels and buttons,
// which depend on the configuration and on the note's state. It relies on plano_contas_unificado,
// utiliza_workflow and the other flags being set beforehand.
void TF_Nota_Entrada_Detalhe::MostraCabecalhoEListas() {
  TQuery* n = Nota();
  codigo_fornecedor_pesquisa_lupa = 0;
  ReabreListasDaNota();
  const bool unificado = plano_contas_unificado == 1;
  lblEmpenho->Caption = unificado ? "Conta Contábil" : "Empenho";
  // The hint is built from the caption, so the caption has to be set first.
  b_empenho->Hint = "Pesquisa " + lblEmpenho->Caption;
  Panel9->SetVisible(unificado);
  // This column is found by position and the two below by field name. Putting another column ahead
  // of it in the grid would rename the wrong one.
  view_DistribuicaoCusto->Columns(1)->Caption = unificado ? "Conta Contábil" : "Empenho";
  for (const char* campo : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
    view_DistribuicaoCusto->GetColumnByFieldName(campo)->Visible = !unificado;
  // The cost dialog keeps its own copy of the flag, so it is passed on again each time a note is
  // shown.
  F_Nota_Entrada_Detalhe_Custo->plano_contas_unificado = plano_contas_unificado;
  // The account is checked only on a note being edited that already has one. A note being inserted
  // or merely browsed is left alone.
  if (unificado && n->State() == dsEdit && !n->FieldByName("CODIGO_EMPENHO")->IsNull())
    verifica_conta_contabil(ValorOuZero(n->FieldByName("CODIGO_EMPENHO")->Value()));
  // The distribution is offered from the day the cost system started.
  const Variant desde = ValorConfiguracao("Data_Sistema_Custo_NE");
  // A new note is not compared by date: the distribution shows whenever a start date is
  // configured. Without one it stays hidden for every note.
  if (n->State() == dsInsert) {
    GrCusto->SetVisible(!desde.IsNull());
    if (!desde.IsNull()) {
      DBGrid2->SetEnabled(true);
      HabilitaBotoesVencimento(false, false, false);
    }
  } else {
    const Variant entrada = n->FieldByName("DATA_ENTRADA")->Value();
    // A stored note needs an entry date that is not before the start. If the start is day 100, a
    // note of day 100 shows the distribution and one of day 99 does not.
    GrCusto->SetVisible(!desde.IsNull() && !entrada.IsNull() &&
                        !(desde.AsFloat() > entrada.AsFloat()));
  }
  tbsContabil->TabVisible = ValorOuZero(ValorConfiguracao("Utiliza_Objeto_Custo_Entrada")) == 1;
  panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 &&
                                contrato_despesa == 0);
  // The plate belongs to the transport tab, so it is left untouched while the tab is hidden.
  if (tbsTransporte->TabVisible)
    ExibePlacaVeiculo(ValorOuZero(n->FieldByName("UTILIZA_PLACA")->Value()) == 1);
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  // Orders can be added only to a note that was not imported and is in situation A or D. This
  // names the situations allowed, whereas the cattle orders name those refused, so a new situation
  // would block this button and leave those enabled.
  b_add_ordem->SetEnabled(ValorOuZero(n->FieldByName("IMPORTADA")->Value()) != 1 &&
                          (situacao == "A" || situacao == "D"));
  ExibeConsultaSefaz();
  ExibeAreasCategoria();
  ExibeTimbradoCartaFrete();
  ExibeContratoDespesas();
  controlaCamposTransparentes();
}

}  // namespace vorta
