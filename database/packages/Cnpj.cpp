/*
 * Checks a company tax id by reducing it to its digits and computing both check digits again from
 * the first twelve.
 */
#include "database/packages/Cnpj.h"

#include <string>

namespace vorta {

namespace {

// Modulo 11 with weights running 2..9 from the right: remainder 0 or 1
// gives digit 0, else 11 - remainder.
int CheckDigit(const std::string& digits) {
  int sum = 0;
  int weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  // A sum of 102 leaves 3 and gives digit 8.
  int rest = sum % 11;
  return rest < 2 ? 0 : 11 - rest;
}

}  // namespace

bool CnpjValido(std::string_view cnpj) {
  std::string digits;
  for (char c : cnpj) {
    if (c >= '0' && c <= '9')
      digits.push_back(c);
    else if (c != '.' && c != '/' && c != '-' && c != ' ')
      return false;
  }
  if (digits.size() != 14) return false;
  // Fourteen zeros would pass the check below, so repeats are refused first.
  if (digits.find_first_not_of(digits[0]) == std::string::npos) return false;
  std::string body = digits.substr(0, 12);
  int first = CheckDigit(body);
  // The second digit also covers the first.
  body.push_back(static_cast<char>('0' + first));
  int second = CheckDigit(body);
  return digits[12] - '0' == first && digits[13] - '0' == second;
}

}  // namespace vorta
