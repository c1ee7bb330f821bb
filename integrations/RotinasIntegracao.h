#pragma once
// What every client of the outside services shares: the one way a request
// leaves (never while the session's database holds a transaction), the
// reading of a member anywhere in a JSON answer, the date texts the peers
// exchange and the masking of what must not reach a log.
//
//   HttpResponse r = EnviaRequisicao(pedido);            // raises inside a transaction
//   std::string codigo = CampoJson(r.Body, "codigo");    // first scalar of that name
//   std::string data = DataIsoUtc(Now());                 // "2024-03-15T13:00:00.000Z"
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/net/Http.h"

namespace vorta {

class TDatabase;
class TQuery;

// Refuses, before anything is read or sent, while "Data_Base" holds a
// transaction: a request would keep the plant's writers waiting for the
// peer, and a log written on a connection of its own would wait for them.
void ExigeSemTransacao();
// Sends the request as HttpSend does, after ExigeSemTransacao.
HttpResponse EnviaRequisicao(const HttpRequest& Pedido);

// A statement of the program on a connection of an integration's own (its
// log, its register), the values bound by name: an open query owned by the
// caller, or run at once.
Owned<TQuery> AbreQueryNaConexao(TDatabase& Conexao, const char* SQL,
                                 const std::vector<std::pair<std::string, Variant>>& Valores);
void ExecutaSQLNaConexao(TDatabase& Conexao, const char* SQL,
                         const std::vector<std::pair<std::string, Variant>>& Valores);

// The text of the first scalar member whose trimmed name equals Nome (any
// case), searched depth first in document order: an object member inside,
// an array through its first element. A member whose value is an object or
// an array is never the answer; a match with an empty text ends the search
// of its own object only. The answer is read as UTF-8 (a body that is not
// valid UTF-8 is read as Windows-1252), so accented texts come back as they
// were sent. Empty when Json is not an object or holds no such member.
// Numbers come back as JSON writes them ("12.5"), booleans "true"/"false".
std::string CampoJson(const std::string& Json, const std::string& Nome);

// A body received from a peer as UTF-8 text (see CampoJson).
std::string TextoRecebido(const std::string& Corpo);

// Dates as ISO 8601 with milliseconds: the local time converted to UTC and
// marked "Z"; or the local time with its offset ("-03:00", "Z" when 0).
std::string DataIsoUtc(TDateTime Local);
std::string DataIsoComFuso(TDateTime Local);
// An ISO 8601 date or date-time ("2024-03-15", "2024-03-15T10:00:00",
// with fractions, "Z" or an offset) as local time; a text without a zone is
// taken as UTC when ComoUtc, else as local time. False when it is none.
bool LeDataIso(const std::string& Texto, TDateTime& Local, bool ComoUtc = true);

// A number as text with a point for the decimals and no grouping: the
// shortest text that reads back as the same value ("1234.5", "0", "-3").
std::string NumeroComPonto(double Valor);

// The JSON text with the values of the named members (anywhere in it)
// written as "***": a login's uuid, token or access_token before the text
// is logged. In a text that is not JSON each "name": "value" pair of a
// named member is masked all the same.
std::string MascaraMembros(const std::string& Json, const std::vector<std::string>& Membros);

}  // namespace vorta
