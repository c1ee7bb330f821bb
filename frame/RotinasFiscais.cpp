#include "frame/RotinasFiscais.h"

#include <cstdio>

#include "frame/RotinasDigitos.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

const std::string kCRLF = "\r\n";

std::string twoDigits(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

// The text's digits read as a number and written back with at least
// `digits` digits, as a float format of that many zeros would.
std::string digitsAsNumber(const std::string& texto, size_t digits) {
  std::string d = SomenteNumeros(texto);
  if (d.empty()) StrToFloat(d);  // the run-time's conversion error
  size_t nz = d.find_first_not_of('0');
  d = nz == std::string::npos ? "" : d.substr(nz);
  return d.size() >= digits ? d : std::string(digits - d.size(), '0') + d;
}

}  // namespace

std::string ValidaChaveAcesso(const std::string& Chave, int CodigoEstado,
                              const std::string& CNPJCPF, const std::string& CNPJCPF2,
                              int64_t Numero, int Serie, int Modelo, TDateTime DataEmissao) {
  if (Length(Chave) != 44) return "Chave de Acesso deve possuir 44 dígitos" + kCRLF;
  if (Modulo11(Copy(Chave, 1, 43), 9, false) != Copy(Chave, 44, 1))
    return "Chave de Acesso Inválida!" + kCRLF;
  if (TiraEspacos(CNPJCPF).empty()) return "";

  uint16_t ano, mes, dia;
  DecodeDate(DataEmissao, ano, mes, dia);
  std::string linhas;
  if (StrToInt(Copy(Chave, 1, 2)) != CodigoEstado) linhas += "   Estado inválido" + kCRLF;
  if (Copy(Chave, 5, 2) != twoDigits(mes)) linhas += "   Mês Inválido" + kCRLF;
  if (Copy(Chave, 3, 2) != twoDigits(ano)) linhas += "   Ano Inválido" + kCRLF;

  auto pad14 = [](const std::string& doc) {
    int n = Length(doc);
    return n >= 14 ? doc : std::string(static_cast<size_t>(14 - n), '0') + doc;
  };
  const std::string emitente = Copy(Chave, 7, 14);
  const int serieChave = StrToInt(Copy(Chave, 23, 3));
  // Series 890-899 are notes issued without an issuer document in the key.
  if (emitente != pad14(CNPJCPF) && !CNPJCPF2.empty() && emitente != pad14(CNPJCPF2) &&
      !(serieChave >= 890 && serieChave <= 899))
    linhas += "   CNPJ/CPF inválido" + kCRLF;

  if (StrToInt(Copy(Chave, 21, 2)) != Modelo) linhas += "   Modelo inválido" + kCRLF;
  if (serieChave != Serie) linhas += "   Série inválida" + kCRLF;
  if (StrToInt(Copy(Chave, 26, 9)) != Numero) linhas += "   Número inválido" + kCRLF;

  if (linhas.empty()) return "";
  return "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " + kCRLF + linhas +
         "Por Favor Corrija a Informação e Tente Novamente!";
}

std::string FormataCNPJ(std::string& Texto) {
  std::string d = digitsAsNumber(Texto, 14);
  Texto = Copy(d, 1, 2) + "." + Copy(d, 3, 3) + "." + Copy(d, 6, 3) + "/" + Copy(d, 9, 4) + "-" +
          Copy(d, 13, 2);
  return Texto;
}

std::string FormataCPF(std::string& Texto) {
  std::string d = digitsAsNumber(Texto, 11);
  Texto = Copy(d, 1, 3) + "." + Copy(d, 4, 3) + "." + Copy(d, 7, 3) + "-" + Copy(d, 10, 2);
  return Texto;
}

}  // namespace vorta
