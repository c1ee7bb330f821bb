/*
 * Describes this form as data for the shared Nestavo form, which does the printing with it.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Rusmelo.h"

#include "layouts/avulsas/FormularioNestavoAvulsa.h"

namespace vorta {

namespace {

FormularioNestavo FormularioRusmelo() {
  // The values are matched to the fields by position; one added in the middle would move all the
  // later ones.
  FormularioNestavo f{
      166,
      14,
      20,
      33,
      {54, 1},
      63,
      false,
      false,
      28,
      {0, 0},
      0,
      "#####.0",
      true,
      {},
      {},
      {{4, 60},
       {4, 86},
       {9, 2},
       {9, 30},
       {12, 2},
       {12, 62},
       {12, 86},
       {14, 2},
       {14, 52},
       {14, 73},
       {14, 86},
       {16, 2},
       {16, 37},
       {16, 56},
       {16, 62},
       {}},
      {1, 7, 50, 54, 56, 64, 72, 83, 94},
      {{42, 8},  {42, 24}, {42, 50}, {42, 70}, {42, 82}, {44, 8},  {44, 24}, {44, 50},
       {44, 70}, {44, 82}, {47, 4},  {47, 55}, {47, 59}, {47, 75}, {49, 4},  {49, 48},
       {49, 70}, {49, 75}, {51, 10}, {51, 20}, {51, 67}, {51, 84}, {}}};
  f.totais.freteSempre = true;
  // Copied from the form's own setting so that both hold the same value; it has to come after the
  // list that fills f.
  f.totais.corteCidadeTransportadora = f.corteCidadeTransportadora;
  return f;
}
const FormularioNestavo kRusmelo = FormularioRusmelo();

}  // namespace

void Impressao_Nota_Avulsa_Rusmelo(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioNestavo(Owner, *RD, kRusmelo);
}

}  // namespace vorta
