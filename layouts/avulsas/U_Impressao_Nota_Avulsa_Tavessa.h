#pragma once
// The Tavessa customer's goods-and-services note form: 72 lines by 83
// columns at 6 lines per inch in 10-pitch, most boxes condensed, with the
// ICMS discount of sales to public bodies and a stub.

namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Avulsa_Tavessa(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
