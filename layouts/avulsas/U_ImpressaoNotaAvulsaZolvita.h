#pragma once
// The Zolvita customer's stand-alone note form: one page of 66 lines by 160
// columns per note, at 6 lines per inch in 20-pitch, through the print
// manager; the instalments flow along the lines below the header, every
// item takes one line, and the body holds at most 13 lines.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN, of
// companies on file, in one job through RD after its own print dialog, and
// marks each printed note.
void ImpressaoNotaAvulsaZolvita(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
