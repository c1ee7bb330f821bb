#pragma once
// The combined goods-and-services note forms of the Tavessa and Pirulan
// customers: a product area and, below it, a service area on every page,
// each carrying its own total over to the continued page, opened in the
// preview with RDprint's own dialog. A note only previewed stays unmarked.

namespace vorta {

class TComponent;
class TRDprint;

enum class FolhaTavessa { Tavessa, Pirulan };

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN on
// the customer's form; Pirulan asks for the printer first.
void ImprimeFormularioTavessa(TComponent* Owner, TRDprint& RD, FolhaTavessa Folha);

}  // namespace vorta
