/*
 * Adds a leave button to the plain second-generation screen and sends the Sair1 menu item through
 * that button, so both ways out run one handler; the create and key handlers call the base first.
 */
#include "frame/C_Form5.h"

#include "frame/BotoesToolBar.h"
#include "frame/TelaComSair.h"

namespace vorta {

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner) {
  CriaBotaoSair(this, 65, "Fechar a tela", "&Sair");
}

void TF_Single_Form5::Sair1Click(TObject*) { PressionaBotao(B_Sair); }

void TF_Single_Form5::FormCreate(TObject* Sender) {
  TF_Global_Form5::FormCreate(Sender);
  Application().ProcessMessages();
}

// Memos keep Enter: it breaks the line.
void TF_Single_Form5::FormKeyPress(TObject* Sender, TChar& Key) {
  TF_Global_Form5::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, true);
}

}  // namespace vorta
