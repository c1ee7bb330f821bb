/*
 * Prints the returns through the shared Ulvenor routine, its last argument choosing the newer
 * form.
 */
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoUlvenorNovo.h"

#include "layouts/devolucao/FormularioUlvenorDevolucao.h"

namespace vorta {

void ImpressaoNotaDevolucaoUlvenorNovo(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoUlvenor(Owner, RD, true);
}

}  // namespace vorta
