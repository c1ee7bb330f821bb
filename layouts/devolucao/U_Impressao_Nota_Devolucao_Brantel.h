#pragma once
// The Brantel group's return notes; the chemicals plant's go to its own form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Brantel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
