#pragma once
// The note form of the Brantel group's chemicals company, on the printer
// the clerk chooses.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Brantel_Quimica(TF_Nota_Faturada** Form);

}  // namespace vorta
