#pragma once
// The NestavoNorte plant's return notes, after its print dialog: one wide
// page a return with the note's ICMS entries by operation, numbered from the
// company's note sequence unless the configuration controls the forms.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Devolucao_NestavoNorte(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
