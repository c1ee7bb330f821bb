#pragma once
// The note form of the Amastel customer's company 7: 19 item lines a form
// without code, tax or unit columns, the base and amount of tax type 11
// beside the note's total, and no series mark or note number. Its lines
// stand one above the form's numbering on the page.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN; a
// note never printed takes its company's next number first. Reached from
// the Amastel form.
void Impressao_Nota_Avulsa_Galdrin(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
