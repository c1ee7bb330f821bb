/*
 * Asks for the purchase reference in one edit box, prefilled on each show from the radio button
 * chosen on F_NotaEntrada, and hands the text to F_NotaEntradaDetalhe->compra_ref when focus
 * leaves the box.
 */
#include "frame/BotoesToolBar.h"
#include "livestock/settlement/U_NotaEntradaDetalheCompraReferente.h"

#include "frame/ConstroiTela.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_NotaEntradaDetalheCompraReferente::TF_NotaEntradaDetalheCompraReferente(TComponent* owner)
    : TFilter5(owner) {
  Caption = "Compra Referente";
  Edit1 = make<TEdit>(this, "Edit1", this);
  Edit1->MaxLength = 22;
  RotuloDe(this, "lblEdit1", Edit1, "Compra Referente");
  Edit1->OnExit = [this](TObject*) { F_NotaEntradaDetalhe->compra_ref = Edit1->Text(); };
  PopupMenu = make<TPopupMenu>(this, "PopupMenu1");
  Ok1 = ItemMenu(this, PopupMenu, "Ok1", "&Ok", "Enter",
                 [this](TObject* s) { SpeedButton2Click(s); });
}

void TF_NotaEntradaDetalheCompraReferente::FormShow(TObject* Sender) {
  TFilter5::FormShow(Sender);
  // Runs on each show, so text typed in an earlier showing is replaced by one of the two defaults.
  Edit1->SetText(F_NotaEntrada->RadioButton1->Checked() ? "Lenha" : "Bovinos para Abate");
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

}  // namespace vorta
