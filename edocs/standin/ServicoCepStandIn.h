#pragma once
// The postcode service on loopback, for the tests (in-process) and the demo
// (vorta-edoc-manager --servico cep): it answers the SOAP operations
// ConsultaCep and ConsultaEndereco of the interface ISDMCep (rpc style, SOAP
// encoding) from the addresses it was told, or with a SOAP fault when told
// to fail; it keeps every request it read.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "edocs/lookups/WS_CEP.h"
#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {

class ServicoCepStandIn {
 public:
  using Requisicao = ServidorSoapTeste::Requisicao;

  ServicoCepStandIn() = default;
  ServicoCepStandIn(const ServicoCepStandIn&) = delete;
  ServicoCepStandIn& operator=(const ServicoCepStandIn&) = delete;

  std::string Url() const { return servidor_.Url(); }
  int Porta() const { return servidor_.Porta(); }
  void Endereco(CepStruct c);
  // Every call answers a SOAP fault while set.
  void Falha(bool falhar) { falhar_ = falhar; }
  std::vector<Requisicao> Requisicoes() const { return servidor_.Requisicoes(); }
  // The value of a parameter element of a request's body.
  static std::string Parametro(const Requisicao& r, const std::string& nome) {
    return ServidorSoapTeste::Parametro(r, nome);
  }

 private:
  std::string Responde(const Requisicao& r);

  std::atomic<bool> falhar_{false};
  mutable std::mutex m_;
  std::vector<CepStruct> enderecos_;
  ServidorSoapTeste servidor_{[this](const Requisicao& r) { return Responde(r); }};
};

}  // namespace vorta
