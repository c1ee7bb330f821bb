/*
 * Offers the plant dispatch the selection first and prints what remains with it on a continuous
 * form. The form is pure data, a constant table of positions, item columns and marks that
 * ImprimeFormularioContinuo interprets.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Plimvar.h"

#include "layouts/avulsas/FormularioContinuoAvulsa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"

namespace vorta {

namespace {

// An item column gives the query field, the print column and, where needed, a format and widths.
// Columns run from left to right, so widening one means checking the start of the next: the
// quantity's 8 places from 53 end on 60, before the classification on 64.
const FormularioContinuo kPlimvar{
    "ex_impressao_nota_avulsa_gorvane_plimvar",
    "/*PRG#7962*/",
    {{3, 104},
     {1, 147},
     {9, 2},
     {9, 48},
     {13, 3},
     {13, 104},
     {13, 150},
     {16, 3},
     {16, 90},
     {16, 119},
     {16, 150},
     {19, 3},
     {19, 66},
     {19, 95},
     {19, 103},
     {comp12},
     {comp20}},
    {19, 150},
    {81, 147},
    27,
    24,
    0,
    22,
    4,
    {22, 34, 63},
    {{"CODIGO_PRODUTO", 1, nullptr, 8},
     {"QUANTIDADE", 53, "00#.###", 8},
     {"CODIGO_CLASSIFICACAO", 64, nullptr, 0, 5},
     {"CODIGO_SITUACAO_TRIBUTARIA", 70},
     {"CODIGO_UNIDADE_MEDIDA", 75, nullptr, 0, 3},
     {"PESO", 79, "#####.00", 10},
     {"VALOR_UNITARIO", 88, "###,###,##0.0000", 10},
     {"VALOR_TOTAL", 110, "###,###,##0.00", 10},
     {"ICMS", 132, "#0.0"},
     {"IPI", 136, "#0.0"}},
    10,
    7,
    10,
    false,
    {{53, 18},  {53, 45}, {53, 80},  {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80},  {56, 110},
     {56, 145}, {60, 3},  {60, 92},  {60, 98},  {60, 133}, {62, 3},  {62, 80}, {62, 119}, {62, 133},
     {65, 11},  {65, 23}, {65, 117}, {65, 145}, {comp12},  true,     "###.00", 10},
    {{53, 18, "********"},  {53, 45, "********"},  {53, 80, "********"}, {53, 110, "********"},
     {53, 145, "********"}, {56, 19, "********"},  {56, 45, "********"}, {56, 80, "********"},
     {56, 110, "********"}, {56, 145, "********"}, {60, 2, "********"},  {60, 92, "*"},
     {60, 98, "********"},  {60, 133, "********"}, {62, 3, "********"},  {62, 80, "********"},
     {62, 119, "**"},       {62, 133, "********"}, {65, 5, "********"},  {65, 23, "********"},
     {65, 117, "********"}, {65, 145, "********"}},
    {68, 3},
    {2, 6},
    69,
    70,
    {3, 10, 26, 44, 60},
    73,
    {3},
    {84, 2},
    {84, 68}};

}  // namespace

void Impressao_Nota_Avulsa_Gorvane_Plimvar(TComponent* Owner, TRDprint* RD) {
  // Must precede the printing below: a selection of company 4 or 5 is already on paper when this
  // call ends in Abort, and must not print twice.
  DespachaPlantaGorvane(Owner, RD);
  ImprimeFormularioContinuo(*RD, kPlimvar);
}

}  // namespace vorta
