/*
 * Gives the shared Ulvenor form its eight settings, matched by position, and hands it the run.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Ulvenor.h"

#include "layouts/avulsas/FormularioUlvenorAvulsa.h"

namespace vorta {

namespace {

const FormularioUlvenor kFormularioUlvenor{89, 93, 95, 105, 120, 133, 5, 0};

}  // namespace

void Impressao_Nota_Avulsa_Ulvenor(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioUlvenor(Owner, *RD, kFormularioUlvenor);
}

}  // namespace vorta
