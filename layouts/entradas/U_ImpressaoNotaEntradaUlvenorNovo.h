#pragma once
// The Ulvenor plant's newer incoming-note form, with each item's IPI.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaEntradaUlvenorNovo(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
