#pragma once
// Quilbra's long note form for the list's meat and soap companies: 100
// lines of 165 columns at 8 lines per inch, one job and printer dialog per
// note, the titles in four slots, a body of at most 20 lines, the shipment's
// driver with his document, and the SUFRAMA line or the fiscal reference
// prices.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Quilbra(TF_Nota_Faturada** Form);

}  // namespace vorta
