#pragma once
// The Amastel plant's form for an incoming note to the list row's client.
// The note is numbered from the company's note sequence on its first print
// (the form shows no number); long notes go on over further forms, 14 item
// lines to the first and 13 to the next. The printer's set-up opens every
// print, and cancelling it ends the print.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Amastel(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
