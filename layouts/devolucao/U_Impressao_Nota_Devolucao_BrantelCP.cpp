/*
 * Same shared Brantel routine as its sister forms, here called with the BrantelCP value.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_BrantelCP.h"

#include "layouts/devolucao/FormularioBrantel.h"

namespace vorta {

void Impressao_Nota_Devolucao_BrantelCP(TComponent* Owner, TRDprint* RD) {
  ImprimeNotasDevolucaoBrantel(Owner, RD, TFormularioBrantel::BrantelCP);
}

}  // namespace vorta
