#pragma once
// A loopback HTTP server for the tests' SOAP services: listens on a free
// port of 127.0.0.1, reads each request (path, SOAPAction and body), keeps
// it, and writes the body its owner answers - as a 500 when it is a SOAP
// fault, else as a 200. One connection per request, closed after the answer.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorta {

class ServidorSoapTeste {
 public:
  struct Requisicao {
    std::string Caminho, SoapAction, Corpo;
  };
  using Resposta = std::function<std::string(const Requisicao&)>;

  explicit ServidorSoapTeste(Resposta resposta);
  ~ServidorSoapTeste();
  ServidorSoapTeste(const ServidorSoapTeste&) = delete;
  ServidorSoapTeste& operator=(const ServidorSoapTeste&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  std::vector<Requisicao> Requisicoes() const;
  // The text of a parameter element of a request's body, as written.
  static std::string Parametro(const Requisicao& r, const std::string& nome);

 private:
  void Servir();

  Resposta resposta_;
  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread fio_;
  mutable std::mutex m_;
  std::vector<Requisicao> requisicoes_;
};

}  // namespace vorta
