/*
 * Drives a tab over two chained queries: Q_Pedido holds the order found and Q_Item_Pedido its
 * items, reopened whenever the order query scrolls. The controls are bound once, when the tab is
 * built, and then follow those queries, so closing both is what empties the tab. Data is written
 * at two moments: a posted correction is stored at once and clears the item's shipped flag, while
 * the conclusion stores the amounts still open and sets the flags of items and order in one
 * transaction. Refusals go through Recusa, and the steps after them count on it not returning.
 */
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

// The " Expedição " tab of the simplified manual expedition: one order looked
// up, its shipped quantities corrected and the expedition concluded.

namespace vorta {

using namespace faturamento;

namespace {

// The order of the company typed, with what the tab shows of it.
constexpr const char* kSqlPedido = R"sql(
SELECT 0 seleciona, p.sequencial_pedido, p.numero_pedido, p.data_emissao, p.data_entrega,
       p.sequencial_categoria_pedido, c.descricao descricao_categoria,
       p.codigo_cliente,
       SUBSTR(vorta_fin.pkg_cliente.retorna_nome_cliente(p.codigo_cliente, p.codigo_empresa),
              1, 60) nome_cliente,
       p.codigo_representante, r.razao_social razao_social_representante,
       p.situacao, p.sequencial_romaneio, p.expedido,
       (SELECT COUNT(*) FROM vorta_ven.item_pedido ip
         WHERE ip.sequencial_pedido = p.sequencial_pedido) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM vorta_ven.item_pedido ip
         WHERE ip.sequencial_pedido = p.sequencial_pedido AND ip.expedido = 1) COUNT_EXPEDIDO
  FROM vorta_ven.pedido p
  LEFT JOIN vorta_ven.categoria_pedido c
    ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
  LEFT JOIN vorta_fin.representante r ON r.codigo_representante = p.codigo_representante
 WHERE p.codigo_empresa = :codigo_empresa
   AND p.numero_pedido = :numero_pedido
)sql";

// The order's scale items: kilograms and units sold, and what was shipped
// (the sold amounts until the clerk corrects them).
constexpr const char* kSqlItensPedido = R"sql(
SELECT ip.sequencial_item_pedido, ip.sequencial_pedido, pr.codigo_produto, pr.descricao,
       CASE WHEN ip.tipo_unidade_medida = 'U' THEN NVL(ip.quantidade, 0) * NVL(pr.peso_liquido, 0)
            ELSE NVL(ip.quantidade, 0) END QUANTIDADE_PESO_PEDIDO,
       CASE WHEN ip.tipo_unidade_medida = 'U' THEN NVL(ip.quantidade, 0)
            WHEN NVL(pr.peso_liquido, 0) = 0 THEN 0
            ELSE NVL(ip.quantidade, 0) / pr.peso_liquido END QUANTIDADE_UND_PEDIDO,
       CASE WHEN NVL(ip.quantidade_expedido, 0) = 0 THEN
              CASE WHEN ip.tipo_unidade_medida = 'U' THEN NVL(ip.quantidade, 0)
                   WHEN NVL(pr.peso_liquido, 0) = 0 THEN 0
                   ELSE NVL(ip.quantidade, 0) / pr.peso_liquido END
            ELSE ip.quantidade_expedido END quantidade_expedido,
       CASE WHEN NVL(ip.quantidade_peso, 0) = 0 THEN
              CASE WHEN ip.tipo_unidade_medida = 'U'
                   THEN NVL(ip.quantidade, 0) * NVL(pr.peso_liquido, 0)
                   ELSE NVL(ip.quantidade, 0) END
            ELSE ip.quantidade_peso END quantidade_peso,
       ip.quantidade_peso_bruto, ip.quantidade_faturar, ip.tipo_unidade_medida,
       ip.valor_unitario, ip.numero_lote_produto, pr.unidade, p.codigo_empresa,
       p.data_emissao
  FROM vorta_ven.item_pedido ip
  JOIN vorta_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
  LEFT JOIN vorta_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
 WHERE ip.sequencial_pedido = :sequencial_pedido
   AND ip.modo_embarque = 'B'
   AND p.situacao = 'A'
 ORDER BY ip.sequencial_item_pedido
)sql";

// A corrected item goes back to the table at once, to be shipped again.
constexpr const char* kSqlGravaItemPedido = R"sql(
UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,
       EXPEDIDO = 0
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

// At the conclusion an item not yet shipped takes the amounts the grid
// shows for it (the sold ones while nothing is stored). An item shipped
// before keeps what was stored for it, a zero too, unless the clerk
// corrects it now (the correction itself is written at once).
constexpr const char* kSqlExpedeItemNaoExpedido = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,
       QUANTIDADE_PESO = :QUANTIDADE_PESO,
       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
   AND NVL(EXPEDIDO, 0) = 0
)sql";

// Concluding an expedition ships every item of the order, and the order
// with them: the romaneio tab lists only orders whose own flag is set, which
// in the system the sales-order screens set with the second statement; those
// screens are not part of this version, so the conclusion sets it itself.
constexpr const char* kSqlConcluiExpedicao = R"sql(
 UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";
// This flag decides which path the next lookup of the order takes: with 1 it goes through the
// checks for an order already shipped, with anything else it only has to be in situation 'A'.
constexpr const char* kSqlPedidoExpedido = R"sql(
UPDATE /*PRG #270*/ VORTA_VEN.PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

}  // namespace

// Runs before any other method here, since they all use the pointers it fills. Order matters
// inside too: the queries and their data sources come first because the read-only edits and the
// grid view are bound to them.
void TF_Faturamento::CriaAbaExpedicao() {
  edtPedidoExpedicao = make<TEdit>(this, "edtPedidoExpedicao", tbsExpedicao);
  RotuloDe(this, "lblPedidoExpedicao", edtPedidoExpedicao, "Pedido");
  Q_Pedido = QueryDaTela(this, "Q_Pedido", kSqlPedido);
  Q_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  Q_Pedido->SetFieldType("DATA_ENTREGA", ftDateTime);
  // No update statement is attached to this query; the order's own flag is written by a direct
  // statement at the conclusion.
  Q_Pedido->CachedUpdates = true;
  Q_Pedido->AfterScroll = [this](TDataSet& ds) { Q_PedidoAfterScroll(ds); };
  DS_Pedido = FonteDe(this, "DS_Pedido", Q_Pedido);

  // An item of type 'U' is counted in units and its weight is units times net weight: 10 units at
  // 2.5 give 25. For other types the quantity is taken as weight and divided back: 25 / 2.5 gives
  // 10 units. A missing or zero net weight gives 0 units instead of a division by zero.
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kSqlItensPedido);
  for (const char* campo : {"QUANTIDADE_PESO_PEDIDO", "QUANTIDADE_UND_PEDIDO",
                            "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO"})
    Q_Item_Pedido->SetFieldType(campo, ftFloat);
  Q_Item_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  // Only a modify statement is supplied, so corrections are the one kind of change this query can
  // write. Its OLD_ parameter takes the key as it was read, before any edit of the row.
  Upd_Item_Pedido = AtualizacaoDaQuery(this, "Upd_Item_Pedido", Q_Item_Pedido,
                                       {.ModifySQL = kSqlGravaItemPedido});
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  // Each corrected row passes through this pair: BeforePost may refuse it while it is still being
  // edited, and only an accepted row reaches AfterPost, which writes it to the database.
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = FonteDe(this, "DS_Item_Pedido", Q_Item_Pedido);

  edtPedidoExpedicao->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    edtPedidoExpedicaoKeyDown(s, Key, Shift);
  };
  // The hint must point to a string, even an empty one, because its first character is read to
  // decide whether a hint is shown at all.
  auto botao = [this](const char* name, const char* caption, const char* hint, TNotifyEvent acao) {
    auto* b = make<TButton>(this, name, tbsExpedicao);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = *hint != '\0';
    b->OnClick = std::move(acao);
    return b;
  };
  btnLocalizaPedidos = botao("btnLocalizaPedidos", "&Localizar", "",
                             [this](TObject* s) { btnLocalizaPedidosClick(s); });
  btnConcluirExpedicao =
      botao("btnConcluirExpedicao", "&Concluir Expedição", "Concluir Expedição do Pedido",
            [this](TObject* s) { btnConcluirExpedicaoClick(s); });
  btnEditarPedido =
      botao("btnEditarPedido", "&Editar Pedido", "Realizar alterações no pedido selecionado",
            [this](TObject* s) { btnEditarPedidoClick(s); });
  auto rotulo = [this](const char* name, const char* caption) {
    make<TLabel>(this, name, tbsExpedicao)->Caption = caption;
  };
  // The order's data is for display only: these edits refuse typing and are skipped by the Tab
  // key, which keeps the keyboard path on the order number, the buttons and the grid.
  auto mostra = [this](const char* name, const char* campo) {
    auto* e = make<TDBEdit>(this, name, tbsExpedicao);
    e->bind(DS_Pedido, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  rotulo("lblDataPedido", "Data");
  DBEdit_DataPedido = mostra("DBEdit_DataPedido", "DATA_EMISSAO");
  rotulo("lblCategoria", "Categoria");
  DBEdit_CodigoCategoria = mostra("DBEdit_CodigoCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO");
  DBEdit_Categoria = mostra("DBEdit_Categoria", "DESCRICAO_CATEGORIA");
  rotulo("lblCliente", "Cliente");
  DBEdit_CodigoCliente = mostra("DBEdit_CodigoCliente", "CODIGO_CLIENTE");
  DBEdit_Cliente = mostra("DBEdit_Cliente", "NOME_CLIENTE");
  rotulo("lblAgenteVendas", "Agente Vendas");
  DBEdit_CodigoRepresentante = mostra("DBEdit_CodigoRepresentante", "CODIGO_REPRESENTANTE");
  DBEdit_Representante = mostra("DBEdit_Representante", "RAZAO_SOCIAL_REPRESENTANTE");

  grdPedidoExpedicao = make<TcxGrid>(this, "grdPedidoExpedicao", tbsExpedicao);
  viewPedidoExpedicao = make<TcxGridDBBandedTableView>(this, "viewPedidoExpedicao");
  auto* v = viewPedidoExpedicao;
  v->DataController.SetDataSource(DS_Item_Pedido);
  // The item's sequence number identifies a row; the product code would not do, as nothing in the
  // query keeps a product from appearing in two items of one order.
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdPedidoExpedicao->AddLevel(v);
  // Columns refer to these bands by position: 0 is the untitled product band, 1 what was sold, 2
  // what was shipped. Inserting or reordering a band means changing the numbers passed to coluna
  // below.
  v->Bands = {{"", 0, true}, {"Vendido", 0, true}, {"Expedido", 0, true}};
  auto coluna = [v](const char* campo, const char* caption, int banda) {
    TcxGridDBColumn* c = Coluna(v, std::string("viewPedidoExpedicao") + campo, campo, caption);
    c->Position.BandIndex = banda;
    return c;
  };
  coluna("CODIGO_PRODUTO", "Produto", 0);
  coluna("DESCRICAO", "Descrição", 0);
  coluna("QUANTIDADE_PESO_PEDIDO", "Peso", 1);
  coluna("QUANTIDADE_UND_PEDIDO", "Quantidade", 1);
  // The pointers to the two shipped columns are kept because they are needed later: to put the
  // focus on a refused cell, to start the clerk on the units, and to pick the cells to paint.
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO = coluna("QUANTIDADE_EXPEDIDO", "Quantidade", 2);
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO->Options.Editing = true;
  viewPedidoExpedicaoQUANTIDADE_PESO = coluna("QUANTIDADE_PESO", "Peso", 2);
  viewPedidoExpedicaoQUANTIDADE_PESO->Options.Editing = true;
  v->OptionsView.Footer = true;
  // The unit totals are shown without decimals although the cells show two: 10.25 and 2.50 appear
  // as such, and their sum of 12.75 as 13. Weights keep three decimals in both places.
  v->DataController.FooterSummaryItems = {{"QUANTIDADE_PESO_PEDIDO", skSum, "###,###,##0.000"},
                                          {"QUANTIDADE_UND_PEDIDO", skSum, "###,###,##0"},
                                          {"QUANTIDADE_EXPEDIDO", skSum, "###,###,##0"},
                                          {"QUANTIDADE_PESO", skSum, "###,###,##0.000"}};
  v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                               TcxCellStyle& style, bool& done) {
    viewPedidoExpedicaoCustomDrawCell(view, row, c, style, done);
  };
}

// With both queries closed the conclude and edit buttons do nothing, as each checks its query
// first. The typed number is left in place, so a refused one can be corrected instead of retyped.
void TF_Faturamento::LimpaPedidoExpedicao() {
  Q_Item_Pedido->Close();
  Q_Pedido->Close();
}

void TF_Faturamento::edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_RETURN) return;
  // Clearing the key marks Enter as handled, so it gets no further processing after the search.
  Key = 0;
  btnLocalizaPedidosClick(Sender);
}

void TF_Faturamento::btnLocalizaPedidosClick(TObject*) {
  // A refused order leaves the tab empty for the next one.
  auto recusa = [this](const std::string& texto) {
    LimpaPedidoExpedicao();
    Recusa(texto, mtWarning, edtPedidoExpedicao);
  };
  const std::string numero = Trim(edtPedidoExpedicao->Text());
  if (numero.empty()) recusa("Informe o número do pedido!");
  // The previous order goes before the new search starts, so its data can't stay on screen beside
  // another number.
  LimpaPedidoExpedicao();
  // An order number is searched within the company chosen on the form, so both parameters are
  // needed to find the right order.
  Q_Pedido->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
  Q_Pedido->ParamByName("numero_pedido").SetAsFloat(StrToFloat(numero));
  Q_Pedido->Open();
  if (Q_Pedido->IsEmpty()) recusa("Pedido não encontrado!");
  const std::string situacao = Q_Pedido->FieldByName("SITUACAO")->AsString();
  const std::string aprovado = "Pedido deve estar com situação \"Aprovado\".";
  // An invoiced order, situation 'F', gets its own message only when its shipped flag is 1;
  // without the flag it falls to the general message asking for an approved order.
  if (Q_Pedido->FieldByName("EXPEDIDO")->AsFloat() == 1) {
    if (situacao == "F") recusa("Pedido já faturado. Nenhuma alteração será permitida.");
    if (situacao != "A") recusa(aprovado);
    // The question is asked only when every item is flagged as shipped. With 5 items and 5 shipped
    // the clerk must confirm; after a correction has reset one of them the counts are 5 and 4, and
    // the order opens without asking, since its expedition is still to be concluded again.
    if (Q_Pedido->FieldByName("QUANTIA_ITENS")->AsFloat() ==
            Q_Pedido->FieldByName("COUNT_EXPEDIDO")->AsFloat() &&
        MessageDlg("Pedido já foi expedido. Deseja alterar os dados de expedição?", mtConfirmation,
                   mbYesNo, 0) != mrYes) {
      LimpaPedidoExpedicao();
      if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
      // Ends the search without a message, as declining is no error. It raises a silent exception,
      // so callers of this method don't carry on either.
      Abort();
    }
  } else if (situacao != "A") {
    recusa(aprovado);
  }
  // Makes sure the items belong to the order just accepted. Repeating the call is harmless,
  // because it closes the item query before opening it again.
  Q_PedidoAfterScroll(*Q_Pedido);
  // The clerk starts on the units shipped of the first item.
  viewPedidoExpedicao->SetFocusedColumn(viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
  if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
}

// Closing comes first for two reasons: the parameter is set on a closed query, and when there is
// no order the early return leaves no items of the former one behind.
void TF_Faturamento::Q_PedidoAfterScroll(TDataSet& DataSet) {
  Q_Item_Pedido->Close();
  if (!DataSet.Active() || DataSet.IsEmpty()) return;
  Q_Item_Pedido->ParamByName("sequencial_pedido")
      .SetValue(DataSet.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Item_Pedido->Open();
}

// Sets display masks only; the stored values keep their full precision. Units are shown with two
// decimals and weights with three, so 1234.5 gets one trailing zero as units and two as weight.
void TF_Faturamento::Q_Item_PedidoAfterOpen(TDataSet& ds) {
  Formata(ds, "QUANTIDADE_EXPEDIDO", ",0.00");
  Formata(ds, "QUANTIDADE_UND_PEDIDO", ",0.00");
  for (const char* campo : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_PESO_PEDIDO"})
    Formata(ds, campo, ",0.000");
}

void TF_Faturamento::Q_Item_PedidoBeforePost(TDataSet& DataSet) {
  // A refused amount brings the clerk back to the cell at fault.
  auto recusa = [this](const char* mensagem, TcxGridDBColumn* coluna) {
    viewPedidoExpedicao->SetFocusedColumn(coluna);
    Recusa(mensagem, mtWarning, grdPedidoExpedicao);
  };
  TField* quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDO");
  // Null is tested apart from the sign because an emptied cell would otherwise read as zero, and
  // zero is an accepted amount.
  if (quantidade->IsNull() || quantidade->AsFloat() < 0)
    recusa("A \"quantidade\" não pode ser menor que zero!", viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
  TField* peso = DataSet.FieldByName("QUANTIDADE_PESO");
  if (peso->IsNull() || peso->AsFloat() < 0)
    recusa("O \"peso\" não pode ser menor zero!", viewPedidoExpedicaoQUANTIDADE_PESO);
}

void TF_Faturamento::Q_Item_PedidoAfterPost(TDataSet&) {
  // The statement behind this also sets the item's shipped flag back to 0. That lets the
  // conclusion store the item's amounts again and makes the next lookup see the order as not fully
  // shipped.
  NaTransacao(*Q_Item_Pedido->Database(), [this] { Q_Item_Pedido->ApplyUpdates(); });
  // The cached change is dropped only after the transaction has gone through; if writing fails
  // with an exception, this line isn't reached and the change stays pending.
  Q_Item_Pedido->CommitUpdates();
}

// Stores the amounts of the items not yet shipped, then flags the items, then the order. An
// exception on the way skips the clearing at the end, so the order stays on the tab.
void TF_Faturamento::btnConcluirExpedicaoClick(TObject*) {
  // Nothing to conclude until an order is looked up.
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  // The items and the order are shipped together or not at all.
  const Variant pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // The amounts must be written before the flags, because the item statement only touches rows
  // whose flag is still 0 or null. Flagging first would make it match nothing. For an item sold as
  // 10 units at 2.5 net, with nothing stored, the grid shows 10 and 25.000, and these are written
  // as shipped units, units to invoice and weight.
  NaTransacao(*Q_Pedido->Database(), [&] {
    // An item the clerk left untouched on its first expedition shows the
    // sold amounts until a shipped amount is stored: it ships what the grid
    // shows.
    if (Q_Item_Pedido->Active())
      for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next())
        ExecutaSQL(
            kSqlExpedeItemNaoExpedido,
            {{"QUANTIDADE_EXPEDIDO", Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->Value()},
             {"QUANTIDADE_PESO", Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->Value()},
             {"QUANTIDADE_PESO_BRUTO",
              Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->Value()},
             {"NUMERO_LOTE_PRODUTO", Q_Item_Pedido->FieldByName("NUMERO_LOTE_PRODUTO")->Value()},
             {"SEQUENCIAL_ITEM_PEDIDO",
              Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
    // Goes by the order, not by the grid: items with a modo_embarque other than 'B' are never
    // listed on the tab, yet they are flagged here too, with their amounts untouched.
    ExecutaSQL(kSqlConcluiExpedicao, {{"SEQUENCIAL_PEDIDO", pedido}});
    ExecutaSQL(kSqlPedidoExpedido, {{"SEQUENCIAL_PEDIDO", pedido}});
  });
  MostraDataFaturamento();
  LimpaPedidoExpedicao();
  // Unlike a refusal, a finished expedition also clears the number, leaving the field ready for
  // the next order.
  edtPedidoExpedicao->SetText("");
  if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
}

// The company, order and date come from the current item row, so an order without listed items
// can't be edited from here.
void TF_Faturamento::btnEditarPedidoClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  EditaPedidoDoRomaneio(Q_Item_Pedido->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                        Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(),
                        Q_Item_Pedido->FieldByName("DATA_EMISSAO")->AsDateTime());
  // The order may have changed: the tab shows it afresh, the items in front.
  btnLocalizaPedidosClick(this);
  // Reached only when the new lookup accepts the order. That lookup reads the number field again
  // and repeats all its checks, so an order that is no longer in situation 'A' is refused and the
  // tab is left empty.
  if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
}

// The shipped amounts the clerk may correct are painted light yellow.
void TF_Faturamento::viewPedidoExpedicaoCustomDrawCell(TcxGridDBTableView*, int,
                                                       TcxGridDBColumn* AColumn,
                                                       TcxCellStyle& Style, bool&) {
  // Columns are recognised by comparing pointers with the two kept when the grid was built; other
  // cells keep the style they came with.
  if (AColumn != viewPedidoExpedicaoQUANTIDADE_EXPEDIDO &&
      AColumn != viewPedidoExpedicaoQUANTIDADE_PESO)
    return;
  // The incoming background picks between two shades, so rows that differ in background still
  // differ in these columns.
  Style.Color = Style.Color == 16053492 ? 11796479 : 14024703;
  Style.TextColor = clBlack;
}

}  // namespace vorta
