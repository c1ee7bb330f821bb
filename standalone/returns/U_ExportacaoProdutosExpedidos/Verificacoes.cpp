// Where each order lives and which of its items are moved: the order and
// item checks of both sides, the searches, showing and closing, and the
// cancellation's use of the screen.
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos/Comum.h"

namespace vorta {

using namespace exportacao_expedidos;

namespace {

// Has no condition on SITUACAO, so invoiced orders are listed too; used as the origin search
// during a cancellation, whose origin may be one.
const char* const kSqlPesquisaOrigem = R"sql(
 SELECT /*PRG #6174*/ p.sequencial_pedido "Pedido", p.numero_pedido "Nr. Pedido", p.data_emissao "Data Emissão", c.razao_social "Cliente" FROM vorta_ven.pedido p, vorta_fin.cliente c WHERE p.codigo_cliente = c.codigo_cliente 
)sql";

const char* const kSqlPesquisaOrigemAberta = R"sql(
 SELECT /*PRG #6174*/ p.sequencial_pedido "Pedido", p.numero_pedido "Nr. Pedido", p.data_emissao "Data Emissão", c.razao_social "Cliente" FROM vorta_ven.pedido p, vorta_fin.cliente c WHERE p.codigo_cliente = c.codigo_cliente   AND p.situacao <> 'F' 
)sql";

// Leaves out only situation F. A picked order still passes through VerificaPedido, whose
// destination query also excludes C.
const char* const kSqlPesquisaDestino = R"sql(
 SELECT /*PRG #6174*/ p.sequencial_pedido "Pedido", p.data_emissao "Data Emissão", c.razao_social "Cliente" FROM vorta_ven.pedido p, vorta_fin.cliente c WHERE p.codigo_cliente = c.codigo_cliente   AND p.situacao <> 'F' 
)sql";

// The order's items (the order is the program's number).
const char* const kSqlPesquisaItens = R"sql(
 SELECT /*PRG #6174*/ p.codigo_produto "Produto", p.descricao "Descrição" FROM vorta_ven.item_pedido i, vorta_ven.produto p WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = @PEDIDO@
)sql";

// FATURADO = 1 switches the situation test off; with 0, an order in situation F gives no row and
// looks the same as one that does not exist, hence the joint wording of the refusal. A null
// SITUACAO also fails the comparison and gives no row when FATURADO is 0.
const char* const kSqlOrigemLocal = R"sql(
SELECT /*PRG #6174*/ C.RAZAO_SOCIAL, P.CODIGO_EMPRESA FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (:FATURADO = 1 OR P.SITUACAO <> 'F')
)sql";

const char* const kSqlOrigemRemota = R"sql(
SELECT /*PRG #6174*/ C.RAZAO_SOCIAL, P.CODIGO_EMPRESA FROM VORTA_VEN.PEDIDO@MASTER P,
       VORTA_FIN.CLIENTE@MASTER C
 WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (:FATURADO = 1 OR P.SITUACAO <> 'F')
)sql";

// Unlike the origin, the destination has no exemption: invoiced and cancelled orders are refused
// even during a cancellation or a return.
const char* const kSqlDestinoLocal = R"sql(
SELECT /*PRG #6174*/ C.RAZAO_SOCIAL, P.CODIGO_EMPRESA FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SITUACAO NOT IN ('F', 'C')
)sql";

const char* const kSqlDestinoRemoto = R"sql(
SELECT /*PRG #6174*/ C.RAZAO_SOCIAL, P.CODIGO_EMPRESA FROM VORTA_VEN.PEDIDO@MASTER P,
       VORTA_FIN.CLIENTE@MASTER C
 WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SITUACAO NOT IN ('F', 'C')
)sql";

// A product code of 0 matches all the order's items, which is how an empty item field comes to
// mean the whole order.
const char* const kSqlItemLocal = R"sql(
SELECT /*PRG #6174*/ PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.PRODUTO PR, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P
 WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (:CODIGO_PRODUTO = 0 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)
)sql";

// An order without items answers for any product, with no item.
const char* const kSqlItemDestinoLocal = R"sql(
SELECT /*PRG #6174*/ PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.PEDIDO P
  LEFT JOIN VORTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (:CODIGO_PRODUTO = 0 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO OR I.SEQUENCIAL_ITEM_PEDIDO IS NULL)
)sql";

// Serves both sides when the local query finds nothing. Its inner joins give no row for an order
// without items, so the leniency of kSqlItemDestinoLocal does not extend through the link.
const char* const kSqlItemRemoto = R"sql(
SELECT /*PRG #6174*/ PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.PRODUTO@MASTER PR, VORTA_VEN.ITEM_PEDIDO@MASTER I, VORTA_VEN.PEDIDO@MASTER P
 WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (:CODIGO_PRODUTO = 0 OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)
)sql";

const char* const kSqlProdutosOrigem = R"sql(
SELECT /*PRG #6174*/ P.CODIGO_PRODUTO, P.DESCRICAO FROM VORTA_VEN.PRODUTO P, VORTA_VEN.ITEM_PEDIDO I
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Only whether a row comes back matters: one means that at least one box still hangs on an item of
// the order.
const char* const kSqlCaixasNoDestino = R"sql(
SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE T, VORTA_VEN.ITEM_PEDIDO I WHERE T.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Empty or non-numeric text reads as 0, which the screen takes as no order in an order field and
// as all items in an item field.
double Valor(const TEdit* e) { return StrToFloatDef(Trim(e->Text()), 0); }

// A lookup through the link MASTER. A plant whose orders all live in its own
// database defines no such link: there the other side holds no order, and
// the order or item is refused with the screen's own message instead of the
// database's complaint about the missing link.
Owned<TQuery> AbreRemota(const std::string& sql,
                         const std::vector<std::pair<std::string, Variant>>& params) {
  try {
    return AbreQuery(sql, params);
  } catch (const EDatabaseError& e) {
    // ORA-02019 is Oracle's error for a link that is not defined. Anything else, such as a link
    // that exists but cannot be reached, is passed on, so a failure is not mistaken for a missing
    // order. The null result obliges callers to test with Vazia before touching the query.
    if (e.OracleCode() != 2019) throw;
    return nullptr;
  }
}

// The null test has to come first, since AbreRemota can return no query at all.
bool Vazia(const Owned<TQuery>& q) { return !q || q->IsEmpty(); }

void Texto(TEdit* e, double v) { e->SetText(NumeroSQL(v)); }

// The cancellation's view of the screen.
class TTransferencia : public TTransferenciaExpedicao {
 public:
  // The form is also published in the global F_ExportacaoProdutosExpedidos, so it can be reached
  // there for as long as this object lives.
  explicit TTransferencia(TComponent* owner) {
    tela_ = make<TF_ExportacaoProdutosExpedidos>(owner, "F_ExportacaoProdutosExpedidos");
    F_ExportacaoProdutosExpedidos = tela_;
  }
  // The global is cleared only if it still points to this form; if another instance has taken its
  // place, that one stays published.
  ~TTransferencia() override {
    tela_->Free();
    if (F_ExportacaoProdutosExpedidos == tela_) F_ExportacaoProdutosExpedidos = nullptr;
  }
  void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override {
    tela_->SetarPedidoOrigemDestino(AOrigem, ADestino);
  }
  // The form sets this in FormClose, so it describes the transfer only once the screen has been
  // closed.
  bool vFinalizadaTransferencia() const override { return tela_->vFinalizadaTransferencia; }
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override {
    return tela_->DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino);
  }

 private:
  TF_ExportacaoProdutosExpedidos* tela_;
};

}  // namespace

// Hands the cancellation dialog a factory, so that it needs to know only the
// TTransferenciaExpedicao interface. It has to run before the dialog asks for a transfer. The
// caller owns the object it gets, and with it the form.
void InstalaTransferenciaExpedicao() {
  TF_eDocCancelamento::CriaTransferenciaExpedicao = [](TComponent* owner) {
    return std::unique_ptr<TTransferenciaExpedicao>(new TTransferencia(owner));
  };
}

// Both numbers are read from the fields at each call, so they may be values that VerificaPedido
// has not checked yet.
double TF_ExportacaoProdutosExpedidos::PedidoOrigem() const { return Valor(nedtPedOrigem); }
double TF_ExportacaoProdutosExpedidos::PedidoDestino() const { return Valor(nedtPedDestino); }

// The query is closed before its text changes, and the parameters are set after the text, because
// they belong to it. Both texts take the same two parameters; callers pass product 0 for the whole
// order.
void TF_ExportacaoProdutosExpedidos::AbreLista(TQuery* lista, bool remoto, double pedido,
                                               const Variant& produto) {
  lista->Close();
  lista->SQL.SetText(remoto ? kSqlPedidoDBLink : kSqlPedidoNormal);
  lista->ParamByName("sequencial_pedido").SetValue(Variant(pedido));
  lista->ParamByName("codigo_produto").SetValue(produto);
  lista->Open();
}

// True when either flag of the row is 1. Together with Similar it decides whether an order may be
// moved whole or only item by item.
bool TF_ExportacaoProdutosExpedidos::Composto(double pedido, bool remoto) {
  auto q = AbreQuery(remoto ? kSqlVerificaCompostoDBLink : kSqlVerificaComposto,
                     {{"sequencial_pedido", Variant(pedido)}});
  return !q->IsEmpty() && (ValorOuZero(q->FieldByName("ROMANEIO_COMPOSICAO")->Value()) == 1 ||
                           ValorOuZero(q->FieldByName("COMPOSICAO_VIRTUAL")->Value()) == 1);
}

bool TF_ExportacaoProdutosExpedidos::Similar(double pedido, bool remoto) {
  return !AbreQuery(remoto ? kSqlVerificaSimilarDBLink : kSqlVerificaSimilar,
                    {{"sequencial_pedido", Variant(pedido)}})
              ->IsEmpty();
}

// Finds out which database holds the order and records it in the side's link, which later selects
// the SQL of the move. One body serves both sides through references, so assigning antigo or link
// changes the form's own fields. It runs when an order field is left and is also called from
// FormShow and the searches.
void TF_ExportacaoProdutosExpedidos::VerificaPedido(bool origem) {
  TEdit* edit = origem ? nedtPedOrigem : nedtPedDestino;
  TLabel* rotulo = origem ? lblPedidoOrigem : lblPedidoDestino;
  double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
  std::string& link = origem ? link_PedidoOrigem : link_PedidoDestino;
  const double pedido = Valor(edit);
  // Only the destination check compares the two orders. Both are read at the moment of the call,
  // so the comparison uses what the fields hold now.
  auto iguais = [&] {
    if (!origem && PedidoDestino() == PedidoOrigem())
      Recusa("Pedido de Origem e Destino iguais, verifique!", mtError, edit);
  };
  if (pedido == 0) {
    rotulo->Caption = "-";
    iguais();
    return;
  }
  // An unchanged number skips the queries and keeps the open list. The comparison is still
  // repeated, because the origin may have changed since: with destination 200 already accepted,
  // typing 200 as the origin is caught on the next exit from the destination.
  if (pedido == antigo) {
    iguais();
    return;
  }
  (origem ? Q_Origem : Q_Destino)->Close();
  // Cleared before the lookup, so a refused number does not keep the side of the previous order.
  link.clear();
  // A return's origin is the returned order, invoiced as every returned
  // order is: its boxes go to the order that re-invoices them, as a
  // cancelled note's boxes go to another order.
  const Variant faturado(executandoCancelamentoNFe || executandoDevolucao ? 1 : 0);
  // The local database is asked first and MASTER only when it gives no row, so an order found in
  // both counts as LOCAL. Rows filtered out by situation also count as not found: an invoiced
  // order 300 in ordinary use goes on to the remote query and is refused if that gives nothing
  // either.
  auto local = origem ? AbreQuery(kSqlOrigemLocal,
                                  {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"FATURADO", faturado}})
                      : AbreQuery(kSqlDestinoLocal, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
  if (!local->IsEmpty()) {
    rotulo->Caption = local->FieldByName("RAZAO_SOCIAL")->AsString();
    link = "LOCAL";
  } else {
    auto remoto = origem ? AbreRemota(kSqlOrigemRemota, {{"SEQUENCIAL_PEDIDO", Variant(pedido)},
                                                         {"FATURADO", faturado}})
                         : AbreRemota(kSqlDestinoRemoto, {{"SEQUENCIAL_PEDIDO", Variant(pedido)}});
    // The lines after this block use remoto without a test, so Recusa must not return here.
    if (Vazia(remoto)) {
      rotulo->Caption = "";
      Recusa(origem ? "Pedido Inexistente ou já Faturado!"
                    : "Pedido Inexistente, Cancelado ou já Faturado!",
             mtError, edit);
    }
    rotulo->Caption = remoto->FieldByName("RAZAO_SOCIAL")->AsString();
    link = "REMOTO";
  }
  iguais();
  // Remembered only after all checks have passed. A pair refused as equal is not recorded, so the
  // next exit looks the order up again.
  antigo = pedido;
}

// Checks the item field and opens that side's list of boxes. It works out the side anew from where
// the item is found, without consulting the link set by VerificaPedido. Without an order it does
// nothing.
void TF_ExportacaoProdutosExpedidos::VerificaItem(bool origem) {
  const double pedido = origem ? PedidoOrigem() : PedidoDestino();
  if (pedido == 0) return;
  TEdit* edit = origem ? Edt_ItemOrigem : Edt_ItemDestino;
  TLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
  double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
  TQuery* lista = origem ? Q_Origem : Q_Destino;
  const double produto = Valor(edit);
  const std::vector<std::pair<std::string, Variant>> p{{"SEQUENCIAL_PEDIDO", Variant(pedido)},
                                                       {"CODIGO_PRODUTO", Variant(produto)}};
  // The destination uses the outer-join query, so a local order still without items gives a row
  // whose item is null. That is accepted, and the item number becomes 0.
  auto achado = AbreQuery(origem ? kSqlItemLocal : kSqlItemDestinoLocal, p);
  bool remoto = false;
  if (achado->IsEmpty()) {
    achado = AbreRemota(kSqlItemRemoto, p);
    remoto = true;
    if (Vazia(achado)) {
      rotulo->Caption = "";
      // The list is closed before the refusal, so boxes of the previous item do not stay on screen
      // beside an invalid one.
      lista->Close();
      Recusa("Item Pedido inexistente!", mtError, edit);
    }
  }
  if (produto != 0) {
    rotulo->Caption = achado->FieldByName("DESCRICAO")->AsString();
    item = ValorOuZero(achado->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
  } else {
    // Only the origin, and only for the whole order, is tested for composite and similar products.
    // Typing a product code skips this branch, which is the item-by-item way the messages ask for.
    if (origem) {
      if (Composto(pedido, remoto)) {
        rotulo->Caption = "";
        Recusa(
            "O Pedido Origem possui itens com produto composto! É necessário transferir item "
            "a item!",
            mtError, edit);
      }
      if (Similar(pedido, remoto)) {
        rotulo->Caption = "";
        Recusa(
            "O Pedido Origem possui itens com produto similar! É necessário transferir item "
            "a item!",
            mtError, edit);
      }
    }
    rotulo->Caption = "<Todos>";
    item = 0;
  }
  // Reached only once every check has passed, so a refusal does not open a list.
  AbreLista(lista, remoto, pedido, Variant(produto));
  // The visibility test matters because the undo runs this check without showing the form.
  if (origem && Visible() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

// These exit handlers are also called directly by the searches, FormShow, FormClose and the undo,
// so a value set by code goes through the same checks as one typed by the user.
void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject*) { VerificaPedido(true); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject*) { VerificaPedido(false); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject*) { VerificaItem(true); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject*) { VerificaItem(false); }

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject*) {
  if (Visible() && nedtPedOrigem->CanFocus()) nedtPedOrigem->SetFocus();
  // A cancellation has to find invoiced orders, so it gets the search without the situation
  // filter. A null result means nothing was picked, and the field keeps its value. Otherwise the
  // check runs at once, without waiting for the user to leave the field.
  const Variant p =
      PesquisaGlobal2(executandoCancelamentoNFe ? kSqlPesquisaOrigem : kSqlPesquisaOrigemAberta, 1,
                      pgWordSearch, 3, 4);
  if (p.IsNull()) return;
  nedtPedOrigem->SetText(p.AsString());
  nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject*) {
  if (Visible() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
  const Variant p = PesquisaGlobal2(kSqlPesquisaDestino, 1, pgWordSearch, 3, 3);
  if (p.IsNull()) return;
  nedtPedDestino->SetText(p.AsString());
  nedtPedDestinoExit(nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject*) {
  if (Visible() && Edt_ItemOrigem->CanFocus()) Edt_ItemOrigem->SetFocus();
  // The order goes into the text itself, since PesquisaGlobal2 is given a finished statement and
  // no parameters. It passes through PedidoOrigem first, so it is a number; with no order typed it
  // is 0.
  const Variant p = PesquisaGlobal2(
      StringReplace(kSqlPesquisaItens, "@PEDIDO@", NumeroSQL(PedidoOrigem()), true, false), 1,
      pgWordSearch, 3, 2);
  if (p.IsNull()) return;
  Edt_ItemOrigem->SetText(p.AsString());
  Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject*) {
  if (Visible() && Edt_ItemDestino->CanFocus()) Edt_ItemDestino->SetFocus();
  const Variant p = PesquisaGlobal2(
      StringReplace(kSqlPesquisaItens, "@PEDIDO@", NumeroSQL(PedidoDestino()), true, false), 1,
      pgWordSearch, 3, 2);
  if (p.IsNull()) return;
  Edt_ItemDestino->SetText(p.AsString());
  Edt_ItemDestinoExit(Edt_ItemDestino);
}

// Transfer buttons start disabled. Orders filled in before the form is shown are checked and then
// locked, so the user cannot swap the orders the caller chose.
void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  for (TSpeedButton* b :
       {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
    b->SetEnabled(false);
  if (PedidoOrigem() != 0) {
    nedtPedOrigemExit(nedtPedOrigem);
    nedtPedOrigem->SetEnabled(false);
  }
  if (PedidoDestino() != 0) {
    nedtPedDestinoExit(nedtPedDestino);
    nedtPedDestino->SetEnabled(false);
  }
  // Ordinary use ends here, and so does an undo: without this test the undo would go on to repeat
  // the very move it is meant to reverse.
  if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
  // A cancellation without composite or similar products moves everything by itself: both item
  // fields are set to 0 and checked, which opens the lists, and the button is pressed if the
  // origin has boxes. The handler asks nothing in this mode.
  if (!vSimilarComposicao) {
    Edt_ItemOrigem->SetEnabled(true);
    Edt_ItemOrigem->SetText("0");
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    btnOrigemDestinoTodos->SetEnabled(true);
    Edt_ItemDestino->SetEnabled(true);
    Edt_ItemDestino->SetText("0");
    Edt_ItemDestinoExit(Edt_ItemDestino);
    if (!Q_Origem->IsEmpty()) btnOrigemDestinoTodos->Click();
  }
  // With composite or similar products the controls are opened for the user to move item by item;
  // otherwise the move has already been tried above and they are locked. The order searches stay
  // off either way.
  for (TControl* c : std::initializer_list<TControl*>{
           nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, btnDestinoOrigemTodos,
           btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem, b_item_destino})
    c->SetEnabled(vSimilarComposicao);
  btnPsqPedOrigem->SetEnabled(false);
  btnPsqPedDestino->SetEnabled(false);
}

// Works out whether the cancellation may treat the transfer as complete, that is, whether the
// origin has no boxes left. Outside a cancellation, or without an origin, the answer stays false.
void TF_ExportacaoProdutosExpedidos::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form::FormClose(Sender, Action);
  vFinalizadaTransferencia = false;
  if (!executandoCancelamentoNFe || PedidoOrigem() == 0) return;
  if (vSimilarComposicao) {
    auto produtos = AbreQuery(kSqlProdutosOrigem, {{"SEQUENCIAL_PEDIDO", Variant(PedidoOrigem())}});
    vFinalizadaTransferencia = !produtos->IsEmpty();
    // The whole order cannot be listed at once here, because VerificaItem refuses code 0 for such
    // orders; each product is therefore loaded through the item field. With three products and
    // boxes left in the second, the loop ends there with false. An order without products also
    // gives false.
    for (produtos->First(); !produtos->Eof() && vFinalizadaTransferencia; produtos->Next()) {
      Edt_ItemOrigem->SetText(produtos->FieldByName("CODIGO_PRODUTO")->AsString());
      Edt_ItemOrigemExit(Edt_ItemOrigem);
      if (!Q_Origem->IsEmpty()) vFinalizadaTransferencia = false;
    }
  } else {
    // The list is reloaded with product 0, so the answer comes from the database and not from
    // whatever item was last shown.
    AbreLista(Q_Origem, link_PedidoOrigem == "REMOTO", PedidoOrigem(), Variant(0));
    vFinalizadaTransferencia = Q_Origem->IsEmpty();
  }
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return;
  // Set before the form is shown, because FormShow and VerificaPedido branch on it: without it an
  // invoiced origin would be refused.
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  Texto(nedtPedOrigem, AOrigem);
  Edt_ItemOrigem->SetText("0");
  Texto(nedtPedDestino, ADestino);
  Edt_ItemDestino->SetText("0");
  // Has to be known before ShowModal, since FormShow uses it to choose between the automatic move
  // and item by item. Both tests look in the local database.
  vSimilarComposicao = Composto(AOrigem, false) || Similar(AOrigem, false);
  // An undo only needs the fields and flags prepared; it drives the form itself, without showing
  // it.
  if (!vDesfazerTransferenciaPedido) ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem,
                                                                              double ADestino) {
  if (AOrigem == 0 || ADestino == 0) return true;
  // Raised before the other calls because three places depend on it: SetarPedidoOrigemDestino then
  // skips ShowModal, FormShow stops before the automatic move, and TransfereCaixas accepts an
  // empty list in silence.
  vDesfazerTransferenciaPedido = true;
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  // An earlier FormShow may have locked the order fields, so they are enabled and filled again
  // before the checks.
  for (TEdit* e : {nedtPedOrigem, nedtPedDestino}) e->SetEnabled(true);
  Texto(nedtPedOrigem, AOrigem);
  Texto(nedtPedDestino, ADestino);
  Edt_ItemOrigem->SetText("0");
  Edt_ItemDestino->SetText("0");
  // Called by hand because the form is not displayed; this is what runs the order checks that set
  // both links.
  FormShow(this);
  // Orders with composite or similar products are not moved back automatically. The undo succeeds
  // only if the destination holds no boxes; otherwise the user is told and false stops the caller.
  if (vSimilarComposicao) {
    if (!AbreQuery(kSqlCaixasNoDestino, {{"SEQUENCIAL_PEDIDO", Variant(ADestino)}})->IsEmpty()) {
      MessageDlg(
          "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição "
          "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
          "\"Transferência Expedição\" de todos os Pedidos de Destino",
          mtError, {mbOK});
      return false;
    }
    return true;
  }
  // Both lists have to be open before the move: Q_Destino is its source, and these checks also
  // reset the item numbers to 0, meaning all items.
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  Edt_ItemDestinoExit(Edt_ItemDestino);
  btnDestinoOrigemTodos->SetEnabled(true);
  // Moves all boxes from destination to origin without a question. A refusal or database error
  // leaves as an exception, so true is returned only when the move ended normally or had nothing
  // to bring back.
  btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
  return true;
}

}  // namespace vorta
