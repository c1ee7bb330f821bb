#pragma once
// The loopback HTTP server the stand-ins of the outside services answer on:
// 127.0.0.1 on a free port (or the one asked), one thread per connection,
// one request per connection. Each peer is mounted under a path prefix
// ("/pathfind", "/webhooks", ...) and answers what reaches it; the server
// keeps every request and every problem a peer found in one (a member
// missing or of the wrong kind, a wrong credential), which the tests read.
//
// A test scripts how the next request to a path (method and path, the peer's
// prefix included, "*" at the end matching any rest) is answered instead of
// normally: an HTTP error with a body, a body that is no JSON or XML, a
// dropped connection, or a late answer.
//
//   ServidorPares servidor;
//   servidor.Monta("/webhooks", [&](const Requisicao& r) { return Resposta{200, "{}"}; });
//   servidor.Programa("POST /webhooks/Reclassificacao", Comportamento::Erro(500, "falha"));
//   ... servidor.Url("/webhooks") ...
//   EXPECT_THAT(servidor.Problemas(), IsEmpty());
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vorta::pares {

struct Requisicao {
  std::string Metodo;
  std::string Caminho;   // without the query, percent-decoded
  std::string Consulta;  // after "?", as sent
  std::string Corpo;
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  // The first header of that name, any case; empty when absent.
  std::string Cabecalho(const std::string& nome) const;
  // A value of the query or of a form body, percent-decoded; empty when absent.
  std::string Parametro(const std::string& nome) const;
};

struct Resposta {
  int Status = 200;
  std::string Corpo;
  std::string TipoConteudo = "application/json; charset=utf-8";
};

struct Comportamento {
  enum class Tipo { Erro, Quebrado, Queda, Atraso } tipo;
  int Status = 0;
  std::string Corpo;
  std::chrono::milliseconds Espera{0};
  // An error status with its body.
  static Comportamento Erro(int status, std::string corpo);
  // Status 200 with a body cut in the middle of its text.
  static Comportamento Quebrado();
  // The connection closed without an answer.
  static Comportamento Queda();
  // The normal answer, after waiting.
  static Comportamento Atraso(std::chrono::milliseconds espera);
};

class ServidorPares {
 public:
  using Atendente = std::function<Resposta(const Requisicao&)>;

  // `escuta`: a socket already listening on 127.0.0.1, handed by whoever
  // started the program (it listened first and started it at the first
  // connection, which waits in it); the server serves it once Serve() is
  // called, its peers ready. -1: the server listens on `porta` itself and
  // serves at once.
  explicit ServidorPares(int porta = 0, int escuta = -1);
  ~ServidorPares();
  ServidorPares(const ServidorPares&) = delete;
  ServidorPares& operator=(const ServidorPares&) = delete;

  // A server handed its socket serves from now on.
  void Serve();
  // Peers answer under their prefix; the longest matching prefix wins.
  void Monta(const std::string& prefixo, Atendente atendente);
  int Porta() const { return porta_; }
  std::string Url(const std::string& caminho = "") const;

  // The next request matching "METHOD /path" is answered so, once.
  void Programa(const std::string& metodoCaminho, Comportamento comportamento);
  std::vector<Requisicao> Recebidas() const;
  // Requests to a path (any method), oldest first.
  std::vector<Requisicao> Recebidas(const std::string& caminho) const;
  void Problema(const std::string& texto);
  std::vector<std::string> Problemas() const;
  // From now on each request ("METHOD /path") and each problem
  // ("problema: ...") is added to the file as it comes, before its answer,
  // for those who read the peers from outside the program. No body goes
  // there: logins carry the accounts.
  void Diario(const std::string& arquivo);

 private:
  void Anota(const std::string& linha);
  void Aceita();
  void Atende(int cliente);

  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread aceitador_;
  mutable std::mutex m_;
  std::vector<std::thread> conexoes_;
  std::map<std::string, Atendente> pares_;
  std::vector<std::pair<std::string, Comportamento>> programados_;
  std::vector<Requisicao> recebidas_;
  std::vector<std::string> problemas_;
  std::string diario_;
};

}  // namespace vorta::pares
