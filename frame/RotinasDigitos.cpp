#include "frame/RotinasDigitos.h"

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

std::u16string u16Digitos(const std::string& s) { return Utf8ToUtf16(s); }
std::string u8Digitos(const std::u16string& s) { return Utf16ToUtf8(s); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The run-time's integer conversion of one character: a non-digit raises
// the same error StrToInt gives.
int digitOf(char16_t c) {
  if (!isDigit(c)) return StrToInt(u8Digitos(std::u16string(1, c)));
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
  std::u16string w = u16Digitos(Numero);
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
  std::u16string w = u16Digitos(Numero);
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
  std::u16string w = u16Digitos(CodigoBarras);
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
  std::u16string w = u16Digitos(Linha);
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

int ModuloArrecadacao(const std::string& Codigo) {
  std::u16string w = u16Digitos(Codigo);
  return w.size() >= 3 && (w[2] == u'6' || w[2] == u'7') ? 10 : 11;
}

bool ValidaCodigoBarrasArrecadacao(const std::string& CodigoBarras) {
  std::u16string w = u16Digitos(CodigoBarras);
  if (w.size() > 44) return false;
  std::u16string base = w.substr(0, 3) + (w.size() > 4 ? w.substr(4) : std::u16string());
  const int geral = w.size() >= 4 && isDigit(w[3]) ? w[3] - u'0' : 0;
  return CalculaDigitoVerificador(u8Digitos(base), ModuloArrecadacao(CodigoBarras)) == geral;
}

std::string LinhaDigitavelArrecadacao(const std::string& CodigoBarras) {
  std::u16string w = u16Digitos(CodigoBarras);
  const int modulo = ModuloArrecadacao(CodigoBarras);
  std::string linha;
  for (size_t bloco = 0; bloco < 4; ++bloco) {
    const std::string parte = u8Digitos(bloco * 11 < w.size() ? w.substr(bloco * 11, 11) : u"");
    linha += parte + std::to_string(CalculaDigitoVerificador(parte, modulo));
  }
  return linha;
}

bool ValidaLinhaDigitavelArrecadacao(const std::string& Linha) {
  std::u16string w = u16Digitos(Linha);
  if (w.size() != 48) return false;
  const int modulo = ModuloArrecadacao(Linha);
  for (size_t bloco = 0; bloco < 4; ++bloco) {
    std::u16string b = w.substr(bloco * 12, 12);
    const int digito = isDigit(b[11]) ? b[11] - u'0' : -1;
    if (CalculaDigitoVerificador(u8Digitos(b.substr(0, 11)), modulo) != digito) return false;
  }
  return true;
}

std::string CodigoBarrasDaLinhaArrecadacao(const std::string& Linha) {
  std::u16string w = u16Digitos(Linha);
  std::u16string codigo;
  for (size_t bloco = 0; bloco * 12 < w.size() && bloco < 4; ++bloco)
    codigo += w.substr(bloco * 12, 11);
  return u8Digitos(codigo);
}

std::string CodigoBarrasDaLinhaDigitavel(const std::string& Linha) {
  std::u16string w = u16Digitos(Linha);
  auto trecho = [&w](size_t inicio, size_t tamanho) {
    return inicio < w.size() ? w.substr(inicio, tamanho) : std::u16string();
  };
  return u8Digitos(trecho(0, 3) + trecho(3, 1) + trecho(32, 1) + trecho(33, 14) + trecho(4, 5) +
                   trecho(10, 10) + trecho(21, 10));
}

namespace {

std::vector<int> DigitosDoDocumento(const std::string& Texto) {
  std::vector<int> d;
  for (char c : Texto) {
    if (c >= '0' && c <= '9')
      d.push_back(c - '0');
    else if (c != '.' && c != '-' && c != '/' && c != ' ')
      return {};
  }
  return d;
}

bool Repetido(const std::vector<int>& d) {
  for (int x : d)
    if (x != d.front()) return false;
  return true;
}

}  // namespace

bool ValidaDigitosCPF(const std::string& CPF) {
  const std::vector<int> d = DigitosDoDocumento(CPF);
  if (d.size() != 11 || Repetido(d)) return false;
  for (int n : {9, 10}) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += d[i] * (n + 1 - i);
    const int resto = soma * 10 % 11;
    if ((resto == 10 ? 0 : resto) != d[n]) return false;
  }
  return true;
}

bool ValidaDigitosCNPJ(const std::string& CNPJ) {
  const std::vector<int> d = DigitosDoDocumento(CNPJ);
  if (d.size() != 14 || Repetido(d)) return false;
  static constexpr int kPesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int n : {12, 13}) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += d[i] * kPesos[i + 13 - n];
    const int resto = soma % 11;
    if ((resto < 2 ? 0 : 11 - resto) != d[n]) return false;
  }
  return true;
}

std::string DigitoContaBradesco(const std::string& Numero) {
  std::u16string w = u16Digitos(Numero);
  if (w.size() > 7) throw EConvertError("'" + Numero + "' has more than 7 digits");
  w = std::u16string(7 - w.size(), u'0') + w;
  static constexpr int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (size_t i = 0; i < 7; ++i) soma += digitOf(w[i]) * kPesos[i];
  int resto = soma % 11;
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

}  // namespace vorta
