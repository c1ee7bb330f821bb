#include "layouts/entradas/U_Impressao_Nota_Entrada_Ulvenor.h"

#include "layouts/entradas/FormularioUlvenorEntrada.h"

namespace vorta {

void Impressao_Nota_Entrada_Ulvenor(TComponent* Owner, TRDprint* RD, double Nota) {
  ImprimeNotaEntradaUlvenor(Owner, *RD, Nota, false);
}

}  // namespace vorta
