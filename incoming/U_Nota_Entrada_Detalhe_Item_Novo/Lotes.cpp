// Lots and expiry of an item: a material under lot control enters stock
// split into lots of its products. A lot is stored for good the moment it is
// posted, made or deleted: its write commits what the connection holds open,
// the item stored before it included, so that a refused save of the item
// leaves the item and its lots for the clerk to correct. Their total may
// never pass the item's stock quantity, and must equal it when the item is
// closed.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The item's own lots that are not transferred to it, then the lots
// transferred into it with the quantity transferred.
constexpr const char* kSqlLotes = R"sql(
SELECT L.ID_LOTE_VALIDADE, L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, L.QUANTIDADE,
       L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.REFERENCIA2,
       P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA
  FROM VORTA_MAT.LOTE_VALIDADE L, VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND P.SEQUENCIAL_PRODUTO (+) = L.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
                    WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE
                      AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
UNION ALL
SELECT L.ID_LOTE_VALIDADE, T.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, T.QUANTIDADE,
       L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.REFERENCIA2,
       P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA
  FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T, VORTA_MAT.LOTE_VALIDADE L, VORTA_VEN.PRODUTO P,
       VORTA_MAT.UNIDADE_MEDIDA U
 WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE
   AND P.SEQUENCIAL_PRODUTO (+) = L.SEQUENCIAL_PRODUTO
   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
)sql";

// The product's code, description and unit shown in the grid are joined columns and are not stored
// here. The lot keeps only SEQUENCIAL_PRODUTO, and the next opening of kSqlLotes brings the rest
// back.
constexpr const char* kSqlInsereLote = R"sql(
INSERT INTO VORTA_MAT.LOTE_VALIDADE
 (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE,
  NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)
VALUES
 (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,
  :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)
)sql";

// :OLD_ID_LOTE_VALIDADE is bound to the key as it was when the row was read, so the statement
// finds the stored lot whatever the grid row holds now. The link to the item is left out: an edit
// never moves a lot to another item.
constexpr const char* kSqlAlteraLote = R"sql(
UPDATE VORTA_MAT.LOTE_VALIDADE
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,
       DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

// A note that came from the reception ('R') only dates its lots.
constexpr const char* kSqlAlteraValidade = R"sql(
UPDATE VORTA_MAT.LOTE_VALIDADE
   SET DATA_VALIDADE = :DATA_VALIDADE
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

constexpr const char* kSqlExcluiLote = R"sql(
DELETE FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE
)sql";

// Every lot of the item in the material's stock unit, own and transferred in;
// :ID_LOTE_VALIDADE leaves one lot out (the one being posted).
constexpr const char* kSqlTotalLote = R"sql(
SELECT NVL(SUM(X.QUANTIDADE), 0) QUANTIDADE
  FROM (SELECT VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(L.SEQUENCIAL_PRODUTO, L.QUANTIDADE) QUANTIDADE
          FROM VORTA_MAT.LOTE_VALIDADE L
         WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND L.ID_LOTE_VALIDADE <> NVL(:ID_LOTE_VALIDADE, -1)
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
                            WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE
                              AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)
        UNION ALL
        SELECT VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(L.SEQUENCIAL_PRODUTO, T.QUANTIDADE) QUANTIDADE
          FROM VORTA_MAT.LOTE_VALIDADE_TRANSFERENCIA T, VORTA_MAT.LOTE_VALIDADE L
         WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
           AND L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE) X
)sql";

// Converts a quantity that is not stored yet, with the same database function as kSqlTotalLote, so
// that the row being posted can be added to the stored lots in one unit.
constexpr const char* kSqlQuantidadeConvertida = R"sql(
SELECT VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(:SEQUENCIAL_PRODUTO, :QUANTIDADE) QUANTIDADE FROM DUAL
)sql";

// The database makes the lots of an item that has none; the form commits
// them as it commits a posted lot.
constexpr const char* kSqlGeraLotes = R"sql(
BEGIN vorta_mat.pkg_lote_validade.gera_lote_validade(:SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL); END;
)sql";

// A null quantity counts as zero here, so a lot that never got a quantity goes as well.
constexpr const char* kSqlExcluiLotesZerados = R"sql(
DELETE FROM VORTA_MAT.LOTE_VALIDADE
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND NVL(QUANTIDADE, 0) = 0
)sql";

// Counts pairs: each product of the material against each of its products in the stock unit with a
// box quantity of 1. Three products, one of them such a unit product, give 3; three products with
// no unit product give 0. The result is therefore the number of products only when there is
// exactly one unit product.
constexpr const char* kSqlContaProdutos = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_VEN.PRODUTO P, VORTA_VEN.PRODUTO U, VORTA_MAT.MATERIAL M
 WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND U.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND U.UNIDADE = M.CODIGO_UNIDADE_MEDIDA
   AND U.QUANTIDADE_CAIXA = 1
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// The callers bind only :CODIGO_MATERIAL; :WORDSEARCH is left to PesquisaPalavra. The description
// is put in upper case, so the searched word has to be in upper case to match.
constexpr const char* kSqlProdutosMaterial = R"sql(
SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida"
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UPPER(P.DESCRICAO) LIKE :WORDSEARCH
)sql";

// Leaves out the products in the material's own stock unit. A product with a null UNIDADE is left
// out too, despite the outer join, because a comparison with null is never true.
constexpr const char* kSqlProdutosOutraUnidade = R"sql(
SELECT P.CODIGO_PRODUTO "Codigo", P.DESCRICAO "Descrição", U.DESCRICAO "Unidade Medida"
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U, VORTA_MAT.MATERIAL M
 WHERE U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.UNIDADE <> M.CODIGO_UNIDADE_MEDIDA
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UPPER(P.DESCRICAO) LIKE :WORDSEARCH
)sql";

// Searches by code and material together, so that a code belonging to another material finds
// nothing and no lot is made for it.
constexpr const char* kSqlProduto = R"sql(
SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// A refused lot row: the message, the grid on the column to correct, abort.
[[noreturn]] void RecusaLote(TDBGrid* grade, const std::string& mensagem, int coluna) {
  // Abort raises a silent exception and nothing after it runs, so the message and the column come
  // first. Raised from BeforePost, it stops the post and leaves the row open for correction. A
  // negative column leaves the grid where it is.
  MessageDlg(mensagem, mtError, {mbOK});
  if (coluna >= 0) grade->SetSelectedIndex(coluna);
  Abort();
}

}  // namespace

// Builds the lot queries, their events and the controls of the lot tab. Nothing is opened here:
// PreparaLotes opens the queries for the current item and decides what the clerk may change.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaLotes() {
  Q_LoteValidade = QueryDaTela(this, "Q_LoteValidade", kSqlLotes);
  // These statements run when the events below call ApplyUpdates. ModifySQL is only the starting
  // choice, as PreparaLotes sets it again according to the note's origin.
  Upd_LoteValidade = AtualizacaoDaQuery(
      this, "Upd_LoteValidade", Q_LoteValidade,
      {.InsertSQL = kSqlInsereLote, .ModifySQL = kSqlAlteraLote, .DeleteSQL = kSqlExcluiLote});
  // BeforeInsert and BeforePost can refuse a row before anything reaches the database; AfterPost
  // and AfterDelete write the accepted change and commit it.
  Q_LoteValidade->BeforeInsert = [this](TDataSet& d) { Q_LoteValidadeBeforeInsert(d); };
  Q_LoteValidade->BeforePost = [this](TDataSet& d) { Q_LoteValidadeBeforePost(d); };
  Q_LoteValidade->AfterPost = [this](TDataSet& d) { Q_LoteValidadeAfterPost(d); };
  Q_LoteValidade->AfterDelete = [this](TDataSet& d) { Q_LoteValidadeAfterDelete(d); };
  DS_LoteValidade = FonteDe(this, "DS_LoteValidade", Q_LoteValidade);
  Q_TotalLote = QueryDaTela(this, "Q_TotalLote", kSqlTotalLote);
  // Lot quantities in the stock unit, to the gram.
  const auto formataLote = [](TDataSet& d) {
    // One function serves both queries: the total has no DATA_VALIDADE column, so FindField gives
    // null there and the mask is skipped.
    if (TField* f = d.FindField("DATA_VALIDADE")) f->EditMask = "!99/99/0000;1;_";
    if (TField* f = d.FindField("QUANTIDADE")) f->DisplayFormat = "###,###,##0.000";
  };
  Q_LoteValidade->AfterOpen = formataLote;
  Q_LoteValidade->AfterInsert = formataLote;
  Q_TotalLote->AfterOpen = formataLote;
  DS_TotalLote = FonteDe(this, "DS_TotalLote", Q_TotalLote);

  DBGrid2 = make<TDBGrid>(this, "DBGrid2", TabLoteValidade);
  DBGrid2->SetDataSource(DS_LoteValidade);
  // The order of the columns is a contract with the rest of the code, which addresses them by
  // index from 0: 4 is the quantity, 5 the expiry, 6 the factory lot number and 9 the last
  // reference. A column added or moved here changes the target of RecusaLote, DBGrid2ColExit,
  // PreparaLotes and the focus set after a lot is added.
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
  // The lot's number and its product are given when the lot is made, never typed.
  for (int i = 0; i <= 2; ++i) DBGrid2->Columns(i)->ReadOnly = true;
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  // Takes the click handler as a member pointer, so the three buttons are made and wired in the
  // same way.
  auto botao = [this](const char* nome, const char* titulo, void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, TabLoteValidade, titulo);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  b_AdicionaLote = botao("b_AdicionaLote", "Adiciona", &Tela::b_AdicionaLoteClick);
  b_ModificaLote = botao("b_ModificaLote", "Modifica", &Tela::b_ModificaLoteClick);
  b_ExcluiLote = botao("b_ExcluiLote", "Exclui", &Tela::b_ExcluiLoteClick);
  // The grid's popup stands for the buttons, and acts only where they could be pressed.
  PopupLote = make<TPopupMenu>(this, "PopupLote");
  PopupLote->Add(MakeMenuItem(this, "AdicionaLote1", "Adiciona", TextToShortCut("Ins"),
                              ComoBotao(b_AdicionaLote)));
  PopupLote->Add(MakeMenuItem(this, "ExcluiLote1", "Exclui", TextToShortCut("Ctrl+Del"),
                              ComoBotao(b_ExcluiLote)));
  DBGrid2->PopupMenu = PopupLote;
  DBGrid2->OnColExit = [this](TObject* s) { DBGrid2ColExit(s); };
  Rotulo(this, "lbTotalLote", TabLoteValidade, "Total do Lote");
  DBTextTotalLote = TextoDB(this, "DBTextTotalLote", TabLoteValidade, DS_TotalLote, "QUANTIDADE");
}

// An item has lots only if its material is marked "S", the note is no transfer and its situation
// is neither "C" nor "R". The argument narrows this further: with true, situation "O" is ruled out
// too; with false, "O" passes.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemUsaLotes(bool incluiAguardandoAnalise) const {
  TQuery* nota = Nota();
  const std::string situacao = Texto(nota, "SITUACAO");
  return Texto(MainTable, "UTILIZA_LOTE_VALIDADE") == "S" && Numero(nota, "TRANSFERENCIA") == 0 &&
         situacao != "C" && situacao != "R" && (!incluiAguardandoAnalise || situacao != "O");
}

// Loads the lots and their total for the item now in MainTable, so it has to run after that item
// is positioned.
void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaLotes() {
  TabLoteValidade->TabVisible = ItemUsaLotes(true);
  const Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  Reabre(Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", item}, {"ID_LOTE_VALIDADE", Variant()}});
  // With the flag down, BeforePost applies its full checks to the rows edited from here on.
  ClickAdiciona = false;
  const bool recepcao = Texto(Nota(), "ORIGEM") == "R";
  // For a reception note the statement stores the expiry alone, grid column 5. A change typed in
  // another column would never reach the database, which is why adding and deleting are switched
  // off along with it.
  Upd_LoteValidade->ModifySQL.SetText(recepcao ? kSqlAlteraValidade : kSqlAlteraLote);
  b_AdicionaLote->SetEnabled(!recepcao);
  b_ExcluiLote->SetEnabled(!recepcao);
  b_ModificaLote->SetEnabled(true);
  if (recepcao)
    for (int i = 0; i < DBGrid2->ColumnCount(); ++i)
      if (i != 5) DBGrid2->Columns(i)->ReadOnly = true;
}

// The null lot id becomes -1 in the query, so no lot is left out of the sum. Reopening Q_TotalLote
// also refreshes the total on the tab, and that is why some callers ignore the result.
double TF_Nota_Entrada_Detalhe_Item_Novo::TotalLotes() {
  Reabre(Q_TotalLote,
         {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()},
          {"ID_LOTE_VALIDADE", Variant()}});
  return Numero(Q_TotalLote, "QUANTIDADE");
}

// Has the database generate the lots the first time the page is opened for an item, then shows
// them.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbrePaginaLotes() {
  if (!ItemUsaLotes(false)) return;
  DBGrid2->SetEnabled(true);
  const Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  // An item that already has a lot stops here, so opening the page again does not generate its
  // lots twice.
  if (!Q_LoteValidade->IsEmpty()) return;
  AbreTransacaoItem();
  ExecutaSQL(kSqlGeraLotes,
             {{"SEQUENCIAL_ITEM_ENTRADA", item},
              {"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}});
  // The generated lots are committed before they are read back. The procedure writes straight to
  // the tables, so the grid shows them only after the query is reopened.
  ConfirmaLotes();
  Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  TotalLotes();
  if (!Q_LoteValidade->IsEmpty() && DBGrid2->CanFocus()) {
    DBGrid2->SetFocus();
    DBGrid2->SetSelectedIndex(0);
  }
}

double TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosUnidadeMaterial() {
  auto q = AbreQuery(kSqlContaProdutos,
                     {{"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}});
  return Numero(q.get(), "QUANTIDADE");
}

// Makes a lot with quantity zero for a product chosen by the clerk, who then fills in the rest in
// the grid. ClickAdiciona lets this incomplete row through the checks of BeforePost.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject*) {
  ClickAdiciona = true;
  if (!EmEdicao(MainTable)) return;
  // The item is written first because the lot row carries its SEQUENCIAL_ITEM_ENTRADA.
  // gravadoParcial_ marks it as written but not yet committed. Posting the lot clears the mark
  // through ConfirmaLotes; if the clerk cancels the search, it stays set.
  GravaItemParcial();
  gravadoParcial_ = true;
  // Opens the gate in Q_LoteValidadeBeforeInsert; with Tag at 0 the Append below would abort.
  Q_LoteValidade->Tag = 1;
  const Variant material = MainTable->FieldByName("CODIGO_MATERIAL")->Value();
  // With a count of 0 or 1 every product of the material is offered. With more, say 3, only those
  // in a unit other than the stock unit are.
  const Variant codigo = PesquisaPalavra(
      ContaProdutosUnidadeMaterial() <= 1 ? kSqlProdutosMaterial : kSqlProdutosOutraUnidade, 1,
      {{"CODIGO_MATERIAL", material}});
  if (!codigo.IsNull()) {
    auto produto =
        AbreQuery(kSqlProduto, {{"CODIGO_PRODUTO", codigo}, {"CODIGO_MATERIAL", material}});
    if (!produto->IsEmpty()) {
      const Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
      Q_LoteValidade->Append();
      Define(Q_LoteValidade, "SEQUENCIAL_ITEM_ENTRADA", item);
      // The key is taken from the sequence before the post, so the total check can already tell
      // this lot from the others and later edits can find it by its id.
      Define(Q_LoteValidade, "ID_LOTE_VALIDADE",
             Variant(ProximoSequencial("vorta_mat.sq_lote_validade")));
      for (const char* campo :
           {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        Define(Q_LoteValidade, campo, produto->FieldByName(campo)->Value());
      Define(Q_LoteValidade, "QUANTIDADE", Variant(0));
      // This one call runs the whole chain: BeforePost checks the total, then AfterPost writes the
      // lot and commits it together with the item.
      Q_LoteValidade->Post();
      Reabre(Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
      Q_LoteValidade->Last();
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
  // Column 4 is the quantity, the first value the clerk has to replace.
  if (!Q_LoteValidade->IsEmpty()) DBGrid2->SetSelectedIndex(4);
}

// Lowers ClickAdiciona, so the edited row must now have a quantity, a future expiry and a factory
// lot number before it can be posted.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*) {
  ClickAdiciona = false;
  if (Q_LoteValidade->Active() && !Q_LoteValidade->IsEmpty()) Q_LoteValidade->Edit();
}

// Delete fires AfterDelete, which commits the removal at once, so the question comes before it.
// AfterDelete does not recompute the total, hence the call at the end.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*) {
  if (!Q_LoteValidade->Active() || Q_LoteValidade->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_LoteValidade->Delete();
  TotalLotes();
}

// A grid can start a new row by itself, for instance when the clerk moves down past the last one.
// While Tag is 0 such a row is refused, as it would have neither key nor product.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforeInsert(TDataSet& ds) {
  if (ds.Tag == 0) Abort();
}

// While ClickAdiciona is set, the checks on quantity, expiry and factory number are skipped so
// that a new lot can be stored with zero. The link to the item and the limit on the total are
// checked in both cases.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(TDataSet& ds) {
  if (!ClickAdiciona) {
    if (Numero(&ds, "QUANTIDADE") == 0)
      RecusaLote(DBGrid2, "Quantidade do Lote não pode ser zero! ", 4);
    if (ds.FieldByName("DATA_VALIDADE")->IsNull())
      RecusaLote(DBGrid2, "Data de Validade não pode ser nula! ", 5);
    if (Texto(&ds, "NUMERO_LOTE_FABRICA").empty())
      RecusaLote(DBGrid2, "Número do Lote não pode ser nulo! ", 6);
    // Against the server's clock: goods that expire on the day they are
    // received are no longer good stock.
    if (static_cast<double>(DataHoraServidor()) >= ds.FieldByName("DATA_VALIDADE")->AsFloat())
      RecusaLote(DBGrid2, "Data de Validade tem que ser maior que a Data Atual !", 5);
  }
  if (ds.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->IsNull())
    RecusaLote(DBGrid2, "Sequencial Item Entrada não pode ser nulo !", -1);

  // The lots may never pass the item's stock quantity: checked before the
  // row is stored, so that a refused lot leaves nothing behind.
  if (ds.FieldByName("SEQUENCIAL_PRODUTO")->IsNull()) return;
  // The stored version of this lot is left out of the sum. When a lot of 40 is changed to 45,
  // counting both would give 85 instead of 45.
  auto outros =
      AbreQuery(kSqlTotalLote,
                {{"SEQUENCIAL_ITEM_ENTRADA", ds.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()},
                 {"ID_LOTE_VALIDADE", ds.FieldByName("ID_LOTE_VALIDADE")->Value()}});
  auto este = AbreQuery(kSqlQuantidadeConvertida,
                        {{"SEQUENCIAL_PRODUTO", ds.FieldByName("SEQUENCIAL_PRODUTO")->Value()},
                         {"QUANTIDADE", Variant(Numero(&ds, "QUANTIDADE"))}});
  const double total = Numero(outros.get(), "QUANTIDADE") + Numero(este.get(), "QUANTIDADE");
  // Only a larger total is refused. With 100 in the item and 60 in the other lots, a row that
  // converts to 40 passes and one that converts to 41 does not.
  if (Milesimos(total) > Milesimos(Numero(MainTable, "QUANTIDADE_UND")))
    RecusaLote(DBGrid2, "Quantidade do Lote não pode ser maior que a Quantidade da Nota !", 4);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost(TDataSet& ds) {
  // BeforePost lets a row without a product pass unchecked, as its quantity cannot be converted.
  // It is dropped here, before anything is sent to the database.
  if (Texto(&ds, "CODIGO_PRODUTO").empty()) {
    ds.Delete();
    Abort();
  }
  AbreTransacaoItem();
  // Post has only changed the row in the query's cache. ApplyUpdates sends it through
  // Upd_LoteValidade, CommitUpdates then clears the cache, and the transaction is committed last.
  // An error in ApplyUpdates therefore leaves both the cache and the commit untouched.
  Q_LoteValidade->ApplyUpdates();
  Q_LoteValidade->CommitUpdates();
  ConfirmaLotes();
  TotalLotes();
}

// Same order as after a post: the cached deletion is sent, the cache cleared and the transaction
// committed.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterDelete(TDataSet&) {
  AbreTransacaoItem();
  Q_LoteValidade->ApplyUpdates();
  Q_LoteValidade->CommitUpdates();
  ConfirmaLotes();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfirmaLotes() {
  // If the commit raises an error, the line that clears gravadoParcial_ is not reached and the
  // item still counts as partly written.
  ConfirmaTransacaoItem();
  // The item went with its lots: from now on it is a stored item, which a
  // refused save leaves as it is.
  gravadoParcial_ = false;
}

// Stores the row as the clerk moves through the grid. Leaving the quantity or the expiry posts
// only a row in edit that already has quantity, expiry and factory number; one still missing its
// expiry stays open until column 6 or 9 is left.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(TObject*) {
  TQuery* lotes = Q_LoteValidade;
  if (!lotes->Active() || lotes->IsEmpty()) Abort();
  const int coluna = DBGrid2->SelectedIndex();
  // Past the lot's number or its last reference the row is done: one
  // without a product is no lot at all.
  if (coluna == 6 || coluna == 9) {
    if (Texto(lotes, "CODIGO_PRODUTO").empty()) {
      lotes->Delete();
      Abort();
    }
    // The post goes through BeforePost, so a refused row raises Abort here and stays in edit.
    if (EmEdicao(lotes)) lotes->Post();
    return;
  }
  // Past the quantity or the expiry a complete row is stored.
  if ((coluna == 4 || coluna == 5) && lotes->State() == dsEdit &&
      !lotes->FieldByName("DATA_VALIDADE")->IsNull() &&
      !lotes->FieldByName("QUANTIDADE")->IsNull() && !Texto(lotes, "NUMERO_LOTE_FABRICA").empty())
    lotes->Post();
}

// Posts the open row first, so that its quantity is in the table when the zero lots are removed;
// if that post is refused, nothing is removed. The removal is plain SQL, so AfterDelete does not
// run for it, and this method neither commits it nor reopens the grid's query.
void TF_Nota_Entrada_Detalhe_Item_Novo::FechaLotes() {
  if (EmEdicao(Q_LoteValidade)) Q_LoteValidade->Post();
  AbreTransacaoItem();
  ExecutaSQL(
      kSqlExcluiLotesZerados,
      {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
}

}  // namespace vorta
