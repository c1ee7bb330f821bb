#pragma once
// The frame's routines on dates: month names, a date's fields, a month's first day.
#include <string>

#include "platform/core/DateTime.h"

namespace vorta {

// "Janeiro" .. "Dezembro"; an empty text outside 1..12.
std::string NomeMes(int Mes);
std::string MesPorExtenso(int Mes);
// Year, month, day, hour, minute, second, millisecond as 16-bit fields.
DateParts DecodificaDataHora(TDateTime DataHora);
// Midnight of the first day of the date's month.
TDateTime PrimeiroDiaMes(TDateTime Data);

}  // namespace vorta
