// Batches and expiry of an item on the earlier item form: the item's stock
// quantity enters split into batches of the material's products, each
// written as soon as it is posted. Their total, in the material's stock
// unit, may never pass the item's stock quantity and must equal it before
// the form closes. Batches another document transferred to the item are
// listed with their transferred quantity and are not changed here.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using tributos_item::EmEdicao;

// The first half lists the item's own batches, the second those transferred to it with the
// quantity of the transfer. NOT EXISTS keeps a batch that belongs to the item and also has a
// transfer to it out of the first half, or it would appear twice. The outer joins keep a batch
// whose product or unit is not found, with a null product code that DBGrid2ColExit and
// Q_LoteValidadeAfterPost test for.
constexpr const char* kSqlLoteValidade = R"sql(
SELECT /*PRG #1757*/ PR.CODIGO_PRODUTO, PR.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       LV.ID_LOTE_VALIDADE, LV.SEQUENCIAL_ITEM_ENTRADA, LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE,
       LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA, LV.ID_ITEM_COMPRA,
       LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA, LV.REFERENCIA2
  FROM VORTA_MAT.LOTE_VALIDADE LV, VORTA_VEN.PRODUTO PR, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND PR.SEQUENCIAL_PRODUTO (+) = LV.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA (+) = PR.UNIDADE
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT
                    WHERE LVT.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE
                      AND LVT.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)
UNION ALL
SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       LV.ID_LOTE_VALIDADE, NVL(LV.SEQUENCIAL_ITEM_ENTRADA, LVT.SEQUENCIAL_ITEM_ENTRADA),
       LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE, LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA,
       LV.DOCUMENTO, LV.REFERENCIA, LV.ID_ITEM_COMPRA, LV.ID_DEVOLUCAO_CLIENTE_ITEM,
       LV.ETIQUETA_IMPRESSA, LV.REFERENCIA2
  FROM VORTA_MAT.LOTE_VALIDADE LV, VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT,
       VORTA_VEN.PRODUTO PR, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE
   AND PR.SEQUENCIAL_PRODUTO (+) = LV.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA (+) = PR.UNIDADE
)sql";

// The id is not drawn here: it comes in the row, taken from the sequence by kSqlProdutoLote. The
// product's code, description and unit belong to joined tables and are not written.
constexpr const char* kSqlInsereLote = R"sql(
INSERT /*PRG #1757*/ INTO VORTA_MAT.LOTE_VALIDADE
 (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE,
  NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)
VALUES
 (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,
  :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)
)sql";

// The item of a batch is not changed here. PreparaLotes swaps this statement for the next one when
// the note comes from the reception.
constexpr const char* kSqlAlteraLote = R"sql(
UPDATE /*PRG #1757*/ VORTA_MAT.LOTE_VALIDADE
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,
       DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

// A note from the reception only dates its batches.
constexpr const char* kSqlAlteraValidadeLote = R"sql(
UPDATE /*PRG #1757*/ VORTA_MAT.LOTE_VALIDADE
   SET DATA_VALIDADE = :DATA_VALIDADE
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

constexpr const char* kSqlExcluiLote = R"sql(
DELETE /*PRG #1757*/ FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

// In the stock unit, own batches and those transferred in; :ID_LOTE_VALIDADE
// leaves out the batch being posted.
constexpr const char* kSqlTotalLote = R"sql(
SELECT /*PRG #1757*/ SUM(QUANTIDADE) QUANTIDADE
  FROM (SELECT VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE) QUANTIDADE
          FROM VORTA_MAT.LOTE_VALIDADE LV
         WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND LV.ID_LOTE_VALIDADE <> NVL(:ID_LOTE_VALIDADE, -1)
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT
                            WHERE LVT.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE
                              AND LVT.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)
        UNION ALL
        SELECT VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE) QUANTIDADE
          FROM VORTA_MAT.LOTE_VALIDADE LV, VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT
         WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE)
)sql";

// The same conversion as in the total, so a quantity not yet stored can be added to the stored
// ones in the same unit.
constexpr const char* kSqlConvertida = R"sql(
SELECT /*PRG #1757*/ VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(:SEQUENCIAL_PRODUTO, :QUANTIDADE) QUANTIDADE FROM DUAL
)sql";

// The block commits by itself, so the generated batches remain even if the user then leaves the
// item without saving.
constexpr const char* kSqlGeraLotes = R"sql(
BEGIN /*PRG #1757*/
  vorta_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);
  COMMIT;
END;
)sql";

// Adding a batch stores it with quantity 0 before the user types one; rows never filled in are
// removed by this when the form closes.
constexpr const char* kSqlExcluiLotesZerados = R"sql(
DELETE /*PRG #1757*/ FROM VORTA_MAT.LOTE_VALIDADE
 WHERE QUANTIDADE = 0
   AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The code is the first column because the search returns the value of that column to
// b_AdicionaLoteClick.
constexpr const char* kSqlProdutosMaterial = R"sql(
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida"
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE p.codigo_material = :material
   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
   AND p.descricao like :wordsearch
)sql";

// Offers the products whose unit differs from the material's own. A product without a unit is left
// out too, as a comparison with null is not true in SQL.
constexpr const char* kSqlProdutosOutraUnidade = R"sql(
SELECT PR.CODIGO_PRODUTO "Codigo", PR.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida"
  FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO PR, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE m.codigo_unidade_medida <> pr.unidade
   AND pr.codigo_material = m.codigo_material
   AND m.codigo_material = :material
   AND U.CODIGO_UNIDADE_MEDIDA (+) = PR.UNIDADE
   AND pr.descricao like :wordsearch
)sql";

// Reading the product also draws the new batch's id, so each run that finds a product uses up a
// sequence number even if the batch is then refused.
constexpr const char* kSqlProdutoLote = R"sql(
SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, vorta_mat.sq_lote_validade.nextval ID_Lote_Validade
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 Where P.Codigo_Produto = :Codigo_Produto
   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
)sql";

// A refused batch: the message, the grid on the column to correct, abort.
[[noreturn]] void RecusaLote(TDBGrid* grade, const std::string& mensagem, int coluna) {
  // The message comes before the column is selected, so the cursor is in place when the user
  // returns to the grid. A negative column leaves the selection alone, for an error no column can
  // correct.
  MessageDlg(mensagem, mtError, {mbOK});
  if (coluna >= 0) grade->SetSelectedIndex(coluna);
  Abort();
}

// The cached change of a batch written and made final at once.
void GravaLote(TQuery* lotes) {
  TDatabase* banco = lotes->Database();
  // The cache is cleared after the transaction succeeds; if the write throws, the change is still
  // pending.
  NaTransacao(*banco, [lotes] { lotes->ApplyUpdates(); });
  lotes->CommitUpdates();
}

}  // namespace

// Builds the page and ties the rules to the dataset's events, so a post is checked in the same way
// whether it comes from the grid, a button or the closing. The path of a batch is BeforePost for
// its fields, AfterPost for the total, then the write.
void TF_Nota_Entrada_Detalhe_Item::CriaLotes() {
  Q_LoteValidade = QueryDaTela(this, "Q_LoteValidade", kSqlLoteValidade);
  Upd_LoteValidade = AtualizacaoDaQuery(
      this, "Upd_LoteValidade", Q_LoteValidade,
      {.InsertSQL = kSqlInsereLote, .ModifySQL = kSqlAlteraLote, .DeleteSQL = kSqlExcluiLote});
  Q_LoteValidade->BeforeInsert = [this](TDataSet& d) { Q_LoteValidadeBeforeInsert(d); };
  Q_LoteValidade->AfterOpen = [this](TDataSet& d) { Q_LoteValidadeAfterOpen(d); };
  // An inserted row takes the same display format and date mask as the rows read, hence the shared
  // handler.
  Q_LoteValidade->AfterInsert = [this](TDataSet& d) { Q_LoteValidadeAfterOpen(d); };
  Q_LoteValidade->BeforePost = [this](TDataSet& d) { Q_LoteValidadeBeforePost(d); };
  Q_LoteValidade->AfterPost = [this](TDataSet& d) { Q_LoteValidadeAfterPost(d); };
  Q_LoteValidade->AfterDelete = [this](TDataSet& d) { Q_LoteValidadeAfterDelete(d); };
  DS_LoteValidade = FonteDe(this, "DS_LoteValidade", Q_LoteValidade);
  Q_TotalLote = QueryDaTela(this, "Q_TotalLote", kSqlTotalLote);
  Q_TotalLote->AfterOpen = [this](TDataSet& d) { Q_TotalLoteAfterOpen(d); };
  DS_TotalLote = FonteDe(this, "DS_TotalLote", Q_TotalLote);

  DBGrid2 = make<TDBGrid>(this, "DBGrid2", TabLoteValidade);
  DBGrid2->SetDataSource(DS_LoteValidade);
  // The order of the columns is relied on by position elsewhere: 0 to 2 are locked by
  // PreparaLotes, 4, 5 and 6 are quantity, expiry and factory batch number in the refusals, and 6
  // and 9 post the row on leaving. Moving a column means changing those numbers too.
  for (const auto& [campo, titulo] :
       {std::pair<const char*, const char*>{"ID_LOTE_VALIDADE", "Nº Lote"},
        {"CODIGO_PRODUTO", "Código"},
        {"DESCRICAO", "Produto"},
        {"DESCRICAO_UNIDADE_MEDIDA", "Unidade"},
        {"QUANTIDADE", "Qtde"},
        {"DATA_VALIDADE", "Validade"},
        {"NUMERO_LOTE_FABRICA", "N° Lote Fábrica"},
        {"DOCUMENTO", "At./Cert."},
        {"REFERENCIA", "Pureza"},
        {"REFERENCIA2", "Germinação"}})
    DBGrid2->AddColumn(campo)->Title.Caption = titulo;
  DBGrid2->OnColExit = [this](TObject* s) { DBGrid2ColExit(s); };
  PnlBotoesLote = Painel(this, "PnlBotoesLote", TabLoteValidade, alRight);
  using Tela = TF_Nota_Entrada_Detalhe_Item;
  // Takes the handler as a member pointer, so the three buttons are made and wired alike.
  auto botao = [this](const char* nome, const char* titulo, void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, PnlBotoesLote, titulo);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  b_AdicionaLote = botao("b_AdicionaLote", "Adiciona", &Tela::b_AdicionaLoteClick);
  b_ModificaLote = botao("b_ModificaLote", "Modifica", &Tela::b_ModificaLoteClick);
  b_ExcluiLote = botao("b_ExcluiLote", "Exclui", &Tela::b_ExcluiLoteClick);
  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  Adiciona2 = MakeMenuItem(this, "Adiciona2", "Adiciona", TextToShortCut("Ins"),
                           [this](TObject* s) { Adiciona2Click(s); });
  Exclui2 = MakeMenuItem(this, "Exclui2", "Exclui", TextToShortCut("Ctrl+Del"),
                         [this](TObject* s) { Exclui2Click(s); });
  PopupMenu3->Add(Adiciona2);
  PopupMenu3->Add(Exclui2);
  DBGrid2->PopupMenu = PopupMenu3;
  DBTxtTotalLote = TextoDB(this, "DBTxtTotalLote", TabLoteValidade, DS_TotalLote, "QUANTIDADE");
  RotuloDe(this, "lblDBTxtTotalLote", DBTxtTotalLote, "Total do Lote");
}

// The shortcut must not add a batch where the button itself is disabled.
void TF_Nota_Entrada_Detalhe_Item::Adiciona2Click(TObject*) {
  if (b_AdicionaLote->EnabledChain()) b_AdicionaLote->Click();
}

void TF_Nota_Entrada_Detalhe_Item::Exclui2Click(TObject*) {
  if (b_ExcluiLote->EnabledChain()) b_ExcluiLote->Click();
}

// Affects what is shown; the comparisons read the field's number, not its text.
void TF_Nota_Entrada_Detalhe_Item::Q_TotalLoteAfterOpen(TDataSet& d) {
  d.FieldByName("QUANTIDADE")->DisplayFormat = "###,###,##0.000";
}

// Sets the page up for the note's origin. A reception note gets the update that writes nothing but
// the expiry date, so another value changed in the grid would not reach the table.
void TF_Nota_Entrada_Detalhe_Item::PreparaLotes(bool recepcao) {
  Upd_LoteValidade->ModifySQL.SetText(recepcao ? kSqlAlteraValidadeLote : kSqlAlteraLote);
  // The columns are set again from scratch before ProtegeColunasLote has its turn, so no lock is
  // left over from the note shown before.
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i)->ReadOnly = i <= 2;
  ProtegeColunasLote(recepcao);
}

void TF_Nota_Entrada_Detalhe_Item::ReabreLotes() {
  Q_LoteValidade->Close();
  Q_LoteValidade->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  Q_LoteValidade->Open();
}

// Reads the total of what is stored, so it has to be called after a batch is written and not
// before.
void TF_Nota_Entrada_Detalhe_Item::ReabreTotalLote() {
  Q_TotalLote->Close();
  Q_TotalLote->ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  // With a null id the query's NVL compares against -1 and leaves no batch out. Without the NVL, a
  // comparison with null would drop the item's own batches from the sum.
  Q_TotalLote->ParamByName("ID_LOTE_VALIDADE").SetValue(Variant());
  Q_TotalLote->Open();
}

// The total as it would be if the given batch had this quantity, without storing anything. If the
// others add up to 30 and the batch's quantity converts to 24, the result is 54.
double TF_Nota_Entrada_Detalhe_Item::TotalLoteCom(const Variant& idLote, const Variant& produto,
                                                  double quantidade) {
  // The stored version of this batch is left out; otherwise changing a batch from 10 to 12 would
  // count it as 22.
  auto outros = AbreQuery(
      kSqlTotalLote,
      {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()},
       {"ID_LOTE_VALIDADE", idLote}});
  auto este = AbreQuery(kSqlConvertida,
                        {{"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", Variant(quantidade)}});
  return NumeroCampo(outros.get(), "QUANTIDADE") + NumeroCampo(este.get(), "QUANTIDADE");
}

void TF_Nota_Entrada_Detalhe_Item::AbreAbaLotes() {
  TQuery* item = MainTable;
  DBGrid2->SetEnabled(true);
  // For a note of origin "R" the three buttons are not enabled here and keep the state they have.
  if (Nota()->FieldByName("ORIGEM")->AsString() != "R")
    for (TSpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->SetEnabled(true);
  ReabreLotes();
  // Batches are generated just for an item that has none, so opening the page again does not
  // generate over what was typed.
  if (!Q_LoteValidade->IsEmpty()) return;
  ExecutaSQL(kSqlGeraLotes,
             {{"sequencial_item", item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()},
              {"codigo_material", item->FieldByName("CODIGO_MATERIAL")->Value()}});
  // The generated rows were made in the database, so they show after a second reading. There may
  // still be none, hence the test before the grid takes the focus.
  ReabreLotes();
  ReabreTotalLote();
  if (!Q_LoteValidade->IsEmpty()) {
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    DBGrid2->SetSelectedIndex(0);
  }
}

// Adds a batch in two stages: the product is chosen and stored with quantity 0, then the user
// fills in the rest in the grid. It does nothing on an item that is not in edit, apart from
// setting the flag.
void TF_Nota_Entrada_Detalhe_Item::b_AdicionaLoteClick(TObject*) {
  TQuery* item = MainTable;
  // Tells Q_LoteValidadeBeforePost to let the still empty batch through. The flag stays on after
  // this method returns; b_ModificaLoteClick turns it off.
  ClickAdiciona = true;
  if (!EmEdicao(item)) return;
  // The batch is committed on its own, so the item it points to is saved first and then put back
  // in edit.
  Grava();
  item->Edit();
  // Opens the way for Append below; with the tag at 0 Q_LoteValidadeBeforeInsert aborts.
  Q_LoteValidade->Tag = 1;
  const Variant material = item->FieldByName("CODIGO_MATERIAL")->Value();
  // With a count of 0 or 1 the whole list of the material's products is offered; from 2 on, just
  // those in another unit than the material's.
  const char* sql =
      ContaProdutosCaixaUnitaria() <= 1 ? kSqlProdutosMaterial : kSqlProdutosOutraUnidade;
  const Variant codigo = PesquisaPalavra(sql, 1, {{"material", material}});
  // A cancelled search or a blank code adds nothing, and the rest of the method merely places the
  // cursor.
  if (!codigo.IsNull() && !Trim(codigo.AsString()).empty()) {
    auto produto = AbreQuery(kSqlProdutoLote, {{"Codigo_Produto", Variant(codigo.AsString())}});
    if (!produto->IsEmpty()) {
      Q_LoteValidade->Append();
      auto copia = [&](const char* destino, const char* origem) {
        Q_LoteValidade->FieldByName(destino)->SetValue(produto->FieldByName(origem)->Value());
      };
      // The item must be set before Post, which refuses a batch without it whatever the flag says.
      Q_LoteValidade->FieldByName("SEQUENCIAL_ITEM_ENTRADA")
          ->SetValue(item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
      copia("ID_LOTE_VALIDADE", "ID_LOTE_VALIDADE");
      copia("SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO");
      copia("CODIGO_PRODUTO", "CODIGO_PRODUTO");
      copia("DESCRICAO", "DESCRICAO");
      copia("DESCRICAO_UNIDADE_MEDIDA", "DESCRICAO_UNIDADE_MEDIDA");
      Q_LoteValidade->FieldByName("QUANTIDADE")->SetValue(Variant(0));
      // Post runs the whole path: the field checks are skipped by the flag, the total is tested
      // and the batch is written. The list can then be read again without losing it.
      Q_LoteValidade->Post();
      ReabreLotes();
      Q_LoteValidade->Locate("CODIGO_PRODUTO", produto->FieldByName("CODIGO_PRODUTO")->Value());
      Q_LoteValidade->Last();
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
  // Column 4 is the quantity, the first value the new batch lacks.
  if (!Q_LoteValidade->IsEmpty()) DBGrid2->SetSelectedIndex(4);
}

// From here on a post needs quantity, expiry and factory batch number, as the flag no longer
// excuses them.
void TF_Nota_Entrada_Detalhe_Item::b_ModificaLoteClick(TObject*) {
  ClickAdiciona = false;
  if (!Q_LoteValidade->IsEmpty()) Q_LoteValidade->Edit();
}

void TF_Nota_Entrada_Detalhe_Item::b_ExcluiLoteClick(TObject*) {
  if (Q_LoteValidade->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // AfterDelete writes the deletion before this call returns, so the total read next no longer
  // counts the batch.
  Q_LoteValidade->Delete();
  ReabreTotalLote();
}

// Stores a batch as the user moves along its columns, without a save button. The three last steps
// differ by column and state.
void TF_Nota_Entrada_Detalhe_Item::DBGrid2ColExit(TObject*) {
  TQuery* l = Q_LoteValidade;
  if (l->IsEmpty()) Abort();
  const int coluna = DBGrid2->SelectedIndex();
  // Leaving the factory batch number or the last column ends the typing of a row. A row without a
  // product is dropped rather than posted.
  if (coluna == 6 || coluna == 9) {
    if (l->FieldByName("CODIGO_PRODUTO")->IsNull()) {
      l->Delete();
      Abort();
    }
    if (EmEdicao(l)) l->Post();
  } else if ((coluna == 4 || coluna == 5) && l->State() == dsEdit) {
    // Leaving quantity or expiry posts a changed row early, but just when the three required
    // values are present; otherwise the user would be stopped by a refusal while still typing.
    if (!l->FieldByName("DATA_VALIDADE")->IsNull() && NumeroCampo(l, "QUANTIDADE") != 0 &&
        !Trim(l->FieldByName("NUMERO_LOTE_FABRICA")->AsString()).empty())
      l->Post();
  }
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeBeforeInsert(TDataSet&) {
  // Keeps the grid from starting a row by itself, for instance by moving below the last one,
  // before Adiciona has been used.
  if (Q_LoteValidade->Tag == 0) Abort();
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterOpen(TDataSet& d) {
  d.FieldByName("QUANTIDADE")->DisplayFormat = "###,###,##0.000";
  d.FieldByName("DATA_VALIDADE")->EditMask = "!99/99/0000;1;_";
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeBeforePost(TDataSet& d) {
  // The checks run in column order and the first failure stops the post, with the cursor on the
  // column at fault.
  if (!ClickAdiciona) {
    if (NumeroCampo(&d, "QUANTIDADE") == 0)
      RecusaLote(DBGrid2, "Quantidade do Lote não pode ser zero! ", 4);
    if (d.FieldByName("DATA_VALIDADE")->IsNull())
      RecusaLote(DBGrid2, "Data de Validade não pode ser nula! ", 5);
    if (Trim(d.FieldByName("NUMERO_LOTE_FABRICA")->AsString()).empty())
      RecusaLote(DBGrid2, "Número do Lote não pode ser nulo! ", 6);
    // Strictly later than the server's clock: a date field stands for midnight, so a batch that
    // expires today is refused, and one that expires tomorrow passes. The server's time is used so
    // a wrong clock on the workstation does not matter.
    if (!(d.FieldByName("DATA_VALIDADE")->AsFloat() > DataHoraServidor()))
      RecusaLote(DBGrid2, "Data de Validade tem que ser maior que a Data Atual !", 5);
  }
  // Tested outside the flag: a batch with no item would not be found by the list or the total,
  // which both select by item.
  if (d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->IsNull())
    RecusaLote(DBGrid2, "Sequencial Item Entrada não pode ser nulo !", -1);
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterPost(TDataSet& d) {
  // Deleting the row fires AfterDelete, which writes the cache, and the abort then keeps the rest
  // of this handler from running on a row that is gone.
  if (d.FieldByName("CODIGO_PRODUTO")->IsNull()) {
    d.Delete();
    Abort();
  }
  // The change is tested before it is written, so a refused batch never
  // reaches the table.
  const double total =
      TotalLoteCom(d.FieldByName("ID_LOTE_VALIDADE")->Value(),
                   d.FieldByName("SEQUENCIAL_PRODUTO")->Value(), NumeroCampo(&d, "QUANTIDADE"));
  // Both sides go through Milesimos because the quantities are doubles: batches of 0.1 and 0.2 add
  // up to slightly more than 0.3 and would be refused without it. A total equal to the item's
  // quantity passes.
  if (Milesimos(total) > Milesimos(NumeroCampo(MainTable, "QUANTIDADE_UND"))) {
    // The posted row is still in the cache at this point; dropping it undoes the change, so a
    // later write cannot carry it along.
    Q_LoteValidade->CancelUpdates();
    MessageDlg("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mtError, {mbOK});
    Abort();
  }
  // The write goes first, as the total shown on the page is read from the table.
  GravaLote(Q_LoteValidade);
  ReabreTotalLote();
}

void TF_Nota_Entrada_Detalhe_Item::Q_LoteValidadeAfterDelete(TDataSet&) {
  GravaLote(Q_LoteValidade);
}

// The last check before the form closes; an abort here stops the caller. Items that do not use
// batches are let through at once.
void TF_Nota_Entrada_Detalhe_Item::FechaLotes() {
  if (!UsaLote()) return;
  ReabreTotalLote();
  // While posting a batch may fall short of the item's quantity, here a difference in either
  // direction stops the closing: with an item of 100, batches adding up to 90 could be stored but
  // not closed.
  if (NumeroCampo(Q_TotalLote, "QUANTIDADE") != NumeroCampo(MainTable, "QUANTIDADE_UND")) {
    MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
    // The item is left in edit so the user can correct its quantity or return to the batches.
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Abort();
  }
  // A batch still being edited is posted through the same checks, and one of them can still abort
  // the closing.
  if (EmEdicao(Q_LoteValidade)) Q_LoteValidade->Post();
  // Runs after the pending post, so a batch that has just received its quantity is not taken for
  // an empty one.
  ExecutaSQL(
      kSqlExcluiLotesZerados,
      {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
}

}  // namespace vorta
