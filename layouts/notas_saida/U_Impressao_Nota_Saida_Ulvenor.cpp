/*
 * Prints the chosen notes through the shared Ulvenor routine, on the form table's default
 * settings.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Ulvenor.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaUlvenor.h"

namespace vorta {

void Impressao_Nota_Saida_Ulvenor(TF_Nota_Faturada** Form) {
  static const TFormularioUlvenor formulario;
  ImprimeNotasUlvenor(Form, formulario);
}

}  // namespace vorta
