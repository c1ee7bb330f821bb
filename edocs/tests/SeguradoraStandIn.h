#pragma once
// The insurers' endorsement service on loopback, for the tests: it answers
// the SOAP operation averbaCTe20 (rpc style, namespace "urn:ATMWebSvr")
// with the reply it is told for the next request - endorsed, endorsed in
// test mode, an error (code and text), or a SOAP fault - each reply the
// service's XML inside the SOAP "return" string; it keeps every request.
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorta {

class SeguradoraStandIn {
 public:
  struct Requisicao {
    std::string Caminho, SoapAction, Corpo;
  };
  enum class Tipo { Averbado, Teste, Erro, ErroJaAverbado, SemData, Falha };
  struct Resposta {
    Resposta(Tipo t = Tipo::Averbado, std::string protocolo = "0651200000001",
             std::string codigo = {}, std::string descricao = {})
        : tipo(t),
          Protocolo(std::move(protocolo)),
          Codigo(std::move(codigo)),
          Descricao(std::move(descricao)) {}
    Tipo tipo;
    std::string Protocolo, Codigo, Descricao;
  };

  SeguradoraStandIn();
  ~SeguradoraStandIn();
  SeguradoraStandIn(const SeguradoraStandIn&) = delete;
  SeguradoraStandIn& operator=(const SeguradoraStandIn&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  // The replies of the next requests, in order; endorsed once they run out.
  void Responde(Resposta r);
  std::vector<Requisicao> Requisicoes() const;
  // The text of a parameter of a request's body, its XML entities decoded.
  static std::string Parametro(const Requisicao& r, const std::string& nome);

 private:
  void Servir();
  std::string Corpo(const Requisicao& r);

  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread fio_;
  mutable std::mutex m_;
  std::deque<Resposta> respostas_;
  std::vector<Requisicao> requisicoes_;
};

}  // namespace vorta
