/*
 * Runs the dialog that picks which receipts to print: both boxes start ticked, each button stores
 * screen or printer in vVisualiza, and fechaComOpcao then closes the form with mrOk.
 */
#include "edocs/printing/U_eDoc_Impressao_Comprovantes.h"

#include "frame/RotinasControles.h"

namespace vorta {

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Impressão Comprovantes";
  cbxComprovanteEntrega = make<TCheckBox>(this, "cbxComprovanteEntrega", this);
  cbxComprovanteEntrega->Caption = "Comprovante de Entrega";
  cbxComprovanteEntrega->SetChecked(true);
  cbxRelacaoCanhotos = make<TCheckBox>(this, "cbxRelacaoCanhotos", this);
  cbxRelacaoCanhotos->Caption = "Relação de Canhotos";
  cbxRelacaoCanhotos->SetChecked(true);
  B_Imprime->Caption = "Im&prime";
}

void TF_eDoc_Impressao_Comprovantes::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  // Reset at each showing, so a form shown again after a preview starts from the printer.
  vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::fechaComOpcao() {
  if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked())
    Recusa("Não foi selecionado uma opção para impressão!");
  SetModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(TObject*) {
  vVisualiza = false;
  fechaComOpcao();
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form5::B_VisualizaClick(Sender);
  // Set before fechaComOpcao, since whoever reads the flag does so after the dialog has closed.
  vVisualiza = true;
  fechaComOpcao();
}

}  // namespace vorta
