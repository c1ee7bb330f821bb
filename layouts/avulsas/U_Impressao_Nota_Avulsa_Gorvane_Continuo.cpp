/*
 * Sends the selection to a plant's own form when one applies, and otherwise prints it on a
 * continuous form described by a constant table. The table holds positions, item columns and
 * cancelling marks; ImprimeFormularioContinuo does the work.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Continuo.h"

#include "layouts/avulsas/FormularioContinuoAvulsa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"

namespace vorta {

namespace {

// The 22 asterisk strings pair with the 22 places of the totals table before them, line by line,
// so a total moved to another line needs its mark moved as well.
const FormularioContinuo kContinuo{
    "ex_impressao_nota_avulsa_gorvane_continuo",
    "/*PRG#7962*/",
    {{3, 103},
     {4, 149},
     {10, 3},
     {10, 55},
     {13, 3},
     {13, 104},
     {13, 150},
     {15, 3},
     {15, 90},
     {15, 119},
     {15, 150},
     {17, 3},
     {17, 66},
     {17, 95},
     {17, 103},
     {comp12}},
    {17, 150},
    {85, 149},
    27,
    25,
    19,
    21,
    4,
    {107, 130, 149},
    {{"CODIGO_PRODUTO", 2, nullptr, 8},
     {"QUANTIDADE", 61, "00#.###", 8},
     {"CODIGO_CLASSIFICACAO", 71, nullptr, 0, 5},
     {"CODIGO_SITUACAO_TRIBUTARIA", 79},
     {"CODIGO_UNIDADE_MEDIDA", 89, nullptr, 0, 3},
     {"PESO", 100, "#####.00", 10},
     {"VALOR_UNITARIO", 120, "###,###,##0.0000", 10},
     {"VALOR_TOTAL", 140, "###,###,##0.00", 10},
     {"ICMS", 153, "#0.0"},
     {"IPI", 157, "#0.0"}},
    14,
    7,
    14,
    true,
    {{57, 19},  {57, 50}, {57, 85},  {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85},  {59, 115},
     {59, 145}, {63, 3},  {63, 99},  {63, 107}, {63, 133}, {65, 3},  {65, 96}, {65, 127}, {65, 130},
     {67, 11},  {67, 23}, {67, 125}, {67, 149}, {comp12},  true,     "###.00", 10},
    {{57, 19, "********"},  {57, 50, "********"},  {57, 85, "********"}, {57, 115, "********"},
     {57, 145, "********"}, {59, 19, "********"},  {59, 50, "********"}, {59, 85, "********"},
     {59, 115, "********"}, {59, 145, "********"}, {63, 3, "********"},  {63, 99, "*"},
     {63, 107, "********"}, {63, 133, "********"}, {65, 3, "********"},  {65, 96, "********"},
     {65, 126, "**"},       {65, 133, "********"}, {67, 5, "********"},  {67, 23, "********"},
     {67, 128, "********"}, {67, 151, "********"}},
    {71, 3},
    {2, 6},
    71,
    71,
    {87, 93, 110, 125, 143},
    76,
    {88, 104, 120, 136},
    {85, 40},
    {85, 108}};

}  // namespace

void Impressao_Nota_Avulsa_Gorvane_Continuo(TComponent* Owner, TRDprint* RD) {
  // This has to come first. With a highest company of 5 it prints the Belquino form and leaves
  // through Abort, so the next line is not reached; in the other order those notes would also
  // print on this form.
  DespachaPlantaGorvane(Owner, RD);
  ImprimeFormularioContinuo(*RD, kContinuo);
}

}  // namespace vorta
