#pragma once
// The insurers' endorsement service on loopback, for the tests: it answers
// the SOAP operation averbaCTe20 (rpc style, namespace "urn:ATMWebSvr")
// with the reply it is told for the next request - endorsed, endorsed in
// test mode, an error (code and text), or a SOAP fault - each reply the
// service's XML inside the SOAP "return" string, written in ISO-8859-1 as
// the service is registered; it keeps every request.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {

class SeguradoraStandIn {
 public:
  using Requisicao = ServidorSoapTeste::Requisicao;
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

  std::string Url() const { return servidor_.Url(); }
  // The replies of the next requests, in order; endorsed once they run out.
  void Responde(Resposta r);
  std::vector<Requisicao> Requisicoes() const { return servidor_.Requisicoes(); }
  // The text of a parameter of a request's body, its XML entities decoded.
  static std::string Parametro(const Requisicao& r, const std::string& nome);

 private:
  std::string Corpo(const Requisicao& r);

  std::mutex m_;
  std::deque<Resposta> respostas_;
  ServidorSoapTeste servidor_{[this](const Requisicao& r) { return Corpo(r); }};
};

}  // namespace vorta
