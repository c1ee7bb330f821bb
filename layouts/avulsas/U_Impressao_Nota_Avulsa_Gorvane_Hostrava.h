#pragma once
// The Gorvane customer's stand-alone notes on the continuous form of the Hostrava plant: the amount
// in words from line 19, six instalment lines, 25 item lines on a first form, no IPI rate and the
// CIF freight clause.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN, of
// companies on file, through RD and its own print dialog, carrying a long
// note over to further forms, and marks each printed note; a selection of
// the group's plants 4 and 5 goes to that plant's form.
void Impressao_Nota_Avulsa_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
