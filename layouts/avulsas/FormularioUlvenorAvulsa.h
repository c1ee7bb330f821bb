#pragma once
// The Ulvenor customer's note forms: 68 lines by 80 columns at 17
// characters per inch and 8 lines per inch, no print dialog, the note
// numbered from its company's locked sequence before it is laid out, the
// ICMS-group texts among the items, 14 item lines a form, and the fiscal post
// and the number at the foot of every form. The newer form moves the item
// columns and adds the IPI.

namespace vorta {

class TComponent;
class TRDprint;

struct FormularioUlvenor {
  int situacao, unidade, quantidade, unitario, total, icms;
  int larguraIcms;  // a missing rate prints a lone "%"
  int ipi;          // the IPI rate's column, its value two further (0: none)
};

void ImprimeFormularioUlvenor(TComponent* Owner, TRDprint& RD, const FormularioUlvenor& Formulario);

}  // namespace vorta
