#pragma once
// The Lumbrel plant's form for a supplier's note, without titles; the notes
// of company 3 go to the Pexaron form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Lumbrel(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
