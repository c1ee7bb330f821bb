#pragma once
// The return notes on the Tavessa customer's narrow form, after the print
// dialog: 11 item rows on the first sheet, 10 on each further one after the
// carried total, a receipt stub on every sheet and the items' tax notes at
// the foot.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Tavessa(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
