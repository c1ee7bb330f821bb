// The fixed assets of an item whose note category controls assets: the
// asset page laid out by the category's operation (an acquisition or a
// transfer creates assets, a return from repair brings one back), the
// lookups of its boxes, the depreciation, the assets the database makes when
// a new item is saved and the asset that follows a stored item, and the
// quiet save that writes the item row before its child rows refer to it.
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "incoming/RotinasBemItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using tributos_item::EmEdicao;
using tributos_item::Habilita;
using tributos_item::kSqlPesquisaObjetoCusto;
using tributos_item::N;

// The asset with what the item copies of it; any company, written off or not.
constexpr const char* kSqlBem = R"sql(
SELECT /*PRG #1757*/ B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA,
       B.ID_MARCA_BEM, B.ID_MODELO_BEM, B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL,
       B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA, B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL,
       B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, MA.CODIGO_MARCA_BEM, MA.DESCRICAO DESC_MARCA_BEM,
       MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, O.DESCRICAO DESC_OBJETO_CUSTO,
       L.DESCRICAO DESC_LOCAL
  FROM VORTA_FIS.BEM B, VORTA_FIS.CATEGORIA C, VORTA_FIS.MARCA_BEM MA, VORTA_FIS.MODELO_BEM MO,
       VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.LOCAL L
 WHERE C.ID_CATEGORIA (+) = B.ID_CATEGORIA
   AND MA.ID_MARCA_BEM (+) = B.ID_MARCA_BEM
   AND MO.ID_MODELO_BEM (+) = B.ID_MODELO_BEM
   AND O.CODIGO_OBJETO_CUSTO (+) = B.CODIGO_OBJETO_CUSTO
   AND L.ID_LOCAL (+) = B.ID_LOCAL
   AND B.CODIGO_BEM = :CODIGO_BEM
)sql";

// Unlike the distribution blocks, this one has no commit, so the assets it makes stand or fall
// with the transaction it runs in.
constexpr const char* kSqlGeraBens = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;
)sql";

// Has no commit either, so it stays in the same unit of work as the generation it follows.
constexpr const char* kSqlExcluiBens = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;
)sql";

// Another item's asset bearing the code, in any company.
constexpr const char* kSqlCodigoDeOutroItem = R"sql(
SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE FROM VORTA_FIS.BEM
 WHERE CODIGO_BEM = :CODIGO_BEM AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The same within the item's company: what the clerk may not type.
constexpr const char* kSqlCodigoNaEmpresa = R"sql(
SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE FROM VORTA_FIS.BEM
 WHERE CODIGO_BEM = :CODIGO_BEM AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Tells whether the item already has assets, which decides between creating and updating.
constexpr const char* kSqlQuantosBensDoItem = R"sql(
SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE FROM VORTA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// Besides the name, brings the category's rule for depreciation: whether it applies and the yearly
// rate, where 0 means that the clerk gives the rate.
constexpr const char* kSqlCategoriaBem = R"sql(
SELECT /*PRG #1757*/ calcular_depreciacao, taxa_depreciacao, vida_util, descricao
  FROM VORTA_FIS.CATEGORIA WHERE id_categoria = :id_categoria
)sql";

// Assets already written off are not offered. The code is the second column, and the callers ask
// for column 2.
constexpr const char* kSqlPesquisaBem = R"sql(
SELECT /*PRG #1757*/ B.DESCRICAO "Descrição", B.CODIGO_BEM "Código"
  FROM VORTA_FIS.BEM B
 WHERE B.DATA_BAIXA IS NULL
   AND UPPER(B.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY B.DESCRICAO
)sql";

constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT /*PRG #1757*/ C.ID_CATEGORIA "Categoria", C.DESCRICAO "Descrição"
  FROM VORTA_FIS.CATEGORIA C
 WHERE UPPER(C.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY C.DESCRICAO
)sql";

// Returns the brand's code, not its id; the id is looked up when the box is left, because the
// model search depends on it.
constexpr const char* kSqlPesquisaMarca = R"sql(
SELECT /*PRG #1757*/ M.CODIGO_MARCA_BEM "Código", M.DESCRICAO "Marca"
  FROM VORTA_FIS.MARCA_BEM M
 WHERE UPPER(M.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY M.DESCRICAO
)sql";

// Filtered by the brand's id. While no brand is set the id is null, the comparison matches nothing
// and the list comes up empty.
constexpr const char* kSqlPesquisaModelo = R"sql(
SELECT /*PRG #1757*/ M.CODIGO_MODELO_BEM "Código", M.DESCRICAO "Modelo"
  FROM VORTA_FIS.MODELO_BEM M
 WHERE M.ID_MARCA_BEM = :ID_MARCA_BEM
   AND UPPER(M.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY M.DESCRICAO
)sql";

// A return from repair: the places of the asset's cost object or of none.
constexpr const char* kSqlPesquisaLocalObjeto = R"sql(
SELECT /*PRG #1757*/ L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM VORTA_FIS.LOCAL L
 WHERE (L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO OR L.CODIGO_OBJETO_CUSTO IS NULL)
   AND UPPER(L.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY L.DESCRICAO
)sql";

// New assets: the places of the item's location cost objects or of none.
constexpr const char* kSqlPesquisaLocalItem = R"sql(
SELECT /*PRG #1757*/ L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM VORTA_FIS.LOCAL L
 WHERE (L.CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO FROM VORTA_FIS.LOCALIZACAO_BEM LB
                                   WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)
        OR L.CODIGO_OBJETO_CUSTO IS NULL)
   AND UPPER(L.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY L.DESCRICAO
)sql";

// The callers take column 2, the name, because the item stores the person responsible as text.
constexpr const char* kSqlPesquisaFuncionario = R"sql(
SELECT /*PRG #1757*/ F.CODIGO_FUNCIONARIO "Código", F.NOME "Nome"
  FROM VORTA_RH.FUNCIONARIO F
 WHERE UPPER(F.NOME) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY F.NOME
)sql";

// A model is looked up by its code together with its brand, so the same code under another brand
// is not taken by mistake.
constexpr const char* kSqlModeloDaMarca = R"sql(
SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM VORTA_FIS.MODELO_BEM
 WHERE CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM AND ID_MARCA_BEM = :ID_MARCA_BEM
)sql";

// Trims the field's text, so a null field and one holding just blanks both count as empty in the
// tests below.
std::string TextoBem(TDataSet* d, const char* campo) {
  return Trim(d->FieldByName(campo)->AsString());
}

}  // namespace

// Builds the asset page and wires each box to its search button and exit handler. It shows
// everything; which parts apply to the category's operation is decided later by PreparaPatrimonio.
void TF_Nota_Entrada_Detalhe_Item::ConstroiPaginaPatrimonio(TDataSource* ds) {
  using Tela = TF_Nota_Entrada_Detalhe_Item;
  Q_Bem = QueryDaTela(this, "Q_Bem", kSqlBem);
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  // The handler keeps its own copy of the member pointer, since it is called long after this
  // function has returned.
  auto saida = [this](TDBEdit* e, void (Tela::*acao)(TObject*)) {
    e->OnExit = [this, acao](TObject* s) { (this->*acao)(s); };
  };
  // Pairs a box with its search button, so that the key and the click lead to the same search.
  auto pesquisa = [this](const char* nome, TWinControl* pai, TDBEdit* e, const char* dica) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    LigaF3(e, b);
    return b;
  };

  // The existing asset of a return from repair sits on the page itself.
  DBEdit29->OnExit = [this](TObject* s) { DBEdit29Exit(s); };
  LigaF3(DBEdit29, SpeedButton8);
  // A choice made in the search runs the same exit handler as typing the code, so the item is
  // filled from the asset either way.
  SpeedButton8->OnClick = [this](TObject*) {
    PesquisaBem(DBEdit29, SpeedButton8, kSqlPesquisaBem, 2, &Tela::DBEdit29Exit);
  };
  DBEdit34 = campo("DBEdit34", TabSheet1, "CODIGO_BEM_INICIAL", "Código do Bem Inicial");
  DBEdit34->OnEnter = [this](TObject* s) { DBEdit34Enter(s); };
  saida(DBEdit34, &Tela::DBEdit34Exit);
  DBEdit21 = campo("DBEdit21", TabSheet1, "DESCRICAO_BEM", "Descrição");
  TabSheet1->OnEnter = [this](TObject* s) { TabSheet1Enter(s); };

  pnlCategoriaBem = Painel(this, "pnlCategoriaBem", TabSheet1);
  DBEdit22 = campo("DBEdit22", pnlCategoriaBem, "ID_CATEGORIA_BEM", "Categoria do Bem");
  saida(DBEdit22, &Tela::DBEdit22Exit);
  SpeedButton3 = pesquisa("SpeedButton3", pnlCategoriaBem, DBEdit22, "Pesquisa Categoria");
  SpeedButton3->OnClick = [this](TObject*) {
    PesquisaBem(DBEdit22, SpeedButton3, kSqlPesquisaCategoria, 1, &Tela::DBEdit22Exit);
  };
  TextoDB(this, "DBTextCategoria", pnlCategoriaBem, ds, "DESC_CATEGORIA");
  DBEdit25 = campo("DBEdit25", pnlCategoriaBem, "CODIGO_MARCA_BEM", "Marca");
  saida(DBEdit25, &Tela::DBEdit25Exit);
  B_Marca = pesquisa("B_Marca", pnlCategoriaBem, DBEdit25, "Pesquisa Marca");
  B_Marca->OnClick = [this](TObject*) {
    PesquisaBem(DBEdit25, B_Marca, kSqlPesquisaMarca, 1, &Tela::DBEdit25Exit);
  };
  TextoDB(this, "DBTextMarca", pnlCategoriaBem, ds, "DESC_MARCA_BEM");
  DBEdit24 = campo("DBEdit24", pnlCategoriaBem, "CODIGO_MODELO_BEM", "Modelo");
  saida(DBEdit24, &Tela::DBEdit24Exit);
  SpeedButton4 = pesquisa("SpeedButton4", pnlCategoriaBem, DBEdit24, "Pesquisa Modelo");
  SpeedButton4->OnClick = [this](TObject*) {
    // The brand is read at the moment of the click, so the list follows the brand now on the item
    // and not the one present when the page was built.
    PesquisaBem(DBEdit24, SpeedButton4, kSqlPesquisaModelo, 1, &Tela::DBEdit24Exit,
                {{"ID_MARCA_BEM", MainTable->FieldByName("ID_MARCA_BEM")->Value()}});
  };
  TextoDB(this, "DBTextModelo", pnlCategoriaBem, ds, "DESC_MODELO_BEM");

  pcPatrimonio = make<TPageControl>(this, "pcPatrimonio", TabSheet1);
  pcPatrimonio->OnChange = [this](TObject* s) { pcPatrimonioChange(s); };
  tsDepreciacao = Pagina(this, "tsDepreciacao", pcPatrimonio, "Depreciação");
  pnlDepreciacao = Painel(this, "pnlDepreciacao", tsDepreciacao);
  DBText19 = TextoDB(this, "DBText19", pnlDepreciacao, ds, "VALOR_BASE_DEPRECIACAO_BEM");
  RotuloDe(this, "lblDBText19", DBText19, "Valor Base");
  // Bound to the same column as DBText19 but kept invisible; the clerk sees the base value as text
  // and cannot type it.
  DBEdit30 = campo("DBEdit30", pnlDepreciacao, "VALOR_BASE_DEPRECIACAO_BEM", "");
  DBEdit30->SetVisible(false);
  DBEdit31 = campo("DBEdit31", pnlDepreciacao, "TAXA_DEPRECIACAO_BEM", "Taxa Anual");
  saida(DBEdit31, &Tela::DBEdit31Exit);
  DBEdit27 = campo("DBEdit27", pnlDepreciacao, "VIDA_UTIL_BEM", "Vida Útil");
  DBEdit32 = CampoDB(this, "DBEdit32", pnlDepreciacao, ds, "VALOR_DEPRECIACAO_ACUMULADA");
  Label43 = RotuloDe(this, "Label43", DBEdit32, "Acumulada");

  tsLocalizacao = Pagina(this, "tsLocalizacao", pcPatrimonio, "Localização");
  pcLocalizacao = make<TPageControl>(this, "pcLocalizacao", tsLocalizacao);
  TabSheet9 = Pagina(this, "TabSheet9", pcLocalizacao, "Objeto Custo");
  tsGeral = Pagina(this, "tsGeral", pcLocalizacao, "Geral");
  pnlObjetoCustoBem = Painel(this, "pnlObjetoCustoBem", tsGeral);
  DBEdit23 = campo("DBEdit23", pnlObjetoCustoBem, "CODIGO_OBJETO_CUSTO_BEM", "Objeto Custo");
  saida(DBEdit23, &Tela::DBEdit23Exit);
  SpeedButton7 = pesquisa("SpeedButton7", pnlObjetoCustoBem, DBEdit23, "Pesquisa Objeto Custo");
  SpeedButton7->OnClick = [this](TObject*) {
    PesquisaBem(DBEdit23, SpeedButton7, kSqlPesquisaObjetoCusto, 2, &Tela::DBEdit23Exit);
  };
  TextoDB(this, "DBTextObjetoCustoBem", pnlObjetoCustoBem, ds, "DESC_OBJETO_CUSTO");
  DBEdit28 = campo("DBEdit28", tsGeral, "ID_LOCAL_BEM", "Local");
  saida(DBEdit28, &Tela::DBEdit28Exit);
  SpeedButton5 = pesquisa("SpeedButton5", tsGeral, DBEdit28, "Pesquisa Local");
  // Whether DBEdit23 is enabled tells the operation: PreparaPatrimonio opens it for a return from
  // repair. Then the places follow the asset's own cost object; for new assets they follow the
  // cost objects listed in the item's locations.
  SpeedButton5->OnClick = [this](TObject*) {
    // The filter's values are the item's numbers, bound as such.
    if (DBEdit23->Enabled())
      PesquisaBem(
          DBEdit28, SpeedButton5, kSqlPesquisaLocalObjeto, 2, &Tela::DBEdit28Exit,
          {{"CODIGO_OBJETO_CUSTO", Variant(NumeroCampo(MainTable, "CODIGO_OBJETO_CUSTO_BEM"))}});
    else
      PesquisaBem(DBEdit28, SpeedButton5, kSqlPesquisaLocalItem, 2, &Tela::DBEdit28Exit,
                  {{"SEQUENCIAL_ITEM_ENTRADA",
                    Variant(NumeroCampo(MainTable, "SEQUENCIAL_ITEM_ENTRADA"))}});
  };
  TextoDB(this, "DBTextLocal", tsGeral, ds, "DESC_LOCAL");
  DBEdit33 = campo("DBEdit33", tsGeral, "RESPONSAVEL_BEM", "Responsável");
  SpeedButton6 = pesquisa("SpeedButton6", tsGeral, DBEdit33, "Pesquisa Responsável");
  SpeedButton6->OnClick = [this](TObject*) {
    // No exit handler is passed: the chosen name goes straight into the field and there is no
    // description to look up.
    PesquisaBem(DBEdit33, SpeedButton6, kSqlPesquisaFuncionario, 2, nullptr);
  };
  DBMemo3 = make<TDBMemo>(this, "DBMemo3", tsGeral);
  DBMemo3->bind(ds, "OBSERVACAO_LOCAL_BEM");
  RotuloDe(this, "lblDBMemo3", DBMemo3, "Observações");

  TabSheet7 = Pagina(this, "TabSheet7", pcPatrimonio, "Agregado");
  DBEdit35 = campo("DBEdit35", TabSheet7, "CODIGO_AGREGADO", "Bem a ser Agregado");
  saida(DBEdit35, &Tela::DBEdit35Exit);
  SpeedButton9 = pesquisa("SpeedButton9", TabSheet7, DBEdit35, "Pesquisa Bem");
  SpeedButton9->OnClick = [this](TObject*) {
    PesquisaBem(DBEdit35, SpeedButton9, kSqlPesquisaBem, 2, &Tela::DBEdit35Exit);
  };
  TextoDB(this, "DBTextAgregado", TabSheet7, ds, "DESC_AGREGADO");
  tsComplemento = Pagina(this, "tsComplemento", pcPatrimonio, "Complemento");
  DBMemo2 = make<TDBMemo>(this, "DBMemo2", tsComplemento);
  DBMemo2->bind(ds, "COMPLEMENTO_BEM");
  RotuloDe(this, "lblDBMemo2", DBMemo2, "Complemento");

  ConstroiLocalizacaoSeriePlaca(ds);
  ConstroiCiap(ds);
}

// Common path of the searches on this page: focus the box, let the clerk choose, write the choice
// to the column the box is bound to, then run the box's exit handler so that ids and descriptions
// follow. Column numbers start at 1, in the order of the SELECT.
void TF_Nota_Entrada_Detalhe_Item::PesquisaBem(
    TDBEdit* box, TSpeedButton* botao, const char* sql, int coluna,
    void (TF_Nota_Entrada_Detalhe_Item::*saida)(TObject*),
    const std::vector<std::pair<std::string, Variant>>& parametros) {
  if (!botao->Enabled()) return;
  if (box->CanFocus()) box->SetFocus();
  const Variant escolha = PesquisaPalavraLiteral(sql, coluna, parametros);
  if (escolha.IsNull()) return;
  TQuery* item = MainTable;
  // Put in edit after the choice, so a cancelled search does not touch the item. It must precede
  // the exit handler, since most of those do nothing when the item is not in edit.
  if (!EmEdicao(item)) item->Edit();
  item->FieldByName(box->DataField())->SetValue(escolha);
  if (saida) (this->*saida)(box);
}

// Lays the page out by operation: 'A' and 'T' create assets, 'R' brings an existing one back. The
// two groups of controls exclude each other, so most lines below set one from cria and its
// counterpart from the opposite.
void TF_Nota_Entrada_Detalhe_Item::PreparaPatrimonio() {
  const bool controla = controle_patrimonial == 1;
  TabSheet1->TabVisible = controla;
  TabSheet7->TabVisible = controla;
  TabSheet9->TabVisible = controla;
  if (!controla) return;
  TQuery* item = MainTable;
  const char modo = vOperacaoControlePatrimonial;
  // With any other operation the tabs stay visible but their contents are left as they were built.
  if (modo != 'A' && modo != 'T' && modo != 'R') return;
  const bool cria = modo != 'R';
  DBEdit34->SetVisible(cria);
  // The first code can be typed just while the item has none; once stored, it identifies the
  // assets already made.
  Habilita(DBEdit34, cria && TextoBem(item, "CODIGO_BEM_INICIAL").empty());
  DBEdit29->SetVisible(!cria);
  SpeedButton8->SetVisible(!cria);
  // In the same way, the asset that returns from repair is picked once and then locked.
  const bool semBem = TextoBem(item, "CODIGO_BEM").empty();
  Habilita(DBEdit29, !cria && semBem);
  SpeedButton8->SetEnabled(!cria && semBem);
  DBEdit21->ReadOnly = !cria;
  DBEdit21->Color = cria ? clWindow : clMenu;
  pnlCategoriaBem->SetVisible(cria);
  const bool deprecia = cria && N(item, "CALCULAR_DEPRECIACAO") == 1;
  tsDepreciacao->TabVisible = deprecia;
  pnlDepreciacao->SetVisible(cria);
  // A category with its own rate imposes it, so rate and useful life are locked. With a rate of 0
  // or null, both boxes are open to the clerk.
  if (deprecia) {
    const Variant taxa = BuscaValorCampo("VORTA_FIS.CATEGORIA", "TAXA_DEPRECIACAO", "ID_CATEGORIA",
                                         item->FieldByName("ID_CATEGORIA_BEM")->Value());
    const bool livre = ValorOuZero(taxa) == 0;
    Habilita(DBEdit31, livre);
    Habilita(DBEdit27, livre);
  }
  // Accumulated depreciation has a meaning just for an asset that existed before, so an
  // acquisition hides it.
  Label43->SetVisible(modo != 'A');
  DBEdit32->SetVisible(modo != 'A');
  // An asset can be attached to another one only in an acquisition of exactly one unit: with a
  // quantity of 2 the tab is hidden. This overrides the visibility set at the top.
  TabSheet7->TabVisible = modo == 'A' && N(item, "QUANTIDADE_CONVERSAO") == 1;
  TabSheet9->TabVisible = cria;
  pnlObjetoCustoBem->SetVisible(!cria);
  Habilita(DBEdit23, !cria);
  SpeedButton7->SetEnabled(!cria);
  tsSeriePlaca->TabVisible = cria;
  tsCiap->TabVisible = cria;
  pnlCiap->SetVisible(cria);
  if (cria) ReabreLocalizacoes();
  // The switch is replayed as the opening found it; only the clerk's own
  // clicks (Tag 1) clear the credit.
  cbGerarCIAP->Tag = 0;
  cbGerarCIAPClick(cbGerarCIAP);
  cbGerarCIAP->Tag = 1;
}

// Creates the assets of a stored item and makes sure that its initial code belongs to no other
// item. The item row must exist first, since the package receives just its key and the quantity.
bool TF_Nota_Entrada_Detalhe_Item::GerarBem() {
  if (!ModoCriaBens()) return true;
  TQuery* item = MainTable;
  // An item with no description, category, brand or model and without the credit flag has no asset
  // data yet, so nothing is created and the save goes on. GravaBensDoItem tries again on a later
  // save.
  if (TextoBem(item, "DESCRICAO_BEM").empty() && TextoBem(item, "ID_CATEGORIA_BEM").empty() &&
      TextoBem(item, "CODIGO_MARCA_BEM").empty() && TextoBem(item, "CODIGO_MODELO_BEM").empty() &&
      N(item, "GERAR_CIAP_BEM") != 1)
    return true;
  // The series list is read again on every exit from here, errors included, so the screen matches
  // the assets the database really holds.
  ScopeExit releSeries([this] { ReabreSeriePlaca(); });
  const Variant sequencial(N(item, "SEQUENCIAL_ITEM_ENTRADA"));
  ExecutaSQL(kSqlGeraBens, {{"SEQUENCIAL_ITEM_ENTRADA", sequencial},
                            {"QUANTIDADE_NEW", Variant(N(item, "QUANTIDADE_UND"))}});
  ExecutaSQL(kSqlExcluiBens, {{"SEQUENCIAL_ITEM_ENTRADA", sequencial}});
  // Checked across all companies. The code is compared as a number, and text that is no number
  // counts as 0.
  auto emUso =
      AbreQuery(kSqlCodigoDeOutroItem, {{"CODIGO_BEM", Variant(TextoParaValor(codBemNew, 0))},
                                        {"SEQUENCIAL_ITEM_ENTRADA", sequencial}});
  if (NumeroCampo(emUso.get(), "QUANTIDADE") == 0) return true;
  // The code is taken by another item, so the next general code replaces it and the asset is
  // included under that one. The item's initial code must then be changed too, which the two
  // branches below do.
  const double codigo = ProximoCodigoBemGeral();
  codBemNew = NumeroSQL(codigo);
  IncluiBemItemEntrada(item, codigo, true);
  // When the item is still in edit, setting the field is enough, as the pending post will store
  // it.
  if (EmEdicao(item)) {
    item->FieldByName("CODIGO_BEM_INICIAL")->SetValue(Variant(codigo));
  } else {
    // The row was written already: its initial code follows the assets in
    // the same save, so that the item and its assets never disagree.
    TDataSetNotifyEvent antes = std::move(item->BeforePost);
    TDataSetNotifyEvent depois = std::move(item->AfterPost);
    // The events are off during this small correction, so that it does not run the item's posting
    // checks and follow-up work a second time within the same save.
    item->BeforePost = nullptr;
    item->AfterPost = nullptr;
    ScopeExit devolve([&] {
      item->BeforePost = antes;
      item->AfterPost = depois;
    });
    item->Edit();
    item->FieldByName("CODIGO_BEM_INICIAL")->SetValue(Variant(codigo));
    // Post puts the change in the dataset's cache, ApplyUpdates sends it to the database and
    // CommitUpdates clears the cache. The three have to run in this order.
    item->Post();
    item->ApplyUpdates();
    item->CommitUpdates();
  }
  return true;
}

// Called for an item already stored. With no assets in the database it goes on to GerarBem; with
// one or more it updates the one that carries the item's initial code.
void TF_Nota_Entrada_Detalhe_Item::GravaBensDoItem() {
  TQuery* item = MainTable;
  if (!item) return;
  auto bens = AbreQuery(kSqlQuantosBensDoItem,
                        {{"SEQUENCIAL_ITEM_ENTRADA", Variant(N(item, "SEQUENCIAL_ITEM_ENTRADA"))}});
  // An item saved before its asset data were typed (the asset page saves a
  // new item on entry) still gets its assets on a later save.
  if (NumeroCampo(bens.get(), "QUANTIDADE") == 0)
    GerarBem();
  else
    atualizaDadosBemPatrimonio();
}

double TF_Nota_Entrada_Detalhe_Item::buscaIdBem(double CodigoEmpresa, double CodigoBem) {
  return IdBemPorCodigo(Variant(CodigoEmpresa), Variant(CodigoBem));
}

// Finds the asset by the item's company and initial code. An id of 0 stands for not found, and
// then nothing is changed.
void TF_Nota_Entrada_Detalhe_Item::atualizaDadosBemPatrimonio() {
  TQuery* item = MainTable;
  const double id = buscaIdBem(N(item, "CODIGO_EMPRESA"), N(item, "CODIGO_BEM_INICIAL"));
  if (id != 0) AtualizaBemItemEntrada(item, id);
}

// Proposes the next free code on entry when the box is empty and the item is in edit. codBemNew is
// taken afterwards, so that it holds the proposal and GerarBem checks the right code.
void TF_Nota_Entrada_Detalhe_Item::DBEdit34Enter(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "CODIGO_BEM_INICIAL").empty() && EmEdicao(item))
    item->FieldByName("CODIGO_BEM_INICIAL")->SetValue(Variant(ProximoCodigoBemGeral()));
  codBemNew = TextoBem(item, "CODIGO_BEM_INICIAL");
}

// Refuses a code that another item's asset in the same company already bears; assets of this same
// item do not count, so leaving the box unchanged is accepted.
void TF_Nota_Entrada_Detalhe_Item::DBEdit34Exit(TObject*) {
  TQuery* item = MainTable;
  codBemNew = TextoBem(item, "CODIGO_BEM_INICIAL");
  auto q = AbreQuery(kSqlCodigoNaEmpresa,
                     {{"CODIGO_BEM", Variant(TextoParaValor(codBemNew, 0))},
                      {"SEQUENCIAL_ITEM_ENTRADA", Variant(N(item, "SEQUENCIAL_ITEM_ENTRADA"))},
                      {"CODIGO_EMPRESA", Variant(N(item, "CODIGO_EMPRESA"))}});
  if (NumeroCampo(q.get(), "QUANTIDADE") > 0)
    Recusa("O Código do Bem informado já existe! Por favor verifique", mtInformation, DBEdit34);
  // Saved at once only if the code changed and the row is already stored (dsEdit). A row still
  // being inserted waits for its own save.
  if (codBemOld != codBemNew && item->State() == dsEdit) {
    validaCiapEGravaItem(false);
    ReabreSeriePlaca();
  }
}

// Stores the item quietly, with its events off, and gives it back in edit mode. The flag it
// receives is not used.
void TF_Nota_Entrada_Detalhe_Item::validaCiapEGravaItem(bool) {
  TQuery* item = MainTable;
  const double ciap = N(item, "VALOR_BASE_CIAP_BEM");
  const double unitario = N(item, "VALOR_UNITARIO_ITEM");
  // The credit must be strictly below the unit value: 18.00 against 100.00 passes, 100.00 against
  // 100.00 is refused. The test comes before the events are taken off, so a refusal leaves the
  // item as it was.
  if (ciap >= unitario) {
    MessageDlg("ATENÇÃO! O valor ICMS unitário do CIAP " + FormatFloat("#,##0.00", ciap) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " +
                   FormatFloat("#,##0.00", unitario),
               mtError, {mbOK});
    Abort();
  }
  eventoBefore = std::move(item->BeforePost);
  eventoAfter = std::move(item->AfterPost);
  item->BeforePost = nullptr;
  item->AfterPost = nullptr;
  // Restores both events and the edit mode on any exit. If they were lost after a failed save, the
  // item's later posts would run without their checks.
  ScopeExit devolve([&] {
    item->BeforePost = eventoBefore;
    item->AfterPost = eventoAfter;
    if (!EmEdicao(item)) item->Edit();
  });
  detalhe_->BeforePostItemEntrada();
  if (EmEdicao(item)) item->Post();
  // The rows are sent inside a transaction, and the cache is cleared after it succeeds. If the
  // transaction fails, the exception skips CommitUpdates and the changes stay pending.
  NaTransacao(*item->Database(), [item] { item->ApplyUpdates(); });
  item->CommitUpdates();
}

// Brings the category's name and depreciation rule into the item. A category that does not exist
// gives an empty name, and the depreciation tab is shown just when the rule is 1.
void TF_Nota_Entrada_Detalhe_Item::DBEdit22Exit(TObject*) {
  TQuery* item = MainTable;
  if (!EmEdicao(item)) return;
  auto c = AbreQuery(kSqlCategoriaBem, {{"id_categoria", Variant(N(item, "ID_CATEGORIA_BEM"))}});
  item->FieldByName("DESC_CATEGORIA")
      ->SetValue(c->IsEmpty() ? Variant("") : c->FieldByName("descricao")->Value());
  const double calcula = NumeroCampo(c.get(), "calcular_depreciacao");
  item->FieldByName("CALCULAR_DEPRECIACAO")->SetValue(Variant(calcula));
  if (calcula != 1) {
    tsDepreciacao->TabVisible = false;
    return;
  }
  tsDepreciacao->TabVisible = true;
  const double taxa = NumeroCampo(c.get(), "taxa_depreciacao");
  if (taxa != 0) {
    item->FieldByName("TAXA_DEPRECIACAO_BEM")->SetValue(Variant(taxa));
    // The useful life in years follows from the yearly rate: 20 percent gives 5 years, 10 percent
    // gives 10.
    item->FieldByName("VIDA_UTIL_BEM")->SetValue(Variant(100 / taxa));
  }
  // The same lock that PreparaPatrimonio applies on opening, repeated here because the category
  // has just changed.
  Habilita(DBEdit31, taxa == 0);
  Habilita(DBEdit27, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit31Exit(TObject*) {
  TQuery* item = MainTable;
  if (!EmEdicao(item)) return;
  const double taxa = N(item, "TAXA_DEPRECIACAO_BEM");
  // The rate typed by the clerk sets the life, so 25 percent gives 4 years. A rate of 0 gives 0
  // and avoids the division.
  item->FieldByName("VIDA_UTIL_BEM")->SetValue(Variant(taxa == 0 ? 0 : 100 / taxa));
}

// Copies an existing asset into the item by its code. If the code is unknown or the item is not in
// edit, the item keeps what it had.
void TF_Nota_Entrada_Detalhe_Item::DBEdit29Exit(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "CODIGO_BEM").empty()) return;
  Q_Bem->Close();
  Q_Bem->ParamByName("CODIGO_BEM")
      .SetValue(Variant(TextoParaValor(TextoBem(item, "CODIGO_BEM"), 0)));
  Q_Bem->Open();
  if (Q_Bem->IsEmpty() || !EmEdicao(item)) return;
  CopiaBemParaItem(Q_Bem, item);
}

// Resolves the asset to which the new one will be attached. It shares Q_Bem with DBEdit29Exit, so
// the query must be closed and bound again here, and its result read before the other handler
// runs.
void TF_Nota_Entrada_Detalhe_Item::DBEdit35Exit(TObject*) {
  TQuery* item = MainTable;
  // Erasing the code also removes the id and the name; otherwise the item would stay attached to
  // an asset that no longer shows on screen.
  if (TextoBem(item, "CODIGO_AGREGADO").empty()) {
    if (EmEdicao(item)) {
      item->FieldByName("DESC_AGREGADO")->SetValue(Variant(""));
      item->FieldByName("ID_AGREGADO")->Clear();
    }
    return;
  }
  Q_Bem->Close();
  Q_Bem->ParamByName("CODIGO_BEM")
      .SetValue(Variant(TextoParaValor(TextoBem(item, "CODIGO_AGREGADO"), 0)));
  Q_Bem->Open();
  if (Q_Bem->IsEmpty() || !EmEdicao(item)) return;
  item->FieldByName("DESC_AGREGADO")->SetValue(Q_Bem->FieldByName("DESCRICAO")->Value());
  item->FieldByName("ID_AGREGADO")->SetValue(Q_Bem->FieldByName("ID_BEM")->Value());
}

// Turns the brand's code into its id and name. The id is what the model's search and exit handler
// need, so the brand has to be filled before the model.
void TF_Nota_Entrada_Detalhe_Item::DBEdit25Exit(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "CODIGO_MARCA_BEM").empty() || !EmEdicao(item)) return;
  const Variant codigo = item->FieldByName("CODIGO_MARCA_BEM")->Value();
  item->FieldByName("ID_MARCA_BEM")
      ->SetValue(
          BuscaValorCampo("VORTA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM", codigo));
  item->FieldByName("DESC_MARCA_BEM")
      ->SetValue(BuscaValorCampo("VORTA_FIS.MARCA_BEM", "DESCRICAO", "CODIGO_MARCA_BEM", codigo));
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit24Exit(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "CODIGO_MODELO_BEM").empty() || TextoBem(item, "ID_MARCA_BEM").empty() ||
      !EmEdicao(item))
    return;
  auto m =
      AbreQuery(kSqlModeloDaMarca, {{"CODIGO_MODELO_BEM", Variant(N(item, "CODIGO_MODELO_BEM"))},
                                    {"ID_MARCA_BEM", Variant(N(item, "ID_MARCA_BEM"))}});
  // When the brand has no such model, id and name are both set to null, so a former model's id
  // does not remain under the new code.
  item->FieldByName("ID_MODELO_BEM")
      ->SetValue(m->IsEmpty() ? Variant() : m->FieldByName("ID_MODELO_BEM")->Value());
  item->FieldByName("DESC_MODELO_BEM")
      ->SetValue(m->IsEmpty() ? Variant() : m->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit23Exit(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "CODIGO_OBJETO_CUSTO_BEM").empty() || !EmEdicao(item)) return;
  // The extra condition limits the lookup to active cost objects, so the name of an inactive one
  // is not found.
  item->FieldByName("DESC_OBJETO_CUSTO")
      ->SetValue(BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                 item->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value(),
                                 "ATIVO = 1"));
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit28Exit(TObject*) {
  TQuery* item = MainTable;
  if (TextoBem(item, "ID_LOCAL_BEM").empty() || !EmEdicao(item)) return;
  item->FieldByName("DESC_LOCAL")
      ->SetValue(BuscaValorCampo("VORTA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL",
                                 item->FieldByName("ID_LOCAL_BEM")->Value()));
}

// Keeps the depreciation base in step with the item's value. The old and new figures are members
// filled elsewhere, and they must be up to date before this is called.
void TF_Nota_Entrada_Detalhe_Item::Base_Depreciacao_Bem() {
  if (controle_patrimonial != 1) return;
  TQuery* item = MainTable;
  const double base = N(item, "VALOR_BASE_DEPRECIACAO_BEM");
  // The stored base is kept if it is nonzero and unit value, quantity, average cost and credit
  // base are all unchanged. A base of 0 is recomputed each time.
  const bool mantem =
      base != 0 && valor_unitario_Old == valor_unitario_new && quantidade_Old == quantidade_new &&
      Custo_medio_unit_old == Custo_medio_unit_new && valorBaseCiapOld == valorBaseCiapNew;
  if (mantem) return;
  if (!EmEdicao(item)) item->Edit();
  // The tax credit is not depreciated: a unit value of 1,000.00 with a credit base of 120.00 gives
  // a base of 880.00.
  item->FieldByName("VALOR_BASE_DEPRECIACAO_BEM")
      ->SetValue(Variant(N(item, "VALOR_UNITARIO") - N(item, "VALOR_BASE_CIAP_BEM")));
}

// Entering the page with a new item stores it first, provided that none of these five fields is
// filled. Once stored, the item is no longer in dsInsert, so coming back to the page does not save
// it again.
void TF_Nota_Entrada_Detalhe_Item::TabSheet1Enter(TObject*) {
  TQuery* item = MainTable;
  if (item->State() != dsInsert) return;
  for (const char* campo : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM",
                            "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
    if (!TextoBem(item, campo).empty()) return;
  // The locations and series hang on a stored item.
  Grava();
  // Returns the item to edit after the save, so the clerk can type the asset data straight away
  // and the exit handlers, which need edit mode, do their work.
  item->Edit();
}

}  // namespace vorta
