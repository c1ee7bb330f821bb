#pragma once
// The Tavessa note form: eleven rows a page, each note previewed first on
// the port of its billing type.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Tavessa(TF_Nota_Faturada** Form);

}  // namespace vorta
