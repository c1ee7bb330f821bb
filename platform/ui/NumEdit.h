#pragma once
// A numeric edit of the utility kit: the person types a number with the
// decimal comma (thousands points are allowed: "1.250,5"); a point that
// groups no thousands is the decimal point ("10.5" is ten and a half, as
// the keypad's point types it). Value reads it, 0 when the text is empty,
// and SetValue writes it with Decimals places, or as DisplayFormat says
// when the screen gives one ("###,###,##0.00" writes the thousands marks,
// which Value reads back). A text that is no number is
// refused, naming the edit by its label; so is one with more decimal places
// than Decimals when LimitaDecimais is set (an editor of whole boxes takes
// no fraction).
#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTNumEdit{"TNumEdit", &kTCustomEdit};

class TNumEdit : public TCustomEdit {
  VORTA_CLASS(kTNumEdit)
 public:
  explicit TNumEdit(TComponent* owner);
  int Decimals = 0;
  bool LimitaDecimais = false;
  std::string DisplayFormat;
  double Value() const;
  void SetValue(double value);
  void ValidateEdit() override { Value(); }
};

}  // namespace vorta
