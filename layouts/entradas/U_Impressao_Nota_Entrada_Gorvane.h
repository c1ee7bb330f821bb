#pragma once
// The Gorvane group's form for a customer's note, with the amount in words
// and up to three titles beside it. The notes of its Carvessi (company 4) and
// Belquino (company 5) plants go to their plants' forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
