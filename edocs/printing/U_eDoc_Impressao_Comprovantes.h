#pragma once
// "Impressão Comprovantes": the clerk picks the delivery receipt, the stub
// list or both and prints ("Im&prime") or previews ("&Visualiza") them; the
// console prints what was picked once the dialog closes with OK.
#include "frame/C_Print_Form5.h"

namespace vorta {

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
 public:
  explicit TF_eDoc_Impressao_Comprovantes(TComponent* owner);

  TCheckBox* cbxComprovanteEntrega{};
  TCheckBox* cbxRelacaoCanhotos{};
  // True: on screen; false: on the printer.
  bool vVisualiza = false;

  void FormShow(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;

 private:
  void fechaComOpcao();
};

}  // namespace vorta
