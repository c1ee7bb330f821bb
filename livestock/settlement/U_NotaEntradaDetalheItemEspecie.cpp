/*
 * Builds the form that edits an item identified by its cattle species, the current row of
 * Q_ItemEspecieNota. The constructor binds the edits to DS_ItemEspecieNota, so
 * F_NotaEntradaDetalhe must exist first, and places the tax fields on the tabs made by the base
 * class. Leaving the species field copies its description and unit into the row; leaving quantity
 * or price recomputes the total. On each show, FormShow decides whether species, quantity and
 * price may be changed and refreshes the IPI fields.
 */
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/U_NotaEntradaDetalheItemEspecie.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "livestock/settlement/RotinasItemNotaAcerto.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kSqlPesquisaEspecieEspecie = R"sql(
SELECT /*PRG# 3337*/ ID_ESPECIE_GADO "Código", DESCRICAO "Espécie Gado", SEXO "Sexo" FROM VORTA_PEC.ESPECIE_GADO
)sql";

// The LEFT JOIN keeps a species whose unit is missing or unregistered; its unit description then
// comes back null. Both tables have a DESCRICAO, so the unit's is renamed, and the three result
// names must match the item's fields because DBEdit1's exit handler copies them by name.
const char* const kSqlEspecie = R"sql(
SELECT /*PRG# 3337*/ E.DESCRICAO, E.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO DESC_UNIDADE_MEDIDA
  FROM VORTA_PEC.ESPECIE_GADO E
  LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA
 WHERE E.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

}  // namespace

TF_NotaEntradaDetalheItemEspecie::TF_NotaEntradaDetalheItemEspecie(TComponent* owner)
    : TCF_NotaEntradaDetalheItem(owner) {
  Caption = "Detalhes dos Itens da Nota de Entrada";
  TDataSource* fonte = F_NotaEntradaDetalhe->DS_ItemEspecieNota;
  auto campo = [&](TDBEdit*& e, const char* nome, TWinControl* pai, const char* coluna,
                   const char* rotulo) {
    e = CampoDB(this, nome, pai, fonte, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
  };
  campo(DBEdit1, "DBEdit1", this, "ID_ESPECIE_GADO", "Espécie Gado");
  TextoDB(this, "DBText2", this, fonte, "DESCRICAO");
  campo(DBEdit2, "DBEdit2", this, "QUANTIDADE", "Quantidade");
  campo(DBEdit3, "DBEdit3", this, "VALOR_UNITARIO", "Valor Unitário");
  DBText1 = TextoDB(this, "DBText1", this, fonte, "VALOR_TOTAL");
  RotuloDe(this, "lblDBText1", DBText1, "Valor Total");
  campo(DBEdit5, "DBEdit5", this, "CODIGO_UNIDADE_MEDIDA", "Unidade");
  TextoDB(this, "DBText3", this, fonte, "DESC_UNIDADE_MEDIDA");
  // The unit is not typed here: it comes from the species when DBEdit1 is left. That is why the
  // edit and its button SpeedButton1 are disabled, and HabilitaEdicao does not enable them again.
  DBEdit5->SetEnabled(false);
  DBEdit5->ReadOnly = true;
  EditPeso = make<TEdit>(this, "EditPeso", this);
  EditPeso->SetEnabled(false);
  RotuloDe(this, "lblEditPeso", EditPeso, "Peso");
  campo(dbeAliquota, "dbeAliquota", TabSheetICMS, "ALIQUOTA_ICMS", "Alíquota");
  campo(dbeReducao, "dbeReducao", TabSheetICMS, "REDUCAO_BASE_ICMS", "Redução ICMS");
  campo(DBEdit9, "DBEdit9", TabSheetICMS, "CODIGO_SITUACAO_TRIBUTARIA", "Situação Tributaria");
  TextoDB(this, "DBText4", TabSheetICMS, fonte, "DESCRICAO_SITUACAO_TRIBUTARIA");
  campo(dbeSituacaoIPI, "dbeSituacaoIPI", TabSheetIPI, "SITUACAO_TRIBUTARIA_IPI",
        "Situação Tributária IPI");
  // The IPI situation is shown as the row holds it: the edit takes no typing and its lookup button
  // is disabled below.
  dbeSituacaoIPI->ReadOnly = true;
  TextoDB(this, "DBText5", TabSheetIPI, fonte, "DESCRICAO_SITUACAO_IPI");
  campo(dbeAliquotaIPI, "dbeAliquotaIPI", TabSheetIPI, "ALIQUOTA_IPI_NFE", "Alíquota IPI");
  dbeAliquotaIPI->ReadOnly = true;
  ItemNotaAcerto::CamposPisCofins(
      this, TabSheetPisCofins, fonte,
      {&dbeBaseCredito, &dbeTipoCredito, &dbeSituacaoPis, &dbeBasePis, &dbeAliquotaPis,
       &dbeValorPis, &dbeAliquotaCofins, &dbeValorCofins, &dbeCreditoPresumido},
      {"dbeBaseCredito", "dbeTipoCredito", "dbeSituacaoPis", "dbeBasePis", "dbeAliquotaPis",
       "dbeValorPis", "dbeAliquotaCofins", "dbeValorCofins", "dbeCreditoPresumido"});
  SpeedButton2 = Botao(this, "SpeedButton2", this, "", "Consulta Espécie Gado");
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Consulta Unidade de Medida");
  SpeedButton1->SetEnabled(false);
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheetICMS, "", "Consulta Situação Tributária");
  spbSituacaoIPI =
      Botao(this, "spbSituacaoIPI", TabSheetIPI, "", "Consulta Situação Tributária IPI");
  spbSituacaoIPI->SetEnabled(false);
  b_base_credito = Botao(this, "b_base_credito", TabSheetPisCofins, "", "Consulta Base de Crédito");
  b_tipo_credito = Botao(this, "b_tipo_credito", TabSheetPisCofins, "", "Consulta Tipo de Crédito");
  b_sit_pis_cofins = Botao(this, "b_sit_pis_cofins", TabSheetPisCofins, "",
                           "Consulta Situação Tributária PIS/COFINS");
  // Works like the search helper of the free-text form, but the search style and default field are
  // chosen per lookup: the species search uses pgSingle and 1, the others pgWordSearch and 2. The
  // handler keeps its own copy of the column names, since the initializer_list does not outlive
  // this call.
  auto pesquisa = [this](TSpeedButton* botao, TDBEdit* edit, const char* sql, pgStyle estilo,
                         int campoPadrao, std::initializer_list<const char*> colunas) {
    LigaF3(edit, botao);
    std::vector<std::string> destinos(colunas.begin(), colunas.end());
    botao->OnClick = [this, edit, sql, estilo, campoPadrao, destinos](TObject*) {
      if (edit->CanFocus()) edit->SetFocus();
      const Variant v = F_PesquisaGlobal5->Open(sql, 1, "", estilo, 1, campoPadrao);
      // Without a pick the row is left untouched and the exit handler does not run.
      if (v.IsNull()) return;
      if (!Item()->Editing()) Item()->Edit();
      // Writes straight to the fields, so the edit's ReadOnly does not stop it. A locked field
      // therefore needs its button disabled too.
      for (const std::string& c : destinos) Item()->FieldByName(c)->SetValue(v);
      if (edit->OnExit) edit->OnExit(edit);
    };
  };
  pesquisa(SpeedButton2, DBEdit1, kSqlPesquisaEspecieEspecie, pgSingle, 1, {"ID_ESPECIE_GADO"});
  pesquisa(SpeedButton3, DBEdit9, ItemNotaAcerto::kSqlPesquisaSituacaoIcms, pgWordSearch, 2,
           {"CODIGO_SITUACAO_TRIBUTARIA"});
  pesquisa(spbSituacaoIPI, dbeSituacaoIPI, ItemNotaAcerto::kSqlPesquisaSituacaoIpi, pgWordSearch, 2,
           {"SITUACAO_TRIBUTARIA_IPI"});
  pesquisa(b_base_credito, dbeBaseCredito, ItemNotaAcerto::kSqlPesquisaBaseCredito, pgWordSearch, 2,
           {"CODIGO_BASE_CREDITO_PISCOFINS"});
  pesquisa(b_tipo_credito, dbeTipoCredito, ItemNotaAcerto::kSqlPesquisaTipoCredito, pgWordSearch, 2,
           {"CODIGO_TIPO_CREDITO_PISCOFINS"});
  pesquisa(b_sit_pis_cofins, dbeSituacaoPis, ItemNotaAcerto::kSqlPesquisaSituacaoPis, pgWordSearch,
           2, {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"});
  DBEdit1->OnExit = [this](TObject*) {
    // A null species counts as zero, so neither a blank nor a zero id reaches the query.
    if (ValorOuZero(Item()->FieldByName("ID_ESPECIE_GADO")->Value()) == 0) return;
    auto q = AbreQuery(kSqlEspecie,
                       {{"ID_ESPECIE_GADO", Item()->FieldByName("ID_ESPECIE_GADO")->AsVariant()}});
    for (const char* c : {"DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "DESC_UNIDADE_MEDIDA"})
      ItemNotaAcerto::Define(*Item(), c, q->FieldByName(c)->AsVariant());
  };
  for (TDBEdit* e : {DBEdit2, DBEdit3})
    e->OnExit = [this](TObject*) {
      // The total is written only while the row is being edited or inserted, so tabbing through a
      // row that is just being viewed changes nothing. It is quantity times price whatever the
      // unit: 12 at 1500 gives 18000.
      if (!Item()->Editing()) return;
      ItemNotaAcerto::Define(
          *Item(), "VALOR_TOTAL",
          Variant(NumeroCampo(Item(), "QUANTIDADE") * NumeroCampo(Item(), "VALOR_UNITARIO")));
    };
  DBEdit9->OnExit = [this](TObject*) {
    if (Trim(Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString()).empty()) return;
    // Passes null for the rate edit and its column, where the free-text form passes DBEdit12 and
    // ALIQUOTA_ICMS.
    ItemNotaAcerto::SituacaoIcms(*Item(), nullptr, nullptr);
  };
  dbeSituacaoIPI->OnExit = [this](TObject* s) { dbeSituacaoIPIExit(s); };
  // Both lambdas capture this form, so the row and the edits are resolved when the helper calls
  // them. The total's field name must be the one used by this dataset, VALOR_TOTAL.
  ItemNotaAcerto::LigaPisCofins(
      *this, [this] { return Item(); }, dbeBaseCredito, dbeTipoCredito, dbeSituacaoPis,
      dbeAliquotaPis, dbeAliquotaCofins, "VALOR_TOTAL", [this] { HabilitaPisCofins(); });
  FirstTabField = DBEdit1;
}

TQuery* TF_NotaEntradaDetalheItemEspecie::Item() const {
  return F_NotaEntradaDetalhe->Q_ItemEspecieNota;
}

void TF_NotaEntradaDetalheItemEspecie::FormShow(TObject* Sender) {
  TCF_NotaEntradaDetalheItem::FormShow(Sender);
  // Locks the main fields only when both conditions hold. With utiliza_nfe at 1, a row in dsEdit
  // is locked but one in dsInsert stays open; with utiliza_nfe at 0, a row in dsEdit stays open.
  HabilitaEdicao(!(F_NotaEntradaDetalhe->utiliza_nfe == 1 && Item()->State() == dsEdit));
  PageControl1->SetActivePage(TabSheetICMS);
  // Runs the exit handler by hand so that the IPI description and rate field match the row from
  // the start, before the user has visited the tab.
  dbeSituacaoIPIExit(dbeSituacaoIPI);
}

// Sets both states in full, because the same form can be shown again for a row with the opposite
// answer. The colour marks the lock: white when open, the menu colour when read-only.
void TF_NotaEntradaDetalheItemEspecie::HabilitaEdicao(bool editavel) {
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) {
    e->ReadOnly = !editavel;
    e->Color = editavel ? clWhite : clMenu;
  }
  SpeedButton2->SetEnabled(editavel);
}

void TF_NotaEntradaDetalheItemEspecie::dbeSituacaoIPIExit(TObject*) {
  // A blank situation ends here without a message, which lets FormShow call this for a row that
  // has none yet.
  if (Trim(Item()->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString()).empty()) return;
  ItemNotaAcerto::Descreve(*Item(), "DESCRICAO_SITUACAO_IPI", "VORTA_FIS.SITUACAO_TRIBUTARIA_IPI",
                           "DESCRICAO", "CODIGO_SITUACAO_IPI", "SITUACAO_TRIBUTARIA_IPI");
  ItemNotaAcerto::SituacaoIpi(*Item(), dbeAliquotaIPI, "ALIQUOTA_IPI_NFE", clInactiveBorder, true);
}

void TF_NotaEntradaDetalheItemEspecie::HabilitaPisCofins() {
  // Hands over the two rates and the two values, in the order rate then value for PIS and then for
  // COFINS, as the free-text form does.
  ItemNotaAcerto::HabilitaPisCofins(
      *Item(), {dbeAliquotaPis, dbeValorPis, dbeAliquotaCofins, dbeValorCofins}, true);
}

}  // namespace vorta
