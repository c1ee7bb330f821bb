#pragma once
// The Brantel plant's CP form for a supplier's note: 13 items at most, and
// a note not printed yet shows the company's next free number.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_BrantelCP(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
