/*
 * Builds the controls of the cheque layout and a dialog whose two edits work directly on the bank
 * row, so its code has no step that copies values back when it closes.
 */
#include "finance/bancos/PosicaoCheque.h"

#include "frame/ConstroiTela.h"

namespace vorta {

void TextosDoCheque(TComponent* Dono, TWinControl* Pai) {
  Rotulo(Dono, "lblPague", Pai, "Pague por este cheque");
  Rotulo(Dono, "lblNominal", Pai, "Nominal a");
  Rotulo(Dono, "lblAssinatura", Pai, "Assinatura");
  Rotulo(Dono, "lblLinhaAssinatura", Pai, "________________________________");
}

TButton* BotaoDoCheque(TComponent* Dono, TWinControl* Pai, const char* Nome,
                       const std::string& Texto) {
  auto* b = make<TButton>(Dono, Nome, Pai);
  b->Caption = Texto;
  return b;
}

TDialogoPosicaoCheque::TDialogoPosicaoCheque(TComponent* owner, TDataSource* banco,
                                             const std::string& linha, const std::string& coluna)
    : TForm(owner), banco_(banco) {
  Label1 = Rotulo(this, "Label1", this, "Linha");
  SpinEdit1 = CampoDB(this, "SpinEdit1", this, banco, linha);
  Label2 = Rotulo(this, "Label2", this, "Coluna");
  SpinEdit2 = CampoDB(this, "SpinEdit2", this, banco, coluna);
}

// No click handler is needed: a button with a nonzero ModalResult ends ShowModal with that value.
TButton* TDialogoPosicaoCheque::BotaoFecha(const char* Nome, const char* Texto,
                                           TModalResult Resultado) {
  auto* b = make<TButton>(this, Nome, this);
  b->Caption = Texto;
  b->ModalResult = Resultado;
  return b;
}

void TDialogoPosicaoCheque::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  // Read at each showing, so a subclass must clear the flag beforehand.
  if (focaLinha_) SpinEdit1->SetFocus();
}

void TDialogoPosicaoCheque::FormClose(TObject* Sender, TCloseAction& Action) {
  // A data-bound edit writes its text on losing focus, so focus is dropped before the base class
  // handles the close.
  SetActiveControl(nullptr);
  TForm::FormClose(Sender, Action);
}

}  // namespace vorta
