#pragma once
// The Plimvar continuous form: no amount in words, instalments in two
// columns (up to nine) and no freight line.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane_Plimvar(TF_Nota_Faturada** Form);

}  // namespace vorta
