#pragma once
// The Jolvent customer's goods-and-services note form: 88 lines by 166
// columns at 8 lines per inch in 12-pitch, shown in the preview, a product
// area of 12 lines and a service area of 13 on every page, each carrying
// its own total over, the note's discounts among the items.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// once the print dialog is confirmed, and marks each printed note under
// its own number.
void Impressao_Nota_Avulsa_Jolvent(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
