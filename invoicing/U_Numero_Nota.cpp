/*
 * Shows the proposed form number, filters what is typed and hands the text back before the base
 * class handles the button. Without F_Nota_Faturada it opens empty and returns nothing.
 */
#include "invoicing/U_Numero_Nota.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Numero_Nota* F_Numero_Nota = nullptr;

TF_Numero_Nota::TF_Numero_Nota(TComponent* owner) : TFilter(owner) {
  Caption = "Formulário Inicial";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Número do formulário Inicial:";
  Edit1 = make<TEdit>(this, "Edit1", this);
  Edit1->OnKeyPress = [this](TObject* s, TChar& k) { Edit1KeyPress(s, k); };
}

TF_Numero_Nota::~TF_Numero_Nota() {
  if (F_Numero_Nota == this) F_Numero_Nota = nullptr;
}

void TF_Numero_Nota::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  ok = false;
  // The "0" format has no thousands separators, so 1234 appears as 1234, in digits the key filter
  // also accepts.
  Edit1->SetText(F_Nota_Faturada ? FormatFloat("0", F_Nota_Faturada->v_numero_aux) : "");
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_Numero_Nota::Edit1KeyPress(TObject*, TChar& Key) {
  const bool controle = Key < 32;  // Backspace, Enter, Esc
  // Zeroing Key swallows the keystroke: 'A' is dropped, while '7' and Backspace (8) pass.
  if (!controle && (Key < u'0' || Key > u'9')) Key = 0;
}

void TF_Numero_Nota::DevolveNumero() {
  if (F_Nota_Faturada) F_Nota_Faturada->v_aux = Edit1->Text();
}

void TF_Numero_Nota::B_OKClick(TObject* Sender) {
  DevolveNumero();
  ok = true;
  TFilter::B_OKClick(Sender);
}

void TF_Numero_Nota::B_CancelaClick(TObject* Sender) {
  DevolveNumero();
  ok = false;
  TFilter::B_CancelaClick(Sender);
}

}  // namespace vorta
