#include "frame/BotoesToolBar.h"

#include <utility>

namespace vorta {

TSpeedButton* BotaoToolBar(TForm* form, TWinControl* ToolBar, const char* Name, const char* Caption,
                           const char* Hint) {
  auto* b = make<TSpeedButton>(form, Name, ToolBar);
  b->Caption = Caption;
  b->Hint = Hint;
  b->ShowHint = *Hint != 0;
  return b;
}

TSpeedButton* BotaoPlano(TForm* form, TWinControl* ToolBar, const char* Name, const char* Caption,
                         TNotifyEvent Clique) {
  auto* b = make<TSpeedButton>(form, Name, ToolBar);
  b->Caption = Caption;
  b->Flat = true;
  if (Clique) b->OnClick = std::move(Clique);
  return b;
}

TMenuItem* ItemMenu(TForm* form, TPopupMenu* Menu, const char* Name, const char* Caption,
                    const char* Atalho, TNotifyEvent Clique) {
  TMenuItem* item = MakeMenuItem(form, Name, Caption, *Atalho ? TextToShortCut(Atalho) : scNone,
                                 std::move(Clique));
  Menu->Add(item);
  return item;
}

void PressionaBotao(TControl* Botao) {
  if (Botao && Botao->EnabledChain()) Botao->Click();
}

}  // namespace vorta
