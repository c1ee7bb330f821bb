// Where the assets an item creates go: location rows of cost objects, each
// with how many of the item's assets it takes (when the form closes the
// item's assets are given those cost objects in order); the asset a single
// new asset is aggregated to; and the depreciation base.
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Only rows whose cost object exists are listed.
constexpr const char* kSqlLocalizacoes = R"sql(
SELECT L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO, L.QUANTIDADE,
       O.DESCRICAO
  FROM VORTA_FIS.LOCALIZACAO_BEM L, VORTA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO
   AND L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY L.ID_LOCALIZACAO_BEM
)sql";

// The DESCRICAO shown in the grid comes from OBJETO_CUSTO through the join, so neither this insert
// nor the update below writes it.
constexpr const char* kSqlInsereLocalizacao = R"sql(
INSERT INTO VORTA_FIS.LOCALIZACAO_BEM
 (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE)
VALUES
 (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE)
)sql";

// The row is found by the key it had when it was loaded, which is what the OLD_ prefix binds. The
// item link is left out of the SET, so editing a row cannot move it to another item.
constexpr const char* kSqlAlteraLocalizacao = R"sql(
UPDATE VORTA_FIS.LOCALIZACAO_BEM
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, QUANTIDADE = :QUANTIDADE
 WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM
)sql";

constexpr const char* kSqlExcluiLocalizacao = R"sql(
DELETE FROM VORTA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM
)sql";

// An inactive cost object gives no row, just as an unknown code does. Both the box on the Geral
// page and the grid's rows take their description from here.
constexpr const char* kSqlObjetoCustoAtivo = R"sql(
SELECT O.DESCRICAO FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1
)sql";

// The fixed order matters: DistribuiBensPorObjetoCusto pairs this list with the location rows,
// themselves ordered by key, so the same rows and assets give the same pairing each time.
constexpr const char* kSqlBensDoItem = R"sql(
SELECT B.ID_BEM FROM VORTA_FIS.BEM B
 WHERE B.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY B.ID_BEM
)sql";

constexpr const char* kSqlObjetoCustoDoBem = R"sql(
UPDATE VORTA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM
)sql";

// The code has to match within one company, and an asset whose DATA_BAIXA is filled is not found.
constexpr const char* kSqlAgregado = R"sql(
SELECT B.ID_BEM, B.DESCRICAO FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND B.DATA_BAIXA IS NULL
)sql";

// NVL turns an empty flag or rate into 0, so the callers treat a category with no rate filled in
// like one whose rate is 0.
constexpr const char* kSqlCategoriaBem = R"sql(
SELECT C.DESCRICAO, NVL(C.CALCULAR_DEPRECIACAO, 0) CALCULAR_DEPRECIACAO,
       NVL(C.TAXA_DEPRECIACAO, 0) TAXA_DEPRECIACAO, C.VIDA_UTIL
  FROM VORTA_FIS.CATEGORIA C
 WHERE C.ID_CATEGORIA = :ID_CATEGORIA
)sql";

// The code is the second column because the callers ask the search for column 2. ESCAPE lets a %
// or _ preceded by a backslash match as an ordinary character.
constexpr const char* kSqlPesquisaObjetoCusto = R"sql(
SELECT O.DESCRICAO "Objeto Custo", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
   AND UPPER(O.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY O.DESCRICAO
)sql";

// The places of the item's cost object, or of none.
constexpr const char* kSqlPesquisaLocalDoObjeto = R"sql(
SELECT L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM VORTA_FIS.LOCAL L
 WHERE (L.CODIGO_OBJETO_CUSTO IS NULL OR L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO)
   AND UPPER(L.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY L.DESCRICAO
)sql";

// The places of the cost objects the item's location rows name, or of none.
constexpr const char* kSqlPesquisaLocalDasLocalizacoes = R"sql(
SELECT L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM VORTA_FIS.LOCAL L
 WHERE (L.CODIGO_OBJETO_CUSTO IS NULL
        OR L.CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO
                                       FROM VORTA_FIS.LOCALIZACAO_BEM LB
                                      WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA))
   AND UPPER(L.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY L.DESCRICAO
)sql";

// Here the name is the second column, the reverse of the other searches, so asking for column 2
// brings back the name and not the employee's code.
constexpr const char* kSqlPesquisaResponsavel = R"sql(
SELECT F.CODIGO_FUNCIONARIO "Código", F.NOME "Nome"
  FROM VORTA_RH.FUNCIONARIO F
 WHERE UPPER(F.NOME) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY F.NOME
)sql";

}  // namespace

// Puts the chosen code in the item and then runs the box's exit handler itself, so the description
// follows the code without the user having to leave the box.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TObject*) {
  const Variant codigo = PesquisaPalavraLiteral(kSqlPesquisaObjetoCusto, 2);
  // Null means nothing was chosen: the item is neither changed nor put into edit.
  if (codigo.IsNull()) return;
  // Edit mode has to come first, because DBEdit23Exit does nothing outside it and the description
  // would stay that of the previous code.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_OBJETO_CUSTO_BEM", codigo);
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TObject*) {
  // Just passing through the box of an item that is only being viewed must not change the item.
  if (!EmEdicao(MainTable)) return;
  auto objeto = AbreQuery(
      kSqlObjetoCustoAtivo,
      {{"CODIGO_OBJETO_CUSTO", MainTable->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value()}});
  Define(MainTable, "DESC_OBJETO_CUSTO", objeto->FieldByName("DESCRICAO")->Value());
}

// With no cost object typed, the comparison with null matches nothing and only places tied to no
// cost object are offered. The same happens for new assets while the item has no location rows.
// Those rows are read from the table, where each one is written as soon as it is posted.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TObject*) {
  // An existing asset's place goes with the cost object typed for it; new
  // assets' with the cost objects of their location rows.
  const Variant codigo =
      DBEdit23->Enabled()
          ? PesquisaPalavraLiteral(kSqlPesquisaLocalDoObjeto, 2,
                                   {{"CODIGO_OBJETO_CUSTO",
                                     MainTable->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value()}})
          : PesquisaPalavraLiteral(kSqlPesquisaLocalDasLocalizacoes, 2,
                                   {{"SEQUENCIAL_ITEM_ENTRADA",
                                     MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "ID_LOCAL_BEM", codigo);
  // As with the cost object, the exit handler is called by hand to refresh DESC_LOCAL, and it
  // needs the edit mode set above.
  DBEdit28Exit(DBEdit28);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  Define(MainTable, "DESC_LOCAL",
         BuscaValorCampo("VORTA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL",
                         MainTable->FieldByName("ID_LOCAL_BEM")->Value()));
}

// The field holds the name itself, not a code, so there is no description to look up afterwards
// and no exit handler to call.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TObject*) {
  const Variant nome = PesquisaPalavraLiteral(kSqlPesquisaResponsavel, 2);
  if (nome.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "RESPONSAVEL_BEM", nome);
}

// Decides whether the depreciation tab shows and which of its boxes are open. It reads
// CALCULAR_DEPRECIACAO from the item, not from the category, so DBEdit22Exit has to copy the flag
// there before calling it.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraDepreciacao() {
  const bool cria = vOperacaoControlePatrimonial == "A" || vOperacaoControlePatrimonial == "T";
  tsDepreciacao->TabVisible =
      controle_patrimonial == 1 && cria && Numero(MainTable, "CALCULAR_DEPRECIACAO") == 1;
  // Accumulated depreciation is shown for operation "T" only; with "A" the tab can show without
  // this box.
  DBEditDepreciacaoAcumulada->SetVisible(vOperacaoControlePatrimonial == "T");
  // With the tab hidden or no category there is no rate to consult, and the two boxes keep the
  // state they had.
  if (!tsDepreciacao->TabVisible || MainTable->FieldByName("ID_CATEGORIA_BEM")->IsNull()) return;
  // A category with its own rate fixes the rate and the useful life.
  auto categoria = AbreQuery(
      kSqlCategoriaBem, {{"ID_CATEGORIA", MainTable->FieldByName("ID_CATEGORIA_BEM")->Value()}});
  // A category rate of 10 closes both boxes, since DBEdit22Exit derives both values from it; a
  // rate of 0 leaves them open for typing.
  const bool taxaPropria = Numero(categoria.get(), "TAXA_DEPRECIACAO") != 0;
  Habilita(DBEditVidaUtil, !taxaPropria);
  Habilita(DBEditTaxaDepreciacao, !taxaPropria);
}

// Brings the category's description, depreciation flag and, where it has one, its rate into the
// item, then refreshes the depreciation tab.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TField* id = MainTable->FieldByName("ID_CATEGORIA_BEM");
  if (id->IsNull()) {
    Define(MainTable, "DESC_CATEGORIA", Variant());
    return;
  }
  auto categoria = AbreQuery(kSqlCategoriaBem, {{"ID_CATEGORIA", id->Value()}});
  Define(MainTable, "DESC_CATEGORIA", categoria->FieldByName("DESCRICAO")->Value());
  const double calcula = Numero(categoria.get(), "CALCULAR_DEPRECIACAO");
  // Stored even when it is not 1, so that changing to a category that does not depreciate hides
  // the tab in the call to MostraDepreciacao below.
  Define(MainTable, "CALCULAR_DEPRECIACAO", Variant(calcula));
  if (calcula == 1) {
    const double taxa = Numero(categoria.get(), "TAXA_DEPRECIACAO");
    // A zero rate cannot be divided by, and it also means the category fixes nothing, so the rate
    // and life already in the item are kept.
    if (taxa != 0) {
      Define(MainTable, "TAXA_DEPRECIACAO_BEM", Variant(taxa));
      // Life is 100 divided by the rate: a rate of 20 gives 5, a rate of 10 gives 10.
      Define(MainTable, "VIDA_UTIL_BEM", Variant(100 / taxa));
    }
  }
  MostraDepreciacao();
}

// Keeps the useful life in step with a typed rate, by the same formula the category uses.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditTaxaDepreciacaoExit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  const double taxa = Numero(MainTable, "TAXA_DEPRECIACAO_BEM");
  // A rate of 12.5 gives a life of 8; an empty or zero rate gives 0 instead of a division by zero.
  Define(MainTable, "VIDA_UTIL_BEM", Variant(taxa != 0 ? 100 / taxa : 0.0));
}

// Fills the depreciation base with the unit value less the CIAP base, but only when it has none
// yet or when something it may depend on has changed. It relies on the old and new members already
// holding the values to compare.
void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() {
  if (controle_patrimonial != 1 || !EmEdicao(MainTable)) return;
  TField* base = MainTable->FieldByName("VALOR_BASE_DEPRECIACAO_BEM");
  const bool mudou = valor_unitario_Old != valor_unitario_new || quantidade_Old != quantidade_new ||
                     valorBaseCiapOld != valorBaseCiapNew ||
                     Custo_medio_unit_old != Custo_medio_unit_new;
  // A base already filled, perhaps by hand, survives as long as none of the four pairs differs. An
  // empty or zero base is computed even when nothing changed.
  if (!base->IsNull() && ValorOuZero(base->Value()) != 0 && !mudou) return;
  // With a unit value of 1000 and a CIAP base of 120, the depreciation base becomes 880.
  Define(MainTable, "VALOR_BASE_DEPRECIACAO_BEM",
         Variant(Numero(MainTable, "VALOR_UNITARIO") - Numero(MainTable, "VALOR_BASE_CIAP_BEM")));
}

// Only one new asset can be aggregated to another, so the tab needs operation "A" and a converted
// quantity of exactly 1.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraAgregado() {
  tsAgregado->TabVisible = controle_patrimonial == 1 && vOperacaoControlePatrimonial == "A" &&
                           Numero(MainTable, "QUANTIDADE_CONVERSAO") == 1;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TField* codigo = MainTable->FieldByName("CODIGO_AGREGADO");
  // Clearing the code clears the key too; otherwise the item would stay tied to an asset no longer
  // shown.
  if (codigo->IsNull()) {
    Define(MainTable, "DESC_AGREGADO", Variant());
    Define(MainTable, "ID_AGREGADO", Variant());
    return;
  }
  // The company is the one on the note, so an asset with the same code in another company is not
  // picked up.
  auto bem =
      AbreQuery(kSqlAgregado, {{"CODIGO_BEM", codigo->Value()},
                               {"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (bem->IsEmpty()) return;
  Define(MainTable, "DESC_AGREGADO", bem->FieldByName("DESCRICAO")->Value());
  Define(MainTable, "ID_AGREGADO", bem->FieldByName("ID_BEM")->Value());
}

// Builds the asset pages, the location query and its grid, buttons and menu. The order counts:
// PageControlLocalizacao must exist before CriaGeralLocalizacao adds a page to it, the query
// before its update object and data source, and the buttons before the menu items made from them.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaLocalizacao() {
  PageControlPatrimonio = make<TPageControl>(this, "PageControlPatrimonio", TabSheet1);
  tsLocalizacao = Pagina(this, "tsLocalizacao", PageControlPatrimonio, "Localização");
  PageControlLocalizacao = make<TPageControl>(this, "PageControlLocalizacao", tsLocalizacao);
  tsObjetoCusto = Pagina(this, "tsObjetoCusto", PageControlLocalizacao, "Objeto Custo");
  CriaGeralLocalizacao();
  tsAgregado = Pagina(this, "tsAgregado", PageControlPatrimonio, "Agregado");
  Rotulo(this, "lbAgregado", tsAgregado, "Bem Agregado");
  DBEdit35 = CampoDB(this, "DBEdit35", tsAgregado, detalhe_->DS_Item_Entrada, "CODIGO_AGREGADO");
  DBEdit35->OnExit = [this](TObject* s) { DBEdit35Exit(s); };
  DBTextAgregado =
      TextoDB(this, "DBTextAgregado", tsAgregado, detalhe_->DS_Item_Entrada, "DESC_AGREGADO");
  // Starts hidden; MostraAgregado shows it when the item qualifies.
  tsAgregado->TabVisible = false;

  TDataSource* ds = detalhe_->DS_Item_Entrada;
  Rotulo(this, "lbCategoriaBem", TabSheet1, "Categoria");
  DBEdit22 = CampoDB(this, "DBEdit22", TabSheet1, ds, "ID_CATEGORIA_BEM");
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  DBTextCategoria = TextoDB(this, "DBTextCategoria", TabSheet1, ds, "DESC_CATEGORIA");
  tsDepreciacao = Pagina(this, "tsDepreciacao", PageControlPatrimonio, "Depreciação");
  Rotulo(this, "lbValorBaseDepreciacao", tsDepreciacao, "Valor Base Depreciação");
  DBEditValorBaseDepreciacao =
      CampoDB(this, "DBEditValorBaseDepreciacao", tsDepreciacao, ds, "VALOR_BASE_DEPRECIACAO_BEM");
  Rotulo(this, "lbVidaUtil", tsDepreciacao, "Vida Útil");
  DBEditVidaUtil = CampoDB(this, "DBEditVidaUtil", tsDepreciacao, ds, "VIDA_UTIL_BEM");
  Rotulo(this, "lbTaxaDepreciacao", tsDepreciacao, "Taxa Depreciação");
  DBEditTaxaDepreciacao =
      CampoDB(this, "DBEditTaxaDepreciacao", tsDepreciacao, ds, "TAXA_DEPRECIACAO_BEM");
  DBEditTaxaDepreciacao->OnExit = [this](TObject* s) { DBEditTaxaDepreciacaoExit(s); };
  Rotulo(this, "lbDepreciacaoAcumulada", tsDepreciacao, "Depreciação Acumulada");
  DBEditDepreciacaoAcumulada =
      CampoDB(this, "DBEditDepreciacaoAcumulada", tsDepreciacao, ds, "VALOR_DEPRECIACAO_ACUMULADA");
  // Starts hidden as well, until MostraDepreciacao finds that the item creates an asset that
  // depreciates.
  tsDepreciacao->TabVisible = false;

  // The query is only set up here. ReabreLocalizacoes opens it, with the key of the current item.
  Q_Localizacao_Bem = QueryDaTela(this, "Q_Localizacao_Bem", kSqlLocalizacoes);
  Upd_Localizacao_Bem = AtualizacaoDaQuery(this, "Upd_Localizacao_Bem", Q_Localizacao_Bem,
                                           {.InsertSQL = kSqlInsereLocalizacao,
                                            .ModifySQL = kSqlAlteraLocalizacao,
                                            .DeleteSQL = kSqlExcluiLocalizacao});
  // Fills the key and the item link as soon as a row is added, so the user types only the cost
  // object and the quantity. The insert statement needs both, and neither is a column of the grid.
  Q_Localizacao_Bem->AfterInsert = [this](TDataSet& d) {
    Define(&d, "ID_LOCALIZACAO_BEM", Variant(ProximoSequencial("vorta_fis.sq_localizacao_bem")));
    Define(&d, "SEQUENCIAL_ITEM_ENTRADA",
           MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  // Refreshes the description in the row before it is posted, because the join that supplies it
  // runs only when the query is opened.
  Q_Localizacao_Bem->BeforePost = [](TDataSet& d) {
    const Variant descricao =
        AbreQuery(kSqlObjetoCustoAtivo,
                  {{"CODIGO_OBJETO_CUSTO", d.FieldByName("CODIGO_OBJETO_CUSTO")->Value()}})
            ->FieldByName("DESCRICAO")
            ->Value();
    Define(&d, "DESCRICAO", descricao);
  };
  // Each row is written as it is posted or deleted, in the item's transaction.
  auto aplica = [this](TDataSet&) {
    // The transaction has to be open before the row is sent, so that it is kept or dropped with
    // the item. CommitUpdates then clears the pending changes, so the next post does not send them
    // again.
    AbreTransacaoItem();
    Q_Localizacao_Bem->ApplyUpdates();
    Q_Localizacao_Bem->CommitUpdates();
    // Totals after every write, so qtde_objeto always follows a posted or deleted row.
    SomaLocalizacoes();
  };
  Q_Localizacao_Bem->AfterPost = aplica;
  Q_Localizacao_Bem->AfterDelete = aplica;
  DS_Localizacao_Bem = FonteDe(this, "DS_Localizacao_Bem", Q_Localizacao_Bem);
  view_Localizacao =
      Grade(this, "cxGridLocalizacao", tsObjetoCusto, DS_Localizacao_Bem, &cxGridLocalizacao);
  // Cost object and quantity are the columns opened for typing; the description is left out
  // because BeforePost fills it.
  Coluna(view_Localizacao, "CODIGO_OBJETO_CUSTO", "Objeto Custo")->Options.Editing = true;
  Coluna(view_Localizacao, "DESCRICAO", "Descrição");
  Coluna(view_Localizacao, "QUANTIDADE", "Quantidade")->Options.Editing = true;
  view_Localizacao->OptionsView.Footer = true;
  view_Localizacao->DataController.FooterSummaryItems.push_back({"QUANTIDADE", skSum, ""});

  b_AdicionaLocalizacao = Botao(this, "b_AdicionaLocalizacao", tsObjetoCusto, "Adiciona");
  b_AdicionaLocalizacao->OnClick = [this](TObject*) {
    // A pending edit of the item is saved before the row is added, since the row is written on its
    // own post and carries the item's key. The flag remembers that this partial save took place.
    if (EmEdicao(MainTable)) {
      GravaItemParcial();
      gravadoParcial_ = true;
    }
    // Append needs an open query, and on the first use for an item it may still be closed.
    if (!Q_Localizacao_Bem->Active()) ReabreLocalizacoes();
    if (cxGridLocalizacao->CanFocus()) cxGridLocalizacao->SetFocus();
    Q_Localizacao_Bem->Append();
  };
  b_ExcluiLocalizacao = Botao(this, "b_ExcluiLocalizacao", tsObjetoCusto, "Exclui");
  b_ExcluiLocalizacao->OnClick = [this](TObject*) {
    // Leaves before saving anything when there is no row to delete.
    if (!Q_Localizacao_Bem->Active() || Q_Localizacao_Bem->IsEmpty()) return;
    // The partial save comes before the question, so it happens even if the user then answers no.
    if (EmEdicao(MainTable)) {
      GravaItemParcial();
      gravadoParcial_ = true;
    }
    if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) == mrYes)
      Q_Localizacao_Bem->Delete();
  };
  PopupLocalizacao = make<TPopupMenu>(this, "PopupLocalizacao");
  // The menu items are made from the buttons, so Ins and Ctrl+Del take the same path as a click,
  // including the partial save of the item.
  AdicionaLocalizacao1 = MakeMenuItem(this, "AdicionaLocalizacao1", "Adiciona",
                                      TextToShortCut("Ins"), ComoBotao(b_AdicionaLocalizacao));
  ExcluiLocalizacao1 = MakeMenuItem(this, "ExcluiLocalizacao1", "Exclui",
                                    TextToShortCut("Ctrl+Del"), ComoBotao(b_ExcluiLocalizacao));
  PopupLocalizacao->Add(AdicionaLocalizacao1);
  PopupLocalizacao->Add(ExcluiLocalizacao1);
  cxGridLocalizacao->PopupMenu = PopupLocalizacao;
}

// Builds the page with the cost object, place and person responsible. Called from CriaLocalizacao
// once the page control it hangs on exists.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaGeralLocalizacao() {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  tsGeral = Pagina(this, "tsGeral", PageControlLocalizacao, "Geral");
  // Makes a search button for a box and ties it to the box's F3 key. The handler is captured by
  // value because the click comes long after this call has returned.
  auto pesquisa = [this](const char* nome, TDBEdit* edit, void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, tsGeral, "", "Pesquisar");
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    LigaF3(edit, b);
    return b;
  };
  Rotulo(this, "lbObjetoCustoBem", tsGeral, "Objeto Custo");
  DBEdit23 = CampoDB(this, "DBEdit23", tsGeral, ds, "CODIGO_OBJETO_CUSTO_BEM");
  DBEdit23->OnExit = [this](TObject* s) { DBEdit23Exit(s); };
  SpeedButton7 = pesquisa("SpeedButton7", DBEdit23, &Tela::SpeedButton7Click);
  DBTextObjetoCustoBem = TextoDB(this, "DBTextObjetoCustoBem", tsGeral, ds, "DESC_OBJETO_CUSTO");
  Rotulo(this, "lbLocalBem", tsGeral, "Local");
  DBEdit28 = CampoDB(this, "DBEdit28", tsGeral, ds, "ID_LOCAL_BEM");
  DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
  SpeedButton5 = pesquisa("SpeedButton5", DBEdit28, &Tela::SpeedButton5Click);
  DBTextLocal = TextoDB(this, "DBTextLocal", tsGeral, ds, "DESC_LOCAL");
  Rotulo(this, "lbResponsavelBem", tsGeral, "Responsável");
  DBEdit33 = CampoDB(this, "DBEdit33", tsGeral, ds, "RESPONSAVEL_BEM");
  // Unlike the two boxes above, this one gets no exit handler or description text, since the name
  // is the stored value.
  SpeedButton6 = pesquisa("SpeedButton6", DBEdit33, &Tela::SpeedButton6Click);
  Rotulo(this, "lbObservacaoLocal", tsGeral, "Observação");
  DBEditObservacaoLocal =
      CampoDB(this, "DBEditObservacaoLocal", tsGeral, ds, "OBSERVACAO_LOCAL_BEM");
}

// Loads the rows of the current item and totals them at once, so qtde_objeto never keeps the sum
// of the item shown before.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreLocalizacoes() {
  Reabre(Q_Localizacao_Bem,
         {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  SomaLocalizacoes();
}

// Adds up the rows by number, from 1 to RecordCount, instead of moving through them, so the row
// selected in the grid stays selected while it runs after a post.
void TF_Nota_Entrada_Detalhe_Item_Novo::SomaLocalizacoes() {
  double soma = 0;
  TField* quantidade = Q_Localizacao_Bem->FieldByName("QUANTIDADE");
  for (int linha = 1; linha <= Q_Localizacao_Bem->RecordCount(); ++linha)
    soma += ValorOuZero(Q_Localizacao_Bem->RowValue(linha, quantidade->Index()));
  // Like the grid's footer: no rows, no sum.
  qtde_objeto = Q_Localizacao_Bem->IsEmpty() ? Variant() : Variant(soma);
  // Both sides go through Milesimos before they are compared. Rows of 2 and 3 against a purchase
  // quantity of 4 give the message; against 5 they do not, and neither does a sum of zero.
  if (Milesimos(soma) > 0 &&
      Milesimos(soma) > Milesimos(Numero(MainTable, "QUANTIDADE_CONVERSAO"))) {
    // This only warns. When it runs after a post the row has already been written, and nothing
    // here takes it back.
    MessageDlg(
        "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ",
        mtError, {mbOK});
    if (cxGridLocalizacao->CanFocus()) cxGridLocalizacao->SetFocus();
  }
}

// Gives the item's assets the cost objects of its location rows, in order. It returns false only
// when the sum differs from the purchase quantity and the user chooses not to go on; having
// nothing to hand out counts as success.
bool TF_Nota_Entrada_Detalhe_Item_Novo::DistribuiBensPorObjetoCusto() {
  // With either tab hidden the item has no locations to apply.
  if (!TabSheet1->TabVisible || !tsObjetoCusto->TabVisible) return true;
  TField* compra = MainTable->FieldByName("QUANTIDADE_CONVERSAO");
  // An item whose assets were given no location keeps them where they are.
  if (qtde_objeto.IsNull()) return true;
  // Any difference asks, whether the sum is over or under; an empty purchase quantity has nothing
  // to be compared with and skips the question.
  if (!compra->IsNull() && ValorOuZero(qtde_objeto) != ValorOuZero(compra->Value()) &&
      MessageDlg(
          "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?",
          mtConfirmation, mbYesNo) != mrYes)
    return false;
  // Reloads from the table, so the hand-out below works on the rows as written for this item.
  ReabreLocalizacoes();
  const Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  std::vector<Variant> bens;
  auto q = AbreQuery(kSqlBensDoItem, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  // The keys are collected first, so the updates below can step through them by position.
  for (q->First(); !q->Eof(); q->Next()) bens.push_back(q->FieldByName("ID_BEM")->Value());
  // In the item's transaction: the assets follow the item's save or its drop.
  AbreTransacaoItem();
  // Carries on from one row to the next, so no asset is given out twice. With rows of 2 and 3 and
  // five assets, the first two assets take the first row's cost object and the other three the
  // second's.
  size_t proximo = 0;
  for (Q_Localizacao_Bem->First(); !Q_Localizacao_Bem->Eof(); Q_Localizacao_Bem->Next()) {
    const Variant objeto = Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    const double quantidade = Numero(Q_Localizacao_Bem, "QUANTIDADE");
    // The second test stops the hand-out when the assets run out before the quantities do. If the
    // quantities run out first, the remaining assets keep the cost object they had, and a row with
    // quantity 0 takes none.
    for (double n = 0; n < quantidade && proximo < bens.size(); ++n)
      ExecutaSQL(kSqlObjetoCustoDoBem,
                 {{"CODIGO_OBJETO_CUSTO", objeto}, {"ID_BEM", bens[proximo++]}});
  }
  return true;
}

}  // namespace vorta
