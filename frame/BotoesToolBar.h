#pragma once
// The buttons and pop-up menu items that screens put into their tool bars
// and menus, each owned by the form.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// A speed button owned by the form on a tool bar, with its caption and
// hint; the hint shows when there is one.
TSpeedButton* BotaoToolBar(TForm* form, TWinControl* ToolBar, const char* Name, const char* Caption,
                           const char* Hint);
// A flat speed button owned by the form on a tool bar, with its caption;
// Clique, when given, runs on a click.
TSpeedButton* BotaoPlano(TForm* form, TWinControl* ToolBar, const char* Name, const char* Caption,
                         TNotifyEvent Clique = nullptr);
// The same, its click running a handler of the form.
template <class F>
TSpeedButton* BotaoPlano(F* form, TWinControl* ToolBar, const char* Name, const char* Caption,
                         void (F::*Handler)(TObject*)) {
  return BotaoPlano(form, ToolBar, Name, Caption,
                    [form, Handler](TObject* Sender) { (form->*Handler)(Sender); });
}
// A pop-up menu item owned by the form, added at the end of Menu, with its
// caption ("-" for a separator), its shortcut written as text ("Ctrl+P";
// none when empty) and Clique, when given, run on a click.
TMenuItem* ItemMenu(TForm* form, TPopupMenu* Menu, const char* Name, const char* Caption,
                    const char* Atalho = "", TNotifyEvent Clique = nullptr);

// What a menu item that stands for a tool button does: presses the button
// as the person presses it, only while it can be pressed, so that a state
// that locks the button locks its item and the item's shortcut with it.
void PressionaBotao(TControl* Botao);

// B_Novo, B_Altera and B_Exclui, the first buttons on a list screen's
// ToolBar1; Altera and Exclui click through to the screen's handlers,
// Novo's click is the descendant's.
template <class Lista>
void CriaBotoesNovoAlteraExclui(Lista* lista) {
  lista->B_Novo = BotaoToolBar(lista, lista->ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
  lista->B_Altera =
      BotaoToolBar(lista, lista->ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
  lista->B_Altera->OnClick = [lista](TObject* s) { lista->B_AlteraClick(s); };
  lista->B_Exclui =
      BotaoToolBar(lista, lista->ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
  lista->B_Exclui->OnClick = [lista](TObject* s) { lista->B_ExcluiClick(s); };
}

}  // namespace vorta
