#pragma once
// The Belquino plant's note form of the Gorvane firm: Carvessi's kind of
// form, its blocks higher, four instalment slots, a one-line stub.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane_Belquino(TF_Nota_Faturada** Form);

}  // namespace vorta
