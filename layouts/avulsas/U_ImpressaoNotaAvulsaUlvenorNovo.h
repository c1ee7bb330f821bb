#pragma once
// The Ulvenor customer's newer stand-alone note form, with the item's IPI.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the notes listed under key 0 of VORTA.CLAUSULA_IN through RD, each
// numbered from its company's locked sequence and marked before it is laid
// out when the installation numbers the notes, a long note carried over to
// further forms.
void ImpressaoNotaAvulsaUlvenorNovo(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
