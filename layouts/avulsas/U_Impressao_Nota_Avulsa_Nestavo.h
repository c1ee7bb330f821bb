#pragma once
// The Nestavo customer's stand-alone note form: 96 columns, 14 item lines a
// form, the number in six digits; a long note goes on to further forms.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, numbering a
// note from its company's sequence when the installation numbers the notes,
// and marks each printed note with its number.
void Impressao_Nota_Avulsa_Nestavo(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
