#pragma once
// A grid printed as a listing: one column-header label and one detail text
// per grid column, created at run time. The caller creates the listing,
// calls CriaRelatorio, sets QRLabel1's caption, previews and frees it.
#include "frame/U_Relatorio_Default.h"

namespace vorta {

class TDBGrid;

class TF_Listagem : public TF_Relatorio_Default {
 public:
  TF_Listagem();
  // The grid's visible columns, aligned as the grid aligns them.
  void CriaRelatorio(TDBGrid* grid);
};

extern TF_Listagem* F_Listagem;

}  // namespace vorta
