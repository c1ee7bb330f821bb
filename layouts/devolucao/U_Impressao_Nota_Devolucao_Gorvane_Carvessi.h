#pragma once
// The return notes of the Gorvane group's Carvessi plant (company 4), on the
// family's reference form: one page a return with a lower part repeating the
// number and the returned products.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane_Carvessi(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
