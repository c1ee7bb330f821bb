/*
 * Calls the shared continuous-form routine with its own enum value, the one thing set here.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Plimvar.h"

#include "layouts/devolucao/FormularioGorvaneContinuo.h"

namespace vorta {

void Impressao_Nota_Devolucao_Gorvane_Plimvar(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoGorvaneContinuo(Owner, RD, TFormularioGorvane::Plimvar);
}

}  // namespace vorta
