#pragma once
// The return notes on the Velmora customer's form, after the print dialog
// and in the preview: numbered from the company's sequence unless the forms
// are controlled or the note was printed, the note's ICMS entries below the
// transport.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Velmora(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
