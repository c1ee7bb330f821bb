/*
 * Hands the print on to ImprimeNotasDevolucaoUlvenor with false, adding no step of its own.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Ulvenor.h"

#include "layouts/devolucao/FormularioUlvenorDevolucao.h"

namespace vorta {

void Impressao_Nota_Devolucao_Ulvenor(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoUlvenor(Owner, RD, false);
}

}  // namespace vorta
