/*
 * Passes the newer form's constants to the shared Ulvenor routine, which matches them to its
 * fields by position alone.
 */
#include "layouts/avulsas/U_ImpressaoNotaAvulsaUlvenorNovo.h"

#include "layouts/avulsas/FormularioUlvenorAvulsa.h"

namespace vorta {

namespace {

const FormularioUlvenor kFormularioNovo{80, 88, 88, 96, 111, 123, 3, 127};

}  // namespace

void ImpressaoNotaAvulsaUlvenorNovo(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioUlvenor(Owner, *RD, kFormularioNovo);
}

}  // namespace vorta
