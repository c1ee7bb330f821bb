#pragma once
// Hands the Gorvane group's returns to a plant's form: company 4's to the
// Carvessi form, every other to the Belquino form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Gorvane_Continuo(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
