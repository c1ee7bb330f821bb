/*
 * Hands the whole run to the shared Tavessa form with the Pirulan sheet.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pirulan.h"

#include "layouts/avulsas/FormularioTavessaAvulsa.h"

namespace vorta {

void Impressao_Nota_Avulsa_Pirulan(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioTavessa(Owner, *RD, FolhaTavessa::Pirulan);
}

}  // namespace vorta
