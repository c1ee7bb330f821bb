#pragma once
// The postcode service on loopback, for the tests: it answers the SOAP
// operations ConsultaCep and ConsultaEndereco of the interface ISDMCep
// (rpc style, SOAP encoding) from the addresses it was told, or with a SOAP
// fault when told to fail; it keeps every request it read.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "edocs/lookups/WS_CEP.h"

namespace vorta {

class ServicoCepStandIn {
 public:
  struct Requisicao {
    std::string Caminho, SoapAction, Corpo;
  };

  ServicoCepStandIn();
  ~ServicoCepStandIn();
  ServicoCepStandIn(const ServicoCepStandIn&) = delete;
  ServicoCepStandIn& operator=(const ServicoCepStandIn&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  void Endereco(CepStruct c);
  // Every call answers a SOAP fault while set.
  void Falha(bool falhar) { falhar_ = falhar; }
  std::vector<Requisicao> Requisicoes() const;
  // The value of a parameter element of a request's body.
  static std::string Parametro(const Requisicao& r, const std::string& nome);

 private:
  void Servir();
  std::string Responde(const Requisicao& r);

  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false}, falhar_{false};
  std::thread fio_;
  mutable std::mutex m_;
  std::vector<CepStruct> enderecos_;
  std::vector<Requisicao> requisicoes_;
};

}  // namespace vorta
