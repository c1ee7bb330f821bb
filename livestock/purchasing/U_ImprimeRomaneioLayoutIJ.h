#pragma once
// The slaughter romaneios with weight discount, in text (66 lines x 90
// columns at 12 characters per inch): one line per carcass with its two
// halves, then a summary by species, typing and weight class in which each
// carcass loses its weight-discount percentage, in kilograms and arrobas.
// "LAYOUT_J" (ImprimeRomaneioLayoutJ) also shows every carcass's discounted
// weights; "LAYOUT_I" (ImprimeRomaneioLayoutI) the plain ones, and takes the
// rancher, property and city from the header of the order detail held in
// F_OrdemCompraDetalhe.
//
// Each call runs one job on RD: with Setup the print dialog, else the pages
// written to the text file Arquivo.
#include <string>

namespace vorta {

class TRDprint;

void ImprimeRomaneioLayoutJ(TRDprint* RD, bool Setup, const std::string& Arquivo,
                            double IdLoteAbate);
void ImprimeRomaneioLayoutI(TRDprint* RD, bool Setup, const std::string& Arquivo,
                            double IdLoteAbate);

}  // namespace vorta
