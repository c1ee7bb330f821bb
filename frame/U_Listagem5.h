#pragma once
// The second-generation listing: the same run-time columns, from a data grid
// or from a grid view, aligned by the kind of their field.
#include "frame/U_Relatorio_Default.h"

namespace vorta {

class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  TF_Listagem5();
  // Every column; numbers right-aligned.
  void CriaRelatorio(TDBGrid* grid);
  // Every column; texts, numbers and dates right-aligned.
  void CriaRelatorio(TcxGridDBTableView* view);
  // The visible columns, aligned as a table view's.
  void CriaRelatorio(TcxGridDBBandedTableView* view);

 private:
  void criaColunasDaView(TcxGridDBTableView* view, bool apenasVisiveis);
};

extern TF_Listagem5* F_Listagem5;

}  // namespace vorta
