#pragma once
// The return notes on the Amastel customer's form, once the printer's
// set-up is confirmed: each return not printed before numbered from the
// company's sequence and marked before its note prints, 15 lines of items
// on the first sheet and 14 after the carried total on each further one,
// the product lines' batches and the packaging declaration; the batches'
// stock movements take the note's number.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Amastel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
