/*
 * Hands the whole run to the shared Tavessa form with the Tavessa sheet.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Tavessa.h"

#include "layouts/avulsas/FormularioTavessaAvulsa.h"

namespace vorta {

void Impressao_Nota_Avulsa_Tavessa(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioTavessa(Owner, *RD, FolhaTavessa::Tavessa);
}

}  // namespace vorta
