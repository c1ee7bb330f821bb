#pragma once
// The Gorvane group's continuous form for incoming notes, 25 items a form;
// the notes of its Carvessi and Belquino plants go to their plants' forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane_Continuo(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
