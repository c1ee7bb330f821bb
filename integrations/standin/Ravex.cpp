// The Ravex platform: its form login and the invoiced trip with its
// deliveries, notes and items, each request checked member by member.
#include <regex>

#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

namespace {

// Puts the answer in the platform's envelope: an id of "7" goes out as success true with data "7".
// Callers also pass objects and arrays as the data.
Resposta Sucesso(const Json& dado) {
  return RespostaJson(200, Json{{"success", true}, {"data", dado}});
}
// The HTTP status and the success flag are chosen apart. Several lookups that find nothing answer
// 200 with success false, so a client has to read the flag and not just the status.
Resposta Insucesso(int status, const std::string& mensagem) {
  return RespostaJson(status, Json{{"success", false}, {"message", mensagem}});
}

// An ISO 8601 date-time in UTC with milliseconds.
bool DataUtc(const Json& v) {
  // regex_match must cover the whole text, so "2024-05-01T10:00:00.000Z" passes and
  // "2024-05-01T10:00:00Z" does not. Only the digit layout is tested: a month of 13 passes too.
  // Being static, the pattern is compiled once.
  static const std::regex formato(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
  return v.is_string() && std::regex_match(v.get<std::string>(), formato);
}

// A customer as a reference point: registered with its city, changed
// without it.
std::vector<Membro> PontoReferencia(bool comCidade) {
  std::vector<Membro> m;
  for (const char* nome : {"codigo", "tipoPessoa", "cnPjCpf", "numeroIdentificacao", "nome",
                           "telefone", "email", "contato", "endereco", "complemento", "bairro",
                           "cep", "latitude", "longitude", "grupoReferenciaId"})
    m.push_back({nome, TipoMembro::Texto});
  if (comCidade) m.push_back({"cidadeId", TipoMembro::Texto});
  return m;
}

// The path's parts after "/ravex/".
std::vector<std::string> Partes(const std::string& caminho) {
  std::vector<std::string> partes;
  std::string resto = Resto(caminho, "/ravex/");
  size_t i = 0;
  // The bound is inclusive so that an empty rest still yields one empty part, and callers can read
  // p[0] without a size test. A rest of "viagens/7/entregas" gives three parts; "viagens/" gives
  // "viagens" and an empty one, so a trailing slash changes the size that the routes are matched
  // on.
  while (i <= resto.size()) {
    const size_t j = resto.find('/', i);
    partes.push_back(resto.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return partes;
}

}  // namespace

int ParRavex::TokensEmitidos() const {
  std::lock_guard<std::mutex> l(m_);
  return tokens_;
}

std::string ParRavex::UltimoToken() const {
  std::lock_guard<std::mutex> l(m_);
  return token_;
}

// Gives "ativa" or "cancelada" for a held trip and an empty string for an unknown id.
std::string ParRavex::SituacaoViagem(const std::string& id) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = viagens_.find(id);
  return it == viagens_.end() ? "" : it->second;
}

// The bodies come back as received, in order of arrival. Atende adds one only after its members
// pass Confere, so refused deliveries don't appear; the same goes for Notas and Itens.
std::vector<std::string> ParRavex::Entregas() const {
  std::lock_guard<std::mutex> l(m_);
  return corposEntrega_;
}
std::vector<std::string> ParRavex::Notas() const {
  std::lock_guard<std::mutex> l(m_);
  return corposNota_;
}
std::vector<std::string> ParRavex::Itens() const {
  std::lock_guard<std::mutex> l(m_);
  return corposItem_;
}

// Takes m_ itself, so Atende calls it before locking anything, and before the token check, as a
// client logging in has no token yet.
Resposta ParRavex::Token(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  // rfind with position 0 tests for a prefix, so a type followed by "; charset=utf-8" still counts
  // as a form. Another type is reported, but the login goes on.
  if (r.Cabecalho("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
    s.Problema(
        "POST /ravex/token: o login deveria vir como application/x-www-form-urlencoded, "
        "veio " +
        r.Cabecalho("Content-Type"));
  // The grant type is judged before the credentials: a request wrong in both gets
  // unsupported_grant_type. Both refusals are 400; 401 is kept for calls without the current
  // token.
  if (r.Parametro("grant_type") != "password")
    return RespostaJson(400, Json{{"error", "unsupported_grant_type"}});
  if (r.Parametro("username") != Acesso.Usuario || r.Parametro("password") != Acesso.Senha)
    return RespostaJson(400, Json{{"error", "invalid_grant"}});
  std::lock_guard<std::mutex> l(m_);
  // The new token replaces the previous one, which stops working at once. The number in it makes
  // successive tokens differ: with tokens_ at 1, the next is "tk-ravex-2".
  token_ = "tk-ravex-" + std::to_string(++tokens_);
  return RespostaJson(
      200, Json{{"access_token", token_}, {"token_type", "bearer"}, {"expires_in", 7199}});
}

// Adds a planned route for Roteirizador to serve. Ids aren't checked for duplicates: two routes
// with one id would both be listed, but the item query would answer with the first.
void ParRavex::Rota(const std::string& id, const std::string& placa, double metros,
                    std::vector<PedidoRota> pedidos) {
  std::lock_guard<std::mutex> l(m_);
  rotas_.push_back({id, placa, metros, std::move(pedidos)});
}

std::vector<std::string> ParRavex::RotasCanceladas() const {
  std::lock_guard<std::mutex> l(m_);
  return canceladas_;
}

std::vector<std::string> ParRavex::PeriodosPedidos() const {
  std::lock_guard<std::mutex> l(m_);
  return periodos_;
}

// Registering the same document again replaces its id. The document must be written as it comes in
// the path, because Roteirizador looks it up by exact text.
void ParRavex::Transportadora(const std::string& documento, const std::string& id) {
  std::lock_guard<std::mutex> l(m_);
  transportadoras_[documento] = id;
}

// Makes an id known without a POST, so that a PUT on it is accepted. The resource is the first
// part of the path, such as "veiculos" or "pontosreferencia".
void ParRavex::Conhece(const std::string& recurso, const std::string& id) {
  std::lock_guard<std::mutex> l(m_);
  ids_[recurso].insert(id);
}

// Takes a snapshot of the platform's state and returns a function that puts it back. That function
// holds this, so it must not be called after the object is gone. Acesso is not part of the
// snapshot.
std::function<void()> ParRavex::Lembra() {
  std::lock_guard<std::mutex> l(m_);
  // Each member is copied while m_ is held, so the snapshot is consistent. A new state member has
  // to be added both to this capture list and to the assignments below, or it would keep its later
  // value after a restore.
  return [this, rotas = rotas_, canceladas = canceladas_, periodos = periodos_,
          transportadoras = transportadoras_, frota = frota_, ids = ids_, tokens = tokens_,
          proximo = proximo_, token = token_, viagens = viagens_,
          identificadores = identificadores_, entregas = entregas_, idsEntrega = idsEntrega_,
          idsNota = idsNota_, corposEntrega = corposEntrega_, corposNota = corposNota_,
          corposItem = corposItem_] {
    // Locks anew, as the lock taken in Lembra ended when it returned; the caller must not hold m_.
    // The captured copies are assigned and not moved, so one snapshot can be restored many times.
    // Counters go back too: ids and tokens given out after the snapshot will be issued again.
    std::lock_guard<std::mutex> l(m_);
    rotas_ = rotas;
    canceladas_ = canceladas;
    periodos_ = periodos;
    transportadoras_ = transportadoras;
    frota_ = frota;
    ids_ = ids;
    tokens_ = tokens;
    proximo_ = proximo;
    token_ = token;
    viagens_ = viagens;
    identificadores_ = identificadores;
    entregas_ = entregas;
    idsEntrega_ = idsEntrega;
    idsNota_ = idsNota;
    corposEntrega_ = corposEntrega;
    corposNota_ = corposNota;
    corposItem_ = corposItem;
  };
}

// Looks up the stored bodies by key: a resource such as "produtos", "itens" for order items, or
// "PUT veiculos/12" for changes to one vehicle. An unknown key gives an empty list.
std::vector<std::string> ParRavex::Frota(const std::string& recurso) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = frota_.find(recurso);
  return it == frota_.end() ? std::vector<std::string>{} : it->second;
}

Resposta ParRavex::Roteirizador(const Requisicao& r, const std::vector<std::string>& p) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  // Held to the end of the method, so the caller must have released m_, and nothing called from
  // here may lock it again, which rules out accessors such as Frota.
  std::lock_guard<std::mutex> l(m_);
  if (r.Metodo == "GET" && p[0] == "transportadoras" && p.size() == 2) {
    auto it = transportadoras_.find(p[1]);
    if (it == transportadoras_.end()) return Insucesso(200, "Transportadora não encontrada");
    // Here the id sits at the top level of the answer and not under data, so Sucesso can't be
    // used.
    return RespostaJson(200, Json{{"success", true}, {"id", it->second}});
  }
  if (r.Metodo == "GET" && (p[0] == "estados" || p[0] == "cidades") && p.size() == 3) {
    if (p[1].empty() || p[2].empty()) return Insucesso(200, "Local não encontrado");
    // Nothing is stored for places: the id is built from the path, so the same query gets the same
    // id each time. "cidades/A/B" answers "cidades-A-B".
    return RespostaJson(200, Json{{"success", true}, {"id", p[0] + "-" + p[1] + "-" + p[2]}});
  }
  // Maps each resource created by POST to the members its body is checked against. A further
  // resource needs an entry here and its first path part in kRoteirizador in Atende, or it won't
  // reach this method.
  static const std::map<std::string, std::vector<Membro>> kCadastros = {
      {"gruposreferencia", {{"nome", TipoMembro::Texto}}},
      {"pontosreferencia", PontoReferencia(true)},
      {"produtos",
       {{"codigo", TipoMembro::Texto},
        {"descricao", TipoMembro::Texto},
        {"unidade", TipoMembro::Texto},
        {"pesoLiquido", TipoMembro::NumeroTexto},
        {"pesoBruto", TipoMembro::NumeroTexto}}},
      {"pedidos",
       {{"numero", TipoMembro::Texto},
        {"estimativaEntrega", TipoMembro::TextoOuNulo},
        {"dataPedido", TipoMembro::TextoOuNulo},
        {"pesoBruto", TipoMembro::NumeroTexto},
        {"pesoLiquido", TipoMembro::NumeroTexto},
        {"valorPedido", TipoMembro::NumeroTexto},
        {"observacoes", TipoMembro::Texto},
        {"unidadeId", TipoMembro::Texto},
        {"pontoReferenciaId", TipoMembro::Texto}}},
      {"itens",
       {{"quantidade", TipoMembro::NumeroTexto},
        {"valorUnitario", TipoMembro::NumeroTexto},
        {"produtoId", TipoMembro::Texto}}}};
  // Picks the table entry: "produtos" stands for itself, "pedidos/12/itens" becomes "itens", and
  // other shapes become an empty name that the table lacks, so they fall through to the branches
  // below. A bare "itens" path never arrives, as kRoteirizador doesn't list it; that is why p[1]
  // can be read for items.
  const std::string cadastro =
      p.size() == 1 ? p[0] : (p.size() == 3 && p[0] == "pedidos" && p[2] == "itens" ? "itens" : "");
  if (r.Metodo == "POST" && kCadastros.count(cadastro)) {
    // "pedidos//itens" splits into an empty middle part. This is reported, yet the item is still
    // processed.
    if (cadastro == "itens" && p[1].empty()) s.Problema(onde + ": item sem o pedido");
    const Json v = LeJson(s, r);
    if (!Confere(s, onde, v, kCadastros.at(cadastro))) return Insucesso(400, "Registro inválido");
    frota_[cadastro].push_back(r.Corpo);
    // One counter numbers every kind of record, so ids don't repeat across resources: with
    // proximo_ at 4, a product gets "5" and a trip created next gets "6".
    const std::string id = std::to_string(++proximo_);
    ids_[cadastro].insert(id);
    return Sucesso(id);
  }
  if (r.Metodo == "POST" && p.size() == 1 && (p[0] == "tiposveiculo" || p[0] == "veiculos")) {
    const Json v = LeJson(s, r);
    const bool tipo = p[0] == "tiposveiculo";
    // The two resources share the storing steps and differ only in the members asked for, so the
    // choice is made here and the result tested once.
    const bool certo = tipo ? Confere(s, onde, v,
                                      {{"nome", TipoMembro::Texto},
                                       {"peso", TipoMembro::NumeroTexto},
                                       {"cubagem", TipoMembro::NumeroTexto},
                                       {"tara", TipoMembro::NumeroTexto},
                                       {"descricao", TipoMembro::Texto},
                                       {"ehCavalo", TipoMembro::Booleano}})
                            : Confere(s, onde, v,
                                      {{"transportadoraId", TipoMembro::Texto},
                                       {"tipoVeiculoId", TipoMembro::Texto},
                                       {"frota", TipoMembro::Texto},
                                       {"placa", TipoMembro::Texto},
                                       {"peso", TipoMembro::NumeroTexto},
                                       {"cubagem", TipoMembro::NumeroTexto},
                                       {"tara", TipoMembro::NumeroTexto},
                                       {"eixos", TipoMembro::Texto},
                                       {"spot", TipoMembro::Booleano},
                                       {"estrangeiro", TipoMembro::Booleano}});
    if (!certo) return Insucesso(400, "Registro inválido");
    frota_[p[0]].push_back(r.Corpo);
    const std::string id = std::to_string(++proximo_);
    ids_[p[0]].insert(id);
    return Sucesso(id);
  }
  if (r.Metodo == "PUT" && p.size() == 2 && (p[0] == "pontosreferencia" || p[0] == "veiculos")) {
    const Json v = LeJson(s, r);
    const bool ponto = p[0] == "pontosreferencia";
    // The change has a shorter list than the registration: a vehicle's transportadoraId, placa,
    // eixos and estrangeiro are left out, as is a point's city.
    const bool certo = ponto ? Confere(s, onde, v, PontoReferencia(false))
                             : Confere(s, onde, v,
                                       {{"tipoVeiculoId", TipoMembro::Texto},
                                        {"frota", TipoMembro::Texto},
                                        {"peso", TipoMembro::NumeroTexto},
                                        {"cubagem", TipoMembro::NumeroTexto},
                                        {"tara", TipoMembro::NumeroTexto},
                                        {"spot", TipoMembro::Booleano}});
    if (!certo) return Insucesso(400, "Registro inválido");
    // The id must come from an earlier POST or from Conhece. The body was judged first, so an
    // invalid body for an unknown id answers 400 and not 404.
    if (!ids_[p[0]].count(p[1]))
      return Insucesso(404,
                       ponto ? "Ponto de referência não encontrado" : "Veículo não encontrado");
    // The "PUT " prefix keeps changes apart from registrations: Frota("veiculos") lists only
    // created vehicles, while a change to vehicle 12 goes under "PUT veiculos/12".
    frota_["PUT " + p[0] + "/" + p[1]].push_back(r.Corpo);
    // The point's id comes inside its record, the vehicle's as the data.
    if (ponto) return Sucesso(Json{{"id", p[1]}, {"nome", v["nome"]}});
    return Sucesso(p[1]);
  }
  if (r.Metodo == "GET" && p[0] == "roteirizacoes" && p.size() == 1) {
    // A badly written date is reported, but the listing is still answered.
    for (const char* data : {"pDataInicial", "pDataFinal"})
      if (!DataUtc(Json(r.Parametro(data))))
        s.Problema(onde + ": " + data + " deveria ser ISO 8601 em UTC, veio " + r.Parametro(data));
    // Only the start of the period is kept, one entry per listing, for PeriodosPedidos. The dates
    // don't filter anything: all of rotas_ is returned.
    periodos_.push_back(r.Parametro("pDataInicial"));
    Json rotas = Json::array();
    for (const RotaPlanejada& rota : rotas_)
      rotas.push_back(Json{{"id", rota.id},
                           {"veiculo", Json{{"Placa", rota.placa}}},
                           {"distanciaAjustadaemMetros", rota.metros}});
    return Sucesso(rotas);
  }
  if (r.Metodo == "GET" && p[0] == "roteirizacoes" && p.size() == 3 && p[2] == "itens") {
    for (const RotaPlanejada& rota : rotas_)
      if (rota.id == p[1]) {
        Json itens = Json::array();
        int n = 0;
        // Item ids come from the position in the route, so the orders of route "R1" get "R1-1",
        // "R1-2" and so on, the same at each query. An order without ordem still carries
        // ordemCarregamento, as null.
        for (const PedidoRota& pedido : rota.pedidos)
          itens.push_back(
              Json{{"id", rota.id + "-" + std::to_string(++n)},
                   {"pedido", Json{{"numero", pedido.numero}}},
                   {"ordemCarregamento", pedido.ordem ? Json(*pedido.ordem) : Json(nullptr)}});
        return Sucesso(itens);
      }
    return Insucesso(404, "Rota não encontrada");
  }
  if (r.Metodo == "PUT" && p[0] == "roteiros" && p.size() >= 3 && p.back() == "cancelar") {
    if (Json::parse(r.Corpo, nullptr, false) != Json::object())
      s.Problema(onde + ": o corpo deveria ser {}");
    // "roteiros/R1/cancelar" records R1 as cancelled. A longer path ending in "cancelar" gets the
    // same success answer but leaves no record. The route isn't looked up, and it stays in the
    // listing.
    if (p.size() == 3) canceladas_.push_back(p[1]);
    return Sucesso("Roteiro " + p[1] + " cancelado");
  }
  return Insucesso(404, "Recurso não encontrado");
}

// Runs in a fixed order: login, token check, planning resources, then trips. Under a trip, each
// level confirms its parent before going deeper: trip, delivery, note, item.
Resposta ParRavex::Atende(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  if (r.Metodo == "POST" && r.Caminho == "/ravex/token") return Token(r);
  {
    // The lock lives only in this block. Roteirizador and the branches below lock m_ themselves
    // and would block forever if it were still held.
    std::lock_guard<std::mutex> l(m_);
    if (token_.empty() || r.Cabecalho("Authorization") != "Bearer " + token_) {
      s.Problema(onde + ": sem o token emitido");
      return RespostaJson(401,
                          Json{{"message", "Authorization has been denied for this request."}});
    }
  }
  // A wrong type is reported but doesn't stop the request. GET is left out because its branches
  // read no body.
  if ((r.Metodo == "POST" || r.Metodo == "PUT") &&
      r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
    s.Problema(onde + ": sem o tipo application/json");
  const std::vector<std::string> p = Partes(r.Caminho);
  static const std::set<std::string> kRoteirizador = {
      "roteirizacoes",    "roteiros", "tiposveiculo", "transportadoras",
      "veiculos",         "estados",  "cidades",      "gruposreferencia",
      "pontosreferencia", "produtos", "pedidos"};
  // The first path part decides who answers: these resources go to Roteirizador, and from here on
  // only "viagens" is left.
  if (!p.empty() && kRoteirizador.count(p[0])) return Roteirizador(r, p);
  if (p.empty() || p[0] != "viagens") return Insucesso(404, "Recurso não encontrado");

  // Has to come before the trip lookup below, which would take "identificador" for a trip id and
  // answer 404.
  if (r.Metodo == "GET" && p.size() == 3 && p[1] == "identificador") {
    std::lock_guard<std::mutex> l(m_);
    auto it = identificadores_.find(p[2]);
    // A cancelled trip counts as not found here, although it remains in viagens_.
    if (it == identificadores_.end() || viagens_[it->second] == "cancelada")
      return Insucesso(200, "Viagem não encontrada");
    return Sucesso(Json{{"id", it->second}});
  }
  if (r.Metodo == "POST" && p.size() == 1) {
    const Json v = LeJson(s, r);
    std::vector<Membro> membros = {{"identificador", TipoMembro::Texto},
                                   {"estimativaInicio", TipoMembro::Texto},
                                   {"estimativaFim", TipoMembro::Texto},
                                   {"temperaturaMinima", TipoMembro::NumeroTexto},
                                   {"temperaturaMaxima", TipoMembro::NumeroTexto},
                                   {"produto", TipoMembro::Texto},
                                   {"observacoes", TipoMembro::Texto},
                                   {"tipo", TipoMembro::Texto},
                                   {"pesoBrutoTotal", TipoMembro::NumeroTexto},
                                   {"pesoLiquidoTotal", TipoMembro::NumeroTexto},
                                   {"valor", TipoMembro::NumeroTexto},
                                   {"numeroOrdemCarregamento", TipoMembro::Texto},
                                   {"kmEstimado", TipoMembro::NumeroTexto},
                                   {"quantidadeCaixas", TipoMembro::NumeroTexto},
                                   {"possuiOrdemEspecial", TipoMembro::Booleano},
                                   {"divisaoEmpresarial", TipoMembro::Texto},
                                   {"computarIndicador", TipoMembro::Booleano},
                                   {"origemId", TipoMembro::Texto},
                                   {"destinoId", TipoMembro::Texto},
                                   {"tabelaFreteId", TipoMembro::Texto},
                                   {"motoristaId", TipoMembro::Texto},
                                   {"embarcadorId", TipoMembro::Texto},
                                   {"unidadeId", TipoMembro::Texto},
                                   {"cooperativaId", TipoMembro::Texto},
                                   {"transportadoraId", TipoMembro::Texto},
                                   {"veiculoId", TipoMembro::Texto},
                                   {"viagemPlanejadaId", TipoMembro::Texto},
                                   {"projetoId", TipoMembro::Texto}};
    if (!Confere(s, onde, v, membros)) return Insucesso(400, "Viagem inválida");
    // A date in another format is reported, and the trip is created all the same.
    for (const char* data : {"estimativaInicio", "estimativaFim"})
      if (!DataUtc(v[data])) s.Problema(onde + ": " + data + " deveria ser ISO 8601 em UTC");
    std::lock_guard<std::mutex> l(m_);
    const std::string id = std::to_string(++proximo_);
    viagens_[id] = "ativa";
    // A repeated identifier now points to the newest trip. If trips 5 and 9 share one, the lookup
    // gives 9, while 5 can still be reached by its id.
    identificadores_[Texto(v, "identificador")] = id;
    return Sucesso(id);
  }
  // Everything below is under a trip the platform holds.
  const std::string viagem = p.size() > 1 ? p[1] : "";
  {
    std::lock_guard<std::mutex> l(m_);
    // Cancelling changes the state without removing the entry, so a cancelled trip passes this
    // test. That lets the branch below tell a second cancellation from an unknown trip.
    if (!viagens_.count(viagem)) return Insucesso(404, "Viagem " + viagem + " não encontrada");
  }
  if (r.Metodo == "PUT" && p.size() == 3 && p[2] == "cancelar") {
    const Json c = LeJson(s, r);
    if (!Confere(s, onde, c, {{"motivoId", TipoMembro::Numero}}))
      return Insucesso(400, "Motivo inválido");
    std::lock_guard<std::mutex> l(m_);
    // A repeated cancellation is answered with 200 and success false, and the state stays as it
    // was.
    if (viagens_[viagem] == "cancelada") return Insucesso(200, "Viagem já cancelada");
    viagens_[viagem] = "cancelada";
    return Sucesso(viagem);
  }
  if (p.size() < 3 || p[2] != "entregas") return Insucesso(404, "Recurso não encontrado");
  if (r.Metodo == "GET" && p.size() == 5 && p[3] == "ponto") {
    std::lock_guard<std::mutex> l(m_);
    // Deliveries are keyed by trip and reference point, so delivery 8 of trip 7 at point 31 is
    // found under "7/31". The last path part is the point, not the delivery id.
    auto it = entregas_.find(viagem + "/" + p[4]);
    if (it == entregas_.end()) return Insucesso(200, "Entrega não encontrada");
    return Sucesso(it->second);
  }
  if (r.Metodo == "POST" && p.size() == 3) {
    const Json e = LeJson(s, r);
    if (!Confere(s, onde, e,
                 {{"sequencia", TipoMembro::Texto},
                  {"quantidadeEstimadaNotasFiscais", TipoMembro::Texto},
                  {"latitude", TipoMembro::Texto},
                  {"longitude", TipoMembro::Texto},
                  {"dataEstimadaInicioEntrega", TipoMembro::Nulo},
                  {"dataEstimadaFimEntrega", TipoMembro::Nulo},
                  {"pesoBruto", TipoMembro::NumeroTexto},
                  {"pesoLiquido", TipoMembro::NumeroTexto},
                  {"cubagem", TipoMembro::Numero},
                  {"tipoCliente", TipoMembro::Texto},
                  {"cidade", TipoMembro::Texto},
                  {"bairro", TipoMembro::Texto},
                  {"pontoReferenciaId", TipoMembro::Texto},
                  {"agendamentoDataHora", TipoMembro::Nulo}}))
      return Insucesso(400, "Entrega inválida");
    std::lock_guard<std::mutex> l(m_);
    const std::string id = std::to_string(++proximo_);
    // A second delivery to the same point of a trip takes over this key, but both ids stay in
    // idsEntrega_ and both can receive notes.
    entregas_[viagem + "/" + Texto(e, "pontoReferenciaId")] = id;
    idsEntrega_.insert(id);
    corposEntrega_.push_back(r.Corpo);
    return Sucesso(id);
  }
  // A shorter path leaves the id empty, so a GET on "viagens/7/entregas" ends in the 404 for an
  // unknown delivery.
  const std::string entrega = p.size() > 3 ? p[3] : "";
  {
    std::lock_guard<std::mutex> l(m_);
    if (!idsEntrega_.count(entrega))
      return Insucesso(404, "Entrega " + entrega + " não encontrada");
  }
  if (r.Metodo == "POST" && p.size() == 5 && p[4] == "notas") {
    const Json n = LeJson(s, r);
    std::vector<Membro> membros = {{"sequencia", TipoMembro::Texto},
                                   {"numero", TipoMembro::Texto},
                                   {"serie", TipoMembro::Texto},
                                   {"tipoOperacao", TipoMembro::Texto},
                                   {"estimativaInicio", TipoMembro::Nulo},
                                   {"estimativaFim", TipoMembro::Nulo},
                                   {"pesoBruto", TipoMembro::NumeroTexto},
                                   {"pesoLiquido", TipoMembro::NumeroTexto},
                                   {"cubagem", TipoMembro::Numero},
                                   {"valor", TipoMembro::NumeroTexto},
                                   {"quantidadeCaixas", TipoMembro::NumeroTexto},
                                   {"observacoes", TipoMembro::Nulo},
                                   {"numeroOrdem", TipoMembro::Nulo},
                                   {"ordemEspecial", TipoMembro::Booleano},
                                   {"remetenteId", TipoMembro::Texto},
                                   {"quantidadeEstimadaItens", TipoMembro::NumeroTexto},
                                   {"gerenteId", TipoMembro::Numero},
                                   {"supervisorId", TipoMembro::Numero},
                                   {"vendedorId", TipoMembro::Numero},
                                   {"numeroPedido", TipoMembro::Texto}};
    // The three Cte members go together: when numeroCte is present, all of them join the list
    // before Confere runs. Without it the list stays as it is.
    if (n.is_object() && n.contains("numeroCte")) {
      membros.push_back({"numeroCte", TipoMembro::Texto});
      membros.push_back({"dataEmissaoCte", TipoMembro::Texto});
      membros.push_back({"valorCte", TipoMembro::NumeroTexto});
      if (!DataUtc(n["dataEmissaoCte"])) s.Problema(onde + ": dataEmissaoCte deveria ser ISO 8601");
    }
    if (!Confere(s, onde, n, membros)) return Insucesso(400, "Nota inválida");
    // The note's numeroPedido has to repeat the delivery id from the path. A note saying "9"
    // posted under delivery "8" is reported, but it is still accepted and stored under 8.
    if (Texto(n, "numeroPedido") != entrega)
      s.Problema(onde + ": a nota da entrega " + Texto(n, "numeroPedido") + " veio sob a " +
                 entrega);
    std::lock_guard<std::mutex> l(m_);
    const std::string id = std::to_string(++proximo_);
    // The key joins delivery and note, such as "8/12", so an item posted for note 12 under another
    // delivery won't find it.
    idsNota_.insert(entrega + "/" + id);
    corposNota_.push_back(r.Corpo);
    return Sucesso(id);
  }
  // The seven parts are those of "viagens/7/entregas/8/notas/12/itens", where p[3] is the delivery
  // and p[5] the note.
  if (r.Metodo == "POST" && p.size() == 7 && p[4] == "notas" && p[6] == "itens") {
    {
      // Checked before the body is read, so an unknown note answers 404 whatever the item holds.
      // The block frees m_ for the second lock below.
      std::lock_guard<std::mutex> l(m_);
      if (!idsNota_.count(entrega + "/" + p[5]))
        return Insucesso(404, "Nota " + p[5] + " não encontrada na entrega " + entrega);
    }
    const Json i = LeJson(s, r);
    if (!Confere(s, onde, i,
                 {{"sequencia", TipoMembro::Texto},
                  {"referenciaItem", TipoMembro::Texto},
                  {"descricaoItem", TipoMembro::Texto},
                  {"unidade", TipoMembro::Texto},
                  {"valorUnitario", TipoMembro::NumeroTexto},
                  {"quantidade", TipoMembro::NumeroTexto},
                  {"pesoBruto", TipoMembro::NumeroTexto},
                  {"pesoLiquido", TipoMembro::NumeroTexto},
                  {"prioridade", TipoMembro::Texto},
                  {"validoAte", TipoMembro::Nulo},
                  {"dataFabricacao", TipoMembro::Nulo},
                  {"produtoId", TipoMembro::TextoOuNulo}}))
      return Insucesso(400, "Item inválido");
    std::lock_guard<std::mutex> l(m_);
    corposItem_.push_back(r.Corpo);
    // The item's id is handed out but not stored, since nothing here looks items up by id. It
    // still advances the shared counter.
    return Sucesso(std::to_string(++proximo_));
  }
  return Insucesso(404, "Recurso não encontrado");
}

}  // namespace vorta::pares
