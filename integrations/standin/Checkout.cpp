// The card checkout: a bearer token for the store's basic credentials, then
// payment links, the payments made through them, and their capture and void.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

namespace {

bool Digitos(const Json& v) {
  if (!v.is_string() || v.get<std::string>().empty()) return false;
  for (char c : v.get<std::string>())
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void ParCheckout::Pagamento(const std::string& link, const std::string& pedido,
                            const std::string& status, long long centavos) {
  std::lock_guard<std::mutex> l(m_);
  pagamentos_[link] = {pedido, status, centavos};
  pedidos_[pedido] = {pedido, status, centavos};
}

void ParCheckout::RespostaTransacao(int status) {
  std::lock_guard<std::mutex> l(m_);
  statusTransacao_ = status;
}

void ParCheckout::RespostaTransacoes(int status) {
  std::lock_guard<std::mutex> l(m_);
  statusTransacoes_ = status;
}

void ParCheckout::PagaAoConsultar(const std::string& link, const std::string& status) {
  std::lock_guard<std::mutex> l(m_);
  regras_[link] = status;
}

namespace {

// The checkout order of a link's payment: "ord-1" for "lk-1", so that a
// tester knows it before the payment is read.
std::string NumeroDoPedido(const std::string& link) {
  return "ord-" + (link.rfind("lk-", 0) == 0 ? link.substr(3) : link);
}

}  // namespace

void ParCheckout::PagaSeCombinado(const std::string& link) {
  if (pagamentos_.count(link) || vencidos_.count(link)) return;
  auto regra = regras_.find(link);
  if (regra == regras_.end()) regra = regras_.find("");
  if (regra == regras_.end()) return;
  if (regra->second == "404") {
    vencidos_.insert(link);
    return;
  }
  long long centavos = 0;
  const auto corpo = links_.find(link);
  const Json lido = corpo == links_.end() ? Json() : Json::parse(corpo->second, nullptr, false);
  const Json preco = lido.is_object() ? lido.value("price", Json()) : Json();
  if (Digitos(preco)) centavos = std::stoll(preco.get<std::string>());
  const std::string pedido = NumeroDoPedido(link);
  pagamentos_[link] = {pedido, regra->second, centavos};
  pedidos_[pedido] = {pedido, regra->second, centavos};
}

namespace {

Json ComoJson(const std::map<std::string, std::string>& m) {
  Json j = Json::object();
  for (const auto& [k, v] : m) j[k] = v;
  return j;
}

}  // namespace

void ParCheckout::GuardaEm(const std::string& arquivo) {
  std::lock_guard<std::mutex> l(m_);
  arquivo_ = arquivo;
  std::ifstream in(arquivo);
  if (!in) return;
  std::stringstream texto;
  texto << in.rdbuf();
  std::string token;
  int tokens = 0, proximoLink = 0;
  std::map<std::string, std::string> links;
  std::map<std::string, Pago> pagamentos, pedidos;
  std::set<std::string> vencidos;
  try {
    const Json e = Json::parse(texto.str());
    token = e.at("token").get<std::string>();
    tokens = e.at("tokens").get<int>();
    proximoLink = e.at("proximoLink").get<int>();
    for (const auto& [id, corpo] : e.at("links").items()) links[id] = corpo.get<std::string>();
    auto pagos = [&e](const char* nome, std::map<std::string, Pago>& m) {
      for (const auto& [chave, p] : e.at(nome).items())
        m[chave] = {p.at("orderNumber").get<std::string>(), p.at("status").get<std::string>(),
                    p.at("price").get<long long>()};
    };
    pagos("pagamentos", pagamentos);
    pagos("pedidos", pedidos);
    for (const auto& v : e.at("vencidos")) vencidos.insert(v.get<std::string>());
  } catch (const std::exception& e) {
    // A file it cannot read is started over, as a new demo's would be; the
    // links and tokens it held are then unknown, and the tester is told why.
    std::cerr << "checkout: " << arquivo << " is not a state this program wrote (" << e.what()
              << "); starting afresh\n";
    return;
  }
  token_ = token;
  tokens_ = tokens;
  proximoLink_ = proximoLink;
  links_ = links;
  pagamentos_ = pagamentos;
  pedidos_ = pedidos;
  vencidos_ = vencidos;
}

void ParCheckout::Guarda() const {
  if (arquivo_.empty()) return;
  auto pagos = [](const std::map<std::string, Pago>& m) {
    Json j = Json::object();
    for (const auto& [chave, p] : m)
      j[chave] = {{"orderNumber", p.Pedido}, {"status", p.Status}, {"price", p.Centavos}};
    return j;
  };
  const Json e = {{"token", token_},
                  {"tokens", tokens_},
                  {"proximoLink", proximoLink_},
                  {"links", ComoJson(links_)},
                  {"pagamentos", pagos(pagamentos_)},
                  {"pedidos", pagos(pedidos_)},
                  {"vencidos", Json(vencidos_)}};
  // Whole or not at all: a run that stops halfway leaves the last state.
  const std::string novo = arquivo_ + ".novo";
  bool escrito = false;
  {
    std::ofstream out(novo, std::ios::trunc);
    out << e.dump(2) << "\n";
    out.flush();
    escrito = static_cast<bool>(out);
  }
  // A later run would not know this one's links: the tester is told.
  if (!escrito || std::rename(novo.c_str(), arquivo_.c_str()) != 0)
    std::cerr << "checkout: cannot keep the state in " << arquivo_ << "\n";
}

std::function<void()> ParCheckout::Lembra() {
  std::lock_guard<std::mutex> l(m_);
  return [this, token = token_, tokens = tokens_, proximoLink = proximoLink_,
          statusTransacao = statusTransacao_, statusTransacoes = statusTransacoes_, links = links_,
          regras = regras_, pagamentos = pagamentos_, pedidos = pedidos_, vencidos = vencidos_,
          capturas = capturas_] {
    std::lock_guard<std::mutex> l(m_);
    token_ = token;
    tokens_ = tokens;
    proximoLink_ = proximoLink;
    statusTransacao_ = statusTransacao;
    statusTransacoes_ = statusTransacoes;
    links_ = links;
    regras_ = regras;
    pagamentos_ = pagamentos;
    pedidos_ = pedidos;
    vencidos_ = vencidos;
    capturas_ = capturas;
  };
}

std::vector<std::string> ParCheckout::Links() const {
  std::lock_guard<std::mutex> l(m_);
  std::vector<std::string> r;
  for (const auto& [id, corpo] : links_) r.push_back(corpo);
  return r;
}

int ParCheckout::TokensEmitidos() const {
  std::lock_guard<std::mutex> l(m_);
  return tokens_;
}

Resposta ParCheckout::Atende(const Requisicao& r) {
  Resposta resposta = Responde(r);
  std::lock_guard<std::mutex> l(m_);
  Guarda();
  return resposta;
}

Resposta ParCheckout::Responde(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  std::string resto = Resto(r.Caminho, "/checkout/");
  if (resto == "token") {
    if (r.Metodo != "POST") s.Problema(onde + ": o token se pede por POST");
    // Wrong credentials are the store's to fix, and answered as the
    // checkout does.
    if (CredenciaisBasicas(r) != Acesso.Usuario + ":" + Acesso.Senha)
      return RespostaJson(401, Json{{"message", "Unauthorized"}});
    std::lock_guard<std::mutex> l(m_);
    token_ = "tk-" + std::to_string(++tokens_);
    return RespostaJson(
        200, Json{{"access_token", token_}, {"token_type", "bearer"}, {"expires_in", 1200}});
  }
  {
    std::lock_guard<std::mutex> l(m_);
    if (token_.empty() || r.Cabecalho("Authorization") != "Bearer " + token_) {
      s.Problema(onde + ": sem o token emitido");
      return RespostaJson(401, Json{{"message", "Invalid token"}});
    }
  }
  if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
    s.Problema(onde + ": sem o tipo application/json");
  const Json corpo = LeJson(s, r);
  const std::string agora = "2024-03-15T13:00:00Z";

  if (resto.rfind("links", 0) == 0) {
    resto = resto.size() > 5 ? resto.substr(6) : "";
    const size_t barra = resto.find('/');
    const std::string id = resto.substr(0, barra);
    const std::string depois = barra == std::string::npos ? "" : resto.substr(barra);
    if (r.Metodo == "POST" || r.Metodo == "PUT") {
      std::vector<Membro> membros = {
          {"Type", TipoMembro::Texto},          {"name", TipoMembro::Texto},
          {"description", TipoMembro::Texto},   {"price", TipoMembro::Texto},
          {"weight", TipoMembro::Texto},        {"shipping", TipoMembro::Objeto},
          {"SoftDescriptor", TipoMembro::Texto}};
      if (r.Metodo == "POST")
        membros.insert(membros.begin() + 3, {"showDescription", TipoMembro::Texto});
      if (!Confere(s, onde, corpo, membros)) return pares::Recusa("link inválido");
      if (!Digitos(corpo["price"]) || !Digitos(corpo["weight"]))
        s.Problema(onde + ": price e weight deveriam ser centavos e gramas em dígitos");
      if (corpo["Type"] != "Asset" || corpo["shipping"] != Json{{"type", "Free"}})
        s.Problema(onde + ": Type ou shipping fora do esperado");
      std::lock_guard<std::mutex> l(m_);
      std::string novo = id;
      if (r.Metodo == "POST") {
        novo = "lk-" + std::to_string(++proximoLink_);
      } else if (!links_.count(id)) {
        return RespostaJson(404, Json{{"message", "Link não encontrado"}});
      }
      links_[novo] = r.Corpo;
      const long long preco =
          Digitos(corpo["price"]) ? std::stoll(corpo["price"].get<std::string>()) : 0;
      return RespostaJson(r.Metodo == "POST" ? 201 : 200,
                          Json{{"id", novo},
                               {"shortUrl", "https://pag.example/" + novo},
                               {"type", "Asset"},
                               {"price", preco},
                               {"expirationDate", "2024-03-20T12:00:00Z"}});
    }
    std::lock_guard<std::mutex> l(m_);
    if (!links_.count(id)) return RespostaJson(404, Json{{"message", "Link não encontrado"}});
    if (corpo != Json::object()) s.Problema(onde + ": corpo deveria ser {}");
    if (r.Metodo == "DELETE" && depois.empty()) {
      links_.erase(id);
      return {204, "", "application/json"};
    }
    if (r.Metodo == "GET" && depois.empty())
      return RespostaJson(200, Json{{"id", id},
                                    {"shortUrl", "https://pag.example/" + id},
                                    {"price", 0},
                                    {"expirationDate", "2024-03-20T12:00:00Z"}});
    if (r.Metodo == "GET" && depois == "/payments") {
      PagaSeCombinado(id);
      // The checkout forgets a link's payments once it has expired unpaid.
      if (vencidos_.count(id)) return {404, "", "application/json"};
      Json pedidos = Json::array();
      if (auto it = pagamentos_.find(id); it != pagamentos_.end())
        pedidos.push_back({{"$id", "2"},
                           {"orderNumber", it->second.Pedido},
                           {"createdDate", agora},
                           {"payment",
                            {{"$id", "3"},
                             {"price", it->second.Centavos},
                             {"numberOfPayments", 1},
                             {"createdDate", agora},
                             {"status", it->second.Status}}}});
      return RespostaJson(
          200, Json{{"$id", "1"}, {"productId", id}, {"createdDate", agora}, {"orders", pedidos}});
    }
  }
  if (resto.rfind("orders/", 0) == 0) {
    resto = resto.substr(7);
    const size_t barra = resto.find('/');
    const std::string pedido = resto.substr(0, barra);
    const std::string acao = barra == std::string::npos ? "" : resto.substr(barra);
    std::lock_guard<std::mutex> l(m_);
    // The payment of a link not read yet is there all the same.
    if (!pedidos_.count(pedido))
      for (const auto& [link, corpo] : links_)
        if (NumeroDoPedido(link) == pedido) PagaSeCombinado(link);
    auto it = pedidos_.find(pedido);
    if (it == pedidos_.end()) return RespostaJson(404, Json{{"message", "Pedido não encontrado"}});
    if (corpo != Json::object()) s.Problema(onde + ": corpo deveria ser {}");
    if (r.Metodo == "GET" && acao.empty())
      return RespostaJson(
          200, Json{{"orderNumber", pedido},
                    {"cart", {{"items", Json::array({{{"unitPrice", it->second.Centavos}}})}}},
                    {"payment",
                     {{"createdDate", agora},
                      {"finishedDate", agora},
                      {"status", it->second.Status},
                      {"authorizationCode", "AUT-1"},
                      {"brand", "Visa"}}}});
    if (r.Metodo == "PUT" && (acao == "/capture" || acao == "/void")) {
      const std::string valor = r.Parametro("amount");
      if (!r.Consulta.empty() && !Digitos(Json(valor)))
        s.Problema(onde + ": amount deveria ser centavos em dígitos");
      capturas_.push_back(acao + (r.Consulta.empty() ? "" : "?" + r.Consulta));
      const int status = statusTransacao_     ? statusTransacao_
                         : statusTransacoes_  ? statusTransacoes_
                         : acao == "/capture" ? 2
                                              : 5;
      statusTransacao_ = 0;
      return RespostaJson(200, Json{{"status", status}});
    }
  }
  s.Problema(onde + ": recurso não esperado");
  return RespostaJson(404, Json{{"message", "recurso desconhecido"}});
}

std::vector<std::string> ParCheckout::Transacoes() const {
  std::lock_guard<std::mutex> l(m_);
  return capturas_;
}

}  // namespace vorta::pares
