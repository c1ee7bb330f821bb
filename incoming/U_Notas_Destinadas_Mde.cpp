/*
 * Builds the dialog that gathers what a manifest batch needs: the keys, the event and its
 * justification. The constructor creates the controls in the order shown, FormCreate fills in the
 * current date and time once the base form has done its part, and CodigoEvento turns the chosen
 * item into the code to send.
 */
#include "incoming/U_Notas_Destinadas_Mde.h"

#include "frame/ConstroiTela.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde = nullptr;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* owner) : TFilter5(owner) {
  Caption = "Manifestação do Destinatário";
  SpeedButton2->Caption = "Envia";
  Rotulo(this, "lbChaves", this, "Chaves");
  Memo1 = make<TMemo>(this, "Memo1", this);
  Memo1->ReadOnly = true;
  Rotulo(this, "lbDataEvento", this, "Data Evento");
  cxDataEvento = make<TcxDateEdit>(this, "cxDataEvento", this);
  Rotulo(this, "lbFuso", this, "Fuso");
  edFuso = make<TEdit>(this, "edFuso", this);
  edFuso->SetText("-03:00");
  Rotulo(this, "lbEvento", this, "Evento");
  ComboBox1 = make<TComboBox>(this, "ComboBox1", this);
  ComboBox1->Style = csDropDownList;
  for (const char* item : {"Conhecimento da Operação", "Confirmação da Operação",
                           "Desconhecimento da Operação", "Operação não realizada", "Desacordo"})
    ComboBox1->Items.Add(item);
  Rotulo(this, "lbJustificativa", this, "Justificativa");
  Memo2 = make<TMemo>(this, "Memo2", this);
}

TF_Notas_Destinadas_Mde::~TF_Notas_Destinadas_Mde() {
  // Clears the global only when it points to this form, so freeing an older instance leaves a
  // newer one reachable.
  if (F_Notas_Destinadas_Mde == this) F_Notas_Destinadas_Mde = nullptr;
}

void TF_Notas_Destinadas_Mde::FormCreate(TObject* Sender) {
  TFilter5::FormCreate(Sender);
  cxDataEvento->SetText(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()));
}

std::string TF_Notas_Destinadas_Mde::CodigoEvento() const {
  // Runs parallel to the items added in the constructor, so both must change together: index 2,
  // "Desconhecimento da Operação", gives "3". With nothing chosen the result is empty.
  static const char* const kCodigos[] = {"2", "1", "3", "4", "1"};
  const int i = ComboBox1->ItemIndex();
  return i >= 0 && i < 5 ? kCodigos[i] : "";
}

}  // namespace vorta
