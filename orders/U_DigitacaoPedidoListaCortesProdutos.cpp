/*
 * Lists a client's cut order items in two grids, pending and discarded, and lets the clerk put
 * pending cuts back on the order being edited or discard them. Reabre loads both queries from the
 * detail form's current order and the filter radio; opening the pending one also switches the
 * buttons on or off. Ticks live in the FLAG field of Q_Pendentes: Marca sets them in bulk,
 * Marcados turns them into item keys, and the two action handlers write by those keys in a
 * transaction. ListaCortesDoPedido runs the form modally, so F_DigitacaoPedidoDetalhe must exist
 * with its order loaded.
 */
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"

#include <cmath>
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// A cut's figures are what is still pending of it (cut less rescued), in
// kilograms and in units whatever the item is sold by; any fraction of a
// unit counts as a whole one.
constexpr const char* kSqlPendentes = R"sql(
SELECT /*PRG #8959*/ 0 FLAG, C.*,
       ROUND(DECODE(C.UNIDADE_MEDIDA_PRODUTO, 'KG', C.PESO_CORTE, C.QTDE_CORTE) * C.VALOR_UNITARIO, 2) VALOR_TOTAL_ITEM
  FROM (SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
               PR.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRODUTO, PD.NUMERO_PEDIDO,
               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P',
                      NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0),
                      ROUND((NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0)) * IT.PESO_MEDIO_ESTOQUE, 3)) PESO_CORTE,
               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U',
                      NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0),
                      ROUND((NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0)) / DECODE(IT.PESO_MEDIO_ESTOQUE, 0, NULL, IT.PESO_MEDIO_ESTOQUE) + 0.499)) QTDE_CORTE,
               DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO,
               IT.VALOR_UNITARIO, S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,
               S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, IT.DATA_CORTE, IT.USUARIO_CORTE,
               IT.JUSTIFICATIVA_CORTE, IT.DATA_DESCARTE, IT.USUARIO_DESCARTE,
               IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PRODUTO, IT.TIPO_UNIDADE_MEDIDA,
               IT.PESO_MEDIO_ESTOQUE, IT.MODO_EMBARQUE, IT.VALOR_UNITARIO_TABELA
          FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR,
               TABLE(VORTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(PD.CODIGO_EMPRESA, 0,
                     PR.CODIGO_MATERIAL, TRUNC(SYSDATE))) S
         WHERE PD.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
           /*CLIENTE(I)*/ AND PD.CODIGO_CLIENTE = :CODIGO_CLIENTE /*CLIENTE(F)*/
           /*PEDIDO(I)*/ AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO /*PEDIDO(F)*/
           AND IT.DATA_DESCARTE IS NULL
           AND IT.USUARIO_DESCARTE IS NULL
           AND NVL(IT.QUANTIDADE_CORTE, 0) > 0
           AND ABS(NVL(IT.QUANTIDADE_CORTE, 0) - NVL(IT.QUANTIDADE_RESGATADA, 0)) > 0) C
 ORDER BY TO_NUMBER(C.CODIGO_PRODUTO), C.DATA_CORTE
)sql";

// Unlike the pending list, these figures are the whole cut, with nothing taken off for what was
// rescued. Adding 0.499 before ROUND turns a part unit into a full one and leaves exact counts
// alone: 30 kg at an average of 12 is 2.5, then 2.999, so 3; 24 kg is 2, then 2.499, so 2. A zero
// average weight becomes NULL, which avoids a division by zero and leaves the count empty.
constexpr const char* kSqlDescartados = R"sql(
SELECT /*PRG #8959*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PD.NUMERO_PEDIDO,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P', NVL(IT.QUANTIDADE_CORTE, 0),
              ROUND(NVL(IT.QUANTIDADE_CORTE, 0) * IT.PESO_MEDIO_ESTOQUE, 3)) PESO_CORTE,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', NVL(IT.QUANTIDADE_CORTE, 0),
              ROUND(NVL(IT.QUANTIDADE_CORTE, 0) / DECODE(IT.PESO_MEDIO_ESTOQUE, 0, NULL, IT.PESO_MEDIO_ESTOQUE) + 0.499)) QTDE_CORTE,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'UN') CODIGO_UNIDADE_MEDIDO,
       IT.VALOR_UNITARIO, IT.DATA_DESCARTE, IT.USUARIO_DESCARTE
  FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE PD.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
   /*CLIENTE(I)*/ AND PD.CODIGO_CLIENTE = :CODIGO_CLIENTE /*CLIENTE(F)*/
   /*PEDIDO(I)*/ AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO /*PEDIDO(F)*/
   AND IT.DATA_DESCARTE IS NOT NULL
   AND IT.USUARIO_DESCARTE IS NOT NULL
 ORDER BY TO_NUMBER(PR.CODIGO_PRODUTO), IT.DATA_DESCARTE DESC
)sql";

// Read again under the transaction: another clerk may have brought the
// same cut back or discarded it meanwhile.
constexpr const char* kSqlPendenteDoCorte = R"sql(
SELECT /*PRG #8959*/ NVL(QUANTIDADE_CORTE, 0) - NVL(QUANTIDADE_RESGATADA, 0) PENDENTE
  FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND DATA_DESCARTE IS NULL
)sql";

// The lines the order already has for a product. When the cut came from this same order, its own
// item row is among them, so the quantity returns to the row it was cut from. Each row brings its
// unit type because that decides whether kilograms or units are added.
constexpr const char* kSqlItensDoProduto = R"sql(
SELECT /*PRG #8959*/ SEQUENCIAL_ITEM_PEDIDO, TIPO_UNIDADE_MEDIDA, NVL(QUANTIDADE, 0) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// Writes the finished total, not an increment, so the caller must have read the row's quantity
// beforehand and added to it.
constexpr const char* kSqlSomaAoItem = R"sql(
UPDATE /*PRG #8959*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE = :QUANTIDADE,
       EXPEDIDO = :EXPEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// Used when the order has no line for the product yet. :QUANTIDADE appears twice, so the original
// quantity starts equal to the current one. The price, table price, shipping mode and unit type
// are taken from the cut item, and the quantity must therefore be in the cut's own unit.
constexpr const char* kSqlNovoItem = R"sql(
INSERT /*PRG #8959*/ INTO VORTA_VEN.ITEM_PEDIDO
       (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE,
        QUANTIDADE_ORIGINAL, VALOR_UNITARIO, MODO_EMBARQUE, VALOR_UNITARIO_TABELA,
        TIPO_UNIDADE_MEDIDA, EXPEDIDO)
VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :QUANTIDADE,
        :QUANTIDADE, :VALOR_UNITARIO, :MODO_EMBARQUE, :VALOR_UNITARIO_TABELA,
        :TIPO_UNIDADE_MEDIDA, 0)
)sql";

// Adds to earlier rescues rather than replacing them. With 10 cut and 4 already rescued, the
// pending 6 brings the column to 10; the difference is then zero and kSqlPendentes no longer
// returns the row.
constexpr const char* kSqlResgata = R"sql(
UPDATE /*PRG #8959*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0) + :RESGATADA
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// The DATA_DESCARTE test makes a second discard of the same item change no row, so the first date
// and user stay on record.
constexpr const char* kSqlDescarta = R"sql(
UPDATE /*PRG #8959*/ VORTA_VEN.ITEM_PEDIDO
   SET DATA_DESCARTE = SYSDATE,
       USUARIO_DESCARTE = USER
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND DATA_DESCARTE IS NULL
)sql";

constexpr const char* kAdvertencia = ".:: Advertência ::.";

double ValorProdutos(TDataSet* q, const char* campo) { return q->FieldByName(campo)->AsFloat(); }

// Builds a grid with one banded view, returning the view and handing the grid back through the out
// parameter. The bands are in place before the caller adds columns, since ColunaProdutos refers to
// them by index. The footer is switched on here for the sums that Soma registers.
TcxGridDBBandedTableView* GradeProdutos(TF_DigitacaoPedidoListaCortesProdutos* f, const char* nome,
                                        TWinControl* pai, TDataSource* fonte, TcxGrid** grade,
                                        std::vector<TcxGridBand> bandas) {
  *grade = make<TcxGrid>(f, (std::string("grd") + nome).c_str(), pai);
  auto* v = make<TcxGridDBBandedTableView>(f, (std::string("view") + nome).c_str());
  v->DataController.SetDataSource(fonte);
  v->Bands = std::move(bandas);
  v->OptionsView.Footer = true;
  (*grade)->AddLevel(v);
  return v;
}

// FLAG is the one column that can be edited, shown as a check box; every other field is read-only
// in both grids. The std::string makes this a comparison of text, where two const char pointers
// would compare addresses.
void ColunaProdutos(TcxGridDBBandedTableView* v, const char* campo, const char* titulo, int banda,
                    bool visivel = true) {
  TcxGridDBColumn* c = v->CreateColumn();
  c->Caption = titulo;
  c->DataBinding.FieldName = campo;
  c->Position.BandIndex = banda;
  c->Visible = visivel;
  c->Options.Editing = std::string(campo) == "FLAG";
  if (!c->Options.Editing) return;
  c->Properties.CheckBox = true;
}

void Soma(TcxGridDBBandedTableView* v, std::initializer_list<const char*> campos) {
  for (const char* c : campos) v->DataController.FooterSummaryItems.push_back({c, skSum, ""});
}

}  // namespace

TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Lista de Cortes de Produtos";
  btnRecuperar = BotaoToolBar(this, ToolBar1, "btnRecuperar", "&Recuperar", "Recuperar Produto");
  btnRecuperar->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
  btnDescartar = BotaoToolBar(this, ToolBar1, "btnDescartar", "&Descartar", "Descartar Produto");
  btnDescartar->OnClick = [this](TObject* s) { btnDescartarClick(s); };
  auto* menu = make<TPopupMenu>(this, "PopupMenu1");
  PopupMenu = menu;
  // The menu entries click the toolbar buttons instead of calling the handlers, so both routes end
  // in the same OnClick code.
  ItemMenu(this, menu, "Recuperar1", "Recuperar ", "",
           [this](TObject*) { btnRecuperar->userClick(); });
  ItemMenu(this, menu, "Descartar1", "Descartar", "",
           [this](TObject*) { btnDescartar->userClick(); });

  rdgTipoFiltro = make<TRadioGroup>(this, "rdgTipoFiltro", this);
  rdgTipoFiltro->Items.Add("Todos");
  rdgTipoFiltro->Items.Add("Meu Pedido");
  // Selected before OnClick is assigned: the handler runs Reabre, which needs the two queries
  // created further down.
  rdgTipoFiltro->SetItemIndex(0);
  rdgTipoFiltro->OnClick = [this](TObject* s) { rdgTipoFiltroClick(s); };

  Q_Pendentes = QueryDaTela(this, "Q_Pendentes", kSqlPendentes);
  // Only the selection is ever changed, and it is never written.
  Q_Pendentes->CachedUpdates = true;
  Q_Pendentes->AfterOpen = [this](TDataSet& ds) { Q_PendentesAfterOpen(ds); };
  DS_Pendentes = FonteDe(this, "DS_Pendentes", Q_Pendentes);
  Q_Descartados = QueryDaTela(this, "Q_Descartados", kSqlDescartados);
  Q_Descartados->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_UNITARIO")->DisplayFormat = "###,##0.0000";
    ds.FieldByName("PESO_CORTE")->DisplayFormat = "###,##0.000";
  };
  DS_Descartados = FonteDe(this, "DS_Descartados", Q_Descartados);

  pgcCortes = make<TPageControl>(this, "pgcCortes", this);
  tabPendentes = make<TTabSheet>(this, "tabPendentes", pgcCortes);
  tabPendentes->Caption = "Pendentes";
  tabDescartados = make<TTabSheet>(this, "tabDescartados", pgcCortes);
  tabDescartados->Caption = "Descartados";

  viewPendentes = GradeProdutos(this, "Pendentes", tabPendentes, DS_Pendentes, &grdPendentes,
                                {{"...", 0, true},
                                 {"Corte", 0, true},
                                 {"", 0, true},
                                 {"Estoque Diponível", 0, true},
                                 {"", 0, true}});
  // The number in each entry is an index into the bands listed just above, so 1 puts a column
  // under "Corte" and 3 under the stock heading; inserting a band means renumbering here. The
  // first entry spells out std::tuple so that the compiler can deduce the type of the bare braces
  // after it.
  for (auto [campo, titulo, banda] : {std::tuple{"FLAG", "", 0},
                                      {"CODIGO_PRODUTO", "Código", 0},
                                      {"DESCRICAO_PRODUTO", "Descrição", 0},
                                      {"NUMERO_PEDIDO", "Pedido", 0},
                                      {"QTDE_CORTE", "Qtde", 1},
                                      {"PESO_CORTE", "KG", 1},
                                      {"CODIGO_UNIDADE_MEDIDO", "Unid.", 2},
                                      {"VALOR_UNITARIO", "Vlr. Unit.", 2},
                                      {"VALOR_TOTAL_ITEM", "Vlr. Total Item", 2},
                                      {"DISPONIVEL_CAIXA", "Qtde", 3},
                                      {"DISPONIVEL_PESO", "KG", 3},
                                      {"DATA_CORTE", "Data Corte", 4},
                                      {"USUARIO_CORTE", "Usuário Corte", 4},
                                      {"JUSTIFICATIVA_CORTE", "Justificativa Corte", 4}})
    ColunaProdutos(viewPendentes, campo, titulo, banda);
  ColunaProdutos(viewPendentes, "SEQUENCIAL_ITEM_PEDIDO", "", 4, false);
  Soma(viewPendentes, {"QTDE_CORTE", "PESO_CORTE", "DISPONIVEL_CAIXA", "DISPONIVEL_PESO"});

  viewDescartados =
      GradeProdutos(this, "Descartados", tabDescartados, DS_Descartados, &grdDescartados,
                    {{"", 0, true}, {"Corte", 0, true}, {"", 0, true}});
  for (auto [campo, titulo, banda] : {std::tuple{"CODIGO_PRODUTO", "Código", 0},
                                      {"DESCRICAO_PRODUTO", "Descrição", 0},
                                      {"NUMERO_PEDIDO", "Pedido", 0},
                                      {"QTDE_CORTE", "Qtde", 1},
                                      {"PESO_CORTE", "KG", 1},
                                      {"CODIGO_UNIDADE_MEDIDO", "Unid.", 2},
                                      {"VALOR_UNITARIO", "Vlr. Unit.", 2},
                                      {"DATA_DESCARTE", "Data Descarte", 2},
                                      {"USUARIO_DESCARTE", "Usuário Descarte", 2}})
    ColunaProdutos(viewDescartados, campo, titulo, banda);
  Soma(viewDescartados, {"QTDE_CORTE", "PESO_CORTE"});

  btnSelecionarTodos = BotaoPlano(this, tabPendentes, "btnSelecionarTodos", "Selecionar Todos");
  btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos = BotaoPlano(this, tabPendentes, "btnDesmarcarTodos", "Desmarcar Todos");
  btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao = BotaoPlano(this, tabPendentes, "btnInverterSelecao", "Inverter Seleção");
  btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pgcCortes->SetActivePage(tabPendentes);
  Reabre();
}

void TF_DigitacaoPedidoListaCortesProdutos::Reabre() {
  TQuery* pedido = F_DigitacaoPedidoDetalhe->MainTable;
  const double cliente = pedido->FieldByName("CODIGO_CLIENTE")->AsFloat();
  const bool meuPedido = rdgTipoFiltro->ItemIndex() == 1;
  // Each filter is in the statement only when it filters, so that the
  // client's or the order's index finds the rows (client 0: every client).
  for (TQuery* q : {Q_Pendentes, Q_Descartados}) {
    q->Close();
    AtivaCriterio(q, {"CLIENTE"}, cliente != 0);
    AtivaCriterio(q, {"PEDIDO"}, meuPedido);
    // A parameter is set under the same condition that keeps its filter in the statement;
    // otherwise the name would be looked up in a text that no longer has it.
    if (cliente != 0) q->ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
    if (meuPedido)
      q->ParamByName("SEQUENCIAL_PEDIDO")
          .SetAsFloat(pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q->Open();
  }
}

// Runs on every opening of the pending query, so the buttons follow the list after a filter change
// or a discard. The recover and discard handlers test the Enabled state set here before doing
// anything.
void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(TDataSet& ds) {
  const bool linhas = !ds.IsEmpty();
  for (TSpeedButton* b :
       {btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    b->SetEnabled(linhas);
  ds.FieldByName("VALOR_UNITARIO")->DisplayFormat = "###,##0.0000";
  ds.FieldByName("VALOR_TOTAL_ITEM")->DisplayFormat = "###,##0.00";
  ds.FieldByName("PESO_CORTE")->DisplayFormat = "###,##0.000";
  ds.FieldByName("DISPONIVEL_PESO")->DisplayFormat = "###,##0.000";
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TObject*) { Reabre(); }
void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TObject*) { Marca(1); }
void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TObject*) { Marca(0); }
void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TObject*) { Marca(-1); }

// Como is 1 to tick, 0 to untick and any negative number to invert, where a FLAG of 1 becomes 0
// and anything else becomes 1. Each row is edited and posted in the dataset's cache, so no
// database write results. The cursor travels over the rows and is put back by the bookmark at the
// end.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(int Como) {
  TQuery* q = Q_Pendentes;
  if (!q->Active() || q->IsEmpty()) return;
  const TBookmark onde = q->GetBookmark();
  // The record numbers are asked of the view once, before the first edit, and each is then reached
  // directly instead of by stepping through the dataset.
  for (int recno : viewPendentes->DataRecNos()) {
    q->SetRecNo(recno);
    const int atual = q->FieldByName("FLAG")->AsInteger();
    q->Edit();
    q->FieldByName("FLAG")->SetAsInteger(Como < 0 ? (atual == 1 ? 0 : 1) : Como);
    q->Post();
  }
  if (q->BookmarkValid(onde)) q->GotoBookmark(onde);
}

// Walks the pending rows and returns the keys of the ticked ones. Total and Contados are added to,
// not reset, so callers start them at zero; either may be null. Suppose three ticked cuts are
// worth 100, 50 and 30 and the last has no stock: with SoComEstoque the result is two keys, Total
// 150 and Contados 3. A closed query gives an empty list and leaves both counters alone.
std::vector<Variant> TF_DigitacaoPedidoListaCortesProdutos::Marcados(bool SoComEstoque,
                                                                     double* Total, int* Contados) {
  std::vector<Variant> itens;
  TQuery* q = Q_Pendentes;
  if (!q->Active()) return itens;
  const TBookmark onde = q->GetBookmark();
  for (q->First(); !q->Eof(); q->Next()) {
    if (q->FieldByName("FLAG")->AsInteger() != 1) continue;
    if (Contados) ++*Contados;
    // Weight and boxes must both be above zero: 12 kg available with 0 boxes still leaves the cut
    // out. The tick has been counted by then, which is how Contados can exceed the number of keys
    // returned.
    if (SoComEstoque &&
        (ValorProdutos(q, "DISPONIVEL_PESO") <= 0 || ValorProdutos(q, "DISPONIVEL_CAIXA") <= 0))
      continue;
    itens.push_back(q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
    if (Total) *Total += ValorProdutos(q, "VALOR_TOTAL_ITEM");
  }
  if (q->BookmarkValid(onde)) q->GotoBookmark(onde);
  return itens;
}

// Discards the ticked cuts whether or not there is stock for them. The keys are collected before
// the question is asked, and answering anything but yes writes nothing.
void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TObject*) {
  if (!btnDescartar->Enabled()) return;
  const std::vector<Variant> itens = Marcados(false, nullptr, nullptr);
  if (itens.empty()) {
    MessageDlg("Não há itens selecionados para realizar o descarte!", mtWarning, {mbOK}, 0);
    return;
  }
  if (MessageDlg(
          "Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?",
          mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;
  NaTransacao(*Q_Pendentes->Database(), [&] {
    for (const Variant& item : itens) ExecutaSQL(kSqlDescarta, {{"SEQUENCIAL_ITEM_PEDIDO", item}});
  });
  // The discarded items now fail the pending filter and meet the discarded one, so reloading both
  // queries moves them across. The form stays open here, whereas a recovery closes it.
  Reabre();
}

// The limits are tested on the value of the cuts that would really return, those with stock,
// before any write begins. The transaction then goes cut by cut: check what is still pending, add
// it to the order, record it as rescued.
void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TObject*) {
  if (!btnRecuperar->Enabled()) return;
  TF_DigitacaoPedidoDetalhe& d = *F_DigitacaoPedidoDetalhe;
  double pendente = 0;
  int contados = 0;
  const std::vector<Variant> marcados = Marcados(true, &pendente, &contados);
  // Abort raises the silent exception, so control leaves the whole handler after the message; the
  // checks that use this lambda need no return of their own.
  auto advertencia = [](const char* texto) {
    Application().MessageBox(texto, kAdvertencia, MB_OK | MB_ICONWARNING);
    Abort();
  };
  if (d.UltrapassouLimiteCredito(false, pendente))
    advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  // The per-order and per-day limits exclude each other. Type "D" selects the daily one; any other
  // type, or a client query that is not open, falls back to the limit per order.
  const bool porDia =
      d.Q_Cliente->Active() && d.Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == "D";
  if (!porDia && d.UltrapassouLimitePedido(pendente))
    advertencia("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  if (porDia && d.UltrapassouLimiteDia(pendente))
    advertencia("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  // Tests the ticks, not the returned keys, so the message means nothing was ticked and is not
  // shown when ticked cuts merely lack stock. It comes after the limit checks, which therefore
  // also run with zero added.
  if (contados == 0) {
    MessageDlg("Não há itens selecionados para recuperar!", mtWarning, {mbOK}, 0);
    return;
  }

  const Variant pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  TQuery* q = Q_Pendentes;
  NaTransacao(*q->Database(), [&] {
    for (const Variant& item : marcados) {
      // Besides checking that the row is still there, Locate puts the cursor on this cut, and the
      // field reads below depend on that position.
      if (!q->Locate("SEQUENCIAL_ITEM_PEDIDO", item)) continue;
      const double pendenteCorte = ValorProdutos(
          AbreQuery(kSqlPendenteDoCorte, {{"SEQUENCIAL_ITEM_PEDIDO", item}}).get(), "PENDENTE");
      // Nothing is left of this cut, so it is skipped before the order is touched; the other
      // marked cuts still go ahead.
      if (pendenteCorte <= 0) continue;
      // The whole pending cut goes back onto the order, and what went back
      // is what is recorded as rescued, in the cut's own unit (a weight item
      // keeps kilograms): the cut leaves the pending list, so a second
      // recovery cannot put any of it on the order again.
      const double resgatado = pendenteCorte;
      // Both measures are taken because the order's line may be sold by a different unit than the
      // cut. A cut of 5 units averaging 2.4 kg shows 12 kg and 5 units: a weight line holding 30
      // becomes 42, a unit line holding 3 becomes 8.
      const double quilos = ValorProdutos(q, "PESO_CORTE");
      const double unidades = ValorProdutos(q, "QTDE_CORTE");

      auto destino =
          AbreQuery(kSqlItensDoProduto,
                    {{"SEQUENCIAL_PEDIDO", pedido},
                     {"SEQUENCIAL_PRODUTO", q->FieldByName("SEQUENCIAL_PRODUTO")->Value()}});
      // The result set is not read again after the insert, so it stays empty and the loop below
      // does nothing. That keeps the new line from receiving the same quantity twice.
      if (destino->IsEmpty()) {
        ExecutaSQL(
            kSqlNovoItem,
            {{"SEQUENCIAL_ITEM_PEDIDO", Variant(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO"))},
             {"SEQUENCIAL_PRODUTO", q->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
             {"SEQUENCIAL_PEDIDO", pedido},
             {"QUANTIDADE", Variant(pendenteCorte)},
             {"VALOR_UNITARIO", q->FieldByName("VALOR_UNITARIO")->Value()},
             {"MODO_EMBARQUE", q->FieldByName("MODO_EMBARQUE")->Value()},
             {"VALOR_UNITARIO_TABELA", q->FieldByName("VALOR_UNITARIO_TABELA")->Value()},
             {"TIPO_UNIDADE_MEDIDA", q->FieldByName("TIPO_UNIDADE_MEDIDA")->Value()}});
      }
      for (; !destino->Eof(); destino->Next()) {
        const double nova =
            ValorProdutos(destino.get(), "QUANTIDADE") +
            (destino->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ? quilos : unidades);
        ExecutaSQL(kSqlSomaAoItem, {{"QUANTIDADE", Variant(nova)},
                                    {"EXPEDIDO", Variant(Milesimos(nova) == 0 ? 1 : 0)},
                                    {"SEQUENCIAL_ITEM_PEDIDO",
                                     destino->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
      }
      // Just the update of the rescued quantity runs inside this wrapper, after
      // HabilitaReplicacao; the insert and the quantity updates above run outside it.
      ComReplicacaoComoEstava([&] {
        HabilitaReplicacao();
        ExecutaSQL(kSqlResgata,
                   {{"RESGATADA", Variant(resgatado)}, {"SEQUENCIAL_ITEM_PEDIDO", item}});
      });
    }
  });
  Reabre();
  Close();
}

// The guards unwind in reverse order: the list form is freed first, then the detail reloads its
// items and credit. The reload guard is declared before the form is created, so it also runs if
// the creation throws. With the button disabled, the function returns before either guard exists
// and nothing is reloaded.
void ListaCortesDoPedido(TF_DigitacaoPedidoDetalhe& Detalhe) {
  if (!Detalhe.btnListaCortesProdutos->Enabled()) return;
  ScopeExit recarrega([&Detalhe] {
    ReabreDataSet(Detalhe.Q_Item_Pedido);
    Detalhe.AtualizaSituacaoCredito();
  });
  auto* lista =
      make<TF_DigitacaoPedidoListaCortesProdutos>(&Detalhe, "F_DigitacaoPedidoListaCortesProdutos");
  ScopeExit libera([lista] { lista->Free(); });
  lista->ShowModal();
}

}  // namespace vorta
