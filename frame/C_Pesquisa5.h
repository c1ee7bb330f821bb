#pragma once
// The second-generation search window: a plain screen whose tool bar carries
// the search button, with the pop-up item "&Localizar" (F9) that runs the
// same search from any field. Descendants lay out their filters and supply
// the search itself in SpeedButton1Click.
#include "frame/C_Form5.h"

namespace vorta {

class TF_Pesquisa5 : public TF_Single_Form5 {
 public:
  explicit TF_Pesquisa5(TComponent* owner);

  TSpeedButton* SpeedButton1;
  TMenuItem* Localizar1;

  // The search; the base has none.
  virtual void SpeedButton1Click(TObject* Sender);
};

}  // namespace vorta
