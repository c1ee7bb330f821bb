#pragma once
// The stand-alone note form of the Gorvane group's Belquino plant.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN, of
// companies on file, on the plant's form through RD and its own print
// dialog, and marks each printed note. The Gorvane layouts hand their run to
// it for the plant's company.
void Impressao_Nota_Avulsa_Gorvane_Belquino(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
