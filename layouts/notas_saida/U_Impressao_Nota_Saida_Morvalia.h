#pragma once
// The Morvalia note form: each note under the number it already carries,
// over as many forms as its body needs, marked printed every time.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Morvalia(TF_Nota_Faturada** Form);

}  // namespace vorta
