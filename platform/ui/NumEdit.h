#pragma once
// A numeric edit of the utility kit: the person types a number with the
// decimal comma (thousands points are allowed); Value reads it, 0 when the
// text is empty or no number, and SetValue writes it with Decimals places.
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
};

}  // namespace vorta
