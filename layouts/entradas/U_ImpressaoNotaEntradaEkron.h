#pragma once
// The Ekron plant's form for a supplier's note on 100 lines, without titles;
// the notes of company 3 go to the Pexaron form.
namespace vorta {

class TComponent;
class TRDprint;

void ImpressaoNotaEntradaEkron(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
