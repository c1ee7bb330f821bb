#include "frame/RotinasDigitos.h"

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

std::u16string u16(const std::string& s) { return Utf8ToUtf16(s); }
std::string u8(const std::u16string& s) { return Utf16ToUtf8(s); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The run-time's integer conversion of one character: a non-digit raises
// the same error StrToInt gives.
int digitOf(char16_t c) {
  if (!isDigit(c)) return StrToInt(u8(std::u16string(1, c)));
  return c - u'0';
}

// Digits of the text at 1-based positions 1..size; positions past the text
// count as 0.
std::vector<int> digitsPadded(const std::u16string& w, size_t size) {
  std::vector<int> d(size + 1, 0);
  for (size_t i = 0; i < w.size() && i < size; ++i) d[i + 1] = digitOf(w[i]);
  return d;
}

}  // namespace

std::string Modulo11(const std::string& Numero, int PesoMaximo, bool RestoBruto) {
  std::u16string w = u16(Numero);
  int soma = 0, peso = 2;
  for (size_t i = w.size(); i-- > 0;) {
    soma += digitOf(w[i]) * peso;
    peso = peso >= PesoMaximo ? 2 : peso + 1;
  }
  int resto = soma % 11;
  if (RestoBruto) return std::to_string(resto);
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

int CalculaDigitoVerificador(const std::string& Numero, int Modulo) {
  if (Modulo != 10 && Modulo != 11) return 0;
  std::u16string w = u16(Numero);
  int soma = 0, peso = 2;
  for (size_t i = w.size(); i-- > 0;) {
    if (!isDigit(w[i])) continue;
    int produto = (w[i] - u'0') * peso;
    if (Modulo == 10) {
      soma += produto / 10 + produto % 10;
      peso = peso == 2 ? 1 : 2;
    } else {
      soma += produto;
      peso = peso == 9 ? 2 : peso + 1;
    }
  }
  if (Modulo == 10) return soma % 10 == 0 ? 0 : 10 - soma % 10;
  int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

bool ValidaCodigoBarras(const std::string& CodigoBarras) {
  std::u16string w = u16(CodigoBarras);
  if (w.size() < 5 || w.size() > 44) return false;
  std::vector<int> d = digitsPadded(w, 44);
  int soma = 0, peso = 2;
  for (int pos = 44; pos >= 1; --pos) {
    if (pos == 5) continue;
    soma += d[pos] * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int dv = 11 - soma % 11;
  if (dv >= 10) dv = 1;
  return d[5] == dv;
}

bool ValidaLinhaDigitavel(const std::string& Linha) {
  std::u16string w = u16(Linha);
  if (w.size() < 32 || w.size() > 47) return false;
  std::vector<int> d = digitsPadded(w, 47);
  auto campoConfere = [&d](int inicio, int fim) {
    int soma = 0, peso = 2;
    for (int pos = fim; pos >= inicio; --pos) {
      int produto = d[pos] * peso;
      soma += produto > 9 ? produto / 10 + produto % 10 : produto;
      peso = peso == 2 ? 1 : 2;
    }
    return d[fim + 1] == (10 - soma % 10) % 10;
  };
  return campoConfere(1, 9) && campoConfere(11, 20) && campoConfere(22, 31);
}

std::string DigitoContaBradesco(const std::string& Numero) {
  std::u16string w = u16(Numero);
  if (w.size() > 7) throw EConvertError("'" + Numero + "' has more than 7 digits");
  w = std::u16string(7 - w.size(), u'0') + w;
  static constexpr int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (size_t i = 0; i < 7; ++i) soma += digitOf(w[i]) * kPesos[i];
  int resto = soma % 11;
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

}  // namespace vorta
