/*
 * Runs a small HTTP server on a worker thread bound to the loopback address. Servir takes one
 * connection at a time, reads one request and passes it to Atende, which names the resource,
 * records the request and returns either the answer a test programmed or the one AtendeRecurso
 * works out. Tests fill the accounts, records and links from their own thread, so m_ guards the
 * data both threads touch, while the stop flag is atomic. The connection is closed after the
 * answer, so a client connects anew for its next call.
 */
#include "livestock/purchasing/tests/NicePlanetStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Apara(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A missing member, a null and a body that isn't an object give an empty text, so callers need no
// checks of their own. A string is taken without its quotes; other values are dumped, so the
// number 80 gives "80".
std::string Texto(const Json& j, const char* membro) {
  if (!j.is_object() || !j.contains(membro) || j[membro].is_null()) return {};
  return j[membro].is_string() ? j[membro].get<std::string>() : j[membro].dump();
}

constexpr const char* kAgora = "2024-03-15 10:00:00";

}  // namespace

const std::map<std::string, std::string>& NicePlanetStandIn::Caminhos() {
  static const std::map<std::string, std::string> caminhos = {
      {"autenticacao", "/login"},
      {"pecuarista", "/pecuarista/busca"},
      {"propriedade", "/propriedade/busca"},
      {"vinculos", "/vinculos"},
      {"solicitacao", "/solicitacao"},
      {"solicitacao_consulta", "/solicitacao/consulta"},
      {"monitoramento", "/monitoramento"},
      {"pecuarista_novo", "/pecuarista/novo"},
      {"pecuarista_editar", "/pecuarista/editar"},
      {"pecuarista_files_novo", "/pecuarista/arquivo"},
      {"nfe_nova", "/nfe/nova"},
  };
  return caminhos;
}

// sin_port stays 0, so the system picks a free port and getsockname reads it back. The socket
// already listens when the thread starts, so a client may connect as soon as the constructor
// returns.
NicePlanetStandIn::NicePlanetStandIn() {
  escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta_, 8) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("monitoring stand-in: cannot listen on 127.0.0.1");
  porta_ = ntohs(a.sin_port);
  fio_ = std::thread([this] { Servir(); });
}

// An idle server sees the flag within one 50 ms poll; a request in progress is finished first. The
// socket is closed after the join because the thread polls it until then.
NicePlanetStandIn::~NicePlanetStandIn() {
  parar_ = true;
  if (fio_.joinable()) fio_.join();
  ::close(escuta_);
}

std::string NicePlanetStandIn::Url() const {
  return "http://127.0.0.1:" + std::to_string(porta_) + "/api";
}

// The position in contas_ makes the token: the first account gets tk-1, the second tk-2.
void NicePlanetStandIn::Conta(std::string email, std::string senha, std::string dominio) {
  std::lock_guard l(m_);
  contas_.push_back({std::move(email), std::move(senha), std::move(dominio)});
}

void NicePlanetStandIn::Pecuarista(const std::string& cpf, const std::string& id) {
  std::lock_guard l(m_);
  pecuaristas_[cpf] = id;
}

void NicePlanetStandIn::Propriedade(const std::string& car, const std::string& id) {
  std::lock_guard l(m_);
  propriedades_[car] = id;
}

void NicePlanetStandIn::Vinculo(const std::string& propriedade, const std::string& pecuarista) {
  std::lock_guard l(m_);
  vinculos_.emplace(propriedade, pecuarista);
}

void NicePlanetStandIn::Solicitacao(const std::string& id, const std::string& situacao,
                                    const std::string& parecer) {
  std::lock_guard l(m_);
  TSolicitacao& s = solicitacoes_[id];
  s.Situacao = situacao;
  s.Parecer = parecer;
}

// The text is stored unparsed and later pasted between brackets, so it must be one valid JSON
// object. An unknown request is created.
void NicePlanetStandIn::Responde(const std::string& solicitacao,
                                 const std::string& monitoramentoJson) {
  std::lock_guard l(m_);
  TSolicitacao& s = solicitacoes_[solicitacao];
  s.Situacao = "2";
  s.Monitoramento = monitoramentoJson;
}

void NicePlanetStandIn::Cadastrado(const std::string& recurso, const std::string& chave,
                                   const std::string& id) {
  std::lock_guard l(m_);
  cadastros_[recurso][chave] = id;
}

// One answer is held per resource: programming again before the call replaces the first. It is
// given ahead of the token check, so even a request without a token gets it.
void NicePlanetStandIn::Programa(const std::string& recurso, int status, const std::string& corpo) {
  std::lock_guard l(m_);
  programadas_[recurso] = {status, corpo};
}

std::vector<NicePlanetStandIn::Requisicao> NicePlanetStandIn::Requisicoes() const {
  std::lock_guard l(m_);
  return requisicoes_;
}

// Takes no lock itself: the other overload locks m_, and one thread can't lock a std::mutex twice.
std::vector<NicePlanetStandIn::Requisicao> NicePlanetStandIn::Requisicoes(
    const std::string& recurso) const {
  std::vector<Requisicao> r;
  for (const Requisicao& q : Requisicoes())
    if (q.Recurso == recurso) r.push_back(q);
  return r;
}

NicePlanetStandIn::Resposta NicePlanetStandIn::Atende(Requisicao& r) {
  // The longest path that starts the request's is its resource; the rest
  // is the key a GET names.
  std::string sufixo;
  size_t melhor = 0;
  for (const auto& [recurso, caminho] : Caminhos()) {
    const std::string completo = "/api" + caminho;
    // /api/solicitacao/consulta/5 fits both /api/solicitacao (16 characters) and
    // /api/solicitacao/consulta (25); the longer wins and the suffix is 5. The test for '/' keeps
    // a longer word such as /api/vinculosx from matching.
    if (r.Caminho.compare(0, completo.size(), completo) == 0 && completo.size() > melhor &&
        (r.Caminho.size() == completo.size() || r.Caminho[completo.size()] == '/')) {
      melhor = completo.size();
      r.Recurso = recurso;
      sufixo = r.Caminho.size() > completo.size() ? r.Caminho.substr(completo.size() + 1) : "";
    }
  }
  // Held on into AtendeRecurso, which must not lock again. The request is recorded before an
  // answer is chosen, so refused and unknown ones are listed too.
  std::lock_guard l(m_);
  requisicoes_.push_back(r);
  if (auto p = programadas_.find(r.Recurso); p != programadas_.end()) {
    Resposta programada = p->second;
    programadas_.erase(p);
    return programada;
  }
  return AtendeRecurso(r, sufixo);
}

// Needs m_ held by the caller. The order of the checks matters: login comes before the token
// check, since a client has no token until it has logged in.
NicePlanetStandIn::Resposta NicePlanetStandIn::AtendeRecurso(const Requisicao& r,
                                                             const std::string& sufixo) {
  auto corpo = [&r] {
    try {
      return Json::parse(r.Corpo);
    } catch (const nlohmann::json::exception&) {
      return Json();
    }
  };
  if (r.Recurso.empty()) return {404, R"({"message":"Recurso inexistente"})"};
  if (r.Recurso == "autenticacao") {
    const Json j = corpo();
    for (size_t i = 0; i < contas_.size(); ++i)
      if (Texto(j, "email") == contas_[i].Email && Texto(j, "senha") == contas_[i].Senha &&
          Texto(j, "dominio") == contas_[i].Dominio)
        return {200, Json{{"X-Token", "tk-" + std::to_string(i + 1)}}.dump()};
    return {200, R"({"message":"Usuário ou senha inválidos"})"};
  }
  auto token = r.Cabecalhos.find("x-token");
  bool valido = false;
  // The end() test in the condition guards token->second when the header is absent. With no
  // accounts, no token is accepted.
  for (size_t i = 0; token != r.Cabecalhos.end() && i < contas_.size(); ++i)
    valido = valido || token->second == "tk-" + std::to_string(i + 1);
  if (!valido) return {401, R"({"message":"Token inválido"})"};

  if (r.Recurso == "pecuarista" || r.Recurso == "propriedade") {
    const auto& registros = r.Recurso == "pecuarista" ? pecuaristas_ : propriedades_;
    auto achado = registros.find(Texto(corpo(), r.Recurso == "pecuarista" ? "cpf" : "car"));
    // An unknown record is still a 200, with the bare word FALSE, which isn't valid JSON.
    if (achado == registros.end()) return {200, "FALSE"};
    return {200, Json::array({{{"id", achado->second}, {"status", "Ativo"}}}).dump()};
  }
  if (r.Recurso == "vinculos") {
    Json lista = Json::array();
    auto [de, ate] = vinculos_.equal_range(sufixo);
    for (auto v = de; v != ate; ++v)
      lista.push_back({{"propriedade", v->first}, {"pecuarista", v->second}});
    return {200, lista.empty() ? "" : lista.dump()};
  }
  if (r.Recurso == "solicitacao") {
    const Json j = corpo();
    const std::string pecuarista = Texto(j, "pecuarista"), propriedade = Texto(j, "propriedade");
    bool vinculada = false;
    auto [de, ate] = vinculos_.equal_range(propriedade);
    for (auto v = de; v != ate; ++v) vinculada = vinculada || v->second == pecuarista;
    if (!vinculada)
      return {200,
              R"({"error":true,"message":"Propriedade não vinculada ao pecuarista informado"})"};
    // The counter is shared with the registrations, so a request numbered 1 makes the next new
    // record 2.
    const int id = proximoId_++;
    TSolicitacao& s = solicitacoes_[std::to_string(id)];
    // Filled by position, so the values must keep the field order of TSolicitacao.
    s = {"0", "", pecuarista, propriedade, Texto(j, "prioridade"), Texto(j, "observacoes"), ""};
    return {200, Json{{"error", false},
                      {"insert_id", id},
                      {"status_solicitacao", "0"},
                      {"data_solicitacao", kAgora},
                      {"data_conclusao", ""},
                      {"status", "Solicitação registrada"}}
                     .dump()};
  }
  if (r.Recurso == "solicitacao_consulta" || r.Recurso == "monitoramento") {
    auto s = solicitacoes_.find(sufixo);
    if (s == solicitacoes_.end()) return {200, "[]"};
    if (r.Recurso == "monitoramento")
      return {200, s->second.Monitoramento.empty() ? "[]" : "[" + s->second.Monitoramento + "]"};
    return {200, Json::array({{{"id", s->first},
                               {"status", "Consulta realizada"},
                               {"status_solicitacao", s->second.Situacao},
                               {"parecer", s->second.Parecer},
                               {"data_conclusao", s->second.Situacao == "2" ? kAgora : ""}}})
                     .dump()};
  }
  // The registration resources: a record by its "cpf", "car" or "chave".
  std::string chave;
  const auto tipo = r.Cabecalhos.find("content-type");
  // An upload isn't parsed. Uploads to one resource share the key "arquivo", so a second one finds
  // the first's record.
  if (tipo != r.Cabecalhos.end() && tipo->second.rfind("multipart/form-data", 0) == 0) {
    chave = "arquivo";
  } else {
    const Json j = corpo();
    for (const char* membro : {"cpf", "car", "chave"})
      if (chave.empty()) chave = Texto(j, membro);
  }
  auto& registros = cadastros_[r.Recurso];
  // An empty key doesn't count as a duplicate, so a body without cpf, car or chave gets a new id
  // each time.
  if (auto achado = registros.find(chave); achado != registros.end() && !chave.empty())
    return {200, Json{{"error", true},
                      {"message", "Registro já cadastrado"},
                      {"dados", Json::array({{{"id", achado->second}, {"status", "Ativo"}}})}}
                     .dump()};
  const int id = proximoId_++;
  registros[chave] = std::to_string(id);
  Json novo{{"error", false}, {"insert_id", id}};
  // The value holds a backslash before each of these slashes and dump escapes it once more, so the
  // parsed url still contains backslashes.
  if (r.Recurso.find("files") != std::string::npos)
    novo["url"] = "https:\\/\\/arquivos.example\\/" + std::to_string(id) + ".pdf";
  return {200, novo.dump()};
}

void NicePlanetStandIn::Servir() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    int c = ::accept(escuta_, nullptr, nullptr);
    if (c < 0) continue;
    std::string bruto;
    char buf[4096];
    // npos means not known yet: fim is where the head ends and total the full length of the
    // request, which can be told once the head is in.
    size_t fim = std::string::npos, total = std::string::npos;
    Requisicao r;
    while (total == std::string::npos || bruto.size() < total) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 5000) <= 0) break;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      bruto.append(buf, static_cast<size_t>(n));
      if (fim == std::string::npos && (fim = bruto.find("\r\n\r\n")) != std::string::npos) {
        const std::string cabeca = bruto.substr(0, fim);
        size_t linha = cabeca.find("\r\n");
        const std::string primeira = cabeca.substr(0, linha);
        r.Metodo = primeira.substr(0, primeira.find(' '));
        r.Caminho = primeira.substr(primeira.find(' ') + 1);
        r.Caminho = r.Caminho.substr(0, r.Caminho.find(' '));
        while (linha != std::string::npos) {
          const size_t ini = linha + 2;
          linha = cabeca.find("\r\n", ini);
          const std::string h =
              cabeca.substr(ini, linha == std::string::npos ? linha : linha - ini);
          const size_t d = h.find(':');
          if (d != std::string::npos)
            r.Cabecalhos[Minusculas(h.substr(0, d))] = Apara(h.substr(d + 1));
        }
        const auto cl = r.Cabecalhos.find("content-length");
        // A 100-byte head with Content-Length 20 gives 100 + 4 + 20 = 124 bytes; without that
        // header the body counts as empty.
        total = fim + 4 + (cl == r.Cabecalhos.end() ? 0 : std::stoul(cl->second));
      }
    }
    if (fim != std::string::npos) {
      r.Corpo = bruto.substr(fim + 4);
      const Resposta resposta = Atende(r);
      const std::string texto = "HTTP/1.1 " + std::to_string(resposta.Status) +
                                " X\r\nContent-Type: application/json; charset=utf-8\r\n"
                                "Content-Length: " +
                                std::to_string(resposta.Corpo.size()) +
                                "\r\nConnection: close\r\n\r\n" + resposta.Corpo;
      for (size_t enviado = 0; enviado < texto.size();) {
        // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return instead of a SIGPIPE, which by default would end the test
        // process.
        ssize_t n = ::send(c, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
        if (n <= 0) break;
        enviado += static_cast<size_t>(n);
      }
    }
    ::shutdown(c, SHUT_WR);
    ::close(c);
  }
}

}  // namespace vorta
