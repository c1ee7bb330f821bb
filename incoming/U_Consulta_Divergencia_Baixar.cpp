/*
 * Builds a one-memo dialog and ends it through the modal result, leaving the text in Memo1 for the
 * caller to read before releasing the form.
 */
#include "incoming/U_Consulta_Divergencia_Baixar.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasControles.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar = nullptr;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent* owner) : TFilter(owner) {
  Caption = "Informe uma Justificativa...";
  Memo1 = make<TMemo>(this, "Memo1", this);
  Memo1->MaxLength = 250;
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  PopupMenu = PopupMenu1;
  // Invisible, the item serves to route Esc to the same handler as the Cancel button.
  Cancela1 = ItemMenu(this, PopupMenu1, "Cancela1", "&Cancela", "Esc",
                      [this](TObject* s) { B_CancelaClick(s); });
  Cancela1->Visible = false;
  SetActiveControl(Memo1);
}

TF_Consulta_Divergencia_Baixar::~TF_Consulta_Divergencia_Baixar() {
  if (F_Consulta_Divergencia_Baixar == this) F_Consulta_Divergencia_Baixar = nullptr;
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject*) {
  // Text made only of spaces is refused too, but accepted text stays in the memo untrimmed.
  if (Trim(Memo1->Text()).empty()) Recusa("Justificativa inválida !", mtError, Memo1);
  SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

}  // namespace vorta
