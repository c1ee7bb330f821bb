// The item form's life: creation, the show step that sets every control by
// the order and the item, the edit rights of the tabs, the shipping-mode
// lock, and "Novo", "Grava", "Sair" and closing.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// The company's default warehouse, when it is one of the company's.
constexpr const char* kSqlAlmoxarifadoPadrao = R"sql(
SELECT /*PRG#270*/ PA.ALMOXARIFADO_PADRAO FROM VORTA_VEN.PARAMETROS PA
 WHERE PA.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM VORTA_MAT.V_ALMOXARIFADO A
                WHERE A.CODIGO_ALMOXARIFADO = PA.ALMOXARIFADO_PADRAO
                  AND A.CODIGO_EMPRESA = PA.CODIGO_EMPRESA)
)sql";

// An order that re-invoices a returned order.
constexpr const char* kSqlPedidoRefaturado = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R, VORTA_VEN.DEVOLUCAO_PEDIDO D
 WHERE D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO
   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// NVL reads an unset switch as 0, so a company that never stored either setting behaves as if both
// were off.
constexpr const char* kSqlParametrosItem = R"sql(
SELECT /*PRG#270*/ NVL(HABILITA_CRITERIO_FATURAMENTO, 0) HABILITA_CRITERIO_FATURAMENTO,
       NVL(BLOQUEIA_FORMA_EXPEDICAO, 0) BLOQUEIA_FORMA_EXPEDICAO
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// USER is the Oracle account of the session, compared without regard to case. A returned row means
// the user is named for this company, and the selected 1 carries no other meaning.
constexpr const char* kSqlUsuarioFormaExpedicao = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(USUARIO) = UPPER(USER)
)sql";

// What the stored item has shipped, in units and in kilos.
constexpr const char* kSqlExpedicaoItem = R"sql(
SELECT /*PRG#270*/ SUM(NVL(QUANTIDADE_EXPEDIDO, 0)) EXPEDIDO_UNIDADE,
       SUM(NVL(QUANTIDADE_PESO, 0)) EXPEDIDO_PESO
  FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// The column name must be one of the two aliases of kSqlParametrosItem. A company without a
// parameter row gives 0, the same answer as a switch that is off.
double ParametroItem(TQuery* pedido, const char* coluna) {
  Owned<TQuery> q = AbreQuery(
      kSqlParametrosItem, {{"CODIGO_EMPRESA", pedido->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
  return q->IsEmpty() ? 0 : Num(q.get(), coluna);
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  F_DigitacaoPedidoDetalheProduto = this;
  // The export form is created once, with this form, and not at each showing; FormActivate,
  // FormShow and FormClose then work with it through the export methods.
  F_Exportacao = make<TF_DigitacaoPedidoDetalheProdutoExportacao>(
      this, "F_DigitacaoPedidoDetalheProdutoExportacao");
  pnlCampanha->SetVisible(false);
  FirstTabField = edtProduto;
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  ConfiguraExportacao();
}

// This step runs for more than the first showing: B_NovoClick calls OnShow again after starting
// the next item. A control set here for one kind of item must therefore also be set for the
// others, or it keeps the state of the previous item.
void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_DigitacaoPedidoDetalhe* det = Detalhe();
  TF_DigitacaoPedido* lista = Lista();
  TQuery* p = Pedido();
  TQuery* it = MainTable;
  const bool inserindo = Inserindo();
  const bool editando = Editando();
  const bool simplificado = lista->ProcessoSimplificadoExpedicaoManual == 1;
  // The detail reopens the items after every save, which drops the field's
  // format: an item opened again must still show its three decimals.
  if (TField* q = it->FindField("QUANTIDADE")) q->DisplayFormat = "###,###,##0.000";

  // The working price table of the item.
  vMultiTabelaAppPedido = ValorOuZero(ValorConfiguracao("MULTI_TABELA_APP_PEDIDO")) == 1;
  // With the setting on, the item has its own table list and PreparaTabelasPreco picks the working
  // table. Otherwise the panel is hidden and the order's table is used.
  pnlTabelaPreco->SetVisible(vMultiTabelaAppPedido);
  if (vMultiTabelaAppPedido)
    PreparaTabelasPreco();
  else
    vSequencialTabelaPreco = Num(p, "SEQUENCIAL_TABELA_PRECO");

  // The query gives no row when the default warehouse is not one of the company's, and the code is
  // then 0 rather than a warehouse of another company.
  Codigo_Almoxarifado = ValorOuZero(Valor(
      kSqlAlmoxarifadoPadrao, {{"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()}}));
  // The product the item had on opening is remembered here. PassoComissao compares it with the new
  // product to decide whether a new item takes the standard commission.
  Old_produto = Txt(it, "CODIGO_PRODUTO");
  sequencial_produto = Num(it, "SEQUENCIAL_PRODUTO");
  det->old_sequencial_produto = sequencial_produto;
  if (!inserindo) btnAtualizaCotaClick(nullptr);

  PageControl1->SetActivePage(tabGeral);
  // The right to type the price depends on the table, so this must follow the choice of
  // vSequencialTabelaPreco above.
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  Foca(edtProduto);
  // The unit must be turned into "U" or "P" before the steps below, which test for those letters.
  // Left as "KG", an altered item would not match "P" in the re-invoice case.
  if (editando) TipoUnidadeParaEdicao();
  CalculaMedia();

  // What the order lets the clerk change of the item.
  auto botoesExportacao = [this](bool on) {
    for (TSpeedButton* b : {btnIncluiExportacao, btnAlteraExportacao, btnExcluiExportacao})
      b->SetEnabled(on);
  };
  // Three cases, tested in this order: a closed order or one with an origin order is locked, a
  // re-invoiced order keeps product, unit and mode but may free the quantity, and any other order
  // is open. The state of the item further down sets product, unit and shipping mode again, so
  // those locks are not final here.
  if (Num(p, "FECHADO") == 1 || !p->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull()) {
    for (TControl* c :
         std::initializer_list<TControl*>{edtProduto, btnProduto, rgTipoUnidadeMedida,
                                          rgModoEmbarque, edtQuantidade, edtValorUnitario})
      c->SetEnabled(false);
    pnlRefaturamento->SetVisible(false);
    botoesExportacao(false);
  } else if (!Valor(kSqlPedidoRefaturado,
                    {{"SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()}})
                  .IsNull()) {
    for (TControl* c : std::initializer_list<TControl*>{edtProduto, btnProduto, rgTipoUnidadeMedida,
                                                        rgModoEmbarque})
      c->SetEnabled(false);
    // The second quantity is offered for items sold by weight. With the flag at 1 both quantities
    // are locked; with 0 an item in "P" can have both changed, while an item in "U" shows the
    // first one alone.
    pnlRefaturamento->SetVisible(Txt(it, "TIPO_UNIDADE_MEDIDA") == "P");
    const bool trava = Num(it, "TRAVA_QTDE_ITEM_REFATURADO") == 1;
    edtQuantidade->SetEnabled(!trava);
    if (pnlRefaturamento->Visible()) edtQuantidadeExpedido->SetEnabled(!trava);
  } else {
    for (TControl* c : std::initializer_list<TControl*>{edtProduto, btnProduto, rgTipoUnidadeMedida,
                                                        edtQuantidade})
      c->SetEnabled(true);
    rgModoEmbarque->SetEnabled(!simplificado);
    pnlRefaturamento->SetVisible(false);
    botoesExportacao(true);
  }
  if (editando) Quantidade = Num(it, "QUANTIDADE");

  // Commission and the user's settings.
  for (TControl* c : std::initializer_list<TControl*>{lblComissao, edtComissao, lblComissaoPct})
    c->SetVisible(false);
  // The settings are closed and reopened so that they are read afresh at each showing. This comes
  // before ComissaoAoMostrar, which reads the same query to decide whether the hidden commission
  // controls appear again.
  Q_Parametro_Funcionario->Close();
  Q_Parametro_Funcionario->Open();
  if (editando) ComissaoAoMostrar();
  pnlDesativarValidacao->SetVisible(!Q_Parametro_Funcionario->IsEmpty() &&
                                    Num(Q_Parametro_Funcionario, "PERMITE_DESATIVAR_VALIDACAO") ==
                                        1);

  // Criteria tabs and the reservations.
  tabCriterioExpedicao->TabVisible =
      !Q_Parametro_Funcionario->IsEmpty() &&
      Num(Q_Parametro_Funcionario, "VISUALIZA_CRITERIO_EXPEDICAO") == 1;
  ReabreCriterios();
  AtualizaDadosReserva();
  vVisualizaCriterioFat = static_cast<int>(ParametroItem(p, "HABILITA_CRITERIO_FATURAMENTO"));
  tabCriterioFaturamento->TabVisible = vVisualizaCriterioFat == 1;

  lblPreco->Caption = "";
  // The condition covers both tests before the question mark: a new item starts in "UN" whatever
  // its field holds, and an altered item with "P" gives "KG".
  vUnidadeMedida = inserindo || Txt(it, "TIPO_UNIDADE_MEDIDA") == "U" ? "UN" : "KG";

  // Stock: the sales quota or the commercial stock, for items read by the scanner.
  if (!inserindo && Txt(it, "MODO_EMBARQUE") != "L") {
    gbEstoqueCota->SetVisible(false);
    gbEstoqueComercial->SetVisible(false);
  } else {
    gbEstoqueCota->SetVisible(det->vValidarCotaEstoqueComercial);
    gbEstoqueComercial->SetVisible(!det->vValidarCotaEstoqueComercial);
  }
  if (inserindo)
    Q_Estoque_venda->Close();
  else
    Estoque_Vendas(Num(it, "CODIGO_PRODUTO"));

  pnlDestinoAbate->SetVisible(Txt(it, "TIPO_CLASSIFICACAO") == "CCO");
  // The state of the item now overrides the case chosen by the order: altering locks product, unit
  // and mode, and inserting opens product and unit even where the order's case had closed them. An
  // item that is merely being viewed keeps what the order's case set.
  if (editando) {
    for (TControl* c : std::initializer_list<TControl*>{rgTipoUnidadeMedida, rgModoEmbarque,
                                                        edtProduto, btnProduto})
      c->SetEnabled(false);
  } else if (inserindo) {
    for (TControl* c :
         std::initializer_list<TControl*>{rgTipoUnidadeMedida, edtProduto, btnProduto})
      c->SetEnabled(true);
    rgModoEmbarque->SetEnabled(!simplificado);
  }
  ConfiguraCriterios();

  // B_GravaClick returns at once while this flag is true, so it has to be cleared for the item now
  // shown or its save would be skipped.
  Gravou = false;
  pnlProdutoCliente->SetVisible(det->vExigeInfPedidoCompraXML == 1);
  pnlQuantidadeAuxiliar->SetVisible(det->vExigeInfQtdeAuxiliar == 1 &&
                                    Txt(it, "MODO_EMBARQUE") == "B");
  // The rights on whole tabs come after ConfiguraCriterios, because enabling a tab can open
  // controls that had been locked; the method calls ConfiguraCriterios again for that reason.
  HabilitaEdicaoItem();
  TipoCriterio();
  ConfiguraExportacao();

  // An item already tied to a campaign takes its price from it, so campaign and unit price are
  // closed to typing while the panel stays visible to show them.
  if (Num(it, "ID_CAMPANHA_FIFO") > 0) {
    edtCampanha->SetEnabled(false);
    btnCampanha->SetEnabled(false);
    edtValorUnitario->SetEnabled(false);
    pnlCampanha->SetVisible(true);
  }
  // Each path of this method sets rgModoEmbarque, so its place near the end decides the final
  // state of the shipping mode. Moving it up would let the earlier steps decide instead.
  HabilitaFormaExpedicao();
  // The product is locked while an item is altered, so the focus given to it above moves on to the
  // quantity.
  if (editando) Foca(edtQuantidade);
}

// There are two paths. For origin "BO" with an order that is not yet "Faturado", saving is allowed
// and "Novo" is not, and the tabs are left alone. Otherwise alterarPedido decides for the criteria
// and note tabs and the toolbar together.
void TF_DigitacaoPedidoDetalheProduto::HabilitaEdicaoItem() {
  TF_DigitacaoPedidoDetalhe* det = Detalhe();
  if (Lista()->origem == "BO" && Txt(Pedido(), "SITUACAO_PED") != "Faturado") {
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(true);
  } else {
    const bool pode = det->alterarPedido();
    for (TWinControl* c :
         {static_cast<TWinControl*>(tabCriterioExpedicao),
          static_cast<TWinControl*>(tabCriterioFaturamento),
          static_cast<TWinControl*>(tabObservacao), static_cast<TWinControl*>(ToolBar1)})
      HabilitaControles(c, pode);
    // Enabling the tab must not undo the shipped item's lock on its criteria.
    if (pode) ConfiguraCriterios();
    // The toolbar may just have been switched off as a whole; the exit button is turned on again
    // so that a clerk without the right to alter can still leave.
    B_Sair->SetEnabled(true);
    if (det->pnlNotaDevolucao->Visible()) rgModoEmbarque->SetEnabled(false);
  }
  // The menu entries copy the buttons, so this must stay last, after both paths have settled them.
  Novo1->Enabled = B_Novo->Enabled();
  Grava1->Enabled = B_Grava->Enabled();
}

// The shipping mode may be chosen by the users the company names, or else
// when the order does not lock it.
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
  // The rules are tried from strongest to weakest and the first that applies ends the method: the
  // simplified process locks the mode, then the company's lock leaves it to the named users, and
  // then the order's own flag counts.
  if (Lista()->ProcessoSimplificadoExpedicaoManual == 1) {
    rgModoEmbarque->SetEnabled(false);
    return;
  }
  TQuery* p = Pedido();
  if (ParametroItem(p, "BLOQUEIA_FORMA_EXPEDICAO") == 1) {
    rgModoEmbarque->SetEnabled(
        !Valor(kSqlUsuarioFormaExpedicao,
               {{"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()}})
             .IsNull());
    return;
  }
  // The order query may lack this column, and FindField then gives null; a missing column leaves
  // the mode free, as a flag of 0 does.
  TField* bloqueia = p->FindField("BLOQUEIA_FORMA_EXPEDICAO");
  rgModoEmbarque->SetEnabled(!bloqueia || ValorOuZero(bloqueia->AsVariant()) == 0);
}

// The item list shows the unit as "UN" or "KG"; the unit radio edits it as
// "U" or "P".
void TF_DigitacaoPedidoDetalheProduto::TipoUnidadeParaEdicao() {
  // The field is written directly, so the item must already be in edit state; FormShow calls this
  // for an item being altered. The two tests cannot chain, since neither result matches the other
  // test, and a value already in "U" or "P" stays.
  TField* tipo = MainTable->FieldByName("TIPO_UNIDADE_MEDIDA");
  if (tipo->AsString() == "UN") tipo->SetAsString("U");
  if (tipo->AsString() == "KG") tipo->SetAsString("P");
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  if (Inserindo())
    Foca(edtProduto);
  else if (Editando())
    Foca(edtQuantidade);
}

// The quantity may not fall below what has shipped, measured in units for "U" and in kilos
// otherwise. With 120 shipped, 100 raises the exception, while 120 and 150 pass. Orders of origin
// "BO" are exempt.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
  TQuery* it = MainTable;
  Owned<TQuery> q = AbreQuery(
      kSqlExpedicaoItem,
      {{"SEQUENCIAL_ITEM_PEDIDO", it->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}});
  double expedido = Txt(it, "TIPO_UNIDADE_MEDIDA") == "U" ? Num(q.get(), "EXPEDIDO_UNIDADE")
                                                          : Num(q.get(), "EXPEDIDO_PESO");
  if (expedido > 0 && Lista()->origem != "BO" && Num(it, "QUANTIDADE") < expedido)
    throw Exception("Este Item está Expedido. Somente quantidades maiores do que a expedida (" +
                    FormatFloat("###,###,##0.000", expedido) + ") serão aceitas.");
}

// Fast entry goes on only for a new item that has a price and a product in an enabled edit; in
// other cases it does nothing.
void TF_DigitacaoPedidoDetalheProduto::AvancaProximoItem() {
  if (Trim(Txt(MainTable, "VALOR_UNITARIO")).empty() || Trim(edtProduto->Text()).empty() ||
      !edtProduto->Enabled() || !Inserindo())
    return;
  avancando_ = true;
  // The flag is cleared by the guard even when the save inside B_NovoClick throws; left on, a
  // later click on "Novo" would skip ExecutaOnExit.
  ScopeExit volta([this] { avancando_ = false; });
  B_Novo->Click();
}

// Enter moves on; a radio group it lands on is passed as well.
void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(TObject* Sender, TChar& Key) {
  // The key is tested before the base handler runs, because that handler may set it to zero. A
  // zero afterwards tells that Enter was taken as a move, and only then is the radio group
  // skipped.
  const bool enter = Key == '\r';
  TF_DetailGrid5::FormKeyPress(Sender, Key);
  if (!enter || Key != 0) return;
  TWinControl* atual = ActiveControl();
  if (atual && atual->InheritsFrom("TCustomRadioGroup")) SelectNext(atual, true, true);
  Application().ProcessMessages();
}

// Saves the current item and then starts the next. Without a product there is nothing to save, so
// the click just returns the focus to the product.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject* Sender) {
  if (Trim(edtProduto->Text()).empty()) {
    Foca(edtProduto);
    return;
  }
  validaQuantidadeExpIndireta();
  edtProduto->SetEnabled(true);
  Valor_Total();
  if (Num(MainTable, "ID_CAMPANHA_FIFO") == 0) pnlCampanha->SetVisible(false);
  try {
    // Fast entry comes here from an edit's exit, which has already run.
    if (!avancando_) ExecutaOnExit();
    Grava();
  } catch (...) {
    // The form stays on the item the clerk was entering; a refusal has
    // shown its message, any other error is shown by the handler.
    Estoque_Vendas(Num(MainTable, "CODIGO_PRODUTO"));
    Gravou = false;
    throw;
  }
  // Novo comes after a save that did not throw, so a failed item is never left behind for a blank
  // one. The show handler then runs again to set the controls for the new row.
  Novo();
  Gravou = true;
  if (OnShow) OnShow(Sender);
}

// Moving the focus first makes the edit being typed in finish, so its value reaches the item
// before the checks. The Gravou test follows, and a second click after a completed save does
// nothing.
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
  Foca(edtProduto);
  if (Gravou) return;
  if (Trim(Txt(MainTable, "CODIGO_PRODUTO")).empty()) {
    MessageDlg("Informe os dados antes de gravar !", mtWarning, {mbOK}, 0);
    FocaEditAposMensagem();
    // Abort raises a silent exception: the caller stops as after an error, but no second message
    // appears.
    Abort();
  }
  validaQuantidadeExpIndireta();
  Valor_Total();
  // The flag goes up before the save, so a click that arrives while the save is running returns at
  // once. A failure takes it down again, which lets the clerk correct the item and retry.
  Gravou = true;
  try {
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    if (!Trim(Txt(MainTable, "CODIGO_PRODUTO")).empty())
      Estoque_Vendas(Num(MainTable, "CODIGO_PRODUTO"));
    Gravou = false;
    throw;
  }
}

// The item's key has to be read before Cancel, which discards an inserted row. saindo_ tells
// FormClose, reached through Close, that the clerk left by this button.
void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender) {
  TF_DetailGrid5::B_SairClick(Sender);
  if (MainTable) {
    // A new item that was never saved has no row to come back to.
    itemAoSair_ = MainTable->State() == dsInsert
                      ? Variant()
                      : MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant();
    saindo_ = true;
  }
  if (MainTable && EmEdicao(MainTable)) MainTable->Cancel();
  // Cancel ends the edit of the current row and CancelUpdates then drops the changes still held in
  // the cache, so nothing unsaved survives the exit.
  if (MainTable) MainTable->CancelUpdates();
  Close();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
  // The flag is copied and cleared before anything can refuse the close; otherwise a refused exit
  // would mark the next, unrelated close as one too.
  const bool saindo = saindo_;
  saindo_ = false;
  if (!ExportacaoFecha(saindo)) {
    Action = caNone;
    return;
  }
  TF_DetailGrid5::FormClose(Sender, Action);
  // The base handler may also refuse. Returning here keeps the item list and the focus as they
  // were while the form stays open.
  if (Action == caNone) return;
  TQuery* it = MainTable;
  if (!it) return;
  if (TField* q = it->FindField("QUANTIDADE")) q->DisplayFormat = "###,###,##0.000";
  TF_DigitacaoPedidoDetalhe* det = Detalhe();
  det->inseriu = true;
  // The focus goes to the first of these controls that can take it; SetFocus on one that is hidden
  // or disabled would fail.
  for (TWinControl* c :
       {static_cast<TWinControl*>(det->DBEdit1), static_cast<TWinControl*>(det->dbEquipeVenda),
        static_cast<TWinControl*>(det->pnlAgenteCliente),
        static_cast<TWinControl*>(det->PageControl1)})
    if (c->CanFocus()) {
      c->SetFocus();
      break;
    }
  // Reopening would lose a row still being edited, so the list is read again only outside an edit.
  // The order's key is set between Close and Open, so the new read is for the current order.
  if (!EmEdicao(it)) {
    it->Close();
    it->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
    it->Open();
  }
}

}  // namespace vorta
