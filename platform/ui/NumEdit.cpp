#include "platform/ui/NumEdit.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner) {}

double TNumEdit::Value() const {
  std::string text;
  for (char c : Text())
    if (c != '.' && c != ' ') text += c;
  if (text.empty()) return 0;
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw EConvertError("'" + Trim(Text()) + "' não é um número válido para o campo " +
                        LabelOrName(*this));
  return value;
}

void TNumEdit::SetValue(double value) {
  SetText(FormatFloat(Decimals > 0 ? "0." + std::string(Decimals, '0') : "0", value));
}

}  // namespace vorta
