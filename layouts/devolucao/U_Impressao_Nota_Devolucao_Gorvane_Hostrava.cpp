/*
 * Passes Owner and RD on to the shared continuous-form routine, the enum value selecting this
 * form.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Hostrava.h"

#include "layouts/devolucao/FormularioGorvaneContinuo.h"

namespace vorta {

void Impressao_Nota_Devolucao_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoGorvaneContinuo(Owner, RD, TFormularioGorvane::Hostrava);
}

}  // namespace vorta
