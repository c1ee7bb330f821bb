#pragma once
// Ulvenor's note forms: the notes of the list's other branches, each
// numbered and marked before it is printed, on one job for the run, 20 rows
// a page with the running total carried from page to page and the amounts
// of every page but the last struck out.
namespace vorta {

class TF_Nota_Faturada;

// What the two Ulvenor forms do differently.
struct TFormularioUlvenor {
  bool spooler = false;
  bool cnpjDaPropriedade = false;  // a rural property's CNPJ is punctuated as one
  int colSituacao = 89, colUnidade = 93, colPeso = 95, colUnitario = 107, colTotal = 122;
  int colIcms = 133, larguraIcms = 5;
  const char* mascaraIcmsNula = "###%";
  int colAliquotaIpi = 0, colValorIpi = 0;  // 0: not printed
};

void ImprimeNotasUlvenor(TF_Nota_Faturada** Form, const TFormularioUlvenor& formulario);

}  // namespace vorta
