/*
 * Lists the increases per cattle species for a single day and lets them be added, changed and
 * deleted through a detail screen made anew for each command. The day comes from cxDateEdit1 by
 * way of Data(), which feeds both the query's parameter and the date of new rows. Typing a valid
 * date reloads the list through Recarrega. FormShow puts the server's day in the edit before the
 * inherited part runs.
 */
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_AcrescimoPauta.h"

#include "livestock/settlement/U_AcrescimoPautaDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

TF_AcrescimoPauta* F_AcrescimoPauta = nullptr;

namespace {

// The range goes from midnight of the chosen day up to, but not including, the next midnight, so
// rows at 00:00 and at 23:59 both belong to the day.
const char* const kSqlAcrescimos = R"sql(
SELECT /*PRG# 3295*/ X.* FROM (
SELECT A.ID_ACRESCIMO_PAUTA, A.ID_ESPECIE_GADO, E.DESCRICAO, TO_CHAR(A.DATA, 'DD/MM/YYYY') DATA,
       A.VALOR_ACRESCIMO
  FROM VORTA_PEC.ACRESCIMO_PAUTA A
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = A.ID_ESPECIE_GADO
 WHERE A.DATA >= TRUNC(:DATA) AND A.DATA < TRUNC(:DATA) + 1) X
 ORDER BY X.DESCRICAO
)sql";

const char* const kSqlInsere = R"sql(
INSERT /*PRG# 3295*/ INTO VORTA_PEC.ACRESCIMO_PAUTA (ID_ACRESCIMO_PAUTA, ID_ESPECIE_GADO, DATA, VALOR_ACRESCIMO)
VALUES (:ID_ACRESCIMO_PAUTA, :ID_ESPECIE_GADO, TO_DATE(:DATA, 'DD/MM/YYYY'), :VALOR_ACRESCIMO)
)sql";

// The date comes back as the text the SELECT produced, so both masks must stay equal. The key is
// the one the row had when it was read.
const char* const kSqlAltera = R"sql(
UPDATE /*PRG# 3295*/ VORTA_PEC.ACRESCIMO_PAUTA
   SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO, DATA = TO_DATE(:DATA, 'DD/MM/YYYY'),
       VALOR_ACRESCIMO = :VALOR_ACRESCIMO
 WHERE ID_ACRESCIMO_PAUTA = :OLD_ID_ACRESCIMO_PAUTA
)sql";

const char* const kSqlExclui = R"sql(
DELETE /*PRG# 3295*/ FROM VORTA_PEC.ACRESCIMO_PAUTA WHERE ID_ACRESCIMO_PAUTA = :OLD_ID_ACRESCIMO_PAUTA
)sql";

}  // namespace

TF_AcrescimoPauta::TF_AcrescimoPauta(TComponent* owner) : TCF_AcrescimoPauta(owner) {
  Caption = "Acréscimo Pauta Gado";
  F_AcrescimoPauta = this;
  MainTable->SQL.SetText(kSqlAcrescimos);
  MainTable->SetFieldType("DATA", ftString, 10);
  MainTable->SetFieldType("DESCRICAO", ftString, 100);
  MainTable->AfterOpen = [this](TDataSet& ds) {
    MainTableAfterOpen(ds);
    ds.FieldByName("VALOR_ACRESCIMO")->DisplayFormat = "##,###,##0.00";
  };
  // Bound at each opening, so whoever opens the table gets the day that is in the edit at that
  // moment.
  MainTable->BeforeOpen = [this](TDataSet&) {
    MainTable->ParamByName("DATA").SetValue(Variant(Data()));
  };
  MainTable->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_ACRESCIMO_PAUTA")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACRESCIMO_PAUTA")));
    // A new row starts with the day being listed, so it appears in the list once saved unless its
    // date is changed.
    ds.FieldByName("DATA")->SetValue(Variant(DateToStr(Data())));
  };
  UPD_MainTable->InsertSQL.SetText(kSqlInsere);
  UPD_MainTable->ModifySQL.SetText(kSqlAltera);
  UPD_MainTable->DeleteSQL.SetText(kSqlExclui);
  cxDateEdit1 = make<TEdit>(this, "cxDateEdit1", this);
  cxDateEdit1->OnChange = [this](TObject*) {
    TDateTime d{};
    // The text changes with each key, so a half-typed date is ignored until it reads as a date.
    if (TryStrToDate(Trim(cxDateEdit1->Text()), d)) Recarrega();
  };
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->ReadOnly = true;
  Grid = DBGrid1;
  for (auto [c, t] : {std::pair{"DATA", "Data"}, std::pair{"DESCRICAO", "Espécie"},
                      std::pair{"VALOR_ACRESCIMO", "Valor Acréscimo"}})
    DBGrid1->AddColumn(c)->Title.Caption = t;
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
}

TF_AcrescimoPauta::~TF_AcrescimoPauta() {
  if (F_AcrescimoPauta == this) F_AcrescimoPauta = nullptr;
}

// Text that is not a date falls back to the server's day, so the query has a day even with the
// edit empty. DateOf drops the time in both cases.
TDateTime TF_AcrescimoPauta::Data() const {
  TDateTime d{};
  if (TryStrToDate(Trim(cxDateEdit1->Text()), d)) return DateOf(d);
  return DateOf(DataHoraServidor());
}

void TF_AcrescimoPauta::Recarrega() {
  // While the form is hidden a change of date causes no query.
  if (!Visible()) return;
  MainTable->Close();
  MainTable->Open();
  // The new day may have no rows, or be the first with some, so the buttons are brought in line
  // with it.
  Ativa_Desativa_Botoes();
}

void TF_AcrescimoPauta::FormShow(TObject* Sender) {
  cxDateEdit1->SetText(DateToStr(DateOf(DataHoraServidor())));
  TCF_AcrescimoPauta::FormShow(Sender);
}

void TF_AcrescimoPauta::B_LocalizaClick(TObject* Sender) {
  TCF_AcrescimoPauta::B_LocalizaClick(Sender);
  // Reads the list again after the inherited search, for the day in the edit.
  Recarrega();
}

void TF_AcrescimoPauta::B_NovoClick(TObject*) {
  // Needs no current row, so unlike change and delete it also runs on an empty list.
  auto* detalhe = make<TF_AcrescimoPautaDetalhe>(this, "F_AcrescimoPautaDetalhe");
  // Frees the detail on every way out, also when NovoRegistro throws. Without it, each click would
  // leave one more detail behind under this form.
  ScopeExit libera([detalhe] { detalhe->Free(); });
  detalhe->NovoRegistro(MainTable);
}

void TF_AcrescimoPauta::B_AlteraClick(TObject* Sender) {
  TCF_AcrescimoPauta::B_AlteraClick(Sender);
  // An empty day has no row to change, so no detail is made.
  if (MainTable->IsEmpty()) return;
  auto* detalhe = make<TF_AcrescimoPautaDetalhe>(this, "F_AcrescimoPautaDetalhe");
  ScopeExit libera([detalhe] { detalhe->Free(); });
  detalhe->AlteraRegistro(MainTable);
}

void TF_AcrescimoPauta::B_ExcluiClick(TObject* Sender) {
  TCF_AcrescimoPauta::B_ExcluiClick(Sender);
  // Tested before the detail is made, since a deletion needs a current row to act on.
  if (MainTable->IsEmpty()) return;
  auto* detalhe = make<TF_AcrescimoPautaDetalhe>(this, "F_AcrescimoPautaDetalhe");
  ScopeExit libera([detalhe] { detalhe->Free(); });
  detalhe->ExcluiRegistro(MainTable, true);
}

}  // namespace vorta
