#pragma once
// The BrantelCP plant's note form, through the system's print spooler.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_BrantelCP(TF_Nota_Faturada** Form);

}  // namespace vorta
