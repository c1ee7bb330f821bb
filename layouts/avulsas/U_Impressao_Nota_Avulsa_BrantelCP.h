#pragma once
// The stand-alone note form of another plant of the Brantel group: 10 item
// lines on a first form and 9 on a continued one, every item with its
// values.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, carrying a
// long note over to further forms, and marks each printed note.
void Impressao_Nota_Avulsa_BrantelCP(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
