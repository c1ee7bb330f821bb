#pragma once
// The Ulvenor plant's note form for incoming notes, old and new: the note is
// numbered from the company's note sequence on its first print, the
// receiver's address is the rural property's when the list's print dialog
// chose one, and long notes go on over further sheets (19 items on the
// first, 18 on the next) with their running total.
namespace vorta {

class TComponent;
class TRDprint;

// The new form also prints each item's IPI rate and value.
void ImprimeNotaEntradaUlvenor(TComponent* Owner, TRDprint& RD, double Nota, bool Novo);

}  // namespace vorta
