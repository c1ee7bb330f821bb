#pragma once
// The Zolvita plant's form: a supplier's note on 66 lines, its payable titles
// flowing along the lines under the party.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaEntradaZolvita(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
