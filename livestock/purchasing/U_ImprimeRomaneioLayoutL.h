#pragma once
// The slaughter romaneio of layout "LAYOUT_L" in text (66 lines x 90
// columns): under the company's name, the batch's header, its carcasses
// with item numbers and arrobas under column headings, and per species the
// totals in kilograms and arrobas, the weight classes with the batch's price
// per arroba, the typings and the qualities, closed by the batch's summary.
// It prints the current batch of the order detail held in
// F_OrdemCompraDetalhe on its RDprint1, inside the job the detail opened.
namespace vorta {

void ImprimeRomaneioLayoutL();

}  // namespace vorta
