// Construction of the box-transfer screen and the statements of both
// sides.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/ui/Keys.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos/Comum.h"

namespace vorta {

// Null until a screen is assigned to it, and null again once that screen is destroyed, so test it
// before use.
TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace exportacao_expedidos {

// The boxes of the order's items of a product (0 = every product).
const char* const kSqlPedidoNormal = R"sql(
SELECT /*PRG #6174*/ 'LOCAL' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,
       L.SEQUENCIAL_PRODUTO,
       SUBSTR(TO_CHAR(PL.CODIGO_PRODUTO, 'FM00000000') || ' - ' || PL.DESCRICAO, 1, 250) PRODUTO,
       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,
       L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,
       (SELECT MAX(NVL(ITP.SIF, LE.CODIGO_SIF)) FROM VORTA_PCP.LOTE_ENTRADA LE
          LEFT JOIN VORTA_PCP.ITEM_TABELA_PCP ITP ON ITP.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP
         WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PI,
       VORTA_VEN.PRODUTO PL
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
   AND PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND (:codigo_produto = 0 OR PI.CODIGO_PRODUTO = :codigo_produto)
 ORDER BY L.NUMERO_CAIXA
)sql";

// Returns the same columns as the local statement, so one grid can show either; only TIPO tells
// them apart. The SIF subselect has no @MASTER: it reads this plant's entry lots and gives null
// for a box they don't hold. The product filter tests PI, the product the item sells, not PL, the
// product in the box, so a component's box is listed under the code of the composite that was
// ordered.
const char* const kSqlPedidoDBLink = R"sql(
SELECT /*PRG #6174*/ 'REMOTO' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA,
       L.SEQUENCIAL_PRODUTO,
       SUBSTR(TO_CHAR(PL.CODIGO_PRODUTO, 'FM00000000') || ' - ' || PL.DESCRICAO, 1, 250) PRODUTO,
       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, I.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,
       L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,
       (SELECT MAX(NVL(ITP.SIF, LE.CODIGO_SIF)) FROM VORTA_PCP.LOTE_ENTRADA LE
          LEFT JOIN VORTA_PCP.ITEM_TABELA_PCP ITP ON ITP.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP
         WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE@MASTER L, VORTA_VEN.ITEM_PEDIDO@MASTER I,
       VORTA_VEN.PRODUTO@MASTER PI, VORTA_VEN.PRODUTO@MASTER PL
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
   AND PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND (:codigo_produto = 0 OR PI.CODIGO_PRODUTO = :codigo_produto)
 ORDER BY L.NUMERO_CAIXA
)sql";

// The destination items that can take a box of the product: the product
// itself, a parent of it, or a parent of a parent.
const char* const kSqlItemPedidoDestinoLocal = R"sql(
SELECT /*PRG #6174*/ I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
UNION ALL
SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.COMPOSICAO C
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND C.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
UNION ALL
SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.COMPOSICAO C,
       VORTA_VEN.COMPOSICAO C2
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
   AND C2.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
)sql";

// Orders and compositions are both read through the link, so the other database's composition
// decides. Example: with compositions 10 to 20 and 20 to 30, a box of product 30 finds an item
// selling 30 in the first branch, one selling 20 in the second and one selling 10 in the third.
// UNION ALL keeps duplicates: if 10 also holds 30 directly, its item comes back twice. No ORDER BY
// fixes which item comes first. A sequencial_item_pedido of 0 accepts every item of the order.
const char* const kSqlItemPedidoDestinoRemoto = R"sql(
SELECT /*PRG #6174*/ I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO@MASTER I
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
UNION ALL
SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO@MASTER I, VORTA_VEN.COMPOSICAO@MASTER C
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND C.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
UNION ALL
SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO@MASTER I, VORTA_VEN.COMPOSICAO@MASTER C,
       VORTA_VEN.COMPOSICAO@MASTER C2
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
   AND C2.SEQUENCIAL_PRODUTO_FILHO = :sequencial_produto_expedido
   AND (:sequencial_item_pedido = 0 OR I.SEQUENCIAL_ITEM_PEDIDO = :sequencial_item_pedido)
)sql";

// One row per item, highest ROMANEIO_COMPOSICAO first: items with 0, 1 and null come back as 1, 0,
// 0, so the first row alone shows whether some item has a value above 0. The NVL in the ORDER BY
// matters, as Oracle puts nulls first in a descending sort. COMPOSICAO_VIRTUAL belongs to the
// product of its own row and is not the highest of the order.
const char* const kSqlVerificaComposto = R"sql(
SELECT /*PRG #6174*/ NVL(P.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,
       NVL(VORTA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY NVL(P.ROMANEIO_COMPOSICAO, 0) DESC
)sql";

// The function is also called through the link, so it runs in the other database, where the
// product's CODIGO_MATERIAL was read.
const char* const kSqlVerificaCompostoDBLink = R"sql(
SELECT /*PRG #6174*/ NVL(P.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,
       NVL(VORTA_MAT.COMPOSICAO_VIRTUAL@MASTER(P.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL
  FROM VORTA_VEN.ITEM_PEDIDO@MASTER I, VORTA_VEN.PRODUTO@MASTER P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY NVL(P.ROMANEIO_COMPOSICAO, 0) DESC
)sql";

// Finds a row when an item's product is in GRUPO_PRODUTO on either side of the pair, and none when
// no item is. The value returned is the group's SEQUENCIAL_PRODUTO, not necessarily the item's:
// for a pair with product 7 and substituted product 5, an item selling 5 and an item selling 7
// both yield 7.
const char* const kSqlVerificaSimilar = R"sql(
SELECT /*PRG #6174*/ G.SEQUENCIAL_PRODUTO FROM VORTA_VEN.GRUPO_PRODUTO G, VORTA_VEN.ITEM_PEDIDO I
 WHERE (G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

// Both tables must be read through the link, since the join compares product keys of the same
// database.
const char* const kSqlVerificaSimilarDBLink = R"sql(
SELECT /*PRG #6174*/ G.SEQUENCIAL_PRODUTO FROM VORTA_VEN.GRUPO_PRODUTO@MASTER G,
       VORTA_VEN.ITEM_PEDIDO@MASTER I
 WHERE (G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

// Has no link version: the record of a move is written in this plant's database whichever side the
// orders are on. The key is a bind, so the caller must supply it before executing. The block does
// not commit, so the row stands or falls with the caller's transaction. USER is the database login
// of the session.
const char* const kSqlControle = R"sql(
BEGIN /*PRG #6174*/
  INSERT INTO VORTA_VEN.CONTROLE_ETIQUETA
    (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO,
     DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)
  VALUES
    (:ID_CONTROLE_ETIQUETA, :NUMERO_CAIXA, :SEQUENCIAL_PEDIDO_ORIGEM, :SEQUENCIAL_PEDIDO_DESTINO,
     :DATA_TRANSFERENCIA, USER);
END;
)sql";

}  // namespace exportacao_expedidos

using namespace exportacao_expedidos;

namespace {

// Builds the box grid used by both sides. The view is returned and the grid control comes back
// through grade.
TcxGridDBTableView* GradeCaixas(TForm* f, const char* nome, TWinControl* pai, TDataSource* ds,
                                TcxGrid** grade) {
  TcxGridDBTableView* v = Grade(f, nome, pai, ds, grade);
  v->OptionsSelection.MultiSelect = true;
  v->OptionsData.Editing = false;
  // The names must match column aliases in both the local and the link list statement, because the
  // same grid shows either.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"NUMERO_CAIXA", "Número Caixa"},
                                                        {"PRODUTO", "Produto"},
                                                        {"DATA_PRODUCAO", "Data Produção"},
                                                        {"PESO", "Peso"},
                                                        {"QUANTIDADE", "Qtde"},
                                                        {"CODIGO_SIF", "SIF"},
                                                        {"ID_ITEM_PEDIDO_LOTE", "Seq Item Lote"}})
    Coluna(v, campo, titulo);
  return v;
}

}  // namespace

// The order of the steps matters: queries come before their data sources, and the sources before
// the grids that show them. The transfer buttons are made last, so until then the members pointing
// to them are null.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* owner)
    : TF_Single_Form(owner) {
  using Tela = TF_ExportacaoProdutosExpedidos;
  Caption = "Exportação de Produtos Expedidos";
  WindowState = wsMaximized;
  B_Sair->Hint = "Fechar a tela";
  // The two lists get no statement here because each has a local and a link version; Q_Controle
  // has a single one and receives it at once.
  Q_Origem = QueryDaTela(this, "Q_Origem");
  Q_Destino = QueryDaTela(this, "Q_Destino");
  for (TQuery* q : {Q_Origem, Q_Destino}) {
    q->Tag = 6174;
    // The PESO field is looked up after each opening, and the test covers a result without that
    // column.
    q->AfterOpen = [this](TDataSet& d) {
      if (TField* f = d.FindField("PESO")) f->DisplayFormat = "##,###,##0.0";
      HabilitaBotoesTransferencia();
    };
    // The state of the buttons depends on both queries, so an event on either one recomputes all
    // four.
    q->AfterScroll = [this](TDataSet&) { HabilitaBotoesTransferencia(); };
    q->AfterClose = [this](TDataSet&) { HabilitaBotoesTransferencia(); };
  }
  DS_Origem = FonteDe(this, "DS_Origem", Q_Origem);
  DS_Destino = FonteDe(this, "DS_Destino", Q_Destino);
  Q_Item_Pedido_Destino = QueryDaTela(this, "Q_Item_Pedido_Destino");
  Q_Controle = QueryDaTela(this, "Q_Controle", kSqlControle);

  // Builds one side of the screen and fills the form's members through the reference parameters.
  // The control names don't follow one pattern (lb_ItemOrigem, Lb_ItemDestino), so most are
  // spelled out for each side instead of being put together from a suffix.
  auto lado = [this](const char* titulo, const char* nome, TEdit*& pedido, TSpeedButton*& psqPedido,
                     TLabel*& rotuloPedido, TEdit*& item, TSpeedButton*& psqItem,
                     TLabel*& rotuloItem, TcxGrid*& grade, TcxGridDBTableView*& vista,
                     TDataSource* ds, bool origem) {
    TGroupBox* g = Grupo(this, nome, this, titulo);
    const std::string s = origem ? "Origem" : "Destino";
    Rotulo(this, "lbPedido" + s, g, "Pedido");
    pedido = make<TEdit>(this, origem ? "nedtPedOrigem" : "nedtPedDestino", g);
    pedido->SetText("0");
    psqPedido = Botao(this, origem ? "btnPsqPedOrigem" : "btnPsqPedDestino", g, "");
    rotuloPedido = Rotulo(this, origem ? "lblPedidoOrigem" : "lblPedidoDestino", g, "-");
    Rotulo(this, "lbItem" + s, g, "Item");
    item = make<TEdit>(this, origem ? "Edt_ItemOrigem" : "Edt_ItemDestino", g);
    item->SetText("0");
    psqItem = Botao(this, origem ? "b_item_origem" : "b_item_destino", g, "");
    rotuloItem = Rotulo(this, origem ? "lb_ItemOrigem" : "Lb_ItemDestino", g, "<Todos>");
    vista = GradeCaixas(this, origem ? "cxGridOrigem" : "cxGridDestino", g, ds, &grade);
    // F3 in an edit presses the search button beside it. The lambda copies the button pointer, so
    // the buttons must already exist at this point.
    for (auto [e, b] : {std::pair{pedido, psqPedido}, std::pair{item, psqItem}})
      e->OnKeyDown = [b](TObject*, Word& k, TShiftState) {
        if (k == VK_F3) b->Click();
      };
    return g;
  };
  gbOrigem =
      lado(" Origem ", "gbOrigem", nedtPedOrigem, btnPsqPedOrigem, lblPedidoOrigem, Edt_ItemOrigem,
           b_item_origem, lb_ItemOrigem, cxGridOrigem, cxGridOrigemDBTableView1, DS_Origem, true);
  gbDestino = lado(" Destino ", "gbDestino", nedtPedDestino, btnPsqPedDestino, lblPedidoDestino,
                   Edt_ItemDestino, b_item_destino, Lb_ItemDestino, cxGridDestino,
                   cxGridDestinoDBTableView1, DS_Destino, false);
  // Connects the exit event only when the control is a TEdit; anything else is silently left
  // unconnected. The handlers are virtual, so the call through the member pointer reaches an
  // override in a derived screen.
  auto liga = [this](TWinControl* c, void (Tela::*h)(TObject*)) {
    if (auto* e = dynamic_cast<TEdit*>(c)) e->OnExit = [this, h](TObject* s) { (this->*h)(s); };
  };
  liga(nedtPedOrigem, &Tela::nedtPedOrigemExit);
  liga(nedtPedDestino, &Tela::nedtPedDestinoExit);
  liga(Edt_ItemOrigem, &Tela::Edt_ItemOrigemExit);
  liga(Edt_ItemDestino, &Tela::Edt_ItemDestinoExit);
  btnPsqPedOrigem->OnClick = [this](TObject* s) { btnPsqPedOrigemClick(s); };
  btnPsqPedDestino->OnClick = [this](TObject* s) { btnPsqPedDestinoClick(s); };
  b_item_origem->OnClick = [this](TObject* s) { b_item_origemClick(s); };
  b_item_destino->OnClick = [this](TObject* s) { b_item_destinoClick(s); };
  TPanel* meio = Painel(this, "pnlBotoes", this);
  // Handlers are called through a member pointer here too, so overrides are honoured.
  auto botao = [this, meio](const char* nome, const char* titulo, const char* dica,
                            void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, meio, titulo, dica);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  btnOrigemDestino =
      botao("btnOrigemDestino", ">", "Insere o registro selecionado", &Tela::btnOrigemDestinoClick);
  btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", ">>", "Insere todos registros",
                                &Tela::btnOrigemDestinoTodosClick);
  btnDestinoOrigem = botao("btnDestinoOrigem", "<", "Retorna o registro selecionado",
                           &Tela::btnDestinoOrigemClick);
  btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", "<<", "Retorna todos registros",
                                &Tela::btnDestinoOrigemTodosClick);
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos() {
  // Only the registered screen clears the global; destroying another instance leaves it alone.
  if (F_ExportacaoProdutosExpedidos == this) F_ExportacaoProdutosExpedidos = nullptr;
}

void TF_ExportacaoProdutosExpedidos::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  // Puts the mode flags back to a plain clerk session, so a caller that sets them must do so after
  // this has run.
  executandoDevolucao = vFinalizadaTransferencia = executandoCancelamentoNFe = false;
  vSimilarComposicao = true;
  nTodos = 0;
}

// Runs from the query events, and sets all four buttons from the current state of both lists.
void TF_ExportacaoProdutosExpedidos::HabilitaBotoesTransferencia() {
  // The first button stands for all four, as the constructor creates them in a row and opens no
  // query in between.
  if (!btnOrigemDestino) return;
  // A direction needs a box to take and an open list on the other side. With three boxes at the
  // source and an open but empty destination, > and >> are enabled while < and << are not; with
  // the destination closed, all four are disabled.
  const bool origem = Q_Origem->Active() && !Q_Origem->IsEmpty() && Q_Destino->Active();
  const bool destino = Q_Destino->Active() && !Q_Destino->IsEmpty() && Q_Origem->Active();
  btnOrigemDestino->SetEnabled(origem);
  btnOrigemDestinoTodos->SetEnabled(origem);
  btnDestinoOrigem->SetEnabled(destino);
  btnDestinoOrigemTodos->SetEnabled(destino);
}

}  // namespace vorta
