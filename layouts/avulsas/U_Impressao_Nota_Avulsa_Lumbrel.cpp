/*
 * Supplies one customer's stand-alone note form as a constant table of positions and leaves the
 * printing to ImprimeFormularioLumbrel, which gets the table along with the owner and the printer.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Lumbrel.h"

#include "layouts/avulsas/FormularioLumbrelAvulsa.h"

namespace vorta {

namespace {

FormularioLumbrel FormularioImpressaoNotaAvulsaLumbrel() {
  // The values bind to the struct's fields by order alone, so one inserted or dropped here shifts
  // those after it.
  FormularioLumbrel f{
      false,
      {{6, 108},
       {4, 106},
       {14, 12},
       {14, 58},
       {18, 12},
       {18, 110},
       {18, 149},
       {21, 12},
       {21, 86},
       {21, 120},
       {20, 149},
       {23, 12},
       {23, 66},
       {23, 97},
       {23, 104},
       {comp12}},
      26,
      34,
      {{61, 23},  {61, 52},  {61, 83}, {61, 111}, {61, 141}, {64, 23},  {64, 52}, {64, 83},
       {64, 111}, {64, 141}, {68, 12}, {68, 99},  {68, 104}, {68, 133}, {71, 12}, {71, 87},
       {71, 127}, {71, 133}, {73, 15}, {73, 28},  {73, 120}, {73, 141}, {comp12}},
      79,
      78,
      85};
  f.cabecalho.semSerie = false;
  return f;
}
const FormularioLumbrel kFormularioLumbrel = FormularioImpressaoNotaAvulsaLumbrel();

}  // namespace

void Impressao_Nota_Avulsa_Lumbrel(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioLumbrel(Owner, *RD, kFormularioLumbrel);
}

}  // namespace vorta
