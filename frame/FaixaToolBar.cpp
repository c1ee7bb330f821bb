#include "frame/FaixaToolBar.h"

#include <utility>

namespace vorta {

void TFaixaToolBar::CriaFaixaToolBar(TForm* form, int ButtonWidth, int ButtonHeight) {
  Panel_ToolBar = make<TPanel>(form, "Panel_ToolBar", form);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Height = 37;
  Panel_ToolBar->Color = clWhite;

  Panel_TopToolBar = make<TPanel>(form, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Align = alTop;
  Panel_TopToolBar->Height = 5;
  Panel_TopToolBar->Color = clWhite;

  ToolBar1 = make<TToolBar>(form, "ToolBar1", Panel_ToolBar);
  ToolBar1->Align = alTop;
  ToolBar1->Top = 5;
  ToolBar1->Height = 30;
  ToolBar1->ButtonWidth = ButtonWidth;
  ToolBar1->ButtonHeight = ButtonHeight;
  ToolBar1->Color = clWhite;

  Bevel_Panel = make<TBevel>(form, "Bevel_Panel", Panel_ToolBar);
  Bevel_Panel->Align = alBottom;
  Bevel_Panel->Top = 34;
  Bevel_Panel->Height = 3;
}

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

}  // namespace vorta
