/*
 * Keeps the bonus headers of the purchase order that is current in F_FaturamentoEntrada. FormShow
 * fills the company list and opens MainTable for that company and order; the buttons then hand
 * MainTable to F_BonusDetalhe, which edits the header and its lots. New rows get their id and
 * order number as they are created, and no header is posted without a justification.
 * F_FaturamentoEntrada must be alive and standing on the wanted order whenever the list is shown
 * or a bonus is added.
 */
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_Bonus.h"

#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_BonusDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

// An order parameter of 0 switches the order filter off: 0 lists the bonuses of all the company's
// orders, 57 only those of order 57. The company is not on the bonus itself, hence the join to the
// order.
const char* const kSqlBonus = R"sql(
SELECT /*PRG# 8411*/ B.ID_BONUS_PECUARISTA, B.ID_ORDEM_COMPRA_GADO, B.BONUS_FIDELIDADE, B.JUSTIFICATIVA
  FROM VORTA_PEC.BONUS_PECUARISTA B
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = B.ID_ORDEM_COMPRA_GADO
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:ID_ORDEM_COMPRA_GADO = 0 OR B.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
 ORDER BY B.ID_BONUS_PECUARISTA
)sql";

const char* const kSqlInsereBonus = R"sql(
INSERT /*PRG# 8411*/ INTO VORTA_PEC.BONUS_PECUARISTA (ID_BONUS_PECUARISTA, ID_ORDEM_COMPRA_GADO, BONUS_FIDELIDADE, JUSTIFICATIVA)
VALUES (:ID_BONUS_PECUARISTA, :ID_ORDEM_COMPRA_GADO, :BONUS_FIDELIDADE, :JUSTIFICATIVA)
)sql";

// The order is left out on purpose of the SET list's reach: a bonus stays on the order it was
// created for.
const char* const kSqlAlteraBonus = R"sql(
UPDATE /*PRG# 8411*/ VORTA_PEC.BONUS_PECUARISTA SET BONUS_FIDELIDADE = :BONUS_FIDELIDADE, JUSTIFICATIVA = :JUSTIFICATIVA
 WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA
)sql";

const char* const kSqlExcluiBonus = R"sql(
DELETE /*PRG# 8411*/ FROM VORTA_PEC.BONUS_PECUARISTA WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA
)sql";

// TO_CHAR with '09' pads to two digits and keeps a blank for the sign, so company 7 is shown as "(
// 07) " followed by its name. Only companies the permission function accepts are listed.
const char* const kSqlEmpresa = R"sql(
SELECT /*PRG# 8411*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA
 WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

}  // namespace

TF_Bonus::TF_Bonus(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Bônus";
  Tag = 8411;
  MainTable->SQL.SetText(kSqlBonus);
  MainTable->CachedUpdates = true;
  UPD_MainTable->InsertSQL.SetText(kSqlInsereBonus);
  UPD_MainTable->ModifySQL.SetText(kSqlAlteraBonus);
  UPD_MainTable->DeleteSQL.SetText(kSqlExcluiBonus);
  MainTable->UpdateObject = UPD_MainTable;
  // Fields take their format once the query is open; 1234.5 is shown with grouping and two
  // decimals, as 1,234.50 or 1.234,50 depending on the locale.
  MainTable->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("BONUS_FIDELIDADE")->DisplayFormat = "##,###,##0.00";
  };
  // The id is taken when the row is started, not when it is saved, so the detail form can already
  // tie lot bonuses to it. A cancelled insert leaves a gap in the numbering.
  MainTable->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_BONUS_PECUARISTA")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_BONUS_PECUARISTA")));
    ds.FieldByName("ID_ORDEM_COMPRA_GADO")
        ->SetValue(
            F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant());
  };
  MainTable->BeforePost = [](TDataSet& ds) {
    if (ds.FieldByName("JUSTIFICATIVA")->IsNull())
      throw Exception("É necessário informar a justificativa! ");
  };
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  Q_Empresa->SetFieldType("RAZAO_SOCIAL", ftString, 120);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", this);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  auto* grade = make<TDBGrid>(this, "DBGrid1", this);
  grade->SetDataSource(DS_MainTable);
  grade->ReadOnly = true;
  grade->AddColumn("ID_ORDEM_COMPRA_GADO")->Title.Caption = "Ordem Compra";
  grade->AddColumn("BONUS_FIDELIDADE")->Title.Caption = "Bônus Fidelidade";
  grade->OnDblClick = [this](TObject*) { B_Altera->Click(); };
  Grid = grade;
  B_Localiza->SetVisible(false);
  B_Print->SetVisible(false);
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TObject* s) { B_NovoClick(s); };
  F_BonusDetalhe = make<TF_BonusDetalhe>(this, "F_BonusDetalhe");
}

void TF_Bonus::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // The company list is reopened before the key is set, so the combo has rows in which to find the
  // current company; the combo's key then feeds MainTable's parameter.
  Q_Empresa->Close();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(EmpresaAtual());
  MainTable->Close();
  MainTable->ParamByName("CODIGO_EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
  MainTable->ParamByName("ID_ORDEM_COMPRA_GADO")
      .SetValue(F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant());
  MainTable->Open();
}

void TF_Bonus::B_NovoClick(TObject*) { F_BonusDetalhe->NovoRegistro(MainTable); }

void TF_Bonus::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // The detail form needs a current row, so an empty list opens nothing.
  if (!MainTable->IsEmpty()) F_BonusDetalhe->AlteraRegistro(MainTable);
}

void TF_Bonus::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (!MainTable->IsEmpty()) F_BonusDetalhe->ExcluiRegistro(MainTable);
}

}  // namespace vorta
