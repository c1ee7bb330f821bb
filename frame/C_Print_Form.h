#pragma once
// The print-parameter screen: "&Visualiza" shows the report on screen,
// "&Imprime" prints it. A descendant overrides B_VisualizaClick and
// B_ImprimeClick; the base runs them behind a guard, so that a second click
// (the keyboard reaching a button while a preview is still open) is dropped
// while the first action runs.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// What both generations of print screens share: the buttons' handlers and
// the guard. Each screen creates its own tool bar and buttons; FormCreate
// then puts the descendant's B_Visualiza and B_Imprime clicks behind the
// guard.
class TTelaImpressao : public TForm {
 public:
  TToolBar* ToolBar1{};
  TSpeedButton* B_Visualiza{};
  TSpeedButton* B_Imprime{};
  TSpeedButton* B_Sair{};
  TPrintDialog* PrintDialog1{};

  bool BotaoClicado = false;
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;

  virtual void B_VisualizaClick(TObject* Sender);
  virtual void B_ImprimeClick(TObject* Sender);
  virtual void B_ConfiguraClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  void ExecutaVisualiza(TObject* Sender);
  void ExecutaImprime(TObject* Sender);

  void FormCreate(TObject* Sender) override;

 protected:
  using TForm::TForm;

 private:
  // Clears the form's focus (a pending edit writes its value), drops the
  // click while an action runs, and clears the mark afterwards even when the
  // action fails.
  void ExecutaProtegido(const TNotifyEvent& acao, TObject* botao);
};

class TF_Print_Form : public TTelaImpressao {
 public:
  explicit TF_Print_Form(TComponent* owner);

  TBevel* ToolButton1{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Visualiza1{};
  TMenuItem* Imprime1{};
  TMenuItem* Sair1{};

  void FormShow(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
