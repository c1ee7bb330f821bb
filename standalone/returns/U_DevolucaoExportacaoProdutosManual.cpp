/*
 * Shows the items of one order in a grid and writes the two typed figures back row by row. The
 * constructor builds the query, its update statement and the controls; FormShow then picks a first
 * order and hands it to EditPedidoExit, the one place where the grid changes orders. Typing a
 * number and choosing one in the search also end there. A row travels from edit to Post to the
 * AfterPost handler, which applies it in a transaction, and GravaLinha starts that path before the
 * grid changes orders or the window closes.
 */
#include "standalone/returns/U_DevolucaoExportacaoProdutosManual.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The destructor clears this just when it still points to the window being destroyed, so a newer
// window isn't lost.
TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual = nullptr;

namespace {

const char* const kSqlItens = R"sql(
SELECT /*PRG #5123*/ P.CODIGO_PRODUTO, P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_EXPEDIDO,
       I.QUANTIDADE_PESO, I.QUANTIDADE_FATURAR
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY P.CODIGO_PRODUTO
)sql";

// The quantity to invoice follows the shipped one: typing 12 stores 12 in both columns. The OLD_
// parameter carries the key as it was read, so the row is found whatever was edited.
const char* const kSqlAlteraItem = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

// There is no ORDER BY, so when several orders are listed the database decides which one opens
// first.
const char* const kSqlPrimeiroPedido = R"sql(
SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO  WHERE SEQUENCIAL_PEDIDO IN (SELECT numero FROM vorta.clausula_in WHERE chave = 0) 
)sql";

// Gives the name to display and also serves as the test that the order exists.
const char* const kSqlCliente = R"sql(
SELECT c.razao_social FROM vorta_ven.pedido p, vorta_fin.cliente c  WHERE p.codigo_cliente = c.codigo_cliente AND p.sequencial_pedido = :sequencial_pedido
)sql";

const char* const kSqlPesquisa = R"sql(
 SELECT p.sequencial_pedido "Pedido", p.data_emissao "Data Emissão", c.razao_social "Cliente" FROM vorta_ven.pedido p, vorta_fin.cliente c WHERE p.codigo_cliente = c.codigo_cliente AND p.sequencial_pedido in (SELECT numero FROM vorta.clausula_in WHERE chave = 0) 
)sql";

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Exportação dos Produtos Expedidos - Manual";
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kSqlItens);
  Upd_Item = AtualizacaoDaQuery(this, "Upd_Item", Q_Item_Pedido, {.ModifySQL = kSqlAlteraItem});
  // Set on opening because the fields belong to the open dataset, and the query is reopened for
  // each order.
  Q_Item_Pedido->AfterOpen = [](TDataSet& d) {
    for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
      if (TField* f = d.FindField(c)) f->DisplayFormat = ",0.00";
  };
  // The screen never adds items.
  Q_Item_Pedido->AfterInsert = [](TDataSet& d) { d.Cancel(); };
  // Apply first, commit after: if the update fails, the change is still in the cache.
  Q_Item_Pedido->AfterPost = [this](TDataSet&) {
    NaTransacao(*Q_Item_Pedido->Database(), [this] { Q_Item_Pedido->ApplyUpdates(); });
    Q_Item_Pedido->CommitUpdates();
  };
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  // 0 stands for no order, so the query opens with its columns in place before an order is chosen.
  Q_Item_Pedido->ParamByName("sequencial_pedido").SetValue(Variant(0));
  Q_Item_Pedido->Open();

  TPanel* p = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lbPedido", p, "Pedido");
  EditPedido = make<TEdit>(this, "EditPedido", p);
  EditPedido->SetText("0");
  EditPedido->OnExit = [this](TObject* s) { EditPedidoExit(s); };
  b_pedido = Botao(this, "b_pedido", p, "");
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
  EditPedido->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_pedido->Click();
  };
  Label4 = Rotulo(this, "Label4", p, "-");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(DS_Item_Pedido);
  for (auto [campo, titulo, somenteLeitura] :
       std::vector<std::tuple<const char*, const char*, bool>>{
           {"CODIGO_PRODUTO", "Código", true},
           {"DESCRICAO", "Produto", true},
           {"QUANTIDADE_EXPEDIDO", "Quantidade", false},
           {"QUANTIDADE_PESO", "Peso", false}}) {
    TColumn* c = DBGrid1->AddColumn(campo);
    c->Title.Caption = titulo;
    c->ReadOnly = somenteLeitura;
  }
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() {
  if (F_DevolucaoExportacaoProdutosManual == this) F_DevolucaoExportacaoProdutosManual = nullptr;
}

// Posts a row still being typed. AfterPost then writes it to the database, so nothing more is
// needed from the callers.
void TF_DevolucaoExportacaoProdutosManual::GravaLinha() {
  if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  auto q = AbreQuery(kSqlPrimeiroPedido);
  if (!q->IsEmpty()) {
    EditPedido->SetText(q->FieldByName("SEQUENCIAL_PEDIDO")->AsString());
    // Setting the text in code doesn't leave the field, so the exit handler is called by hand.
    EditPedidoExit(EditPedido);
  } else {
    EditPedido->SetText("0");
  }
}

// The open row is saved first, since closing the query would drop it. Text that isn't a number
// reads as 0; for 0 or an unknown order the grid and name stay on the previous order.
void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TObject*) {
  GravaLinha();
  const double pedido = StrToFloatDef(Trim(EditPedido->Text()), 0);
  if (pedido == 0) return;
  auto c = AbreQuery(kSqlCliente, {{"sequencial_pedido", Variant(pedido)}});
  if (c->IsEmpty()) return;
  Label4->Caption = c->FieldByName("RAZAO_SOCIAL")->AsString();
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("sequencial_pedido").SetValue(Variant(pedido));
  Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(TObject*) {
  if (EditPedido->CanFocus()) EditPedido->SetFocus();
  const Variant p = PesquisaGlobal2(kSqlPesquisa, 1, pgWordSearch, 3, 3);
  // Null means that nothing was chosen, and the present order stays.
  if (p.IsNull()) return;
  EditPedido->SetText(p.AsString());
  EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TObject* Sender, TCloseAction& Action) {
  // Must come before the base class closes the window, while the dataset still holds the row.
  GravaLinha();
  TF_Single_Form::FormClose(Sender, Action);
}

}  // namespace vorta
