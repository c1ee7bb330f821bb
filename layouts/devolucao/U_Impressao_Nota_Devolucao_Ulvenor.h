#pragma once
// The Ulvenor customer's return notes on its older form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Ulvenor(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
