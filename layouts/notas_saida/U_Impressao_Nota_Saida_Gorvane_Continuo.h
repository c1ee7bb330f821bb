#pragma once
// The Gorvane group's fullest continuous form: the amount in words, four
// instalments, the freight's ICMS for a company of MS and the reference
// prices.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane_Continuo(TF_Nota_Faturada** Form);

}  // namespace vorta
