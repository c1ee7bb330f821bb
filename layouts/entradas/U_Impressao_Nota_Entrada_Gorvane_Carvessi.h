#pragma once
// The Carvessi plant's form for a customer's note: up to five titles in two
// columns, and a foot with the note number and the items listed again.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane_Carvessi(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
