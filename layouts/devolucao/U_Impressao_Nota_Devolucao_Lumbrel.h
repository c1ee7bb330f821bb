#pragma once
// The return notes on the Lumbrel customer's form: one page a return, no series.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Lumbrel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
