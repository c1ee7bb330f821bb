/*
 * Edits one item of an outgoing note together with the weighings listed under it. The item row
 * belongs to the note screen and the note header to the invoiced-notes list, so both
 * F_Faturamento_Nota_Saida and F_Nota_Faturada must exist before this form is shown. FormShow
 * binds the fields to the item and reopens the weighings for its key; leaving a field or picking a
 * unit recalculates the item's total. Posting or deleting a weighing also moves the net weight in
 * the note header. Verifica_Pesagens compares the weighings with the item's quantity and raises to
 * stop the caller when they disagree.
 */
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"

#include <utility>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

// Cleared by the destructor, so it doesn't outlive the form it points to.
TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

const char* const kProdutos = R"sql(
SELECT /*PRG# 4406*/ PR.DESCRICAO "Descrição", PR.CODIGO_PRODUTO "Código"
  FROM VORTA_VEN.PRODUTO PR
 WHERE UPPER(PR.DESCRICAO) LIKE :wordsearch
 ORDER BY PR.DESCRICAO
)sql";

// Outside METODO_C a note of an order carries that order's products only.
const char* const kProdutosDoPedido = R"sql(
SELECT /*PRG# 4406*/ PR.DESCRICAO "Descrição", PR.CODIGO_PRODUTO "Código"
  FROM VORTA_VEN.PRODUTO PR
 WHERE UPPER(PR.DESCRICAO) LIKE :wordsearch
   AND PR.SEQUENCIAL_PRODUTO IN (SELECT IP.SEQUENCIAL_PRODUTO FROM VORTA_VEN.ITEM_PEDIDO IP
                                  WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO)
 ORDER BY PR.DESCRICAO
)sql";

// Keyed by the item, so one run removes the whole set of weighings; kExcluiItemLote removes a
// single one.
const char* const kExcluiPesagens = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM
)sql";

// FormShow fills the parameter with the current item's key before opening. Ordering by the
// weighing's own key lists the rows in key order.
const char* const kItemLote = R"sql(
SELECT /*PRG# 4406*/ ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO,
       NUMERO_CAIXA, DATA_PRODUCAO
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE
 WHERE ID_ITEM_SAIDA_PRODUTO = :id_item_saida_produto
 ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE
)sql";

const char* const kInsereItemLote = R"sql(
INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE
  (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO)
VALUES
  (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO, :NUMERO_CAIXA,
   :DATA_PRODUCAO)
)sql";

// The item key is left out of SET, so an edited weighing stays with the item it was created for.
// The OLD_ parameter carries the key as it was read, which finds the stored row.
const char* const kAlteraItemLote = R"sql(
UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE
   SET ID_LOTE = :ID_LOTE, PESO = :PESO, NUMERO_CAIXA = :NUMERO_CAIXA,
       DATA_PRODUCAO = :DATA_PRODUCAO
 WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE
)sql";

const char* const kExcluiItemLote = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE
 WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE
)sql";

}  // namespace

// Builds the controls and wires the weighings' dataset events. The item fields get their data
// source later, in FormShow, because it belongs to the note screen.
TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Item";
  Height = 200;
  auto edit = [this](const char* name) { return make<TDBEdit>(this, name, this); };
  DBEdit_Produto = edit("DBEdit_Produto");
  DBEdit_Produto->OnExit = [this](TObject* s) { DBEdit_ProdutoExit(s); };
  B_PesquisaProduto = make<TSpeedButton>(this, "B_PesquisaProduto", this);
  B_PesquisaProduto->Flat = true;
  B_PesquisaProduto->OnClick = [this](TObject* s) { B_PesquisaProdutoClick(s); };
  // Zeroing the key marks F3 as handled. The enabled test matters because FormShow disables the
  // button for an existing item, whose product must not change.
  DBEdit_Produto->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    Key = 0;
    if (B_PesquisaProduto->Enabled()) B_PesquisaProduto->Click();
  };
  DBEdit_DescricaoProduto = edit("DBEdit_DescricaoProduto");
  DBEdit_DescricaoProduto->ReadOnly = true;
  DBEdit_Quantidade = edit("DBEdit_Quantidade");
  DBEdit_Peso = edit("DBEdit_Peso");
  DBEdit_ValorUnitario = edit("DBEdit_ValorUnitario");
  Label_Desconto = make<TLabel>(this, "Label_Desconto", this);
  Label_Desconto->Caption = "Desconto";
  DBEdit_Desconto = edit("DBEdit_Desconto");
  Label_Percentual = make<TLabel>(this, "Label_Percentual", this);
  Label_Percentual->Caption = "%";
  for (TDBEdit* e : {DBEdit_Quantidade, DBEdit_ValorUnitario, DBEdit_Desconto})
    e->OnExit = [this](TObject*) { CalculaTotal(); };
  // Items and Values pair up by position: index 0 stores "P" and index 1 stores "U". CalculaTotal
  // and Verifica_Pesagens test these indexes, so a change of order here must be made there too.
  DBRadioGroup_Unidade = make<TDBRadioGroup>(this, "DBRadioGroup_Unidade", this);
  DBRadioGroup_Unidade->Items.Add("Peso");
  DBRadioGroup_Unidade->Items.Add("Unidade");
  DBRadioGroup_Unidade->Values.Add("P");
  DBRadioGroup_Unidade->Values.Add("U");
  DBRadioGroup_Unidade->OnClick = [this](TObject*) { CalculaTotal(); };
  DBEdit_ValorTotal = edit("DBEdit_ValorTotal");
  DBEdit_ValorTotal->ReadOnly = true;
  RotulaCampos(this, {{DBEdit_Produto, "Produto"},
                      {DBEdit_Quantidade, "Quantidade"},
                      {DBEdit_Peso, "Peso"},
                      {DBEdit_ValorUnitario, "Valor Unitário"},
                      {DBEdit_ValorTotal, "Valor Total"}});

  Q_Item_Lote = QueryDaTela(this, "Q_Item_Lote", kItemLote);
  Upd_Item_Lote = AtualizacaoDaQuery(
      this, "Upd_Item_Lote", Q_Item_Lote,
      {.InsertSQL = kInsereItemLote, .ModifySQL = kAlteraItemLote, .DeleteSQL = kExcluiItemLote});
  // The note's net weight follows its weighings: a new one adds its weight,
  // a changed one only the difference, or each edit would count it again,
  // and a deleted one takes its weight away.
  auto moveLiquido = [](double diferenca) {
    // The weight is changed in the list's own note row, which is put in edit if needed and is not
    // posted here; it is stored when the note is saved.
    TQuery* nota = F_Nota_Faturada->Q_Nota_Fiscal;
    if (!nota->Editing()) nota->Edit();
    TField* liquido = nota->FieldByName("PESO_LIQUIDO");
    liquido->SetAsFloat(liquido->AsFloat() + diferenca);
  };
  Q_Item_Lote->BeforePost = [this, moveLiquido](TDataSet& ds) {
    TField* peso = ds.FieldByName("PESO");
    if (peso->AsFloat() < 0) Recusa("O \"peso\" não pode ser menor zero!", mtWarning, DBGrid_Lote);
    // An old value counts only when an existing row is edited. Changing 10.000 to 12.500 moves the
    // note by 2.500, while a new weighing of 12.500 has no earlier value, so the whole 12.500 is
    // added. A null old weight counts as 0.
    const Variant antes = ds.State() == dsEdit ? peso->OldValue() : Variant();
    const double anterior = antes.IsNumeric() ? antes.AsFloat() : 0;
    moveLiquido(peso->AsFloat() - anterior);
  };
  // Runs before the delete because the row's weight can still be read then.
  Q_Item_Lote->BeforeDelete = [moveLiquido](TDataSet& ds) {
    moveLiquido(-ds.FieldByName("PESO")->AsFloat());
  };
  // Post leaves the row in the update cache. ApplyUpdates writes it through Upd_Item_Lote, and
  // CommitUpdates then clears the cache so that the same change isn't sent again.
  Q_Item_Lote->AfterPost = [this](TDataSet&) {
    Q_Item_Lote->ApplyUpdates();
    Q_Item_Lote->CommitUpdates();
  };
  DS_Item_Lote = FonteDe(this, "DS_Item_Lote", Q_Item_Lote);
  DBGrid_Lote = make<TDBGrid>(this, "DBGrid_Lote", this);
  DBGrid_Lote->SetDataSource(DS_Item_Lote);
  DBGrid_Lote->AddColumn("ID_LOTE")->Title.Caption = "Lote";
  DBGrid_Lote->AddColumn("PESO")->Title.Caption = "Peso";
  B_AdicionaPesagem = make<TSpeedButton>(this, "B_AdicionaPesagem", this);
  B_AdicionaPesagem->Caption = "&Adiciona";
  B_AdicionaPesagem->OnClick = [this](TObject* s) { B_AdicionaPesagemClick(s); };
  B_ModificaPesagem = make<TSpeedButton>(this, "B_ModificaPesagem", this);
  B_ModificaPesagem->Caption = "&Modifica";
  B_ModificaPesagem->OnClick = [this](TObject* s) { B_ModificaPesagemClick(s); };
  B_ExcluiPesagem = make<TSpeedButton>(this, "B_ExcluiPesagem", this);
  B_ExcluiPesagem->Caption = "&Exclui";
  B_ExcluiPesagem->OnClick = [this](TObject* s) { B_ExcluiPesagemClick(s); };
  FirstTabField = DBEdit_Produto;
}

TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item() {
  // The test keeps the pointer intact if it already refers to another instance.
  if (F_Faturamento_Nota_Saida_Item == this) F_Faturamento_Nota_Saida_Item = nullptr;
}

void TF_Faturamento_Nota_Saida_Item::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // An item's weighings go with it, in its delete transaction.
  OnCommit = [](bool Excluindo) {
    // The callback also runs for ordinary saves, which must leave the weighings alone. The item
    // key is read when it runs, so item_saida must still hold the deleted item at that moment.
    if (!Excluindo) return;
    auto q = NovaQuery(kExcluiPesagens);
    q->ParamByName("ITEM").SetAsFloat(F_Faturamento_Nota_Saida->item_saida);
    q->ExecSQL();
  };
}

// Prepares the form for the item the note screen has current. MainTable must already be in insert
// or edit, since its state decides whether the product can be chosen.
void TF_Faturamento_Nota_Saida_Item::FormShow(TObject* Sender) {
  TDataSource* fonte = F_Faturamento_Nota_Saida->DS_Item_Saida;
  for (auto [e, campo] : {std::pair{DBEdit_Produto, "CODIGO_PRODUTO"},
                          {DBEdit_DescricaoProduto, "DESCRICAO_PRODUTO"},
                          {DBEdit_Quantidade, "QUANTIDADE"},
                          {DBEdit_Peso, "PESO"},
                          {DBEdit_ValorUnitario, "VALOR_UNITARIO"},
                          {DBEdit_Desconto, "DESCONTO"},
                          {DBEdit_ValorTotal, "VALOR_TOTAL"}})
    e->bind(fonte, campo);
  DBRadioGroup_Unidade->bind(fonte, "TIPO_UNIDADE_MEDIDA");

  TQuery* nota = F_Nota_Faturada->Q_Nota_Fiscal;
  const std::string ramo =
      RamoAtividadeEmpresa(static_cast<int>(nota->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  // Kept for CalculaTotal: for other lines of business the weight field is disabled and the total
  // goes by quantity, whatever the unit.
  frigorifico_ = ramo == "FRIG";
  if (frigorifico_) Height = 218;
  DBEdit_Peso->SetEnabled(frigorifico_);
  const bool alterando = MainTable->State() == dsEdit;
  DBEdit_Produto->SetEnabled(!alterando);
  B_PesquisaProduto->SetEnabled(!alterando);
  DBEdit_Produto->Color = alterando ? clMenu : clWindow;
  // The product field is disabled for an existing item and can't take the focus, so entry starts
  // at the quantity.
  FirstTabField = alterando ? static_cast<TWinControl*>(DBEdit_Quantidade) : DBEdit_Produto;
  TF_DetailGrid2::FormShow(Sender);
  // Closed first so that the query runs again with this item's key instead of keeping the rows of
  // the item shown before.
  Q_Item_Lote->Close();
  Q_Item_Lote->ParamByName("id_item_saida_produto")
      .SetValue(MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
  Q_Item_Lote->Open();
  Q_Item_Lote->FieldByName("PESO")->DisplayFormat = ",0.000";
  // Hidden, but DESCONTO stays bound and still enters the total in CalculaTotal.
  for (TControl* c :
       std::initializer_list<TControl*>{DBEdit_Desconto, Label_Desconto, Label_Percentual})
    c->SetVisible(false);
}

// Fills the description from the typed code. Outside an edit it does nothing, so merely passing
// through the field leaves the row untouched.
void TF_Faturamento_Nota_Saida_Item::DBEdit_ProdutoExit(TObject*) {
  if (!MainTable->Editing()) return;
  MainTable->FieldByName("DESCRICAO_PRODUTO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                                 MainTable->FieldByName("CODIGO_PRODUTO")->Value()));
}

void TF_Faturamento_Nota_Saida_Item::B_PesquisaProdutoClick(TObject* Sender) {
  TQuery* nota = F_Nota_Faturada->Q_Nota_Fiscal;
  const Variant pedido = nota->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // A null or zero order number means the note has no order, and the search then covers the whole
  // product table.
  const bool doPedido = ValorConfiguracao("calculo_faturamento").AsString() != "METODO_C" &&
                        pedido.IsNumeric() && pedido.AsFloat() != 0;
  const char* sql = doPedido ? kProdutosDoPedido : kProdutos;

  std::vector<std::pair<std::string, Variant>> parametros;
  if (doPedido) parametros.emplace_back("PEDIDO", pedido);
  const Variant escolha = PesquisaPalavra(sql, 2, parametros);
  if (escolha.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(escolha);
  // Setting the field from code doesn't fire the control's exit event, so the description is
  // looked up by a direct call.
  DBEdit_ProdutoExit(Sender);
}

// Total is base times unit price less the percentage discount, rounded to two decimals. With
// quantity 10, weight 25.5, price 4 and discount 10, an item sold by weight gives 25.5 * 4 * 0.9 =
// 91.80, and one sold by unit gives 36.00.
void TF_Faturamento_Nota_Saida_Item::CalculaTotal() {
  if (!MainTable->Editing()) return;
  auto valor = [this](const char* campo) { return MainTable->FieldByName(campo)->AsFloat(); };
  const bool porPeso =
      frigorifico_ && (MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "P" ||
                       DBRadioGroup_Unidade->ItemIndex() == 0);
  const double base = porPeso ? valor("PESO") : valor("QUANTIDADE");
  const double total = base * valor("VALOR_UNITARIO") * (1 - valor("DESCONTO") / 100);
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(Arredonda(2, total));
}

// An item without weighings passes. By unit, the number of weighings must match the quantity, so 3
// weighings fit a quantity of 3; otherwise the sum of their weights must match it. Both sides are
// compared as formatted text, so floating-point residue beyond the third decimal doesn't count:
// 0.1 + 0.2 matches 0.3.
void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
  if (!Q_Item_Lote->Active() || Q_Item_Lote->IsEmpty()) return;
  const double quantidade = MainTable->FieldByName("QUANTIDADE")->AsFloat();
  std::string pesagens, item;
  if (DBRadioGroup_Unidade->ItemIndex() == 1) {
    pesagens = FormatFloat(",0", Q_Item_Lote->RecordCount());
    item = FormatFloat(",0", quantidade);
  } else {
    double soma = 0;
    TField* peso = Q_Item_Lote->FieldByName("PESO");
    // Rows are read by number, starting at 1, without moving the grid's current row. Null weights
    // are skipped.
    for (int recNo = 1; recNo <= Q_Item_Lote->RecordCount(); ++recNo) {
      const Variant v = Q_Item_Lote->RowValue(recNo, peso->Index());
      if (!v.IsNull()) soma += v.AsFloat();
    }
    pesagens = FormatFloat(",0.000", soma);
    item = FormatFloat(",0.000", quantidade);
  }
  if (pesagens == item) return;
  MessageDlg("O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " +
                 item + " ) !",
             mtError, {mbOK});
  // The item goes back into edit so the quantity can be corrected. Abort then raises an exception
  // that shows no message of its own, the clerk having just seen one, and the caller's remaining
  // steps don't run.
  if (!MainTable->Editing()) MainTable->Edit();
  Abort();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TObject* Sender) {
  // A weighing still being typed is posted first so that the check counts it. A mismatch leaves by
  // exception, and no new item is started.
  if (Q_Item_Lote->Editing()) Q_Item_Lote->Post();
  Verifica_Pesagens();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaPesagemClick(TObject*) {
  // A speed button doesn't take the focus, so moving it to the grid makes the field being typed in
  // run its exit step before the item is saved.
  if (DBGrid_Lote->CanFocus()) DBGrid_Lote->SetFocus();
  if (MainTable->Editing()) {
    // The item is stored first so that the weighing refers to an existing row, then reopened so
    // the clerk can go on editing it.
    Grava();
    MainTable->Edit();
  }
  Q_Item_Lote->Append();
  Q_Item_Lote->FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO_LOTE"));
  Q_Item_Lote->FieldByName("ID_ITEM_SAIDA_PRODUTO")
      ->SetValue(MainTable->FieldByName("ID_ITEM_SAIDA_PRODUTO")->Value());
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaPesagemClick(TObject*) {
  // With no weighing there is no row to change; new ones come from the add button, which gives
  // them their keys.
  if (!Q_Item_Lote->IsEmpty()) Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::B_ExcluiPesagemClick(TObject*) {
  if (Q_Item_Lote->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    // Delete only marks the row in the cache, after the BeforeDelete event; ApplyUpdates removes
    // it from the database. If that fails, CancelUpdates brings the row back and the error still
    // reaches the clerk.
    Q_Item_Lote->Delete();
    Q_Item_Lote->ApplyUpdates();
    Q_Item_Lote->CommitUpdates();
  } catch (...) {
    Q_Item_Lote->CancelUpdates();
    throw;
  }
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The inherited close may refuse, and then the form stays open with nothing more to check.
  if (Action == caNone) return;
  try {
    // Posted before the check for the same reason as in B_NovoClick. Under METODO_C the form
    // closes without comparing weighings and quantity.
    if (Q_Item_Lote->Editing()) Q_Item_Lote->Post();
    if (ValorConfiguracao("calculo_faturamento").AsString() != "METODO_C") Verifica_Pesagens();
  } catch (...) {
    // The clerk stays on the item to mend its weighings.
    Action = caNone;
    // Without the reset, the result already chosen would still end the modal form.
    SetModalResult(mrNone);
    throw;
  }
  // Reached only when the form really closes, so the note's item list shows what was saved here.
  F_Faturamento_Nota_Saida->AbreItens();
}

}  // namespace vorta
