/*
 * Adds a leave button to the plain first-generation screen and sends the Sair1 menu item through
 * that button, so both ways out run one handler; the create and key handlers call the base first.
 */
#include "frame/C_Form.h"

#include "frame/BotoesToolBar.h"
#include "frame/TelaComSair.h"

namespace vorta {

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  CriaBotaoSair(this, 80, "Fechar a tela", "&Sair");
}

void TF_Single_Form::Sair1Click(TObject*) { PressionaBotao(B_Sair); }

void TF_Single_Form::FormCreate(TObject* Sender) {
  TF_Global_Form::FormCreate(Sender);
  Application().ProcessMessages();
}

void TF_Single_Form::FormKeyPress(TObject* Sender, TChar& Key) {
  TF_Global_Form::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, false);
}

}  // namespace vorta
