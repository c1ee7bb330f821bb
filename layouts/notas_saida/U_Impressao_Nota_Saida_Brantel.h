#pragma once
// The Brantel group's note form; the chemicals company's notes go to its
// own form.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Brantel(TF_Nota_Faturada** Form);

}  // namespace vorta
