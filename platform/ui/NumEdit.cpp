/*
 * Converts between the edit's text and a double. Value drops spaces, decides whether points group
 * thousands or mark the decimals, and only then parses; SetValue formats the number and stores it
 * as text.
 */
#include "platform/ui/NumEdit.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner) {}

namespace {

// "1.250" and "12.345.678": points between groups of three digits, the
// first group not starting with a zero.
bool AgrupaMilhares(const std::string& text) {
  size_t i = text[0] == '-' ? 1 : 0;
  size_t grupo = 0;
  bool primeiro = true;
  // A leading zero rules out grouping, so "0.125" is read as a fraction.
  if (i >= text.size() || text[i] == '0') return false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.') {
      if (grupo == 0 || grupo > 3 || (!primeiro && grupo != 3)) return false;
      primeiro = false;
      grupo = 0;
    } else if (text[i] >= '0' && text[i] <= '9') {
      ++grupo;
    } else {
      return false;
    }
  }
  // At least one point and a full last group are needed: "1.250" passes, "12.34" and "1250" do
  // not.
  return !primeiro && grupo == 3;
}

}  // namespace

double TNumEdit::Value() const {
  std::string text;
  for (char c : Text())
    if (c != ' ') text += c;
  if (text.empty()) return 0;
  auto refuse = [this] {
    return EConvertError("'" + Trim(Text()) + "' não é um número válido para o campo " +
                         LabelOrName(*this));
  };
  const char decimal = DefaultFormatSettings().DecimalSeparator;
  // With a decimal comma, "1.250,5" becomes "1250,5" and "1.250" becomes "1250", while "10.5" goes
  // to the next branch and becomes "10,5".
  if (text.find(decimal) != std::string::npos || AgrupaMilhares(text)) {
    std::erase(text, '.');
  } else if (size_t point = text.find('.'); point != std::string::npos) {
    // Several points that group no thousands, as in "1.2.3", have no reading as a number.
    if (text.find('.', point + 1) != std::string::npos) throw refuse();
    text[point] = decimal;
  }
  double value = 0;
  if (!TryStrToFloat(text, value)) throw refuse();
  if (LimitaDecimais) {
    const size_t comma = text.find(decimal);
    // Counts the characters after the separator: "1,25" gives 4 - 1 - 1 = 2 places.
    if (comma != std::string::npos && text.size() - comma - 1 > static_cast<size_t>(Decimals))
      throw refuse();
  }
  return value;
}

void TNumEdit::SetValue(double value) {
  if (!DisplayFormat.empty()) return SetText(FormatFloat(DisplayFormat, value));
  SetText(FormatFloat(Decimals > 0 ? "0." + std::string(Decimals, '0') : "0", value));
}

}  // namespace vorta
