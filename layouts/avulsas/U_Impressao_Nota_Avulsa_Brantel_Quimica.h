#pragma once
// The stand-alone note form of the Brantel group's chemical company
// (company 6): 66 lines by 166 columns at 6 lines per inch, 13 item lines on
// a first form and 12 on a continued one, the due dates on one line and the
// body observation at fixed lines.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog, carrying a
// long note over to further forms, and marks each printed note. The Brantel
// layout hands its company 6 selections to it.
void Impressao_Nota_Avulsa_Brantel_Quimica(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
