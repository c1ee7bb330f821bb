/*
 * Builds a question form in code around the caller's text. The answer comes back as the form's
 * modal result, while the draft choice is read separately from chkRascunho.
 */
#include "edocs/cte/U_ReimpressaoCartaFrete.h"

namespace vorta {

TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(TComponent* owner, const std::string& texto)
    : TForm(owner) {
  SetName("F_ReimpressaoCartaFrete");
  Caption = "Reimpressão de Carta frete";
  Height = 150;
  lblTexto = make<TLabel>(this, "lblTexto", this);
  lblTexto->Caption = texto;
  chkRascunho = make<TCheckBox>(this, "chkRascunho", this);
  chkRascunho->Caption = "Modo Rascunho.";
  chkRascunho->Width = 300;
  chkRascunho->Top = 100;
  chkRascunho->Left = 8;
  chkRascunho->SetChecked(true);
  btnSim = make<TButton>(this, "btnSim", this);
  btnSim->Caption = "&Sim";
  btnSim->ModalResult = mrYes;
  // Enter answers Yes and Esc answers No, through the Default and Cancel buttons.
  btnSim->Default = true;
  btnNao = make<TButton>(this, "btnNao", this);
  btnNao->Caption = "&Não";
  btnNao->ModalResult = mrNo;
  btnNao->Cancel = true;
}

}  // namespace vorta
