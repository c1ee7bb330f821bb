/*
 * Passes the Quimica value to the shared Brantel routine, which does all the printing work.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel_Quimica.h"

#include "layouts/devolucao/FormularioBrantel.h"

namespace vorta {

void Impressao_Nota_Devolucao_Brantel_Quimica(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoBrantel(Owner, RD, TFormularioBrantel::Quimica);
}

}  // namespace vorta
