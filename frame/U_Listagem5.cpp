#include "frame/U_Listagem5.h"

namespace vorta {

TF_Listagem5* F_Listagem5 = nullptr;

TF_Listagem5::TF_Listagem5() {
  DesabilitaItem("QRShape1");
  DesabilitaItem("ShapeRodape");
}

void TF_Listagem5::CriaRelatorio(TDBGrid* grid) { CriaColunas(ColunasTipadasDoDBGrid(grid)); }

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* view) {
  CriaColunas(ColunasDaView(view, false));
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* view) {
  CriaColunas(ColunasDaView(view, true));
}

}  // namespace vorta
