#pragma once
// The Pexaron plant's form for a supplier's note: one line of the amount in
// words, up to two titles, and each item's fiscal classification and tax
// situation. It has no export: the Lumbrel and Ekron forms hand it their
// company 3.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Pexaron(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
