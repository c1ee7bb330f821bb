#pragma once
// What the client's files share of the service's JSON: its texts are read
// member by member, each as text whatever its JSON kind, and its dates from
// the service's "YYYY-MM-DD hh:mm:ss".
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/DateTime.h"

namespace vorta::niceplanet {

using Json = nlohmann::ordered_json;

// The answer as JSON; raises Exception with the parser's complaint when it
// is none.
Json Le(const std::string& texto);
// A member as text: a string as it is, a number as written (an integer
// without decimals), true/false, empty when missing or null.
std::string Texto(const Json& objeto, const char* membro);
// Whether the member is true (a JSON true, or a text or number saying so).
bool Verdadeiro(const Json& objeto, const char* membro);
// The first element of a list; an object stands for itself; null otherwise.
const Json& Primeiro(const Json& resposta);
// A date and time of the service's answer read with the format settings in
// force after formatarDataHora; zero when blank or not a date.
TDateTime DataHora(const std::string& texto);
// A member holding a date and time in any of the service's shapes
// ("YYYY-MM-DD hh:mm:ss", "YYYY-MM-DDThh:mm:ss", "DD/MM/YYYY hh:mm:ss");
// zero when missing or not a date.
TDateTime DataHoraMembro(const Json& objeto, const char* membro);
// Whether the answer is the service's "FALSE" (any case).
bool Falso(const std::string& resposta);

}  // namespace vorta::niceplanet
