#pragma once
// The note form of the Amastel customer's company 3: a product area of 8
// lines and a service area below it on every form, four instalments, the
// ISS and services boxes, and the taxes withheld on the note at its foot.
// Its lines stand one above the form's numbering on the page.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN; a
// note never printed takes its company's next number first. Reached from
// the Amastel form.
void Impressao_Nota_Avulsa_Nirvel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
