#pragma once
// The Dalverin customer's goods note form: 66 lines by 140 columns at 6
// lines per inch in 17-pitch, 14 item lines a form with the ICMS-group texts
// among the items, two instalments a line, the note number in its short
// form.

namespace vorta {

class TComponent;
class TRDprint;

// Prints every note listed under key 0 of VORTA.CLAUSULA_IN, whatever its
// origin or situation, and marks each printed (series "U" when the
// installation does not control its form numbers).
void Impressao_Nota_Avulsa_Dalverin(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
