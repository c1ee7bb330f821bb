#pragma once
// The boleto numbering asks, before it takes the next "nosso número" of a
// bank account, whether the range the bank assigned to the account is used
// up; the clerk is warned in a modal form when the range has run out or is
// about to.
#include <string>

#include "frame/C_Form5.h"
#include "platform/core/Variant.h"

namespace vorta {

class TF_MensagemNossoNumero : public TF_Single_Form5 {
 public:
  explicit TF_MensagemNossoNumero(TComponent* owner);
  ~TF_MensagemNossoNumero() override;

  TLabel* lblMensagem{};
  TLabel* Label1{};
};

extern TF_MensagemNossoNumero* F_MensagemNossoNumero;

// Whether the next nosso número of the bank's account lies beyond the end of
// its range. Warns (modally) when the range has run out, and early when the
// account asks for it. A failure while checking is raised, never taken as
// "the range is fine": the boleto step stops and the error is shown.
bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);

// Shows the warning form with `Mensagem`; the form is freed afterwards, also
// on failure.
void MostraMensagemNossoNumero(const std::string& Mensagem);

}  // namespace vorta
