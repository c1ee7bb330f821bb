#pragma once
// The Ulvenor plant's older incoming-note form.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Ulvenor(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
