/*
 * Builds a form filled by one read-only memo; each Mostra call replaces the memo's text, then
 * waits until the form is closed.
 */
#include "finance/payables/U_Titulo_Pagar_Ocorrencia.h"

namespace vorta {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner) : TForm(owner) {
  Caption = "Observação";
  Width = 480;
  Height = 300;
  Memo1 = make<TMemo>(this, "Memo1", this);
  Memo1->Align = alClient;
  Memo1->ReadOnly = true;
  Memo1->Lines.Clear();
}

void TF_Titulo_Pagar_Ocorrencia::Mostra(const std::string& Texto) {
  Memo1->SetText(Texto);
  ShowModal();
}

}  // namespace vorta
