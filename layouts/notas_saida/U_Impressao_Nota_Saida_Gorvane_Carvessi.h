#pragma once
// The Carvessi plant's note form of the Gorvane firm, the family's reference
// form: five instalment slots, a body of 20 lines, the stub with the items.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane_Carvessi(TF_Nota_Faturada** Form);

// Carvessi's form values, from which the family's other plant forms vary.
struct TFormularioGorvane;
TFormularioGorvane FormularioCarvessi();

}  // namespace vorta
