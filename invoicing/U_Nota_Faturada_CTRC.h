#pragma once
// "Opções": what the freight button of the invoiced notes list does when the
// romaneio's notes already have a freight document - edit the romaneio's
// documents or generate another one for the notes selected.
#include "frame/C_Filter5.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_Nota_Faturada_CTRC : public TFilter5 {
 public:
  explicit TF_Nota_Faturada_CTRC(TComponent* owner);

  TRadioGroup* cxRadioGroup1{};  // "Editar CTRC" (0), "Gerar CTRC" (1)
  TQuery* Q_FreteCTRC{};         // the freight documents of the romaneio's notes

  void SpeedButton2Click(TObject* Sender) override;
};

}  // namespace vorta
