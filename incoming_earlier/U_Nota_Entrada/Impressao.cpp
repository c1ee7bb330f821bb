// What the incoming-note forms read of the list and write to it.
#include "incoming_earlier/U_Nota_Entrada.h"

namespace vorta {

double TF_Nota_Entrada::ClienteAtual() const {
  return Q_Nota_Entrada->FieldByName("CODIGO_CLIENTE")->AsFloat();
}

double TF_Nota_Entrada::TransportadoraAtual() const {
  return Q_Nota_Entrada->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
}

// The row takes the number through its own checks, kept in the record's
// cache until the numbering is stored.
void TF_Nota_Entrada::NumeroDaNota(double Numero) {
  if (!Q_Nota_Entrada->Editing()) Q_Nota_Entrada->Edit();
  Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->SetAsFloat(Numero);
  Q_Nota_Entrada->Post();
}

void TF_Nota_Entrada::NumeroGravado() { Q_Nota_Entrada->CommitUpdates(); }

void TF_Nota_Entrada::NumeroDescartado() { Q_Nota_Entrada->CancelUpdates(); }

}  // namespace vorta
