#pragma once
// The Hostrava continuous form: six instalments beside the amount in words,
// a blank line before the observations and the form number once more above
// the stub.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane_Hostrava(TF_Nota_Faturada** Form);

}  // namespace vorta
