/*
 * Hands the run to the shared Brantel routine, picking the form by enum value.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel.h"

#include "layouts/devolucao/FormularioBrantel.h"

namespace vorta {

void Impressao_Nota_Devolucao_Brantel(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoBrantel(Owner, RD, TFormularioBrantel::Brantel);
}

}  // namespace vorta
