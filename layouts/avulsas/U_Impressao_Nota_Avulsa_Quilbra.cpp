/*
 * Describes this form as data for the shared Lumbrel form, which does the printing with it.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Quilbra.h"

#include "layouts/avulsas/FormularioLumbrelAvulsa.h"

namespace vorta {

namespace {

FormularioLumbrel FormularioQuilbra() {
  // The list fills the fields by position, so its order must follow the structure's declaration.
  FormularioLumbrel f{
      true,
      {{1, 1},
       {7, 106},
       {13, 12},
       {13, 58},
       {17, 12},
       {17, 110},
       {17, 149},
       {20, 12},
       {20, 86},
       {20, 120},
       {19, 149},
       {22, 12},
       {22, 66},
       {22, 97},
       {22, 104},
       {comp12}},
      27,
      33,
      {{60, 23},  {60, 52},  {60, 83}, {60, 111}, {60, 141}, {63, 23},  {63, 52}, {63, 83},
       {63, 111}, {63, 141}, {67, 12}, {67, 99},  {67, 104}, {67, 133}, {70, 12}, {70, 87},
       {70, 127}, {70, 133}, {72, 15}, {72, 45},  {72, 120}, {72, 141}, {comp12}},
      79,
      0,
      0};
  // These settings are made by name, after the list has filled the rest.
  f.cabecalho.semSerie = true;
  f.totais.campoBase = "BASE_ICMS_QUILBRA";
  f.totais.campoTransportadora = "TRANSPORTADORA_QUILBRA";
  return f;
}
// Built once at start-up and constant afterwards, so successive runs share it.
const FormularioLumbrel kFormularioQuilbra = FormularioQuilbra();

}  // namespace

void Impressao_Nota_Avulsa_Quilbra(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioLumbrel(Owner, *RD, kFormularioQuilbra);
}

}  // namespace vorta
