#pragma once
// The Morvalia customer's return notes, after the screen's print dialog: a
// long note carried over to further sheets with its running total, each sheet
// marked with its number and the client's footer line.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_Morvalia(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
