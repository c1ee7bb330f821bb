#pragma once
// The Brantel group's stand-alone note form: 12 item lines on a first form
// and 11 on a continued one; a product line with its values, any other item
// its description alone. The group's company 6 prints on its own form.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, carrying a
// long note over to further forms, and marks each printed note;
// a selection whose highest company is 6 is printed whole on that company's
// form and the run then ends with the silent abort.
void Impressao_Nota_Avulsa_Brantel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
