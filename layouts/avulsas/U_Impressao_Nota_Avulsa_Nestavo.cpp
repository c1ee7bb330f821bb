/*
 * Describes one customer's note form as a constant FormularioNestavo and hands it to
 * ImprimeFormularioNestavo, which does the printing. The table is built once, before any call, and
 * is not changed afterwards.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nestavo.h"

#include "layouts/avulsas/FormularioNestavoAvulsa.h"

namespace vorta {

namespace {

FormularioNestavo FormularioImpressaoNotaAvulsaNestavo() {
  FormularioNestavo f{
      96,
      14,
      19,
      34,
      {53, 1},
      61,
      true,
      true,
      25,
      {14, 86},
      18,
      "#####.00",
      false,
      {normal},
      {comp12},
      {{3, 60},
       {3, 86},
       {8, 2},
       {8, 30},
       {11, 2},
       {11, 62},
       {11, 85},
       {13, 2},
       {13, 53},
       {13, 73},
       {13, 85},
       {15, 2},
       {15, 38},
       {15, 57},
       {15, 62},
       {}},
      {1, 7, 51, 55, 57, 65, 72, 83, 94},
      {{41, 8},  {41, 24}, {41, 50}, {41, 70}, {41, 82}, {43, 8},  {43, 24}, {43, 50},
       {43, 70}, {43, 82}, {46, 2},  {46, 56}, {46, 59}, {46, 75}, {48, 2},  {48, 48},
       {48, 71}, {48, 75}, {50, 10}, {50, 20}, {50, 67}, {50, 84}, {}}};
  // These two settings lie inside the nested totals, so they are made after the braces. The city
  // cut is read back from the form, which keeps the value in the totals equal to the one given
  // above.
  f.totais.freteSempre = true;
  f.totais.corteCidadeTransportadora = f.corteCidadeTransportadora;
  return f;
}
const FormularioNestavo kNestavo = FormularioImpressaoNotaAvulsaNestavo();

}  // namespace

void Impressao_Nota_Avulsa_Nestavo(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioNestavo(Owner, *RD, kNestavo);
}

}  // namespace vorta
