/*
 * Reads a grid's dataset and columns into plain values that no longer depend on the grid's
 * controls. A data grid can be read by its own alignments or by the kind of field; a grid view is
 * read by the kind of field alone.
 */
#include "frame/U_ListagemColunas.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

TAlinhamentoColuna alinhamento(TAlignment a) {
  switch (a) {
    case taRightJustify:
      return TAlinhamentoColuna::Direita;
    case taCenter:
      return TAlinhamentoColuna::Centro;
    default:
      return TAlinhamentoColuna::Esquerda;
  }
}

// Holds the same kinds as the test of this name in U_Listagem5.cpp; if they differ, the same grid
// aligns differently in the two listings.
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

// A column without a field goes left, since there is no kind to test.
TAlinhamentoColuna porTipo(const TField* field, bool (*aDireita)(TFieldType)) {
  return field && aDireita(field->DataType()) ? TAlinhamentoColuna::Direita
                                              : TAlinhamentoColuna::Esquerda;
}

}  // namespace

TColunasDoGrid ColunasVisiveisDoDBGrid(TDBGrid* grid) {
  TColunasDoGrid out;
  // The dataset is stored inside the test, so a missing grid or dataset returns a null DataSet and
  // no columns.
  if (!grid || !(out.DataSet = grid->DataSet())) return out;
  for (int i = 0; i < grid->ColumnCount(); ++i) {
    TColumn* c = grid->Columns(i);
    if (!c->Visible) continue;
    out.Colunas.push_back({c->Title.Caption, c->FieldName, c->Width,
                           alinhamento(c->Title.Alignment), alinhamento(c->Alignment)});
  }
  return out;
}

TColunasDoGrid ColunasTipadasDoDBGrid(TDBGrid* grid) {
  TColunasDoGrid out;
  if (!grid || !(out.DataSet = grid->DataSet())) return out;
  for (int i = 0; i < grid->ColumnCount(); ++i) {
    TColumn* c = grid->Columns(i);
    // Hidden columns are kept here, unlike in ColunasVisiveisDoDBGrid.
    TAlinhamentoColuna a = porTipo(c->Field(), numerico);
    out.Colunas.push_back({c->Title.Caption, c->FieldName, c->Width, a, a});
  }
  return out;
}

TColunasDoGrid ColunasDaView(TcxGridDBTableView* view, bool apenasVisiveis) {
  TColunasDoGrid out;
  if (!view || !(out.DataSet = view->DataController.DataSet())) return out;
  for (int i = 0; i < view->ColumnCount(); ++i) {
    TcxGridDBColumn* c = view->Columns(i);
    if (apenasVisiveis && !c->Visible) continue;
    TAlinhamentoColuna a = porTipo(c->Field(), aDireitaNaView);
    out.Colunas.push_back({c->Caption, c->DataBinding.FieldName, c->Width, a, a});
  }
  return out;
}

// The cast picks the table view overload; without it this function would call itself without end.
TColunasDoGrid ColunasDaView(TcxGridDBBandedTableView* view, bool apenasVisiveis) {
  return ColunasDaView(static_cast<TcxGridDBTableView*>(view), apenasVisiveis);
}

}  // namespace vorta
