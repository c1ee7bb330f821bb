/*
 * Asks for the reason for cancelling a load and ends with mrOk only once the text is long enough.
 * The caller then reads it through Motivo().
 */
#include "freight_soap/U_MultiCTeMotivoCancelamento.h"

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "platform/core/Text.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_MultiCTeMotivoCancelamento* F_MultiCTeMotivoCancelamento = nullptr;

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Motivo Cancelamento Carga MultiCTe";
  Width = 520;
  Height = 260;
  B_Confirmar = BotaoToolBar(this, ToolBar1, "B_Confirmar", "&Confirmar", "Fechar a tela");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };
  lblMotivo = Rotulo(this, "lblMotivo", this, "Motivo Cancelamento");
  edtMotivo = make<TMemo>(this, "edtMotivo", this);
  lblMotivo->FocusControl = edtMotivo;
}

void TF_MultiCTeMotivoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Showing the same form again starts from an empty memo, so read Motivo() before the next show.
  edtMotivo->Lines.Clear();
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TObject*) {
  // Counts the text as typed, blanks included: 19 stays on the form, 20 goes on to mrOk.
  if (Utf16Length(edtMotivo->Text()) < 20) {
    MessageDlg("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.",
               mtError, {mbOK}, 0);
    return;
  }
  SetModalResult(mrOk);
}

}  // namespace vorta
