/*
 * Runs a small HTTP server on its own thread inside the test process. The constructor opens the
 * socket and starts the thread, which takes one connection at a time, reads the whole request,
 * records it, replies and closes. The test thread sets Documentos beforehand and reads the calls
 * back through Chamadas. The recorded calls are shared under mutex_, and an atomic flag ends the
 * loop when the object is destroyed.
 */
#pragma once
// A stand-in of the XML-database SOAP service on 127.0.0.1 for the tests: it
// accepts connections until it is destroyed, answers the RPC/encoded call
// ConsultaNotasDestinadas with the documents a test gave it (those whose key
// the call's condition names), keeps every call it read, and answers any
// other operation with a SOAP fault, as the host's own stand-in answers
// (incoming/standin/RespostasXmlDb.h). Nothing outside the machine is
// reached.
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

#include "incoming/standin/RespostasXmlDb.h"
#include "platform/net/Xml.h"

namespace vorta {

class XmlDbLocal {
 public:
  // Operacao and Parametros stay empty when the body can't be read as a SOAP call; the call is
  // recorded even so.
  struct Chamada {
    std::string Caminho, SoapAction, Operacao;
    std::map<std::string, std::string> Parametros;
  };
  // Set this before the first call goes out: the service thread reads it without taking mutex_.
  std::vector<xmldb::Documento> Documentos;

  XmlDbLocal() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // sin_port stays 0, so the system picks a free port and getsockname reads it back; no fixed
    // port can collide.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(escuta_, 8) != 0 ||
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("XmlDbLocal: cannot listen on 127.0.0.1");
    porta_ = ntohs(a.sin_port);
    // Started last, when the socket listens and the members the thread uses are all constructed.
    linha_ = std::thread([this] { Atende(); });
  }
  ~XmlDbLocal() {
    // The flag goes up before the join, or the loop would never end; the socket is closed only
    // after the join, so the thread never polls a closed descriptor.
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
      // The 100 ms limit lets an idle loop notice parar_ even if no client connects.
      if (::poll(&p, 1, 100) <= 0) continue;
      int c = ::accept(escuta_, nullptr, nullptr);
      if (c < 0) continue;
      Responde(c);
      ::close(c);
    }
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
        const std::string tamanho =
            xmldb::Cabecalho(bruto.substr(0, fimCabecalho + 2), "Content-Length");
        // With the blank line found at 120 and a Content-Length of 300, the request is complete at
        // 120 + 4 + 300 = 424 bytes.
        total = fimCabecalho + 4 + (tamanho.empty() ? 0 : std::stoul(tamanho));
      }
    }
    Chamada chamada;
    const std::string cabecalhos = bruto.substr(0, fimCabecalho + 2);
    const size_t s1 = bruto.find(' '), s2 = bruto.find(' ', s1 + 1);
    // For "POST /soap HTTP/1.1" the spaces are at 4 and 10, which gives the five characters
    // "/soap".
    chamada.Caminho = bruto.substr(s1 + 1, s2 - s1 - 1);
    chamada.SoapAction = xmldb::Cabecalho(cabecalhos, "SOAPAction");
    std::string corpo;
    try {
      XmlNode operacao =
          XmlDocument::Parse(bruto.substr(fimCabecalho + 4)).Root().Child("Body").Children().at(0);
      chamada.Operacao = operacao.Name();
      for (const XmlNode& p : operacao.Children()) chamada.Parametros[p.Name()] = p.Text();
    } catch (const std::exception&) {
    }
    {
      // Recorded before the reply is sent, so a client that has its answer finds its call in
      // Chamadas.
      std::lock_guard<std::mutex> trava(mutex_);
      chamadas_.push_back(chamada);
    }
    int status = 200;
    if (chamada.Operacao == "ConsultaNotasDestinadas") {
      // A missing customwhere becomes an empty string here, but only in this local copy, not in
      // the recorded call.
      corpo = xmldb::ConsultaNotasDestinadas(Documentos, chamada.Parametros["customwhere"]);
    } else {
      status = 500;
      corpo = xmldb::OperacaoDesconhecida();
    }
    const std::string resposta =
        "HTTP/1.1 " + std::to_string(status) +
        " X\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(corpo.size()) +
        "\r\nConnection: close\r\n\r\n" + corpo;
    for (size_t enviado = 0; enviado < resposta.size();) {
      // send may take only part of the reply, hence the loop; MSG_NOSIGNAL turns a closed peer
      // into an error instead of a signal that would end the test program.
      ssize_t n = ::send(c, resposta.data() + enviado, resposta.size() - enviado, MSG_NOSIGNAL);
      if (n <= 0) break;
      enviado += static_cast<size_t>(n);
    }
  }

  int escuta_ = -1;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread linha_;
  mutable std::mutex mutex_;
  std::vector<Chamada> chamadas_;
};

}  // namespace vorta
