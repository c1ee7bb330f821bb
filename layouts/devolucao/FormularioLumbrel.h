#pragma once
// The Lumbrel and Ekron customers' return-note forms: the same note, laid
// out at each form's own positions.
namespace vorta {

class TComponent;
class TRDprint;

enum class TFormularioLumbrel { Lumbrel, Ekron };

void ImprimeNotasDevolucaoLumbrel(TComponent* Owner, TRDprint* RD, TFormularioLumbrel Formulario);

}  // namespace vorta
