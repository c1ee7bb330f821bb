#include "platform/ui/NumEdit.h"

#include <string>

#include "platform/core/Format.h"

namespace vorta {

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner) {}

double TNumEdit::Value() const {
  std::string text;
  for (char c : Text())
    if (c != '.' && c != ' ') text += c;
  return StrToFloatDef(text, 0);
}

void TNumEdit::SetValue(double value) {
  SetText(FormatFloat(Decimals > 0 ? "0." + std::string(Decimals, '0') : "0", value));
}

}  // namespace vorta
