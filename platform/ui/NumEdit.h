#pragma once
// A numeric edit of the utility kit: the person types a number with the
// decimal comma (thousands points are allowed); Value reads it, 0 when the
// text is empty, and SetValue writes it with Decimals places. A text that is
// no number is refused, naming the edit by its label.
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTNumEdit{"TNumEdit", &kTCustomEdit};

class TNumEdit : public TCustomEdit {
  VORTA_CLASS(kTNumEdit)
 public:
  explicit TNumEdit(TComponent* owner);
  int Decimals = 0;
  double Value() const;
  void SetValue(double value);
  void ValidateEdit() override { Value(); }
};

}  // namespace vorta
