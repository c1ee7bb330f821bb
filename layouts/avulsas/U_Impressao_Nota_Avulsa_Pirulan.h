#pragma once
// The Pirulan customer's goods-and-services note form: 96 lines by 175
// columns at 8 lines per inch in 20-pitch, with the products' weight and
// the ICMS-group texts among the product lines.

namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Avulsa_Pirulan(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
