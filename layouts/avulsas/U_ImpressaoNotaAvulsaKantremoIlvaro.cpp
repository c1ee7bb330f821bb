/*
 * Describes a continuous form as one constant table and passes it to the shared routine that
 * prints it. The table's values are matched to their fields by position alone, so an entry added,
 * dropped or swapped shifts the meaning of those after it. The totals boxes appear twice, once as
 * places for the values and once with the asterisks that stand in for them, so a box that moves on
 * the paper has to be moved in both lists. The item columns name the query fields they print.
 */
#include "layouts/avulsas/U_ImpressaoNotaAvulsaKantremoIlvaro.h"

#include "layouts/avulsas/FormularioContinuoAvulsa.h"

namespace vorta {

namespace {

// Six instalment lines from line 18, the seventh title left out: line 24 is
// the first item line, whose unit price, total and rates would stand over the
// title's number, due date and value.
const FormularioContinuo kKantremoIlvaro{
    "ex_ImpressaoNotaAvulsaKantremoIlvaro",
    "/*PRG#7962*/",
    {{3, 107},
     {3, 147},
     {9, 1},
     {9, 62},
     {12, 1},
     {12, 112},
     {12, 142},
     {14, 1},
     {14, 83},
     {14, 120},
     {14, 142},
     {16, 1},
     {16, 72},
     {16, 101},
     {16, 107},
     {negrito, comp12}},
    {16, 142},
    {83, 147},
    23,
    32,
    18,
    18,
    6,
    {107, 130, 149},
    {{"CODIGO_PRODUTO", 1, nullptr, 8},
     {"CODIGO_CLASSIFICACAO", 66, nullptr, 0, 5},
     {"CODIGO_SITUACAO_TRIBUTARIA", 73},
     {"CODIGO_UNIDADE_MEDIDA", 79, nullptr, 0, 3},
     {"QUANTIDADE", 85, "000#.###", 8},
     {"VALOR_UNITARIO", 104, "###,###,##0.0000", 10},
     {"VALOR_TOTAL", 136, "###,###,##0.00", 10},
     {"ICMS", 150, "#0.0"},
     {"IPI", 157, "#0.0"}},
    10,
    7,
    11,
    true,
    {{59, 17},  {59, 50}, {59, 82},  {59, 115}, {59, 150}, {61, 17}, {61, 50}, {61, 82},  {61, 115},
     {61, 150}, {64, 3},  {64, 101}, {64, 107}, {64, 135}, {66, 3},  {66, 76}, {66, 129}, {66, 135},
     {68, 5},   {68, 27}, {68, 123}, {68, 150}, {comp12},  true,     "###.00", 10},
    {{59, 17, "********"},  {59, 50, "********"},  {59, 82, "********"}, {59, 115, "********"},
     {59, 150, "********"}, {61, 17, "********"},  {61, 50, "********"}, {61, 82, "********"},
     {61, 115, "********"}, {61, 150, "********"}, {64, 3, "********"},  {64, 101, "*"},
     {64, 107, "********"}, {64, 135, "********"}, {66, 3, "********"},  {66, 76, "********"},
     {66, 129, "**"},       {66, 135, "********"}, {68, 5, "********"},  {68, 27, "********"},
     {68, 125, "********"}, {68, 150, "********"}},
    {71, 3},
    {},
    71,
    0,
    {},
    0,
    {},
    {83, 35},
    {83, 100},
    {0, 0},
    true};

}  // namespace

// The owner goes unused because the routine takes only the printer and the table. RD is
// dereferenced at once and so must not be null.
void ImpressaoNotaAvulsaKantremoIlvaro(TComponent*, TRDprint* RD) {
  ImprimeFormularioContinuo(*RD, kKantremoIlvaro);
}

}  // namespace vorta
