#pragma once
// The Gorvane group's continuous plant forms: a long return note goes on over
// further pages with its running total carried, its observation always on
// the page of its last row. Plimvar and Hostrava differ in positions only.
#include <string>

namespace vorta {

class TComponent;
class TRDprint;

enum class TFormularioGorvane { Plimvar, Hostrava };

// The company behind the selected return; when it cannot be read the clerk
// is told and the company counts as 0.
double EmpresaGorvaneContinuo(TComponent* Owner);

void ImprimeNotasDevolucaoGorvaneContinuo(TComponent* Owner, TRDprint* RD,
                                          TFormularioGorvane Formulario);

}  // namespace vorta
