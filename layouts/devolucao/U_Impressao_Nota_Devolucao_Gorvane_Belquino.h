#pragma once
// The return notes of the Gorvane group's Belquino plant (company 5): one
// page a return, without the substitution boxes or a lower part.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane_Belquino(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
