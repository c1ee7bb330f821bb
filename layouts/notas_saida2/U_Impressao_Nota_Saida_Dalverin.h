#pragma once
// Dalverin's note form for the list's notes of the other branches: 66 lines
// of 80 columns at 17 characters per inch on the screen's second printer,
// one job for the run, 18 rows on a note's first form and 17 on each further
// one, the running total carried from form to form, the instalments in two
// columns, and the note marked printed (its series 'U' when the operator
// numbers the forms).
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Dalverin(TF_Nota_Faturada** Form);

}  // namespace vorta
