#pragma once
// Padding for the fixed columns of pre-printed forms. Widths count UTF-16
// code units, as the layouts place text by column: "Açúcar" is six wide.
#include <ostream>
#include <string>

namespace vorta {

// Rec preceded by blanks up to QUANT; a text as wide or wider comes back
// whole, so a value too large for its column shows rather than loses digits.
std::string RetRec(const std::string& Rec, int QUANT);
// The same with zeros.
std::string RetZero(const std::string& Texto, int QUANT);
// Texto followed by blanks up to QUANT and cut to QUANT: always QUANT wide.
std::string RetSpace(const std::string& Texto, int QUANT);
// Writes `num` empty lines; a failed write raises.
void PulaLinhas(std::ostream& F, int num);

}  // namespace vorta
