#pragma once
// Ulvenor's newer note form: through the spooler, the tax situation and
// amounts further left and the item's IPI, a rural property's CNPJ
// punctuated as one.
namespace vorta {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaUlvenorNovo(TF_Nota_Faturada** Form);

}  // namespace vorta
