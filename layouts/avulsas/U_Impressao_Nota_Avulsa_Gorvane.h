#pragma once
// The Gorvane customer's stand-alone note form: one page of 86 lines by 160
// columns per note, with the amount in words beside the instalments, a body
// of at most 20 lines and the producing company's line. A selection whose
// highest company is one of the group's plants goes to that plant's form.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN, of
// companies on file, through RD and its own print dialog, and marks each
// printed note; a selection whose highest company is 4 (Carvessi) or 5
// (Belquino) is printed whole by that plant's layout, and the run then ends
// with the silent abort.
void Impressao_Nota_Avulsa_Gorvane(TComponent* Owner, TRDprint* RD);

// The group's plants print on their own forms: a selection whose highest
// company is 4 or 5 is printed whole by that plant's layout and the run ends
// with the silent abort; any other returns to the caller's form.
void DespachaPlantaGorvane(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
