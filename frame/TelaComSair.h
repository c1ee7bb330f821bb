#pragma once
// The screens with a leave button, of both generations: Esc anywhere clicks
// "&Sair", and Enter moves through the fields as Tab does.
//
// Each generation's screen (TF_Single_Form, TF_Single_Form5) declares the
// leave button's parts itself and builds them here, so that only the frame's
// sources include this header and a change to it does not recompile every
// screen of both generations.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Enter as Tab, for a form's key preview: in a TDBGrid the selected column
// moves one to the right (from the last back to the first) and the key goes
// on to the grid; in a memo, when `memoKeepsEnter`, the key goes on and the
// memo breaks the line; anywhere else the key is swallowed and the focus
// moves to the next control in tab order. Keys other than Enter pass.
void EnterComoTab(TForm& form, TChar& Key, bool memoKeepsEnter);

// What both generations add to their plain screen (TF_Global_Form or
// TF_Global_Form5): key preview on, B_Sair at the start of the tool bar
// clicking the screen's B_SairClick, and PopupMenu3 as the form's menu with
// Sair1 on Esc running the screen's Sair1Click (which clicks B_Sair).
template <class Tela>
void CriaBotaoSair(Tela* tela, int LarguraSair, const char* HintSair, const char* CaptionSair1) {
  tela->KeyPreview = true;

  tela->B_Sair = make<TSpeedButton>(tela, "B_Sair", tela->ToolBar1);
  tela->B_Sair->Width = LarguraSair;
  tela->B_Sair->Height = 26;
  tela->B_Sair->Flat = true;
  tela->B_Sair->Caption = "&Sair";
  tela->B_Sair->Hint = HintSair;
  tela->B_Sair->ShowHint = true;
  tela->B_Sair->OnClick = [tela](TObject* s) { tela->B_SairClick(s); };

  tela->PopupMenu3 = make<TPopupMenu>(tela, "PopupMenu3");
  tela->Sair1 = MakeMenuItem(tela, "Sair1", CaptionSair1, TextToShortCut("Esc"),
                             [tela](TObject* s) { tela->Sair1Click(s); });
  tela->PopupMenu3->Add(tela->Sair1);
  tela->PopupMenu = tela->PopupMenu3;
}

}  // namespace vorta
