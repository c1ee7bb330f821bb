#pragma once
// Ostravel's note form for the list's meat and soap companies: 66 lines of
// 166 columns at 12 characters per inch on the screen's main printer, one
// job for the run, the state registration as the database formats it, the
// observations wrapped at word breaks, the ICMS summary by CFOP or the
// transport service's ICMS, and a receipt stub with the client and total.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Ostravel(TF_Nota_Faturada** Form);

}  // namespace vorta
