#pragma once
// The return notes on the Pirulan customer's wide form, in the preview: 15
// item rows a sheet with the running total carried over, each sheet
// labelled with its number.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Pirulan(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
