/*
 * Lists the note layouts in a grid and hands inserting, changing and deleting to one detail form,
 * which receives this form's MainTable and works on its current row. MainTable reads the rows, and
 * the three statements given to UPD_MainTable write them back without the template text, which the
 * detail stores on its own. SetCustomForm uses none of this and works without the list being
 * opened.
 */
#include "edocs/printing/U_LayoutNotaFiscal.h"

#include "edocs/printing/U_LayoutNotaFiscalDetalhe.h"
#include "frame/RotinasSequencia.h"
#include "platform/db/Query.h"
#include "platform/report/Page.h"
#include "platform/report/Printer.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;

namespace {

const char* const kLayouts = R"sql(
SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT
  FROM VORTA_FIS.LAYOUT_NOTA_FISCAL
 ORDER BY DESCRICAO
)sql";

const char* const kInsereLayout = R"sql(
INSERT INTO VORTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)
VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)
)sql";

// LAYOUT is left out on purpose: the dataset holds the template as it was when the list was
// opened, and saving a description must not write that copy back.
const char* const kAlteraLayout = R"sql(
UPDATE VORTA_FIS.LAYOUT_NOTA_FISCAL
   SET DESCRICAO = :DESCRICAO
 WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL
)sql";

const char* const kExcluiLayout = R"sql(
DELETE FROM VORTA_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL
)sql";

}  // namespace

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Layout Nota Fiscal";
  MainTable->SQL.SetText(kLayouts);
  UPD_MainTable->InsertSQL.SetText(kInsereLayout);
  UPD_MainTable->ModifySQL.SetText(kAlteraLayout);
  UPD_MainTable->DeleteSQL.SetText(kExcluiLayout);
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  B_Localiza->SetVisible(false);
  B_Print->SetVisible(false);
  auto* grid = make<TDBGrid>(this, "DBGrid1", this);
  grid->SetDataSource(DS_MainTable);
  // A layout is changed on its detail, not in the list.
  grid->ReadOnly = true;
  grid->AddColumn("ID_LAYOUT_NOTA_FISCAL")->Title.Caption = "Código";
  grid->AddColumn("DESCRICAO")->Title.Caption = "Descrição";
  grid->OnDblClick = [this](TObject*) { B_AlteraClick(B_Altera); };
  Grid = grid;
  // B_NovoClick is no override of the base form, unlike the handlers for changing and deleting, so
  // it has to be wired here.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Detalhe = make<TF_LayoutNotaFiscalDetalhe>(this, "F_LayoutNotaFiscalDetalhe");
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() {
  // Another instance may own the global by now; only the one it points to clears it.
  if (F_LayoutNotaFiscal == this) F_LayoutNotaFiscal = nullptr;
}

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& FormName, int ax, int ay) {
  // Sizes go on in tenths of a centimetre: 21 by 28 becomes 210.0 by 280.0.
  if (CurrentPrinterSink().Printers().empty()) return;
  DefinePaper(FormName, {ax * 10.0, ay * 10.0});
}

void TF_LayoutNotaFiscal::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  MainTable->Close();
  MainTable->Open();
}

void TF_LayoutNotaFiscal::B_NovoClick(TObject*) { Detalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // Tested after the base handler has run; a closed or empty list has no current row to edit.
  if (MainTable->Active() && !MainTable->IsEmpty()) Detalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (MainTable->Active() && !MainTable->IsEmpty()) Detalhe->ExcluiRegistro(MainTable);
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_LAYOUT_NOTA_FISCAL")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

}  // namespace vorta
