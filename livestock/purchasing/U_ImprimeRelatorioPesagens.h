#pragma once
// The weighing report "RELATORIO DE PESAGENS" of one slaughter batch in
// text (66 lines x 80 columns, layout "LAYOUT_G"): a short header, every
// carcass in two columns of compressed print, normal, regular and weak
// carcasses first, then those condemned as "TF" and as "CONSERVA", then the
// rest, and the summaries of the normal weighings and of the sequestered
// animals, each with its totals, closed by a grand total.
//
// ImprimeRelatorioPesagens prints on RDprint1 of the order detail held in
// F_OrdemCompraDetalhe, inside the job the detail opened.
// ImprimeRelatorioPesagensAcerto runs its own job on RD for the settlement
// e-mail, ending in the print dialog (Setup) or in the text file Arquivo,
// with the summaries' head counts as whole numbers.
#include <string>

namespace vorta {

class TRDprint;

void ImprimeRelatorioPesagens(double IdLoteAbate);
void ImprimeRelatorioPesagensAcerto(TRDprint* RD, bool Setup, const std::string& Arquivo,
                                    double IdLoteAbate);

}  // namespace vorta
