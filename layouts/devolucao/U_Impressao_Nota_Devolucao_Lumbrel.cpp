/*
 * Leaves the printing to the shared routine, naming the form by its enum value.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Lumbrel.h"

#include "layouts/devolucao/FormularioLumbrel.h"

namespace vorta {

void Impressao_Nota_Devolucao_Lumbrel(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoLumbrel(Owner, RD, TFormularioLumbrel::Lumbrel);
}

}  // namespace vorta
