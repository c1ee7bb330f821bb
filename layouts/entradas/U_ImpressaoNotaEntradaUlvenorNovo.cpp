#include "layouts/entradas/U_ImpressaoNotaEntradaUlvenorNovo.h"

#include "layouts/entradas/FormularioUlvenorEntrada.h"

namespace vorta {

void ImpressaoNotaEntradaUlvenorNovo(TComponent* Owner, TRDprint* RD, double Nota) {
  ImprimeNotaEntradaUlvenor(Owner, *RD, Nota, true);
}

}  // namespace vorta
