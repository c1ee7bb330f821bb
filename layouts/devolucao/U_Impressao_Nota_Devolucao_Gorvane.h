#pragma once
// The Gorvane customer's return notes: the returns of its Carvessi (company
// 4) and Belquino (company 5) plants go to their plants' forms, the others
// print on the group's own form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
