#pragma once
// The Pirulan note form: the Tavessa form's larger sister, twenty rows a
// page on the printer the component holds, the ICMS-group observations
// among the body rows.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Pirulan(TF_Nota_Faturada** Form);

}  // namespace vorta
