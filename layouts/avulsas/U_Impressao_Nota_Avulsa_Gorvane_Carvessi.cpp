/*
 * Holds the plant's form as a constant table of print positions, which ImprimeFormularioGorvane
 * turns into the printed notes.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Carvessi.h"

#include "layouts/avulsas/FormularioGorvaneAvulsa.h"

namespace vorta {

namespace {

// Below the receipt stub the form repeats the items for the plant's own
// copy.
const FormularioGorvane kCarvessi{
    "ex_impressao_nota_avulsa_gorvane_carvessi",
    "",
    {{3, 87},
     {3, 120},
     {8, 5},
     {8, 48},
     {11, 5},
     {11, 92},
     {11, 123},
     {13, 5},
     {13, 81},
     {13, 104},
     {13, 123},
     {15, 5},
     {15, 61},
     {15, 83},
     {15, 92},
     {comp12}},
    {15, 123},
    {{17, 0}, {17, 1}, {18, 0}, {18, 1}, {19, 1}},
    21,
    68,
    78,
    82,
    104,
    122,
    134,
    {{43, 21},  {43, 46}, {43, 75},  {43, 101}, {43, 126}, {45, 21}, {45, 46}, {45, 75},  {45, 101},
     {45, 126}, {48, 5},  {48, 89},  {48, 92},  {48, 120}, {50, 5},  {50, 74}, {50, 102}, {50, 120},
     {52, 11},  {52, 32}, {52, 100}, {52, 120}, {comp12},  true,     "###.00"},
    55,
    54,
    62,
    66,
    true};

}  // namespace

// This is where DespachaPlantaGorvane sends a selection whose highest company is 4, so the
// dispatch must not be repeated here: it would call this function again. RD is dereferenced and
// has to be a real printer.
void Impressao_Nota_Avulsa_Gorvane_Carvessi(TComponent*, TRDprint* RD) {
  ImprimeFormularioGorvane(*RD, kCarvessi);
}

}  // namespace vorta
