/*
 * Builds the form that edits one free-text item, the current row of Q_ItemNota, and keeps its
 * descriptions, totals and tax fields in step. The base class makes the tax tabs; the constructor
 * then binds the edits to DS_ItemNota, so F_NotaEntradaDetalhe must exist first. Lookup buttons
 * write the picked code into the row and then run the edit's exit handler, which gives typed and
 * picked codes the same path. FormShow gives starting values to rows being inserted.
 */
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/U_NotaEntradaDetalheItem.h"

#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "livestock/settlement/RotinasItemNotaAcerto.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Set by the constructor and cleared by the destructor, so it is null while no such form exists.
TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem = nullptr;

namespace {

const char* const kSqlPesquisaUnidade = R"sql(
SELECT /*PRG# 3337*/ CODIGO_UNIDADE_MEDIDA "Código", DESCRICAO "Unidade de Medida" FROM VORTA_MAT.UNIDADE_MEDIDA
)sql";

const char* const kSqlPesquisaClassificacao = R"sql(
SELECT /*PRG# 3337*/ CODIGO_CLASSIFICACAO "Código", SUBSTR(DESCRICAO, 1, 254) "Descrição" FROM VORTA_FIS.CLASSIFICACAO_FISCAL
)sql";

}  // namespace

// The tabs are made here because a base constructor finishes before the derived body starts: both
// item forms use the tab sheets as parents for their own fields.
TCF_NotaEntradaDetalheItem::TCF_NotaEntradaDetalheItem(TComponent* owner) : TF_DetailGrid5(owner) {
  GroupBoxTributacao = Grupo(this, "GroupBoxTributacao", this, "Tributação");
  PageControl1 = make<TPageControl>(this, "PageControl1", GroupBoxTributacao);
  TabSheetICMS = Pagina(this, "TabSheetICMS", PageControl1, "ICMS");
  TabSheetIPI = Pagina(this, "TabSheetIPI", PageControl1, "IPI");
  TabSheetPisCofins = Pagina(this, "TabSheetPisCofins", PageControl1, "PIS/COFINS");
}

TF_NotaEntradaDetalheItem::TF_NotaEntradaDetalheItem(TComponent* owner)
    : TCF_NotaEntradaDetalheItem(owner) {
  F_NotaEntradaDetalheItem = this;
  Caption = "Detalhe dos Itens  da Nota de Entrada";
  TDataSource* fonte = F_NotaEntradaDetalhe->DS_ItemNota;
  // Creates a bound edit and stores it in the member passed by reference, so the member is null
  // until its campo call has run. An empty rotulo leaves the edit without a label.
  auto campo = [&](TDBEdit*& e, const char* nome, TWinControl* pai, const char* coluna,
                   const char* rotulo) {
    e = CampoDB(this, nome, pai, fonte, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  DBMemo1->MaxLength = 480;
  DBMemo1->bind(fonte, "DESCRICAO");
  RotuloDe(this, "lblDBMemo1", DBMemo1, "Produto");
  campo(DBEdit5, "DBEdit5", this, "CODIGO_UNIDADE_MEDIDA", "Unidade");
  TextoDB(this, "DBText2", this, fonte, "DESCRICAO_UNIDADE_MEDIDA");
  campo(DBEdit2, "DBEdit2", this, "QUANTIDADE", "Quantidade");
  campo(DBEdit6, "DBEdit6", this, "PESO", "Peso");
  campo(DBEdit3, "DBEdit3", this, "VALOR_UNITARIO", "Valor Unitário");
  // This dataset names its total field "Valor Total", with a space, while the species form's
  // dataset uses VALOR_TOTAL. The label below happens to carry the same words, but changing it
  // does not affect the field.
  DBText1 = TextoDB(this, "DBText1", this, fonte, "Valor Total");
  RotuloDe(this, "lblDBText1", DBText1, "Valor Total");
  campo(DBEdit11, "DBEdit11", this, "CODIGO_CLASSIFICACAO_FISCAL", "Classificação Fiscal");
  TextoDB(this, "DBText3", this, fonte, "DESCRICAO_CLASSIFICACAO_FISCAL");
  campo(DBEdit9, "DBEdit9", TabSheetICMS, "CODIGO_SITUACAO_TRIBUTARIA", "Situação Tributária");
  TextoDB(this, "DBText4", TabSheetICMS, fonte, "DESCRICAO_SITUACAO_TRIBUTARIA");
  campo(DBEdit12, "DBEdit12", TabSheetICMS, "ALIQUOTA_ICMS", "Alíquota");
  campo(DBEdit7, "DBEdit7", TabSheetICMS, "REDUCAO_ICMS", "Redução ICMS");
  campo(DBEdit10, "DBEdit10", TabSheetIPI, "SITUACAO_TRIBUTARIA_IPI", "Situação Tributária IPI");
  TextoDB(this, "DBText5", TabSheetIPI, fonte, "DESCRICAO_SITUACAO_IPI");
  campo(DBEdit8, "DBEdit8", TabSheetIPI, "ALIQUOTA_IPI", "Alíquota IPI");
  // The two lists run in parallel: each name stands at the position of the member it belongs to.
  // The order is not numeric (DBEdit56 comes before DBEdit54), so a change in one list has to be
  // made in the other as well.
  ItemNotaAcerto::CamposPisCofins(this, TabSheetPisCofins, fonte,
                                  {&DBEdit49, &DBEdit50, &DBEdit51, &DBEdit52, &DBEdit53, &DBEdit56,
                                   &DBEdit54, &DBEdit57, &DBEdit55},
                                  {"DBEdit49", "DBEdit50", "DBEdit51", "DBEdit52", "DBEdit53",
                                   "DBEdit56", "DBEdit54", "DBEdit57", "DBEdit55"});
  // Last in the tab order, without a column: leaving it recomputes the total.
  DBEdit4 = make<TDBEdit>(this, "DBEdit4", this);
  DBEdit4->Width = 0;
  // Total compares the unit with "KG" in capitals. DBEdit5 is in this list, so a unit typed as
  // "kg" is stored as "KG" and is still priced by weight.
  for (TDBEdit* e :
       {DBEdit2, DBEdit3, DBEdit5, DBEdit9, DBEdit10, DBEdit11, DBEdit49, DBEdit50, DBEdit51})
    e->CharCase = ecUpperCase;
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Consulta Unidade de Medida");
  b_classificacao_fiscal =
      Botao(this, "b_classificacao_fiscal", this, "", "Consulta Classificação Fiscal");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheetICMS, "", "Consulta Situação Tributária");
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheetIPI, "", "Consulta Situação Tributária IPI");
  b_base_credito = Botao(this, "b_base_credito", TabSheetPisCofins, "", "Consulta Base de Crédito");
  b_tipo_credito = Botao(this, "b_tipo_credito", TabSheetPisCofins, "", "Consulta Tipo de Crédito");
  b_sit_pis_cofins = Botao(this, "b_sit_pis_cofins", TabSheetPisCofins, "",
                           "Consulta Situação Tributária PIS/COFINS");

  // Ties a button and F3 on its edit to one search. The column names are copied into a vector
  // because the array behind an initializer_list is gone once this call ends, while the click
  // handler runs much later.
  auto pesquisa = [this](TSpeedButton* botao, TDBEdit* edit, const char* sql,
                         std::initializer_list<const char*> colunas) {
    LigaF3(edit, botao);
    std::vector<std::string> destinos(colunas.begin(), colunas.end());
    botao->OnClick = [this, edit, sql, destinos](TObject*) {
      if (edit->CanFocus()) edit->SetFocus();
      const Variant v = F_PesquisaGlobal2->Open(sql, 1, pgWordSearch, 1, 2);
      // A null result means nothing was picked: the row keeps its values and is not put into edit
      // state.
      if (v.IsNull()) return;
      if (!Item()->Editing()) Item()->Edit();
      for (const std::string& c : destinos) Item()->FieldByName(c)->SetValue(v);
      // Focus stays on the edit, so its exit handler would not run yet; calling it here refreshes
      // what depends on the code at once. OnExit is read at click time, which is why the handlers
      // may be assigned further down, after the pesquisa calls.
      if (edit->OnExit) edit->OnExit(edit);
    };
  };
  pesquisa(SpeedButton1, DBEdit5, kSqlPesquisaUnidade, {"CODIGO_UNIDADE_MEDIDA"});
  pesquisa(b_classificacao_fiscal, DBEdit11, kSqlPesquisaClassificacao,
           {"CODIGO_CLASSIFICACAO_FISCAL"});
  pesquisa(SpeedButton2, DBEdit9, ItemNotaAcerto::kSqlPesquisaSituacaoIcms,
           {"CODIGO_SITUACAO_TRIBUTARIA"});
  pesquisa(SpeedButton3, DBEdit10, ItemNotaAcerto::kSqlPesquisaSituacaoIpi,
           {"SITUACAO_TRIBUTARIA_IPI"});
  pesquisa(b_base_credito, DBEdit49, ItemNotaAcerto::kSqlPesquisaBaseCredito,
           {"CODIGO_BASE_CREDITO_PISCOFINS"});
  pesquisa(b_tipo_credito, DBEdit50, ItemNotaAcerto::kSqlPesquisaTipoCredito,
           {"CODIGO_TIPO_CREDITO_PISCOFINS"});
  // One pick fills both columns, so PIS and COFINS receive the same situation code.
  pesquisa(b_sit_pis_cofins, DBEdit51, ItemNotaAcerto::kSqlPesquisaSituacaoPis,
           {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"});

  DBEdit5->OnExit = [this](TObject*) {
    if (Trim(Item()->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()).empty()) return;
    // The last two arguments are the key column in the registered table and the item's own column
    // holding the code. They are equal here but differ for the fiscal classification below.
    ItemNotaAcerto::Descreve(*Item(), "DESCRICAO_UNIDADE_MEDIDA", "VORTA_MAT.UNIDADE_MEDIDA",
                             "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA");
  };
  DBEdit3->OnExit = [this](TObject*) {
    // Total must come first: the PIS base copies "Valor Total", which has to reflect the new
    // price. With a quantity of 10 in a unit other than KG and a price of 50, the total becomes
    // 500 and so does the base.
    Total();
    ItemNotaAcerto::Define(*Item(), "BASE_CALCULO_PIS",
                           Item()->FieldByName("Valor Total")->AsVariant());
  };
  for (TDBEdit* e : {DBEdit2, DBEdit6, DBEdit12, DBEdit7, DBEdit4})
    e->OnExit = [this](TObject*) { Total(); };
  // Takes the rate as a percentage of the total: 1000 at a rate of 5 gives 50. Nothing is written
  // when RegistroAlterado returns false for the row.
  DBEdit8->OnExit = [this](TObject*) {
    if (!RegistroAlterado(Item())) return;
    ItemNotaAcerto::Define(
        *Item(), "VALOR_IPI",
        Variant(NumeroCampo(Item(), "Valor Total") * NumeroCampo(Item(), "ALIQUOTA_IPI") / 100));
  };
  DBEdit9->OnExit = [this](TObject*) {
    ItemNotaAcerto::SituacaoIcms(*Item(), DBEdit12, "ALIQUOTA_ICMS");
  };
  // Goes through the virtual method, so a derived form that overrides DBEdit10Exit also changes
  // what follows a pick made with SpeedButton3.
  DBEdit10->OnExit = [this](TObject* s) { DBEdit10Exit(s); };
  DBEdit11->OnExit = [this](TObject*) {
    // A blank code clears the description, so the text of the previous classification does not
    // stay beside an empty field.
    if (Trim(Item()->FieldByName("CODIGO_CLASSIFICACAO_FISCAL")->AsString()).empty())
      ItemNotaAcerto::Define(*Item(), "DESCRICAO_CLASSIFICACAO_FISCAL", Variant());
    else
      ItemNotaAcerto::Descreve(*Item(), "DESCRICAO_CLASSIFICACAO_FISCAL",
                               "VORTA_FIS.CLASSIFICACAO_FISCAL", "DESCRICAO",
                               "CODIGO_CLASSIFICACAO", "CODIGO_CLASSIFICACAO_FISCAL");
  };
  // The dataset is passed as a callable, not as a pointer, so it is looked up again whenever the
  // helper asks for it.
  ItemNotaAcerto::LigaPisCofins(
      *this, [this] { return Item(); }, DBEdit49, DBEdit50, DBEdit51, DBEdit53, DBEdit54,
      "Valor Total", [this] { HabilitaPisCofins(); });
  FirstTabField = DBMemo1;
}

TF_NotaEntradaDetalheItem::~TF_NotaEntradaDetalheItem() {
  // Clears the global only if it still points to this form; a newer instance may have taken it
  // over and must stay reachable.
  if (F_NotaEntradaDetalheItem == this) F_NotaEntradaDetalheItem = nullptr;
}

// Reads the query from the note detail at each call. This form keeps no copy of the pointer and
// does not own it.
TQuery* TF_NotaEntradaDetalheItem::Item() const { return F_NotaEntradaDetalhe->Q_ItemNota; }

void TF_NotaEntradaDetalheItem::FormShow(TObject* Sender) {
  TCF_NotaEntradaDetalheItem::FormShow(Sender);
  // Only a row being inserted gets starting values: 2 and 6 for the credit base and type, zero for
  // the other nine columns. An existing row keeps what it holds.
  if (Item()->State() == dsInsert) {
    ItemNotaAcerto::Define(*Item(), "CODIGO_BASE_CREDITO_PISCOFINS", Variant(2));
    ItemNotaAcerto::Define(*Item(), "CODIGO_TIPO_CREDITO_PISCOFINS", Variant(6));
    for (const char* c :
         {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ALIQUOTA_PERCENTUAL_PIS",
          "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE",
          "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
      ItemNotaAcerto::Define(*Item(), c, Variant(0));
  }
  // Starts on the ICMS tab at each show, whichever tab was left open before.
  PageControl1->SetActivePage(TabSheetICMS);
}

// Multiplies the unit price by weight when the unit is exactly "KG", otherwise by quantity. With a
// price of 10, quantity 3 and weight 90, KG gives 900 and any other unit gives 30.
void TF_NotaEntradaDetalheItem::Total() {
  if (!RegistroAlterado(Item())) return;
  const bool quilo = Item()->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG";
  ItemNotaAcerto::Define(*Item(), "Valor Total",
                         Variant(NumeroCampo(Item(), "VALOR_UNITARIO") *
                                 NumeroCampo(Item(), quilo ? "PESO" : "QUANTIDADE")));
}

// A code counts as registered when the row has a description for it, so the lookup has to run
// before the check. With a blank code the lookup is skipped and the check falls on the description
// already in the row.
void TF_NotaEntradaDetalheItem::DBEdit10Exit(TObject*) {
  TQuery* item = Item();
  if (!Trim(item->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()).empty())
    ItemNotaAcerto::Descreve(*item, "DESCRICAO_SITUACAO_IPI", "VORTA_FIS.SITUACAO_TRIBUTARIA_IPI",
                             "DESCRICAO", "CODIGO_SITUACAO_IPI", "SITUACAO_TRIBUTARIA_IPI");
  if (Trim(item->FieldByName("DESCRICAO_SITUACAO_IPI")->AsString()).empty())
    Recusa("Situação Tributária do IPI inválida!", mtError, DBEdit10);
  ItemNotaAcerto::SituacaoIpi(*item, DBEdit8, "ALIQUOTA_IPI", clMenu);
}

void TF_NotaEntradaDetalheItem::HabilitaPisCofins() {
  // Covers the PIS and COFINS rates and values only; DBEdit52 and DBEdit55 are not handed over.
  // The species form passes true as the last argument.
  ItemNotaAcerto::HabilitaPisCofins(*Item(), {DBEdit53, DBEdit56, DBEdit54, DBEdit57}, false);
}

}  // namespace vorta
