#pragma once
// Nestavo's note form, on the list's fourth print component.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Nestavo(TF_Nota_Faturada** Form);

}  // namespace vorta
