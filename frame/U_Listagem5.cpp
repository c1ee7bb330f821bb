/*
 * Builds a listing's columns from a data grid or a grid view, deciding the alignment by the kind
 * of field and not by what the grid shows. The public entries differ in the columns they take and
 * in the test they hand to porTipo.
 */
#include "frame/U_Listagem5.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

// The view test below starts from this list, so a kind added here moves to the right in both.
bool numerico(TFieldType t) {
  switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

// The grid views right-align texts and dates too; only other kinds (memos,
// blobs, booleans) stay on the left.
bool aDireitaNaView(TFieldType t) { return numerico(t) || t == ftString || t == ftDateTime; }

// A column tied to no field stays on the left.
TReportAlignment porTipo(const TField* field, bool (*aDireita)(TFieldType)) {
  return field && aDireita(field->DataType()) ? TReportAlignment::Right : TReportAlignment::Left;
}

}  // namespace

TF_Listagem5::TF_Listagem5() {
  DesabilitaItem("QRShape1");
  DesabilitaItem("ShapeRodape");
}

void TF_Listagem5::CriaRelatorio(TDBGrid* grid) {
  if (!grid || !DefineDados(grid->DataSet())) return;
  for (int i = 0; i < grid->ColumnCount(); ++i) {
    TColumn* c = grid->Columns(i);
    // One alignment serves title and data. A text column goes left here but right in
    // criaColunasDaView.
    TReportAlignment a = porTipo(c->Field(), numerico);
    CriaColuna(c->Title.Caption, c->FieldName, c->Width, a, a);
  }
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* view) { criaColunasDaView(view, false); }

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* view) { criaColunasDaView(view, true); }

void TF_Listagem5::criaColunasDaView(TcxGridDBTableView* view, bool apenasVisiveis) {
  if (!view || !DefineDados(view->DataController.DataSet())) return;
  for (int i = 0; i < view->ColumnCount(); ++i) {
    TcxGridDBColumn* c = view->Columns(i);
    if (apenasVisiveis && !c->Visible) continue;
    TReportAlignment a = porTipo(c->Field(), aDireitaNaView);
    CriaColuna(c->Caption, c->DataBinding.FieldName, c->Width, a, a);
  }
}

}  // namespace vorta
