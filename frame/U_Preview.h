#pragma once
// The library's own viewer of banded reports: page navigation, a page number
// box, zoom choices and printing. A caller creates it, hands it a report
// through Execute (shown modally) and releases it afterwards.
#include <memory>

#include "platform/report/Preview.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Preview : public TForm {
 public:
  explicit TF_Preview(TComponent* owner);
  ~TF_Preview() override;

  // The pages, the page shown and the zoom of the window.
  std::unique_ptr<TReportPreview> ppViewer1;
  TToolBar* ToolBar1;
  TSpeedButton* B_Sair;
  TSpeedButton* B_Imprime;
  TBevel* ToolButton1;
  TGroupBox* GroupBox_Paginacao;
  TSpeedButton* B_Primeira;
  TSpeedButton* B_Anterior;
  TSpeedButton* B_Proxima;
  TSpeedButton* B_Ultima;
  TEdit* NumEdit1;
  TGroupBox* GroupBox_Zoom;
  TComboBox* RuzaviComboBox1;
  TLabel* L_Status;
  // The viewer's page as text, for a person who reads rather than sees it:
  // the texts of the page shown, row by row.
  TMemo* MemoPagina;
  TPopupMenu* PopupMenu1;
  TMenuItem* Imprime1;
  TMenuItem* Irparapgina1;
  TMenuItem* Zoom1;
  TMenuItem* Sair1;

  bool Executed = false;

  void Execute(TBandedReport* relatorio);

  // Where the page is scrolled to, in screen pixels.
  int PosicaoVertical() const { return scrollY_; }
  int PosicaoHorizontal() const { return scrollX_; }

  void FormShow(TObject* Sender) override;
  virtual void B_SairClick(TObject* Sender);
  virtual void B_ImprimeClick(TObject* Sender);
  virtual void B_PrimeiraClick(TObject* Sender);
  virtual void B_AnteriorClick(TObject* Sender);
  virtual void B_ProximaClick(TObject* Sender);
  virtual void B_UltimaClick(TObject* Sender);
  virtual void Irparapgina1Click(TObject* Sender);
  virtual void Zoom1Click(TObject* Sender);
  virtual void RuzaviComboBox1Change(TObject* Sender);
  virtual void NumEdit1Enter(TObject* Sender);
  virtual void NumEdit1Exit(TObject* Sender);
  virtual void NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void ppViewer1PageChange();

 private:
  void vaiParaPaginaDigitada();
  // The shown page's height in screen pixels at the current zoom.
  int alturaDaPagina() const;
  int maximoVertical() const;
  void rolaVertical(int passos);
  int scrollY_ = 0, scrollX_ = 0;
};

extern TF_Preview* F_Preview;

// Shows `relatorio` in a viewer of its own, modally, as F_Preview while it
// is open.
void VisualizaRelatorio(TBandedReport& relatorio);

}  // namespace vorta
