#pragma once
// The Rusmelo customer's stand-alone note form: 166 columns, 14 item lines
// a form, a rural property's description as the client's address; a long note goes on to further
// forms.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, numbering a
// note from its company's sequence when the installation numbers the notes,
// and marks each printed note with its number.
void Impressao_Nota_Avulsa_Rusmelo(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
