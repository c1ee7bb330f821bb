#pragma once
// A two-button question the note print puts when something does not add up
// (an order's titles against its notes). The caller writes the texts of
// Label1 and Label2, the buttons' captions, colours, positions and whether
// btnSim shows, then shows the window modally and reads `confirma`. It is a
// plain window without a border, centred on the screen.
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Faturamento_Mensagem : public TForm {
 public:
  explicit TF_Faturamento_Mensagem(TComponent* owner);
  ~TF_Faturamento_Mensagem() override;

  TLabel* Label1{};
  TLabel* Label2{};
  TButton* btnSim{};  // "&Sim"
  TButton* btnNao{};  // "&Não"

  bool confirma = false;

  // Enter with btnSim hidden answers no.
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void btnSimClick(TObject* Sender);
  virtual void btnNaoClick(TObject* Sender);
};

extern TF_Faturamento_Mensagem* F_Faturamento_Mensagem;

}  // namespace vorta
