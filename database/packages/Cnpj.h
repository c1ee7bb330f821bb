#pragma once
#include <string_view>

namespace vorta {

// A CNPJ (company tax id) whose two check digits are right. Dots, slash,
// dash and blanks of the printed form are ignored; anything else, a length
// other than 14 digits, or one digit repeated throughout is invalid.
bool CnpjValido(std::string_view cnpj);

}  // namespace vorta
