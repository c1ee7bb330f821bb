/*
 * Prints the returns through the shared Lumbrel form, choosing its Ekron variant.
 */
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoEkron.h"

#include "layouts/devolucao/FormularioLumbrel.h"

namespace vorta {

void ImpressaoNotaDevolucaoEkron(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoLumbrel(Owner, RD, TFormularioLumbrel::Ekron);
}

}  // namespace vorta
