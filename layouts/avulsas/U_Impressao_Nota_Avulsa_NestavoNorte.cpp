/*
 * Describes the northern plant's note form as a constant FormularioNestavo and prints it through
 * ImprimeFormularioNestavo, the same routine the other Nestavo form uses, so the two differ only
 * in their tables.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_NestavoNorte.h"

#include "layouts/avulsas/FormularioNestavoAvulsa.h"

namespace vorta {

namespace {

FormularioNestavo FormularioNorte() {
  // Header and totals stand one line higher than in the other Nestavo table, with some columns
  // shifted, while the item columns are the same.
  FormularioNestavo f{
      166,
      11,
      22,
      34,
      {53, 2},
      61,
      false,
      false,
      28,
      {14, 86},
      0,
      "#####.00",
      false,
      {},
      {},
      {{2, 61},
       {2, 88},
       {7, 2},
       {7, 31},
       {10, 2},
       {10, 62},
       {10, 86},
       {12, 2},
       {12, 53},
       {12, 73},
       {12, 86},
       {14, 2},
       {14, 37},
       {14, 57},
       {14, 62},
       {}},
      {1, 7, 51, 55, 57, 65, 72, 83, 94},
      {{40, 14}, {40, 30}, {40, 55}, {40, 70}, {40, 82}, {42, 14}, {42, 30}, {42, 55},
       {42, 70}, {42, 82}, {45, 4},  {45, 57}, {45, 59}, {45, 75}, {47, 4},  {47, 48},
       {47, 70}, {47, 75}, {49, 10}, {49, 20}, {49, 67}, {49, 84}, {}}};
  f.totais.freteSempre = true;
  // Copied from the form so that both hold one cut; it must follow the initialiser that sets it.
  f.totais.corteCidadeTransportadora = f.corteCidadeTransportadora;
  return f;
}
const FormularioNestavo kNestavoNorte = FormularioNorte();

}  // namespace

void Impressao_Nota_Avulsa_NestavoNorte(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioNestavo(Owner, *RD, kNestavoNorte);
}

}  // namespace vorta
