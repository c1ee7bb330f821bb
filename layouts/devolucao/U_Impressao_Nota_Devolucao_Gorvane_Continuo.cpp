/*
 * Chooses between two functions of the same signature by the number EmpresaGorvaneContinuo
 * returns, then calls the chosen one with the caller's own arguments.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Continuo.h"

#include "layouts/devolucao/FormularioGorvaneContinuo.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"

namespace vorta {

void Impressao_Nota_Devolucao_Gorvane_Continuo(TComponent* Owner, TRDprint* RD) {
  (EmpresaGorvaneContinuo(Owner) == 4 ? Impressao_Nota_Devolucao_Gorvane_Carvessi
                                      : Impressao_Nota_Devolucao_Gorvane_Belquino)(Owner, RD);
}

}  // namespace vorta
