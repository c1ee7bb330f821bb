#pragma once
// The Morvalia customer's stand-alone note form: 66 lines by 160 columns at
// 6 lines per inch, 17 item lines on a first form and 16 on a continued one,
// the body observation among the items, the receipt stub on every form and
// the ICMS-group texts in a fixed block.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD after the stand-alone note screen's print dialog and RDprint's
// own, carrying a long note over to further forms, and marks each printed
// note.
void Impressao_Nota_Avulsa_Morvalia(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
