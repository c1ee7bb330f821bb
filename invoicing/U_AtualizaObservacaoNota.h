#pragma once
// The body observation of the notes selected on the invoiced-notes screen:
// replaces it, or adds the typed text after it, on the notes still in
// situation 'G'; printed, cancelled and denied notes keep theirs.
#include "frame/C_Filter.h"

namespace vorta {

class TF_AtualizaObservacaoNota : public TFilter {
 public:
  explicit TF_AtualizaObservacaoNota(TComponent* owner);
  ~TF_AtualizaObservacaoNota() override;

  TMemo* Memo1{};
  TRadioButton* RuzaviRadioButton1{};  // "Sobrepor"
  TRadioButton* RuzaviRadioButton2{};  // "Acrescentar"

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
};

extern TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota;

}  // namespace vorta
