/*
 * The typed number is compared with v_numero_nota, and the OK click passes on to TFilter5 only
 * beyond both refusals, which relies on Recusa not returning.
 */
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"

#include "frame/RotinasControles.h"
#include "platform/core/Format.h"

namespace vorta {

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent* owner) : TFilter5(owner) {
  SetName("F_eDocValidaNumeroNota");
  Caption = "Formulário de Confirmação";
  GroupBox1 = make<TGroupBox>(this, "GroupBox1", this);
  GroupBox1->Caption = "Informe o Número da Nota";
  Label1 = make<TLabel>(this, "Label1", GroupBox1);
  Label1->Caption = "Número";
  Edit1 = make<TEdit>(this, "Edit1", GroupBox1);
  SetActiveControl(Edit1);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TObject* Sender) {
  const std::string digitado = Edit1->Text();
  // An empty entry is refused first, with the focus target passed along, because StrToFloat below
  // has no number to read from it.
  if (digitado.empty()) Recusa("É necessário informar o número da Nota!", mtError, Edit1);
  // Compared as numbers: "01234" is form 1234.
  if (StrToFloat(digitado) != v_numero_nota)
    Recusa("O Número de Documento informado (" + digitado +
               ") não corresponde com a Sequencia correta de Numeração das Notas (" +
               FloatToStr(v_numero_nota) + "). Por favor, verifique!",
           mtError);
  // Reached only with an equal number: for v_numero_nota 1234, "1234" passes and "1235" is
  // refused.
  TFilter5::SpeedButton2Click(Sender);
}

}  // namespace vorta
