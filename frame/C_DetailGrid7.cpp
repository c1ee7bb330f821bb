#include "frame/C_DetailGrid7.h"

#include "frame/BotoesToolBar.h"

namespace vorta {

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner) {
  Width = 624;
  Height = 379;

  auto botao = [this](const char* name, const char* caption, const char* hint) {
    TSpeedButton* b = BotaoToolBar(this, ToolBar1, name, caption, hint);
    b->Flat = true;
    return b;
  };
  B_Novo = botao("B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = botao("B_Grava", "&Grava", "Gravar e fechar a tela");
  B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  Detail_PopupMenu = make<TPopupMenu>(this, "Detail_PopupMenu");
  Novo1 = MakeMenuItem(this, "Novo1", "&Novo", TextToShortCut("Ins"),
                       [this](TObject* s) { B_Novo2Click(s); });
  Grava1 = MakeMenuItem(this, "Grava1", "&Grava", TextToShortCut("Ctrl+S"),
                        [this](TObject* s) { B_Grava2Click(s); });
  N1 = MakeMenuItem(this, "N1", "-", scNone, nullptr);
  Sair1 = MakeMenuItem(this, "Sair1", "&Sair", TextToShortCut("Ctrl+F4"), nullptr);
  for (TMenuItem* i : {Novo1, Grava1, N1, Sair1}) Detail_PopupMenu->Add(i);
  PopupMenu = Detail_PopupMenu;

  Child_PopupMenu = make<TPopupMenu>(this, "Child_PopupMenu");
  Adiciona1 = MakeMenuItem(this, "Adiciona1", "&Adiciona", TextToShortCut("Ctrl+Ins"), nullptr);
  Modifica1 = MakeMenuItem(this, "Modifica1", "&Modifica", TextToShortCut("Ctrl+Enter"), nullptr);
  Exclui1 = MakeMenuItem(this, "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"), nullptr);
  for (TMenuItem* i : {Adiciona1, Modifica1, Exclui1}) Child_PopupMenu->Add(i);
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender) {
  if (OnShow) OnShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(TObject*) { Close(); }

void TCF_DetailGrid7::B_Novo2Click(TObject*) { B_Novo->Click(); }

void TCF_DetailGrid7::B_Grava2Click(TObject*) { B_Grava->Click(); }

}  // namespace vorta
