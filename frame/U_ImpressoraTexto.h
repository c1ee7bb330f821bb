#pragma once
// The windows of the fixed-position character printer, as the clerk meets
// them: its set-up (printer, copies and the preview switch) and its preview
// of the laid-out pages, from which the job is printed or left.
#include <string>
#include <vector>

#include "frame/C_Filter.h"
#include "platform/report/Printer.h"

namespace vorta {

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TMemo;

// The printer component's set-up: the printer among the sink's, the copies
// and whether the job goes to the preview first. Confirmed with OK, which
// refuses a number of copies under 1.
class TF_Configura_Impressora : public TFilter {
 public:
  TF_Configura_Impressora(TComponent* owner, const PrintSetupRequest& pedido);

  TLabel* Label1{};
  TComboBox* cbImpressora{};
  TLabel* Label2{};
  TEdit* edCopias{};
  TCheckBox* ckVisualizar{};

  // The job's title, and what the clerk chose (Confirmed only after OK).
  std::string Titulo;
  PrinterChoice Escolha;

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

// The preview of a job (the character printer's, a banded report's, a
// grid's listing): one page at a time as its text,
// the page buttons, Imprime (enabled, disabled or hidden as the job
// says), which ends the preview with the job printed, and, where the job
// offers its printer set-up, Configura, which opens it.
class TF_Visualiza_Impressao : public TForm {
 public:
  TF_Visualiza_Impressao(TComponent* owner, const PreviewRequest& pedido);

  TSpeedButton* B_Imprime{};
  TSpeedButton* B_Setup{};  // only where the job offers its set-up
  TSpeedButton* B_Primeira{};
  TSpeedButton* B_Anterior{};
  TSpeedButton* B_Proxima{};
  TSpeedButton* B_Ultima{};
  TSpeedButton* B_Sair{};
  TLabel* L_Status{};
  TMemo* MemoPagina{};

  bool Imprimiu = false;
  int PaginaAtual() const { return pagina_; }
  void MostraPagina(int pagina);

 private:
  std::vector<std::string> paginas_;
  int pagina_ = 0;
};

}  // namespace vorta
