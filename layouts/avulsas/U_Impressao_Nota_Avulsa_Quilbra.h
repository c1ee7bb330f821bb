#pragma once
// The Quilbra customer's stand-alone note form: one page of 100 lines a note, 20 item-area lines.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN
// through RD and RDprint's own dialog and marks each printed note; a note
// that needs more than the item area is refused. A selection whose highest
// company is 3 is printed whole on the Pexaron form and the run then ends
// with the silent abort.
void Impressao_Nota_Avulsa_Quilbra(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
