/*
 * Turns a data grid's visible columns into report columns, taking caption, field, width and both
 * alignments from the grid itself, once DefineDados has accepted its dataset.
 */
#include "frame/U_Listagem.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

TF_Listagem* F_Listagem = nullptr;

namespace {

// Left also takes in whatever is neither right nor centre.
TReportAlignment alinhamentoListagem(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return TReportAlignment::Right;
    case taCenter:
      return TReportAlignment::Center;
    default:
      return TReportAlignment::Left;
  }
}

}  // namespace

TF_Listagem::TF_Listagem() {
  DesabilitaItem("QRShape1");
  DesabilitaItem("QRShape2");
}

void TF_Listagem::CriaRelatorio(TDBGrid* grid) {
  // Without a grid, or with a dataset DefineDados refuses, no column is created.
  if (!grid || !DefineDados(grid->DataSet())) return;
  for (int i = 0; i < grid->ColumnCount(); ++i) {
    TColumn* c = grid->Columns(i);
    if (!c->Visible) continue;
    CriaColuna(c->Title.Caption, c->FieldName, c->Width, alinhamentoListagem(c->Title.Alignment),
               alinhamentoListagem(c->Alignment));
  }
}

}  // namespace vorta
