#pragma once
// The Brantel group's return-note forms, which carry a long note over to
// further pages with its running total.
namespace vorta {

class TComponent;
class TRDprint;

enum class TFormularioBrantel { Brantel, BrantelCP, Quimica };

void ImprimeNotasDevolucaoBrantel(TComponent* Owner, TRDprint* RD, TFormularioBrantel Formulario);

}  // namespace vorta
