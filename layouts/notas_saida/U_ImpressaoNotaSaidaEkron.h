#pragma once
// Ekron's note form: Lumbrel's kind of form without the series mark, its
// blocks a few lines higher.
namespace vorta {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaEkron(TF_Nota_Faturada** Form);

}  // namespace vorta
