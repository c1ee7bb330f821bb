/*
 * Turns the service's loosely typed answers into plain texts, flags and dates. Le is the strict
 * step and raises on text that is not JSON; the readers after it give an empty, false or zero
 * value when a member is missing, so callers can chain Primeiro and Texto without testing in
 * between.
 */
#include "livestock/purchasing/U_NicePlanetAPI/Json.h"

#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta::niceplanet {

Json Le(const std::string& texto) {
  try {
    return Json::parse(texto);
  } catch (const nlohmann::json::exception&) {
    throw Exception("Resposta inválida do serviço de monitoramento: " +
                    (Trim(texto).empty() ? std::string("vazia") : Copy(texto, 1, 200)));
  }
}

std::string Texto(const Json& objeto, const char* membro) {
  if (!objeto.is_object()) return {};
  auto it = objeto.find(membro);
  if (it == objeto.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_boolean()) return it->get<bool>() ? "true" : "false";
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number_unsigned()) return std::to_string(it->get<unsigned long long>());
  if (it->is_number_float()) {
    const double v = it->get<double>();
    // A float with no fraction loses its decimals: 12.0 gives "12", while 12.5 stays "12.5".
    if (v == static_cast<double>(static_cast<long long>(v)))
      return std::to_string(static_cast<long long>(v));
    return it->dump();
  }
  // Lists and objects are returned as their JSON text.
  return it->dump();
}

bool Verdadeiro(const Json& objeto, const char* membro) {
  if (!objeto.is_object()) return false;
  auto it = objeto.find(membro);
  if (it == objeto.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  const std::string t = UpperCase(Texto(objeto, membro));
  return t == "TRUE" || t == "1";
}

const Json& Primeiro(const Json& resposta) {
  // Static, so the returned reference stays valid after the call; the other returns refer into
  // resposta, which must outlive them.
  static const Json nada;
  if (resposta.is_array()) return resposta.empty() ? nada : resposta.front();
  if (resposta.is_object()) return resposta;
  return nada;
}

TDateTime DataHora(const std::string& texto) {
  const std::string brasileira = formatarDataHora(texto);
  TDateTime valor;
  if (Trim(brasileira).empty() || !TryStrToDateTime(Trim(brasileira), valor)) return TDateTime();
  return valor;
}

TDateTime DataHoraMembro(const Json& objeto, const char* membro) {
  std::string texto = Trim(Texto(objeto, membro));
  if (texto.size() >= 10 && texto[4] == '-' && texto[7] == '-') {
    if (texto.size() > 10 && texto[10] == 'T') texto[10] = ' ';
    // Ten characters of date, a separator and eight of time make 19; fractions and a time zone
    // after them are dropped.
    return DataHora(texto.substr(0, 19));
  }
  TDateTime valor;
  return !texto.empty() && TryStrToDateTime(texto, valor) ? valor : TDateTime();
}

bool Falso(const std::string& resposta) { return UpperCase(Trim(resposta)) == "FALSE"; }

}  // namespace vorta::niceplanet
