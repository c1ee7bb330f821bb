// What the asset tab asks besides the code: the category, brand and model
// of new assets with their searches, the existing asset an "R" item refers
// to (its data copied into the item), the aggregate asset's search, and
// which of these the category's operation shows. Asset codes number assets
// within a company, so the existing-asset and aggregate searches read the
// note's company only.
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasBemItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// Runs the searches and lookups behind the asset tab and decides which of its controls the
// category's operation shows. Each search button writes the chosen code into the item and then
// calls the exit handler of the matching field, so a picked code is resolved exactly like a typed
// one. The handlers turn codes into ids and descriptions on MainTable. Brand comes before model,
// because models are searched and resolved by the brand id that the brand's exit stored. An
// existing asset is read once with its related descriptions and copied whole into the item.
constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT C.ID_CATEGORIA "Categoria", C.DESCRICAO "Descrição"
  FROM VORTA_FIS.CATEGORIA C
 WHERE UPPER(C.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY C.DESCRICAO
)sql";

// The ESCAPE clause lets a backslash make a wildcard literal: the pattern 50\% matches the text
// 50% and not 500. The code is the first column here and the second in kSqlPesquisaBem, which is
// why the searches pass 1 or 2 as the column to return; reordering a SELECT means changing that
// number too.
constexpr const char* kSqlPesquisaMarca = R"sql(
SELECT M.CODIGO_MARCA_BEM "Código", M.DESCRICAO "Marca"
  FROM VORTA_FIS.MARCA_BEM M
 WHERE UPPER(M.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY M.DESCRICAO
)sql";

// While the item has no brand id the comparison is with NULL, which Oracle never finds true, so
// the search lists no models.
constexpr const char* kSqlPesquisaModelo = R"sql(
SELECT M.CODIGO_MODELO_BEM "Código", M.DESCRICAO "Modelo"
  FROM VORTA_FIS.MODELO_BEM M
 WHERE M.ID_MARCA_BEM = :ID_MARCA_BEM
   AND UPPER(M.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY M.DESCRICAO
)sql";

// The clerk works with the brand's code, but models hang on ID_MARCA_BEM, so this query translates
// one into the other.
constexpr const char* kSqlMarca = R"sql(
SELECT M.ID_MARCA_BEM, M.DESCRICAO FROM VORTA_FIS.MARCA_BEM M WHERE M.CODIGO_MARCA_BEM = :CODIGO_MARCA_BEM
)sql";

// Both conditions are needed: code 10 may exist under two brands, and without the brand id the
// query could return the wrong model.
constexpr const char* kSqlModelo = R"sql(
SELECT M.ID_MODELO_BEM, M.DESCRICAO
  FROM VORTA_FIS.MODELO_BEM M
 WHERE M.CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM
   AND M.ID_MARCA_BEM = :ID_MARCA_BEM
)sql";

// Assets in use (not written off) of the note's company.
constexpr const char* kSqlPesquisaBem = R"sql(
SELECT B.DESCRICAO "Descrição", B.CODIGO_BEM "Código"
  FROM VORTA_FIS.BEM B
 WHERE B.DATA_BAIXA IS NULL
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(B.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY B.DESCRICAO
)sql";

// The asset with the descriptions of its category, brand, model, cost
// object and place.
constexpr const char* kSqlBem = R"sql(
SELECT B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, B.ID_MODELO_BEM,
       B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO,
       B.VALOR_DEPRECIACAO_ACUMULADA, B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL,
       C.DESCRICAO DESC_CATEGORIA, MA.CODIGO_MARCA_BEM, MA.DESCRICAO DESC_MARCA_BEM,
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
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

// DBEdit22 and DBEdit35 are used here but not created here, so the methods that build them must
// have run before this one. Their pointers are handed over by value, and a later assignment would
// not reach the F3 link.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDadosPatrimonio() {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  // Makes a search button, gives it a member function as its click and links it to its field. The
  // action is captured by value because the click runs long after this method has returned.
  auto pesquisa = [this](const char* nome, TWinControl* pai, TDBEdit* edit,
                         void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", "Pesquisar");
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    LigaF3(edit, b);
    return b;
  };
  auto saida = [this](TDBEdit* e, void (Tela::*acao)(TObject*)) {
    e->OnExit = [this, acao](TObject* s) { (this->*acao)(s); };
  };

  Rotulo(this, "lbComplementoBem", TabSheet1, "Complemento");
  DBEditComplementoBem = CampoDB(this, "DBEditComplementoBem", TabSheet1, ds, "COMPLEMENTO_BEM");
  SpeedButton3 = pesquisa("SpeedButton3", TabSheet1, DBEdit22, &Tela::SpeedButton3Click);
  Rotulo(this, "lbMarcaBem", TabSheet1, "Marca");
  // The field is created before its search button, since the helper receives the pointer as it is
  // at the moment of the call.
  DBEdit25 = CampoDB(this, "DBEdit25", TabSheet1, ds, "CODIGO_MARCA_BEM");
  saida(DBEdit25, &Tela::DBEdit25Exit);
  B_Marca = pesquisa("B_Marca", TabSheet1, DBEdit25, &Tela::B_MarcaClick);
  DBTextMarca = TextoDB(this, "DBTextMarca", TabSheet1, ds, "DESC_MARCA_BEM");
  Rotulo(this, "lbModeloBem", TabSheet1, "Modelo");
  DBEdit24 = CampoDB(this, "DBEdit24", TabSheet1, ds, "CODIGO_MODELO_BEM");
  saida(DBEdit24, &Tela::DBEdit24Exit);
  SpeedButton4 = pesquisa("SpeedButton4", TabSheet1, DBEdit24, &Tela::SpeedButton4Click);
  DBTextModelo = TextoDB(this, "DBTextModelo", TabSheet1, ds, "DESC_MODELO_BEM");
  Rotulo(this, "lbCodigoBem", TabSheet1, "Código Bem");
  DBEdit29 = CampoDB(this, "DBEdit29", TabSheet1, ds, "CODIGO_BEM");
  saida(DBEdit29, &Tela::DBEdit29Exit);
  SpeedButton8 = pesquisa("SpeedButton8", TabSheet1, DBEdit29, &Tela::SpeedButton8Click);
  // This button sits on the aggregate page, unlike the other searches, which sit on the asset
  // page.
  SpeedButton9 = pesquisa("SpeedButton9", tsAgregado, DBEdit35, &Tela::SpeedButton9Click);
}

// Operations A and T create assets and R refers to an existing one. With any other letter, or
// none, both flags are false, so the controls of both groups are hidden and the description is
// locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraCamposPatrimonio() {
  const bool cria = vOperacaoControlePatrimonial == "A" || vOperacaoControlePatrimonial == "T";
  const bool refere = vOperacaoControlePatrimonial == "R";
  for (TControl* c : std::initializer_list<TControl*>{
           DBEditComplementoBem, DBEdit22, SpeedButton3, DBTextCategoria, DBEdit25, B_Marca,
           DBTextMarca, DBEdit24, SpeedButton4, DBTextModelo})
    c->SetVisible(cria);
  // The description is left out of the hiding list above: it is only locked when the operation
  // creates nothing.
  Habilita(DBEditDescricaoBem, cria);
  // An existing asset is chosen once: its code stays while the item lives.
  const bool livre = Texto(MainTable, "CODIGO_BEM").empty();
  for (TControl* c : std::initializer_list<TControl*>{DBEdit29, SpeedButton8})
    c->SetVisible(refere);
  // Visibility depends on the operation alone and editing also on the code being empty. An R item
  // that already holds asset 120 shows the code and its search button, both disabled.
  Habilita(DBEdit29, refere && livre);
  SpeedButton8->SetEnabled(refere && livre);
  for (TControl* c : std::initializer_list<TControl*>{DBEdit23, SpeedButton7, DBTextObjetoCustoBem})
    c->SetVisible(refere);
  Habilita(DBEdit23, refere);
  SpeedButton7->SetEnabled(refere);
  tsSeriePlaca->TabVisible = cria;
  tsCiap->TabVisible = cria;
  // An existing asset brings no CIAP of its own; the CIAP click shows the
  // rest of the panel for new assets.
  cbGerarCIAP->SetVisible(cria);
  // This branch only hides. When assets are created, the state these controls already have is left
  // untouched.
  if (!cria)
    for (TControl* c : std::initializer_list<TControl*>{
             DBValorCredito, cbNumeroParcela, DBValorOriginalCiap, edtValorParcela, bGerarParcelas})
      c->SetVisible(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TObject*) {
  const Variant categoria = PesquisaPalavraLiteral(kSqlPesquisaCategoria, 1);
  // Nothing chosen means nothing written, and the row is not put into edit.
  if (categoria.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "ID_CATEGORIA_BEM", categoria);
  // The exit handler is called by hand because writing the column does not pass through the
  // field's own exit.
  DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TObject*) {
  const Variant marca = PesquisaPalavraLiteral(kSqlPesquisaMarca, 1);
  if (marca.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_MARCA_BEM", marca);
  // This step stores ID_MARCA_BEM. Without it the row would hold the new brand code while the
  // model search still filtered by the former id.
  DBEdit25Exit(DBEdit25);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TObject*) {
  // Unlike the search click, leaving the field never starts an edit, so tabbing through a viewed
  // item does not change its state.
  if (!EmEdicao(MainTable)) return;
  auto marca = AbreQuery(
      kSqlMarca, {{"CODIGO_MARCA_BEM", MainTable->FieldByName("CODIGO_MARCA_BEM")->Value()}});
  Define(MainTable, "ID_MARCA_BEM", marca->FieldByName("ID_MARCA_BEM")->Value());
  Define(MainTable, "DESC_MARCA_BEM", marca->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TObject*) {
  // The filter is the brand id stored in the row, not the brand code on screen, so the brand has
  // to be resolved first.
  const Variant modelo = PesquisaPalavraLiteral(
      kSqlPesquisaModelo, 1, {{"ID_MARCA_BEM", MainTable->FieldByName("ID_MARCA_BEM")->Value()}});
  if (modelo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_MODELO_BEM", modelo);
  DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  // A model code names a model only within its brand.
  TField* codigo = MainTable->FieldByName("CODIGO_MODELO_BEM");
  TField* marca = MainTable->FieldByName("ID_MARCA_BEM");
  // A code without its brand cannot be resolved, so no lookup is made unless both values are
  // present.
  if (codigo->IsNull() || marca->IsNull()) return;
  auto modelo = AbreQuery(
      kSqlModelo, {{"CODIGO_MODELO_BEM", codigo->Value()}, {"ID_MARCA_BEM", marca->Value()}});
  Define(MainTable, "ID_MODELO_BEM", modelo->FieldByName("ID_MODELO_BEM")->Value());
  Define(MainTable, "DESC_MODELO_BEM", modelo->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TObject*) {
  // The company comes from the note and not from the item, the same source DBEdit29Exit uses, so a
  // code picked here is looked up again within the same company.
  const Variant codigo = PesquisaPalavraLiteral(
      kSqlPesquisaBem, 2, {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_BEM", codigo);
  DBEdit29Exit(DBEdit29);
}

// The search is the one used for existing assets, but the choice goes to CODIGO_AGREGADO and is
// resolved by DBEdit35Exit, so it does not touch CODIGO_BEM or the data copied from that asset.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TObject*) {
  const Variant codigo = PesquisaPalavraLiteral(
      kSqlPesquisaBem, 2, {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "CODIGO_AGREGADO", codigo);
  DBEdit35Exit(DBEdit35);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject*) {
  TField* codigo = MainTable->FieldByName("CODIGO_BEM");
  if (codigo->IsNull() || !EmEdicao(MainTable)) return;
  // Asset codes repeat between companies, so code and company are given together. The outer joins
  // in the query still return an asset that has no brand, model, cost object or place.
  auto bem =
      AbreQuery(kSqlBem, {{"CODIGO_BEM", codigo->Value()},
                          {"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  // An unknown code copies nothing, and the item keeps the asset data it had.
  if (bem->IsEmpty()) return;
  CopiaBemParaItem(bem.get(), MainTable);
}

}  // namespace vorta
