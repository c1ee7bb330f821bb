#pragma once
// "Atalhos para o Faturamento de Entrada": the settlement's shortcuts, in a
// small window that stays on top. Every screen that shows it confirms the
// settlement login first (ConfirmaSupervisorAcerto) and enables the
// commands its place offers; the option CheckBox1 ("&Utilizar 2.3 para a
// Alíquota ...") is read by the settlement detail and its item screen.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_FaturamentoEntradaAtalhos : public TF_Single_Form5 {
 public:
  using TF_Single_Form5::TF_Single_Form5;
};

class TF_FaturamentoEntradaAtalhos : public TCF_FaturamentoEntradaAtalhos {
 public:
  explicit TF_FaturamentoEntradaAtalhos(TComponent* owner);
  ~TF_FaturamentoEntradaAtalhos() override;

  TSpeedButton* SpeedButton2{};  // "&Recalcular Acerto sobre a Pauta"
  TSpeedButton* SpeedButton3{};  // "&Visualiza Todos os Registros"
  TSpeedButton* SpeedButton4{};  // "Visualiza &Alíquota " + the rural tax's name
  TSpeedButton* SpeedButton5{};  // "&Insere Acerto Real"
  TLabel* Label1{};              // the rural tax's name beside the command
  TCheckBox* CheckBox1{};        // "&Utilizar 2.3 para a Alíquota " + the name
  TMenuItem* Utilizar22{};       // "&Utilizar 2.2 para Alíquota Funrural", no action

  TQuery* Q_Parametros{};

  // Enables exactly the commands the caller offers.
  void Habilita(bool VisualizaTodos, bool InsereReal, bool Recalcula, bool Aliquota);

  void FormShow(TObject* Sender) override;
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
};

extern TF_FaturamentoEntradaAtalhos* F_FaturamentoEntradaAtalhos;

}  // namespace vorta
