#pragma once
// What the stand-ins of the outside services share inside: the JSON they
// read and write, and the checks they make of what they receive. A check
// that fails is a problem of the server (the tests fail on any) and the
// peer answers it as the service would, with a client error.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "integrations/standin/ServidorPares.h"

namespace vorta::pares {

using Json = nlohmann::ordered_json;

// The kind a member must have. NumeroTexto is a number written as text with
// a point for its decimals ("12.5"), as the platforms read their measures.
enum class TipoMembro {
  Texto,
  NumeroTexto,
  Numero,
  Booleano,
  Nulo,
  Objeto,
  Lista,
  TextoOuNulo,
  NumeroTextoOuNulo
};

struct Membro {
  std::string Nome;
  TipoMembro Tipo;
};

// The body as JSON; a problem (and a discarded value) when it is none.
Json LeJson(ServidorPares& servidor, const Requisicao& r);
// Every member of the list is in `objeto` with its kind, and no other
// member is; each mismatch is a problem named after `onde`. False when
// anything was wrong.
bool Confere(ServidorPares& servidor, const std::string& onde, const Json& objeto,
             const std::vector<Membro>& membros);
// Texts of the members kept only as far as they are texts.
std::string Texto(const Json& objeto, const char* nome);

Resposta RespostaJson(int status, const Json& corpo);
// The error of a request the peer could not take: 400 with the reasons.
Resposta Recusa(const std::string& motivo);

// The path's part after `prefixo` ("/trafegus/veiculo/ABC" less
// "/trafegus/veiculo/" is "ABC"); empty when it does not start so.
std::string Resto(const std::string& caminho, const std::string& prefixo);
// The Authorization header's basic credentials as "user:password".
std::string CredenciaisBasicas(const Requisicao& r);

}  // namespace vorta::pares
