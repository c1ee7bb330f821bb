#pragma once
// The Gorvane group's Plimvar continuous form for incoming notes, 24 items a
// form; the notes of its Carvessi and Belquino plants go to their plants'
// forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane_Plimvar(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
