/*
 * Puts up a window with two texts and two buttons and leaves the answer in confirma as it closes.
 * Each button sets the flag before calling Close, so the caller can read it once the modal call
 * returns.
 */
#include "invoicing/U_Faturamento_Mensagem.h"

namespace vorta {

TF_Faturamento_Mensagem* F_Faturamento_Mensagem = nullptr;

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent* owner) : TForm(owner) {
  Width = 450;
  Height = 130;
  Color = clWhite;
  KeyPreview = true;
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Left = 16;
  Label1->Top = 16;
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Left = 16;
  Label2->Top = 40;
  btnSim = make<TButton>(this, "btnSim", this);
  btnSim->Caption = "&Sim";
  btnSim->Left = 130;
  btnSim->Top = 80;
  btnSim->OnClick = [this](TObject* s) { btnSimClick(s); };
  btnNao = make<TButton>(this, "btnNao", this);
  btnNao->Caption = "&Não";
  btnNao->Left = 240;
  btnNao->Top = 80;
  btnNao->OnClick = [this](TObject* s) { btnNaoClick(s); };
}

TF_Faturamento_Mensagem::~TF_Faturamento_Mensagem() {
  if (F_Faturamento_Mensagem == this) F_Faturamento_Mensagem = nullptr;
}

void TF_Faturamento_Mensagem::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  // With btnSim visible Enter keeps its usual effect. Clearing Key marks the stroke as used, so it
  // is not also handled as a character after the window has been told to close.
  if (Key == u'\r' && !btnSim->Visible()) {
    Key = 0;
    confirma = false;
    Close();
  }
}

void TF_Faturamento_Mensagem::btnSimClick(TObject*) {
  confirma = true;
  Close();
}

void TF_Faturamento_Mensagem::btnNaoClick(TObject*) {
  confirma = false;
  Close();
}

}  // namespace vorta
