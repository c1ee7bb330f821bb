/*
 * Describes the plant's form as one table of print positions and hands it to
 * ImprimeFormularioGorvane, which does the printing.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Belquino.h"

#include "layouts/avulsas/FormularioGorvaneAvulsa.h"

namespace vorta {

namespace {

// The values are positional, so one added or dropped shifts the meaning of those after it.
const FormularioGorvane kBelquino{
    "ex_impressao_nota_avulsa_gorvane_belquino",
    "/*PRG#7919*/",
    {{2, 85},
     {2, 120},
     {7, 5},
     {7, 47},
     {10, 5},
     {11, 88},
     {11, 123},
     {12, 5},
     {13, 81},
     {13, 103},
     {13, 123},
     {14, 5},
     {15, 61},
     {15, 81},
     {15, 92},
     {comp12}},
    {15, 123},
    {{17, 0}, {17, 1}, {18, 0}, {18, 1}},
    20,
    72,
    83,
    87,
    100,
    118,
    133,
    {{39, 21},  {39, 46}, {39, 75},  {39, 101}, {39, 126}, {41, 21}, {41, 46}, {41, 75},  {41, 101},
     {41, 126}, {44, 5},  {45, 89},  {45, 91},  {45, 120}, {46, 5},  {47, 74}, {47, 102}, {47, 120},
     {48, 11},  {48, 32}, {49, 100}, {49, 120}, {comp12},  true,     "###.00"},
    51,
    51,
    59,
    64,
    false};

}  // namespace

// DespachaPlantaGorvane ends here for company 5, so calling it from this function would recurse
// without end.
void Impressao_Nota_Avulsa_Gorvane_Belquino(TComponent*, TRDprint* RD) {
  ImprimeFormularioGorvane(*RD, kBelquino);
}

}  // namespace vorta
