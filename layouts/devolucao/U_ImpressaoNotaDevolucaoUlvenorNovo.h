#pragma once
// The Ulvenor customer's return notes on its newer form, with each item's IPI.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaDevolucaoUlvenorNovo(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
