#include "frame/C_DetailGrid7.h"

namespace vorta {

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner) {
  Width = 624;
  Height = 379;

  auto botao = [this](const char* name, const char* caption, const char* hint) {
    auto* b = make<TSpeedButton>(this, name, ToolBar1);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    b->Flat = true;
    return b;
  };
  B_Novo = botao("B_Novo", "&Novo", "Gravar e inserir um registro");
  B_Grava = botao("B_Grava", "&Grava", "Gravar e fechar a tela");
  B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, const char* key) {
    auto* i = make<TMenuItem>(this, name);
    i->Caption = caption;
    i->ShortCut = key ? TextToShortCut(key) : scNone;
    menu->Add(i);
    return i;
  };
  Detail_PopupMenu = make<TPopupMenu>(this, "Detail_PopupMenu");
  Novo1 = item(Detail_PopupMenu, "Novo1", "&Novo", "Ins");
  Grava1 = item(Detail_PopupMenu, "Grava1", "&Grava", "Ctrl+S");
  N1 = item(Detail_PopupMenu, "N1", "-", nullptr);
  Sair1 = item(Detail_PopupMenu, "Sair1", "&Sair", "Ctrl+F4");
  Novo1->OnClick = [this](TObject* s) { B_Novo2Click(s); };
  Grava1->OnClick = [this](TObject* s) { B_Grava2Click(s); };
  PopupMenu = Detail_PopupMenu;

  Child_PopupMenu = make<TPopupMenu>(this, "Child_PopupMenu");
  Adiciona1 = item(Child_PopupMenu, "Adiciona1", "&Adiciona", "Ctrl+Ins");
  Modifica1 = item(Child_PopupMenu, "Modifica1", "&Modifica", "Ctrl+Enter");
  Exclui1 = item(Child_PopupMenu, "Exclui1", "&Exclui", "Ctrl+Del");
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender) {
  if (OnShow) OnShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(TObject*) { Close(); }

void TCF_DetailGrid7::B_Novo2Click(TObject*) { B_Novo->Click(); }

void TCF_DetailGrid7::B_Grava2Click(TObject*) { B_Grava->Click(); }

}  // namespace vorta
