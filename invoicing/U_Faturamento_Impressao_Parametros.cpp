/*
 * Asks for a first and a last romaneio number and leaves them for the caller that shows it
 * modally. FormShow clears the fields and the accepted range; B_OKClick checks what was typed,
 * copies it into Romaneio_Inicial and Romaneio_Final and then sets mrOk. Cancelling leaves both at
 * 0.
 */
#include "invoicing/U_Faturamento_Impressao_Parametros.h"

#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros = nullptr;

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(TComponent* owner)
    : TFilter(owner) {
  Caption = "Impressão";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Romaneio Inicial";
  NumEdit1 = make<TEdit>(this, "NumEdit1", this);
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Romaneio Final";
  NumEdit2 = make<TEdit>(this, "NumEdit2", this);
}

TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros() {
  // The test keeps the destruction of one instance from clearing a global that points at another.
  if (F_Faturamento_Impressao_Parametros == this) F_Faturamento_Impressao_Parametros = nullptr;
}

int TF_Faturamento_Impressao_Parametros::RomaneioInicial() const {
  return StrToIntDef(Trim(NumEdit1->Text()), 0);
}

int TF_Faturamento_Impressao_Parametros::RomaneioFinal() const {
  return StrToIntDef(Trim(NumEdit2->Text()), 0);
}

void TF_Faturamento_Impressao_Parametros::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  NumEdit1->SetText("");
  NumEdit2->SetText("");
  Romaneio_Inicial = 0;
  Romaneio_Final = 0;
  NumEdit1->SetFocus();
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(TObject*) {
  // A negative number is no romaneio either: the message asks for more than zero.
  if (RomaneioInicial() <= 0 || RomaneioFinal() <= 0) {
    // The checks count on Recusa not returning, since nothing else here stops the method from
    // accepting the range.
    Recusa("Romaneio inicial e/ou final deve ser maior que ZERO !", mtError, NumEdit1);
  }
  // Equal numbers pass: 15 to 15 is a range of one romaneio, while 20 to 15 is refused.
  if (RomaneioInicial() > RomaneioFinal()) {
    Recusa("Romaneio inicial não pode ser maior que o final !", mtError, NumEdit1);
  }
  Romaneio_Inicial = RomaneioInicial();
  Romaneio_Final = RomaneioFinal();
  SetModalResult(mrOk);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

}  // namespace vorta
