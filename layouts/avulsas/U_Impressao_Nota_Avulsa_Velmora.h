#pragma once
// The Velmora customer's note form: wide and long (its last fields at
// columns 150 to 159 and line 69), 14 item lines a form whose columns follow
// whether the company prints the IPI, the ICMS under substitution, and below
// the carrier either the ICMS withheld on the freight or the ICMS by nature
// of operation. The note number stands at the top and the foot of every
// form.

namespace vorta {

class TComponent;
class TRDprint;

// Asks for the printer, prints the stand-alone notes listed under key 0 of
// VORTA.CLAUSULA_IN in the preview with the page RD has, and marks each
// printed under the number printed on it: a note never printed takes its
// company's next number where the installation does not control its form
// numbers.
void Impressao_Nota_Avulsa_Velmora(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
