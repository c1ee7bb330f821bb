#pragma once
// The return notes of the Brantel group's chemicals plant, with the IPI of each item.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Brantel_Quimica(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
