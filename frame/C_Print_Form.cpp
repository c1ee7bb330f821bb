#include "frame/C_Print_Form.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/RotinasDireitos.h"
#include "frame/TelaComSair.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

void TTelaImpressao::B_VisualizaClick(TObject*) {}
void TTelaImpressao::B_ImprimeClick(TObject*) {}
void TTelaImpressao::B_ConfiguraClick(TObject*) { PrintDialog1->Execute(); }
void TTelaImpressao::B_SairClick(TObject*) { Close(); }

void TTelaImpressao::ExecutaProtegido(const TNotifyEvent& acao, TObject* botao) {
  SetActiveControl(nullptr);
  if (BotaoClicado) Abort();
  BotaoClicado = true;
  ScopeExit libera([this] { BotaoClicado = false; });
  if (acao) acao(botao);
}

void TTelaImpressao::ExecutaVisualiza(TObject* Sender) {
  ExecutaProtegido(EventoVisualizaFilho, Sender);
}

void TTelaImpressao::ExecutaImprime(TObject* Sender) {
  ExecutaProtegido(EventoImprimeFilho, Sender);
}

void TTelaImpressao::FormCreate(TObject* Sender) {
  TForm::FormCreate(Sender);
  Application().ProcessMessages();
  EventoVisualizaFilho = B_Visualiza->OnClick;
  EventoImprimeFilho = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this](TObject*) { ExecutaVisualiza(B_Visualiza); };
  B_Imprime->OnClick = [this](TObject*) { ExecutaImprime(B_Imprime); };
  BotaoClicado = false;
}

TF_Print_Form::TF_Print_Form(TComponent* owner) : TTelaImpressao(owner) {
  Caption = "Relatorio";
  Width = 467;
  Height = 199;
  KeyPreview = true;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  ToolBar1->ButtonWidth = 87;
  auto botao = [this](const char* name, const char* caption, const char* hint) {
    TSpeedButton* b = BotaoToolBar(this, ToolBar1, name, caption, hint);
    b->Width = 87;
    return b;
  };
  B_Visualiza = botao("B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo");
  B_Imprime = botao("B_Imprime", "&Imprime", "Imprime o relatório");
  ToolButton1 = make<TBevel>(this, "ToolButton1", ToolBar1);
  B_Sair = botao("B_Sair", "&Sair", "Fecha a tela");
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  PrintDialog1->PrintRange = prPageNums;
  // The menu shows the shortcuts; the buttons do the work.
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Visualiza1 = ItemMenu(this, PopupMenu1, "Visualiza1", "&Visualiza", "Ctrl+L");
  Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  Sair1 = ItemMenu(this, PopupMenu1, "Sair1", "&Sair", "Esc");
  PopupMenu = PopupMenu1;
}

void TF_Print_Form::FormShow(TObject* Sender) {
  TTelaImpressao::FormShow(Sender);
  B_Imprime->SetEnabled(TemPermissao("print", Name()));
  B_Visualiza->SetEnabled(TemPermissao("print", Name()));
}

void TF_Print_Form::FormKeyPress(TObject* Sender, TChar& Key) {
  TTelaImpressao::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, false);
}

}  // namespace vorta
