#pragma once
// Zolvita's note form: one page per note of 66 lines of 160 columns,
// numbered from the sequence or the operator's first number, instalments
// as running text, a body of at most 13 lines.
namespace vorta {

class TF_Nota_Faturada;

void ImpressaoNotaSaidaZolvita(TF_Nota_Faturada** Form);

}  // namespace vorta
