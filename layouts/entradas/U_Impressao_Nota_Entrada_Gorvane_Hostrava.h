#pragma once
// The Gorvane group's Hostrava continuous form for incoming notes, 25 items a
// form, sent to the printer's port without the print manager; the notes of
// its Carvessi and Belquino plants go to their plants' forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
