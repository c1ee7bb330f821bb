#pragma once
// The default slaughter romaneio in text (66 lines x 90 columns): a header
// of the batch, its carcasses one or two per line, the totals per species
// with their class, typing and quality tables, and the batch's summary.
// layout_pesagem_carcaca of the configuration tunes it ("LAYOUT_A" two
// carcasses per line under the company's name; "LAYOUT_B" wide tables;
// "LAYOUT_C"; "LAYOUT_D" one combined table), compared as stored.
//
// ImprimeRomaneioPadrao and ImprimeRomaneioLayoutK ("LAYOUT_K") print the
// current batch of the order detail held in F_OrdemCompraDetalhe, on its
// RDprint1, inside the job the detail opened, with its datasets and its
// carcass range (primeira_cabeca .. ultima_cabeca).
//
// ImprimeRomaneioPadraoAcerto prints one batch for the settlement e-mail
// without the detail: it reads the database with the batch and the company
// it is given and runs its own job on RD, ending in the print dialog
// (Setup) or in the text file Arquivo. Its tables count whole carcasses and
// its head counts print as whole numbers.
#include <string>

namespace vorta {

class TRDprint;

void ImprimeRomaneioPadrao();
void ImprimeRomaneioLayoutK();
void ImprimeRomaneioPadraoAcerto(TRDprint* RD, bool Setup, const std::string& Arquivo,
                                 double CodigoEmpresa, double IdLoteAbate);

}  // namespace vorta
