#pragma once
// The return notes on the Dalverine customer's form: 18 lines of items on
// the first sheet and 17 after the carried total on each further one, each
// item's ICMS note on the line below it; the return is marked printed
// without a number of its own.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Dalverine(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
