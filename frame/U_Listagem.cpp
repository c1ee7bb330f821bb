#include "frame/U_Listagem.h"

namespace vorta {

TF_Listagem* F_Listagem = nullptr;

TF_Listagem::TF_Listagem() {
  DesabilitaItem("QRShape1");
  DesabilitaItem("QRShape2");
}

void TF_Listagem::CriaRelatorio(TDBGrid* grid) { CriaColunas(ColunasVisiveisDoDBGrid(grid)); }

}  // namespace vorta
