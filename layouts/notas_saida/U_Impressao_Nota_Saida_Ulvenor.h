#pragma once
// Ulvenor's note form.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Ulvenor(TF_Nota_Faturada** Form);

}  // namespace vorta
