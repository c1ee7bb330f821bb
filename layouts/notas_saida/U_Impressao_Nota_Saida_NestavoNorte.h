#pragma once
// NestavoNorte's note form: Nestavo's kind of form, wider, a line higher,
// in the job's own font, with the due dates of a boleto order.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_NestavoNorte(TF_Nota_Faturada** Form);

}  // namespace vorta
