/*
 * Turns a raw Oracle error text into wording for the user. Both public functions take the first
 * error code that FirstOraError finds and branch on it: codes 20000 to 20999 give the message a
 * package raised, cut out by ApplicationText. For other codes MensagemErro tries a table of fixed
 * sentences and falls back to the raw text, while MensagemPkg gives nothing.
 */
#include "database/packages/ErrorText.h"

#include <cctype>
#include <map>

namespace vorta {

namespace {

// Code stays -1 when the text holds no error number; that is neither in the application range nor
// in the known table, so both callers take their fallback.
struct OraError {
  int Code = -1;
  size_t TextStart = 0;  // first character after "ORA-nnnnn:" and its blanks
};

// The first "ORA-nnnnn" of the text.
OraError FirstOraError(std::string_view raw) {
  for (size_t at = raw.find("ORA-"); at != std::string_view::npos; at = raw.find("ORA-", at + 1)) {
    size_t digits = at + 4;
    if (digits + 5 > raw.size()) break;
    int code = 0;
    bool ok = true;
    for (size_t i = digits; i < digits + 5; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(raw[i]))) {
        ok = false;
        break;
      }
      code = code * 10 + (raw[i] - '0');
    }
    // A malformed match such as "ORA-12x45" is passed over and the search resumes one character
    // further on; only a text too short for five digits ends it early.
    if (!ok) continue;
    size_t text = digits + 5;
    if (text < raw.size() && raw[text] == ':') ++text;
    while (text < raw.size() && raw[text] == ' ') ++text;
    return {code, text};
  }
  return {};
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsApplicationError(int code) { return code >= 20000 && code <= 20999; }

std::string ApplicationText(std::string_view raw, const OraError& error) {
  std::string_view text = raw.substr(error.TextStart);
  // The message stops at the first call-stack entry: "ORA-20001: Saldo insuficiente ORA-06512: at
  // ..." gives "Saldo insuficiente", and the trim removes the line break or blank left before the
  // stack.
  size_t stack = text.find("ORA-06512");
  if (stack != std::string_view::npos) text = text.substr(0, stack);
  return std::string(TrimBlanks(text));
}

const std::map<int, const char*>& KnownErrors() {
  static const std::map<int, const char*> known = {
      {1, "Registro já cadastrado. Verifique os dados que não podem se repetir."},
      {54, "Registro em uso por outro usuário. Tente novamente em instantes."},
      {60, "Registro em uso por outro usuário. Tente novamente em instantes."},
      {904, "Campo inexistente no banco de dados."},
      {942, "Tabela ou visão inexistente no banco de dados."},
      {1400, "Campo obrigatório não informado."},
      {1403, "Nenhum registro encontrado."},
      {1407, "Campo obrigatório não informado."},
      {1722, "Número inválido."},
      {2289, "Sequência inexistente no banco de dados."},
      {2291, "Registro relacionado não encontrado."},
      {2292, "Registro não pode ser excluído pois possui registros dependentes."},
      {12899, "Valor maior que o tamanho do campo."},
  };
  return known;
}

}  // namespace

std::string MensagemErro(std::string_view raw) {
  OraError error = FirstOraError(raw);
  if (IsApplicationError(error.Code)) return ApplicationText(raw, error);
  auto known = KnownErrors().find(error.Code);
  if (known != KnownErrors().end()) return known->second;
  return std::string(raw);
}

std::optional<std::string> MensagemPkg(std::string_view raw) {
  OraError error = FirstOraError(raw);
  if (!IsApplicationError(error.Code)) return std::nullopt;
  return ApplicationText(raw, error);
}

}  // namespace vorta
