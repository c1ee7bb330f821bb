#pragma once
// The return notes on the Ekron customer's form: one page a return, no series.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaDevolucaoEkron(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
