#pragma once
// A stand-in of the XML-database SOAP service on 127.0.0.1 for the tests: it
// accepts connections until it is destroyed, answers the RPC/encoded call
// ConsultaNotasDestinadas with the documents a test gave it (those whose key
// the call's condition names), keeps every call it read, and answers any
// other operation with a SOAP fault. Nothing outside the machine is reached.
//
//   XmlDbLocal xmldb;
//   xmldb.Documentos = {{chave, "AUTORIZADA"}};
//   setenv("VORTA_XMLDB_HOST", xmldb.Url().c_str(), 1);
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/Xml.h"

namespace vorta {

class XmlDbLocal {
 public:
  struct Chamada {
    std::string Caminho, SoapAction, Operacao;
    std::map<std::string, std::string> Parametros;
  };
  // chave, situacao
  std::vector<std::pair<std::string, std::string>> Documentos;

  XmlDbLocal() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(escuta_, 8) != 0 ||
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("XmlDbLocal: cannot listen on 127.0.0.1");
    porta_ = ntohs(a.sin_port);
    linha_ = std::thread([this] { Atende(); });
  }
  ~XmlDbLocal() {
    parar_ = true;
    ::shutdown(escuta_, SHUT_RDWR);
    linha_.join();
    ::close(escuta_);
  }
  XmlDbLocal(const XmlDbLocal&) = delete;
  XmlDbLocal& operator=(const XmlDbLocal&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
  std::vector<Chamada> Chamadas() const {
    std::lock_guard<std::mutex> trava(mutex_);
    return chamadas_;
  }

 private:
  void Atende() {
    while (!parar_) {
      pollfd p{escuta_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      int c = ::accept(escuta_, nullptr, nullptr);
      if (c < 0) continue;
      Responde(c);
      ::close(c);
    }
  }

  static std::string Cabecalho(const std::string& cabecalhos, const std::string& nome) {
    size_t i = 0;
    while ((i = cabecalhos.find("\r\n", i)) != std::string::npos) {
      i += 2;
      size_t fim = cabecalhos.find("\r\n", i);
      std::string linha = cabecalhos.substr(i, fim == std::string::npos ? fim : fim - i);
      size_t d = linha.find(':');
      if (d == std::string::npos) continue;
      std::string n = linha.substr(0, d);
      bool igual = n.size() == nome.size();
      for (size_t k = 0; igual && k < n.size(); ++k)
        igual = std::tolower(static_cast<unsigned char>(n[k])) ==
                std::tolower(static_cast<unsigned char>(nome[k]));
      if (!igual) continue;
      std::string v = linha.substr(d + 1);
      size_t b = v.find_first_not_of(' ');
      return b == std::string::npos ? "" : v.substr(b);
    }
    return {};
  }

  void Responde(int c) {
    std::string bruto;
    char buf[4096];
    size_t fimCabecalho = std::string::npos, total = std::string::npos;
    while (total == std::string::npos || bruto.size() < total) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 5000) <= 0) return;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      bruto.append(buf, static_cast<size_t>(n));
      if (fimCabecalho == std::string::npos &&
          (fimCabecalho = bruto.find("\r\n\r\n")) != std::string::npos) {
        const std::string tamanho = Cabecalho(bruto.substr(0, fimCabecalho + 2), "Content-Length");
        total = fimCabecalho + 4 + (tamanho.empty() ? 0 : std::stoul(tamanho));
      }
    }
    Chamada chamada;
    const std::string cabecalhos = bruto.substr(0, fimCabecalho + 2);
    const size_t s1 = bruto.find(' '), s2 = bruto.find(' ', s1 + 1);
    chamada.Caminho = bruto.substr(s1 + 1, s2 - s1 - 1);
    chamada.SoapAction = Cabecalho(cabecalhos, "SOAPAction");
    std::string corpo;
    try {
      XmlNode operacao =
          XmlDocument::Parse(bruto.substr(fimCabecalho + 4)).Root().Child("Body").Children().at(0);
      chamada.Operacao = operacao.Name();
      for (const XmlNode& p : operacao.Children()) chamada.Parametros[p.Name()] = p.Text();
    } catch (const std::exception&) {
    }
    {
      std::lock_guard<std::mutex> trava(mutex_);
      chamadas_.push_back(chamada);
    }
    int status = 200;
    if (chamada.Operacao == "ConsultaNotasDestinadas") {
      corpo = Consulta(chamada.Parametros["customwhere"]);
    } else {
      status = 500;
      corpo = Envelope(
          "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Operação "
          "desconhecida</faultstring></SOAP-ENV:Fault>");
    }
    const std::string resposta =
        "HTTP/1.1 " + std::to_string(status) +
        " X\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(corpo.size()) +
        "\r\nConnection: close\r\n\r\n" + corpo;
    for (size_t enviado = 0; enviado < resposta.size();) {
      ssize_t n = ::send(c, resposta.data() + enviado, resposta.size() - enviado, MSG_NOSIGNAL);
      if (n <= 0) break;
      enviado += static_cast<size_t>(n);
    }
  }

  static std::string Envelope(const std::string& corpo) {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:NS2=\"urn:U_SDM\"><SOAP-ENV:Body>" +
           corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
  }

  // The documents whose key the condition " chave like '<key>'" names.
  std::string Consulta(const std::string& condicao) {
    std::vector<std::pair<std::string, std::string>> achados;
    for (const auto& d : Documentos)
      if (condicao.find("'" + d.first + "'") != std::string::npos) achados.push_back(d);
    std::string itens, estruturas;
    int id = 2;
    for (const auto& [chave, situacao] : achados) {
      itens += "<item href=\"#" + std::to_string(id) + "\"/>";
      estruturas += "<NS2:NFeStruct id=\"" + std::to_string(id) +
                    "\" xsi:type=\"NS2:NFeStruct\"><chave xsi:type=\"xsd:string\">" + chave +
                    "</chave><situacao xsi:type=\"xsd:string\">" + situacao +
                    "</situacao><nnf xsi:type=\"xsd:int\">1</nnf></NS2:NFeStruct>";
      ++id;
    }
    return Envelope(
        "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_SDM-ISDM\"><return "
        "href=\"#1\"/></NS1:ConsultaNotasDestinadasResponse><NS2:NFeStructArray id=\"1\" "
        "xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:NFeStruct[" +
        std::to_string(achados.size()) + "]\">" + itens + "</NS2:NFeStructArray>" + estruturas);
  }

  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread linha_;
  mutable std::mutex mutex_;
  std::vector<Chamada> chamadas_;
};

}  // namespace vorta
