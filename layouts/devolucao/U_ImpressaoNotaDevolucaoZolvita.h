#pragma once
// The Zolvita customer's return notes, on the note form its stand-alone and
// outgoing notes are printed on: one page a return, at most 13 rows, without
// referenced notes.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaDevolucaoZolvita(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
