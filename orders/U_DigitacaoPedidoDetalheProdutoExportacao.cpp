/*
 * Links an order item to an entry note of goods bought for export, with the export registration
 * number and the quantity taken. The clerk types the note's key or picks it from a search of notes
 * with a balance, and either way edtNotaEntradaExit reads the note and fills in its details. The
 * row's keys and material are set when it is inserted, and the search and the note lookup both
 * depend on that material. The number and quantity are checked when the row is posted, through
 * events placed on the item form's dataset.
 */
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The note with an item of the material bought for export (fiscal
// operation 1501 or 2501).
constexpr const char* kSqlNotaExportacao = R"sql(
SELECT /*PRG#270*/ NE.NOTA_ENTRADA, NE.DATA_ENTRADA, NE.SERIE,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR,
       (SELECT SUM(IE.QUANTIDADE) FROM VORTA_MAT.ITEM_ENTRADA IE
         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL) QUANTIDADE
  FROM VORTA_MAT.NOTA_ENTRADA NE
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA IE
                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                  AND TRUNC(IE.CODIGO_FISCAL_OPERACAO) IN (1501, 2501))
)sql";

// The item stores the product but not its material, while the entry notes are kept by material;
// this gets from one to the other.
constexpr const char* kSqlMaterialProduto = R"sql(
SELECT /*PRG#270*/ CODIGO_MATERIAL FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// The notes of a material bought for export with a balance left, not yet
// linked to the item (the search dialog takes no bound values: the codes,
// read from the item, are written in).
constexpr const char* kSqlNotasComSaldo = R"sql(
SELECT N.*
  FROM (SELECT NE.SEQUENCIAL_NOTA_ENTRADA "Código", NE.DATA_ENTRADA "Data Entrada",
               NE.ESPECIE "Espécie", NE.SERIE "Série", NE.NOTA_ENTRADA "Documento",
               F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL "Fornecedor",
               IE.QUANTIDADE "Quantidade Compra", IE.UNIDADE_MEDIDA "Unidade Medida",
               IE.QUANTIDADE
                 - NVL((SELECT SUM(INX.QUANTIDADE_EXPORTADA)
                          FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO INX, VORTA_MAT.ITEM_NOTA_SERVICO INS,
                               VORTA_MAT.NOTA_SAIDA NS
                         WHERE INX.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                           AND INX.CODIGO_MATERIAL = :CODIGO_MATERIAL
                           AND INS.SEQUENCIAL_ITEM_NOTA_SERVICO = INX.SEQUENCIAL_ITEM_NOTA_SERVICO
                           AND NS.SEQUENCIAL_NOTA_SAIDA = INS.SEQUENCIAL_NOTA_SAIDA
                           AND NS.SITUACAO = 'I'), 0)
                 - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                          FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO I,
                               VORTA_VEN.PEDIDO P
                         WHERE X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                           AND X.CODIGO_MATERIAL = :CODIGO_MATERIAL
                           AND I.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                           AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
                           AND P.SITUACAO <> 'C'), 0) "Saldo"
          FROM VORTA_MAT.NOTA_ENTRADA NE
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
          JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
          JOIN VORTA_MAT.ITEM_ENTRADA IE
            ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
           AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
         WHERE TRUNC(IE.CODIGO_FISCAL_OPERACAO) IN (1501, 2501)
           AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO L
                            WHERE L.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                              AND L.CODIGO_MATERIAL = :CODIGO_MATERIAL
                              AND L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)) N
 WHERE N."Saldo" > 0
)sql";

}  // namespace

// Builds the edits over the item form's export data source. If the owner is not an item form, the
// edits get no source and the dataset events are not set.
TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhe Itens Exportação";
  TF_DigitacaoPedidoDetalheProduto* item = Item();
  TDataSource* fonte = item ? item->DS_ItemPedidoExportacao : nullptr;
  // Makes a label and an edit bound to one column. The label is named after the edit, so edtSerie
  // gets lbledtSerie, and the edits are created in the order of the calls below.
  auto campo = [this, fonte](const char* nome, const char* rotulo, const char* coluna) {
    auto* l = make<TLabel>(this, (std::string("lbl") + nome).c_str(), this);
    l->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, this);
    e->bind(fonte, coluna);
    return e;
  };
  edtNumeroRE = campo("edtNumeroRE", "Número R.E.", "NUMERO_RE");
  edtNotaEntrada = campo("edtNotaEntrada", "Chave Nota de Entrada", "SEQUENCIAL_NOTA_ENTRADA");
  btnNotaEntrada = make<TSpeedButton>(this, "btnNotaEntrada", this);
  btnNotaEntrada->Hint = "Pesquisar Nota de Entrada";
  edtNumeroNota = campo("edtNumeroNota", "Nota de Entrada", "NOTA_ENTRADA");
  edtSerie = campo("edtSerie", "Série", "SERIE");
  edtDataEntrada = campo("edtDataEntrada", "Data de Entrada", "DATA_ENTRADA");
  edtFornecedor = campo("edtFornecedor", "Fornecedor", "FORNECEDOR");
  // These four only show what edtNotaEntradaExit copies from the note, so they are read-only,
  // greyed and skipped by the Tab key.
  for (TDBEdit* e : {edtNumeroNota, edtSerie, edtDataEntrada, edtFornecedor}) {
    e->ReadOnly = true;
    e->TabStop = false;
    e->Color = clMenu;
  }
  edtQuantidadeExportada =
      campo("edtQuantidadeExportada", "Quantidade Exportada", "QUANTIDADE_EXPORTADA");
  btnNotaEntrada->OnClick = [this](TObject* s) { btnNotaEntradaClick(s); };
  edtNotaEntrada->OnExit = [this](TObject* s) { edtNotaEntradaExit(s); };
  // F3 in the note's edit does the same as the search button.
  edtNotaEntrada->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnNotaEntrada->Click();
  };
  if (item) {
    // The events sit on the dataset and not on the dialog's buttons, so the keys and the checks
    // apply however the row is inserted or posted.
    item->Q_ItemPedidoExportacao->AfterInsert = [this](TDataSet& ds) { QueryAfterInsert(ds); };
    item->Q_ItemPedidoExportacao->BeforePost = [this](TDataSet& ds) { QueryBeforePost(ds); };
  }
  FirstTabField = edtNumeroRE;
}

// Null for any other owner; the constructor allows for that, while QueryAfterInsert needs a real
// item form.
TF_DigitacaoPedidoDetalheProduto* TF_DigitacaoPedidoDetalheProdutoExportacao::Item() const {
  return dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
}

// Gives a new row its own key from the sequence and the key of the item it belongs to. The item
// must already have its key and product by then, as both are read from it here.
void TF_DigitacaoPedidoDetalheProdutoExportacao::QueryAfterInsert(TDataSet& ds) {
  TQuery* it = Item()->MainTable;
  ds.FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO_EXPORTACAO"));
  ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetValue(it->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  Owned<TQuery> m =
      AbreQuery(kSqlMaterialProduto,
                {{"SEQUENCIAL_PRODUTO", it->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant()}});
  // A product that is not found leaves the material empty.
  if (!m->IsEmpty()) ds.FieldByName("CODIGO_MATERIAL")->SetValue(m->Fields(0)->AsVariant());
}

// Last check before the row is written; a refusal here has to keep the post from going on.
void TF_DigitacaoPedidoDetalheProdutoExportacao::QueryBeforePost(TDataSet& ds) {
  if (Trim(ds.FieldByName("NUMERO_RE")->AsString()).empty())
    Recusa(
        "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
        mtError, edtNumeroRE);
  // An empty quantity counts as 0 and is refused like a zero or negative one.
  if (ValorOuZero(ds.FieldByName("QUANTIDADE_EXPORTADA")->AsVariant()) <= 0)
    Recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", mtError,
           edtQuantidadeExportada);
}

// The notes of the product's material bought for export that still have a
// balance and are not yet linked to this item: bought, less what invoiced
// service notes exported, less what items of live orders took.
void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNotaEntradaClick(TObject*) {
  // Puts the focus on the note's edit, so the clerk is on that field when the search closes,
  // whichever way it was opened.
  if (edtNotaEntrada->CanFocus()) edtNotaEntrada->SetFocus();
  TQuery* x = MainTable;
  // Both codes pass through a number before they become text, so nothing but a numeric literal
  // gets into the statement; an empty one becomes 0.
  const std::string material =
      NumeroSQL(ValorOuZero(x->FieldByName("CODIGO_MATERIAL")->AsVariant()));
  const std::string item =
      NumeroSQL(ValorOuZero(x->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()));
  // Replaces the two marks with the literals. For a note of 1000, with 300 on invoiced service
  // notes and 200 on orders not cancelled, the statement gives a balance of 500; with 600 and 400
  // the balance is 0 and the note is not listed.
  const std::string sql =
      SubstituiTexto(SubstituiTexto(kSqlNotasComSaldo, ":CODIGO_MATERIAL", material),
                     ":SEQUENCIAL_ITEM_PEDIDO", item);
  // The 1 picks the first column, the note's key. A null means the clerk chose nothing, and the
  // row stays as it was.
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "", pgSingle, 3, 1);
  if (codigo.IsNull()) return;
  // The search can be opened while the row is only being viewed, and a field can be written only
  // in edit or insert state.
  if (x->State() != dsEdit && x->State() != dsInsert) x->Edit();
  x->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(codigo);
  // Setting the field does not fire the edit's exit, so the lookup is called directly to fill in
  // the note's details.
  edtNotaEntradaExit(edtNotaEntrada);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::edtNotaEntradaExit(TObject*) {
  TQuery* x = MainTable;
  // Without a key there is nothing to look up, and an optional visit to the field raises no
  // message.
  if (x->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
  // The note must have a line under operation 1501 or 2501; the decimals of the code are cut off
  // first, so 1501.02 counts as 1501. The quantity adds up the note's lines of this material:
  // lines of 300 and 200 give 500.
  Owned<TQuery> nota = AbreQuery(
      kSqlNotaExportacao,
      {{"SEQUENCIAL_NOTA_ENTRADA", x->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()},
       {"CODIGO_MATERIAL", x->FieldByName("CODIGO_MATERIAL")->AsVariant()}});
  if (nota->IsEmpty())
    Recusa(
        "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!");
  // The column names are the same in the lookup and in the row, so one list serves both; a column
  // added here must exist in each.
  for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR", "QUANTIDADE"})
    x->FieldByName(c)->SetValue(nota->FieldByName(c)->AsVariant());
}

}  // namespace vorta
