/*
 * Prints the selection on a continuous form laid out by a constant table, unless the dispatch
 * shared with the other Gorvane forms takes it to a plant's own layout first.
 * ImprimeFormularioContinuo reads the table and does the printing.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Hostrava.h"

#include "layouts/avulsas/FormularioContinuoAvulsa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"

namespace vorta {

namespace {

// The totals keep the columns of the kContinuo table but stand five lines higher, 52 against 57
// for the first row. The asterisk strings follow the same lines, one for each total, and must move
// with them.
const FormularioContinuo kHostrava{
    "ex_impressao_nota_avulsa_gorvane_hostrava",
    "/*PRG#7962*/",
    {{2, 102},
     {3, 147},
     {9, 3},
     {9, 55},
     {12, 3},
     {12, 104},
     {12, 150},
     {14, 3},
     {14, 90},
     {14, 119},
     {14, 150},
     {16, 3},
     {16, 66},
     {16, 95},
     {16, 103},
     {comp12}},
    {16, 150},
    {83, 147},
    26,
    25,
    18,
    19,
    6,
    {107, 130, 149},
    {{"CODIGO_PRODUTO", 2, nullptr, 8},
     {"QUANTIDADE", 61, "00#.###", 8},
     {"CODIGO_CLASSIFICACAO", 71, nullptr, 0, 5},
     {"CODIGO_SITUACAO_TRIBUTARIA", 79},
     {"CODIGO_UNIDADE_MEDIDA", 89, nullptr, 0, 3},
     {"PESO", 100, "#####.00", 10},
     {"VALOR_UNITARIO", 120, "###,###,##0.0000", 10},
     {"VALOR_TOTAL", 140, "###,###,##0.00", 10},
     {"ICMS", 153, "#0.0"}},
    14,
    7,
    14,
    true,
    {{52, 19},  {52, 50}, {52, 85},  {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85},  {54, 115},
     {54, 145}, {58, 3},  {58, 99},  {58, 107}, {58, 133}, {60, 3},  {60, 96}, {60, 127}, {60, 130},
     {62, 11},  {62, 23}, {62, 125}, {62, 149}, {comp12},  true,     "###.00", 10},
    {{52, 19, "********"},  {52, 50, "********"},  {52, 85, "********"}, {52, 115, "********"},
     {52, 145, "********"}, {54, 19, "********"},  {54, 50, "********"}, {54, 85, "********"},
     {54, 115, "********"}, {54, 145, "********"}, {58, 3, "********"},  {58, 99, "*"},
     {58, 107, "********"}, {58, 133, "********"}, {60, 3, "********"},  {60, 96, "********"},
     {60, 126, "**"},       {60, 133, "********"}, {62, 11, "********"}, {62, 23, "********"},
     {62, 125, "********"}, {62, 149, "********"}},
    {64, 3},
    {2, 6, 9},
    65,
    68,
    {3, 12, 26, 46, 65},
    71,
    {3},
    {84, 40},
    {84, 108},
    {69, 108}};

}  // namespace

void Impressao_Nota_Avulsa_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD) {
  // For a highest company of 4 or 5 this call does not return: the plant's form is printed and
  // Abort unwinds past the continuous form below.
  DespachaPlantaGorvane(Owner, RD);
  ImprimeFormularioContinuo(*RD, kHostrava);
}

}  // namespace vorta
