#pragma once
// The stand-alone note form of the Nestavo customer's northern plant: 166
// columns, 11 item lines a form; a long note goes on to further forms.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, numbering a
// note from its company's sequence when the installation numbers the notes,
// and marks each printed note with its number.
void Impressao_Nota_Avulsa_NestavoNorte(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
