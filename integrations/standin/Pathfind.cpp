// The Pathfind platform: its login and the route's load, release and
// reversal, each request checked member by member.
#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

int ParPathfind::TokensEmitidos() const {
  std::lock_guard<std::mutex> l(m_);
  return tokens_;
}

// Copies the token out while m_ is held, so a login running at the same moment can't change it
// halfway through the read.
std::string ParPathfind::UltimoToken() const {
  std::lock_guard<std::mutex> l(m_);
  return token_;
}

// An unknown route gives an empty list, the same answer as a route loaded with no pois.
std::vector<std::string> ParPathfind::Pois(const std::string& rota) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = pois_.find(rota);
  return it == pois_.end() ? std::vector<std::string>{} : it->second;
}

// Finishes a release from outside the requests: with LiberaAoPedir off, a requested route stays
// PENDING until this runs. Repeating it changes nothing.
void ParPathfind::Libera(const std::string& rota) {
  std::lock_guard<std::mutex> l(m_);
  liberadas_.insert(rota);
}

Resposta ParPathfind::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (r.Metodo == "POST" && r.Caminho == "/pathfind/login") {
    if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
      s.Problema(onde + ": sem o tipo application/json");
    const Json login = LeJson(s, r);
    if (!Confere(s, onde, login,
                 {{"operationCode", TipoMembro::Texto},
                  {"userCode", TipoMembro::Texto},
                  {"uuid", TipoMembro::Texto}}))
      return pares::Recusa("login inválido");
    if (Texto(login, "operationCode") != Operador || Texto(login, "userCode") != Usuario ||
        Texto(login, "uuid") != Uuid)
      return RespostaJson(401, Json{{"message", "Usuário ou uuid inválido"}});
    // Each login replaces the one valid token. With tokens_ at 1 it issues "tk-pathfind-2", and
    // requests still carrying "tk-pathfind-1" then get 401.
    std::lock_guard<std::mutex> l(m_);
    token_ = "tk-pathfind-" + std::to_string(++tokens_);
    return RespostaJson(200, Json{{"token", token_}, {"expiresIn", 7200}});
  }

  {
    std::lock_guard<std::mutex> l(m_);
    // Without the empty test, a bare "Bearer " would match an empty token_. The block ends the
    // lock here because the branches below take m_ again, and a std::mutex can't be locked twice
    // by one thread.
    if (token_.empty() || r.Cabecalho("Authorization") != "Bearer " + token_) {
      s.Problema(onde + ": sem o token emitido");
      return RespostaJson(401, Json{{"message", "Token inválido"}});
    }
  }
  if (r.Metodo == "POST" && r.Caminho == "/pathfind/carregamento") {
    const Json cargas = LeJson(s, r);
    // The array test has to come first, since an object with a single member also has size 1.
    if (!cargas.is_array() || cargas.size() != 1) {
      s.Problema(onde + ": o corpo deveria ser uma lista de uma carga");
      return pares::Recusa("corpo inválido");
    }
    if (!Confere(s, onde, cargas[0], {{"idRoute", TipoMembro::Texto}, {"pois", TipoMembro::Lista}}))
      return pares::Recusa("carga inválida");
    std::vector<std::string> pois;
    for (const Json& p : cargas[0]["pois"]) {
      // A poi of another type is reported but kept as its JSON text, so the number 12 is stored as
      // "12".
      if (!p.is_string()) s.Problema(onde + ": poi que não é texto");
      pois.push_back(p.is_string() ? p.get<std::string>() : p.dump());
    }
    std::lock_guard<std::mutex> l(m_);
    // Loading the same route again replaces its list of pois.
    pois_[Texto(cargas[0], "idRoute")] = pois;
    return RespostaJson(200, Json{{"message", "Carregamento confirmado"}});
  }
  std::string rota = Resto(r.Caminho, "/pathfind/rotas/");
  const size_t barra = rota.find('/');
  // Cut out before rota is shortened: "R1/liberacao" gives acao "liberacao" and rota "R1". With no
  // slash, acao is empty and the whole text remains the route.
  const std::string acao = barra == std::string::npos ? "" : rota.substr(barra + 1);
  rota = rota.substr(0, barra);
  std::lock_guard<std::mutex> l(m_);
  // Only a loaded route can be released, queried or reversed.
  if (rota.empty() || !pois_.count(rota))
    return RespostaJson(404, Json{{"message", "Rota não encontrada"}});
  if (acao == "liberacao" && r.Metodo == "POST") {
    if (Json::parse(r.Corpo, nullptr, false) != Json::object())
      s.Problema(onde + ": o corpo deveria ser {}");
    pedidas_.insert(rota);
    if (LiberaAoPedir) liberadas_.insert(rota);
    return RespostaJson(202, Json{{"message", "Liberação solicitada"}});
  }
  // A loaded route whose release was never requested also reads PENDING.
  if (acao == "liberacao" && r.Metodo == "GET")
    return RespostaJson(200, Json{{"status", liberadas_.count(rota) ? "DONE" : "PENDING"}});
  if (acao == "reversao" && r.Metodo == "POST") {
    // Reversing an unreleased route changes nothing, so a pending request survives. After a real
    // reversal the route stays loaded and can be released again.
    if (!liberadas_.count(rota)) return RespostaJson(200, Json{{"status", "NOT_RELEASED"}});
    liberadas_.erase(rota);
    pedidas_.erase(rota);
    return RespostaJson(200, Json{{"status", "REVERTED"}});
  }
  return RespostaJson(404, Json{{"message", "Recurso não encontrado"}});
}

}  // namespace vorta::pares
