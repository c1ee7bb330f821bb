#pragma once
// The screens this version does not carry.
#include <string>

namespace vorta {

// Raised by the buttons that lead to screens this version does not carry.
void TelaIndisponivel(const std::string& Nome);

}  // namespace vorta
