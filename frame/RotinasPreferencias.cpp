/*
 * Saves and restores check-box states as one ini text per database user and form. Both directions
 * gather the boxes with ColetaCaixas and use the control's name as the section, so renaming a box
 * loses its stored state. Saving rewrites the whole text from the boxes found at that moment;
 * loading parses it with LeIni and LeBooleano and touches only the boxes whose section holds a
 * usable value.
 */
#include "frame/RotinasPreferencias.h"

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// SQL%NOTFOUND speaks of the statement run just before it, so nothing may come between the UPDATE
// and the IF. The row is keyed by Oracle's USER, which is why no user name is bound.
constexpr const char* kSqlGravaPreferencia = R"sql(
BEGIN
UPDATE VORTA.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA
WHERE USERNAME = USER AND FORM = :FORM;
IF SQL%NOTFOUND THEN
INSERT INTO VORTA.PREFERENCIA_USUARIO ( ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)
VALUES ( VORTA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA );
END IF;
END;
)sql";

constexpr const char* kSqlCarregaPreferencia = R"sql(
SELECT P.PREFERENCIA
  FROM VORTA.PREFERENCIA_USUARIO P
 WHERE P.USERNAME = USER
   AND P.FORM = :FORM
)sql";

}  // namespace

namespace {

// Walks the tree depth first and appends to caixas, which is not cleared. The two casts are
// independent, so a box that is itself a TWinControl is both collected and searched. A null group
// adds nothing.
void ColetaCaixas(TWinControl* grupo, std::vector<TCustomCheckBox*>& caixas) {
  if (!grupo) return;
  for (int i = 0; i < grupo->ControlCount(); ++i) {
    TControl* controle = grupo->Controls(i);
    if (auto* caixa = dynamic_cast<TCustomCheckBox*>(controle)) caixas.push_back(caixa);
    if (auto* filho = dynamic_cast<TWinControl*>(controle)) ColetaCaixas(filho, caixas);
  }
}

// The Checked values of an ini text, by section (case-insensitive).
std::vector<std::pair<std::string, std::string>> LeIni(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> valores;
  std::string secao;
  std::string::size_type inicio = 0;
  // With <= the last line is read even without a line break: "a\nb" gives the starts 0 and 2, then
  // 4, which is past the size of 3 and ends the loop.
  while (inicio <= texto.size()) {
    auto fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    // The split is at LF alone, so the CR that GravaPreferenciaUsuario writes before it is left to
    // Trim.
    std::string linha = Trim(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
    if (linha.empty() || linha[0] == ';') continue;
    // A lone "[" fails the second test, so size() - 2 cannot go below zero.
    if (linha.front() == '[' && linha.back() == ']') {
      secao = UpperCase(Trim(linha.substr(1, linha.size() - 2)));
      continue;
    }
    auto igual = linha.find('=');
    if (igual == std::string::npos || secao.empty()) continue;
    if (UpperCase(Trim(linha.substr(0, igual))) != "CHECKED") continue;
    valores.emplace_back(secao, Trim(linha.substr(igual + 1)));
  }
  return valores;
}

// "True"/"False" in any case, or a whole number (0 is false); anything else
// is not a Boolean text.
bool LeBooleano(const std::string& texto, bool& valor) {
  const std::string u = UpperCase(texto);
  if (u == "TRUE") return valor = true, true;
  if (u == "FALSE") return valor = false, true;
  if (u.empty()) return false;
  size_t i = (u[0] == '-' || u[0] == '+') ? 1 : 0;
  if (i == u.size()) return false;
  for (size_t j = i; j < u.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(u[j]))) return false;
  // Judged by its digits and never converted, so a long number cannot overflow: "-0" and "000" are
  // false, "10" is true.
  valor = u.find_first_not_of("+-0") != std::string::npos;
  return true;
}

}  // namespace

void GravaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo) {
  std::vector<TCustomCheckBox*> caixas;
  ColetaCaixas(Grupo, caixas);
  std::string ini;
  for (auto* caixa : caixas) {
    if (!ini.empty()) ini += "\r\n";
    ini += "[" + caixa->Name() + "]\r\nChecked=" + (caixa->Checked() ? "True" : "False") + "\r\n";
  }
  auto q = NovaQuery(kSqlGravaPreferencia);
  q->ParamByName("FORM").SetAsString(NomeForm);
  q->ParamByName("PREFERENCIA").SetAsBlobText(ini);
  q->ExecSQL();
}

void CarregaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo) {
  auto q = NovaQuery(kSqlCarregaPreferencia);
  q->ParamByName("FORM").SetAsString(NomeForm);
  q->Open();
  std::string texto;
  // No row or a null column leaves the text empty, which yields no values and changes no box.
  if (!q->IsEmpty() && !q->Fields(0)->IsNull()) {
    Bytes bytes = q->Fields(0)->AsBytes();
    texto.assign(bytes.begin(), bytes.end());
  }
  q->Close();
  // Read in memory: the text never goes through a shared temporary file.
  const auto valores = LeIni(texto);
  std::vector<TCustomCheckBox*> caixas;
  ColetaCaixas(Grupo, caixas);
  for (auto* caixa : caixas) {
    const std::string secao = UpperCase(caixa->Name());
    for (const auto& [nome, valor] : valores) {
      if (nome != secao) continue;
      bool marcado;
      if (LeBooleano(valor, marcado)) caixa->SetChecked(marcado);
      // The first section of that name decides, even when its value is not Boolean; later
      // duplicates are ignored.
      break;
    }
  }
}

}  // namespace vorta
