/*
 * Builds one constant table of positions for a form and hands it to the shared Lumbrel printing
 * routine, which does all the reading and printing.
 */
#include "layouts/avulsas/U_ImpressaoNotaAvulsaEkron.h"

#include "layouts/avulsas/FormularioLumbrelAvulsa.h"

namespace vorta {

namespace {

// The places are matched by position, so their order must stay that of the structs. The series
// place {1, 1} only holds its slot, as semSerie, set by name afterwards, turns the series off.
FormularioLumbrel FormularioEkron() {
  FormularioLumbrel f{
      false,
      {{1, 1},
       {1, 127},
       {11, 12},
       {11, 58},
       {15, 12},
       {15, 110},
       {15, 149},
       {18, 12},
       {18, 86},
       {18, 120},
       {18, 149},
       {20, 12},
       {20, 66},
       {20, 97},
       {20, 104},
       {expandido}},
      23,
      31,
      {{58, 23},  {58, 52},  {58, 83}, {58, 111}, {58, 141}, {61, 23},  {61, 52}, {61, 83},
       {61, 111}, {61, 141}, {65, 12}, {65, 102}, {65, 107}, {65, 133}, {67, 12}, {67, 87},
       {67, 127}, {67, 133}, {70, 15}, {70, 28},  {70, 120}, {70, 141}, {comp12}},
      76,
      75,
      82};
  f.cabecalho.semSerie = true;
  return f;
}
const FormularioLumbrel kFormulario = FormularioEkron();

}  // namespace

void ImpressaoNotaAvulsaEkron(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioLumbrel(Owner, *RD, kFormulario);
}

}  // namespace vorta
