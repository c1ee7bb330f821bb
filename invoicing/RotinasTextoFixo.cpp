#include "invoicing/RotinasTextoFixo.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

std::string Preenche(const std::string& texto, int largura, char com) {
  const int falta = largura - Utf16Length(texto);
  return falta > 0 ? std::string(falta, com) + texto : texto;
}

}  // namespace

std::string RetRec(const std::string& Rec, int QUANT) { return Preenche(Rec, QUANT, ' '); }

std::string RetZero(const std::string& Texto, int QUANT) { return Preenche(Texto, QUANT, '0'); }

std::string RetSpace(const std::string& Texto, int QUANT) {
  if (QUANT <= 0) return "";
  std::u16string texto = Utf8ToUtf16(Texto);
  texto.resize(QUANT, u' ');
  return Utf16ToUtf8(texto);
}

void PulaLinhas(std::ostream& F, int num) {
  for (int i = 0; i < num; ++i) {
    F << "\r\n";
    if (!F) throw Exception("I/O error 101");
  }
}

}  // namespace vorta
