#pragma once
// The return notes of the Brantel group on its 166-column form, numbered by the company's highest
// note when the forms are controlled.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_BrantelCP(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
