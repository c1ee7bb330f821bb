#pragma once
// A loopback HTTP server for the SOAP services' stand-ins: listens on a port
// of 127.0.0.1 (a free one unless told), reads each request (method, path,
// headers, SOAPAction and body), keeps it, and writes what its owner answers:
// a body, as a 500 when it is a SOAP fault, else as a 200 of text/xml, or a
// whole HTTP answer of its own status and content type. One connection per
// request, closed after the answer; a request that breaks the HTTP framing or
// exceeds the size limit is answered 400 without reaching the owner.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorta {

class ServidorSoapTeste {
 public:
  struct Requisicao {
    std::string Metodo, Caminho, SoapAction, Corpo;
    std::map<std::string, std::string> Cabecalhos;  // by lower-case name
    std::string Cabecalho(const std::string& nome) const;
  };
  struct RespostaHttp {
    int Status = 200;
    std::string ContentType = "text/xml; charset=utf-8";
    std::string Corpo;
  };
  using Resposta = std::function<std::string(const Requisicao&)>;
  using RespostaCompleta = std::function<RespostaHttp(const Requisicao&)>;

  explicit ServidorSoapTeste(Resposta resposta);
  explicit ServidorSoapTeste(RespostaCompleta resposta, int porta = 0);
  ~ServidorSoapTeste();
  ServidorSoapTeste(const ServidorSoapTeste&) = delete;
  ServidorSoapTeste& operator=(const ServidorSoapTeste&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  int Porta() const { return porta_; }
  std::vector<Requisicao> Requisicoes() const;
  // The text of a parameter element of a request's body, as written.
  static std::string Parametro(const Requisicao& r, const std::string& nome);

 private:
  void Servir();
  void Atende(int conexao);

  RespostaCompleta resposta_;
  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread fio_;
  mutable std::mutex m_;
  std::vector<Requisicao> requisicoes_;
};

}  // namespace vorta
