#pragma once
// Velmora's note form for the list's meat and soap companies: 72 lines of
// 170 columns on the screen's main printer as the screen sets it, one job for
// the run, the items with their NCM (and IPI when the company prints it), a
// promotional-discount block, the ICMS summary by CFOP or the transport
// service's ICMS, the base of company 6, the retained-ICMS clause of soap
// companies and the receipt stub.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Velmora(TF_Nota_Faturada** Form);

}  // namespace vorta
