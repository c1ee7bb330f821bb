/*
 * Asks for a written reason and reports through ok whether it was confirmed. Both buttons set ok
 * before closing, since the close query reads it to decide whether a reason is required.
 */
#include "orders/U_MotivoSintegra.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_MotivoSintegra::TF_MotivoSintegra(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Motivo para Liberação do Pedido";
  B_Ok = BotaoToolBar(this, ToolBar1, "B_Ok", "&Ok", "Ok e Fechar a tela");
  B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
  B_Cancelar = BotaoToolBar(this, ToolBar1, "B_Cancelar", "&Cancelar", "Cancelar");
  B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };
  Memo1 = make<TMemo>(this, "Memo1", this);
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

void TF_MotivoSintegra::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Cleared on each showing, so a confirmation from an earlier use does not count; the memo's text
  // is not touched here.
  ok = false;
}

void TF_MotivoSintegra::B_OkClick(TObject* Sender) {
  ok = true;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_MotivoSintegra::B_CancelarClick(TObject*) {
  ok = false;
  Close();
}

// A confirmation needs a reason: without one the dialog stays open.
void TF_MotivoSintegra::FormCloseQuery(TObject*, bool& CanClose) {
  // Leaving without confirming needs no reason. A memo holding only blanks counts as empty.
  if (!ok || !Trim(Memo1->Text()).empty()) return;
  MessageDlg("Informe um Motivo!", mtWarning, {mbOK}, 0);
  ok = false;
  CanClose = false;
}

}  // namespace vorta
