#pragma once
// The KantremoIlvaro customer's stand-alone note form: 88 lines by 165
// columns through the print manager, the amount in words above the
// instalments, and a long note carried over to further forms, 32 item lines
// each, with its running total.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN, of
// companies on file, in one job through RD after its own print dialog, and
// marks each printed note.
void ImpressaoNotaAvulsaKantremoIlvaro(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
