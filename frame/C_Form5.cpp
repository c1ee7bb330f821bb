#include "frame/C_Form5.h"

namespace vorta {

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner) {
  KeyPreview = true;

  B_Sair = make<TSpeedButton>(this, "B_Sair", ToolBar1);
  B_Sair->Width = 65;
  B_Sair->Height = 26;
  B_Sair->Flat = true;
  B_Sair->Caption = "&Sair";
  B_Sair->Hint = "Fechar a tela";
  B_Sair->ShowHint = true;
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  Sair1 = make<TMenuItem>(this, "Sair1");
  Sair1->Caption = "&Sair";
  Sair1->ShortCut = TextToShortCut("Esc");
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  PopupMenu3->Add(Sair1);
  PopupMenu = PopupMenu3;
}

void TF_Single_Form5::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormCreate(TObject* Sender) {
  TF_Global_Form5::FormCreate(Sender);
  Application().ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(TObject* Sender, TChar& Key) {
  TF_Global_Form5::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, true);
}

}  // namespace vorta
