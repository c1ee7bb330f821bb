#pragma once
// The return notes of the Gorvane group's Plimvar plant, on its continuous
// form; the Carvessi and Belquino plants' returns go to their own forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane_Plimvar(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
