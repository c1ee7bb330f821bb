// The Trafegus platform: basic credentials and the application code on
// every request, and the state changes of the trips it holds.
#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

// Puts a trip in place without a trip document, in state 0, the same state InsereViagem starts
// with. A code already held goes back to 0.
void ParTrafegus::Viagem(const std::string& codigo) {
  std::lock_guard<std::mutex> l(m_);
  viagens_[codigo] = 0;
}

// Gives -1 for an unknown trip, which no held trip can have: states are 0 at first, then 1 or 2.
int ParTrafegus::EstadoViagem(const std::string& codigo) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = viagens_.find(codigo);
  return it == viagens_.end() ? -1 : it->second;
}

Resposta ParTrafegus::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  // Both credentials are checked before any route, so even an unknown path answers 401 or 403
  // without them.
  if (CredenciaisBasicas(r) != Acesso.Usuario + ":" + Acesso.Senha) {
    s.Problema(onde + ": sem as credenciais da integração");
    return RespostaJson(401, Json{{"error", Json::array({"Acesso negado"})}});
  }
  if (r.Cabecalho("X-App-Trafegus") != Aplicacao) {
    s.Problema(onde + ": sem o código da aplicação em X-App-Trafegus");
    return RespostaJson(403, Json{{"error", Json::array({"Aplicação não autorizada"})}});
  }
  const std::string recurso = Resto(r.Caminho, "/trafegus/");
  if (r.Metodo == "POST" && recurso == "viagem") return InsereViagem(r);
  for (const char* tipo : {"veiculo", "motorista", "ajudante", "transportador"}) {
    if (r.Metodo == "POST" && recurso == tipo) return Cadastra(r, tipo);
    const std::string chave = Resto(r.Caminho, std::string("/trafegus/") + tipo + "/");
    // Carriers can be registered and looked up but not changed; a PUT on one falls through to the
    // 404 at the end.
    if (r.Metodo == "PUT" && !chave.empty() && std::string(tipo) != "transportador")
      return Altera(r, tipo, chave);
    if (r.Metodo == "GET" && !chave.empty()) {
      std::lock_guard<std::mutex> l(m_);
      auto it = cadastros_.find(std::string(tipo) + "/" + chave);
      // An unknown record answers 200 with an "error" member, so the status alone does not tell it
      // from a found one.
      if (it == cadastros_.end())
        return RespostaJson(200, Json{{"error", Json::array({"Registro não encontrado"})}});
      return RespostaJson(200, Json{{"codigo", it->second}});
    }
  }
  std::string viagem = Resto(r.Caminho, "/trafegus/viagem/");
  const size_t barra = viagem.find('/');
  // For "12/status" the slash is at 2: the rest is "/status" and the code "12". The first slash
  // counts, so "1/2/status" does not match.
  if (r.Metodo == "PUT" && barra != std::string::npos && viagem.substr(barra) == "/status") {
    viagem = viagem.substr(0, barra);
    if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
      s.Problema(onde + ": sem o tipo application/json");
    const Json corpo = LeJson(s, r);
    // The order matters: status_viagem is read only after the first check has found it.
    if (!Confere(s, onde, corpo, {{"status_viagem", TipoMembro::Objeto}}) ||
        !Confere(s, onde + " status_viagem", corpo["status_viagem"],
                 {{"id_novo_status", TipoMembro::Numero}}))
      return pares::Recusa("status inválido");
    const Json novo = corpo["status_viagem"]["id_novo_status"];
    if (novo != 1 && novo != 2) {
      s.Problema(onde + ": id_novo_status deveria ser 1 ou 2");
      return pares::Recusa("status inválido");
    }
    std::lock_guard<std::mutex> l(m_);
    auto it = viagens_.find(viagem);
    if (it == viagens_.end())
      return RespostaJson(404, Json{{"error", Json::array({"Viagem não encontrada"})}});
    // Either state replaces whatever was there; no order between 1 and 2 is asked for.
    it->second = novo.get<int>();
    return RespostaJson(201, Json{{"cod_viagem", viagem}, {"status", it->second}});
  }
  return RespostaJson(404, Json{{"error", Json::array({"Recurso não encontrado"})}});
}

}  // namespace vorta::pares
