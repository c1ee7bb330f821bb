#pragma once
// The Kantremo Ilvaro plant's continuous form for incoming notes, 32 items a
// form, with the client and the note's total at its foot.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaEntradaKantremoIlvaro(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
