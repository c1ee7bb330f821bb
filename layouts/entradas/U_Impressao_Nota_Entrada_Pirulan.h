#pragma once
// The Pirulan plant's form for an incoming note to the list row's client, 20
// items at most, shown in the preview.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Pirulan(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
