#pragma once
// The Fenwald plant's form for a supplier's note: 13 items at most, the
// payable titles in one line, the note's type marked when the company's
// parameters ask for it, and the printer's set-up at every print.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Fenwald(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
