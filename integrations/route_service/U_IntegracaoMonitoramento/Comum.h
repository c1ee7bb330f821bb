#pragma once
// What the unit's parts share: how a value of the database becomes a member
// of a message.
#include <string>

#include "platform/core/DateTime.h"

namespace vorta {

class TField;
class TRemotable;

// A date and time of the database (local time) as the service reads it:
// converted to UTC and marked "Z". A null column gives the zero date.
std::string DataHoraRavex(TDateTime Local);
void DefineDataHora(TRemotable& Objeto, const char* Membro, const TField* Campo);
void DefineDataHora(TRemotable& Objeto, const char* Membro, TDateTime Local);
// A number of the database as its exact decimal value (null: 0).
void DefineDecimal(TRemotable& Objeto, const char* Membro, const TField* Campo);
// A coordinate of the registers (text) as a decimal; 0 when it is none.
void DefineCoordenada(TRemotable& Objeto, const char* Membro, const TField* Campo);
// A sum written with one decimal and a point ("20.1"), whatever the
// workstation's separators.
void DefineDecimalUmaCasa(TRemotable& Objeto, const char* Membro, double Valor);

}  // namespace vorta
