#pragma once
// The return notes of the Gorvane group's Hostrava plant, on its continuous
// form; the Carvessi and Belquino plants' returns go to their own forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
