#pragma once
// A rich-text memo as progress logs use it: each line keeps the colour and
// weight the insertion point had when it was added.
#include <string>
#include <vector>

#include "platform/ui/StdCtrls.h"

namespace vorta {

inline constexpr TClassInfo kTCustomRichEdit{"TCustomRichEdit", &kTCustomMemo};
inline constexpr TClassInfo kTRichEdit{"TRichEdit", &kTCustomRichEdit};

struct TTextAttributes {
  TColor Color = clBlack;
  bool Bold = false;
};

class TRichEdit : public TCustomMemo {
  VORTA_CLASS(kTRichEdit)
 public:
  explicit TRichEdit(TComponent* owner);

  // The attributes the next added line takes.
  TTextAttributes SelAttributes;
  // Adds a line with the current attributes.
  void AddLine(const std::string& text);
  // The attributes of line `index` (black and regular for lines written
  // otherwise).
  TTextAttributes LineAttributes(int index) const;

 private:
  std::vector<TTextAttributes> attributes_;
};

}  // namespace vorta
