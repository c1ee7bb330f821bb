/*
 * Serves one connection at a time on its own thread: it reads a request, keeps it, asks the
 * owner's function for the body, sends it and closes. The function runs on that thread with m_
 * free, so it may take its own locks or call Requisicoes. The destructor raises parar_ and waits
 * for the thread before closing the listening socket.
 */
#include "edocs/tests/ServidorSoapTeste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vorta {

ServidorSoapTeste::ServidorSoapTeste(Resposta resposta) : resposta_(std::move(resposta)) {
  escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port stays zero in the address, so the system picks a free one, which getsockname then
  // writes back into it.
  socklen_t len = sizeof a;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta_, 8) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("SOAP test server: cannot listen on 127.0.0.1");
  porta_ = ntohs(a.sin_port);
  fio_ = std::thread([this] { Servir(); });
}

ServidorSoapTeste::~ServidorSoapTeste() {
  parar_ = true;
  if (fio_.joinable()) fio_.join();
  ::close(escuta_);
}

std::vector<ServidorSoapTeste::Requisicao> ServidorSoapTeste::Requisicoes() const {
  std::lock_guard l(m_);
  return requisicoes_;
}

std::string ServidorSoapTeste::Parametro(const Requisicao& r, const std::string& nome) {
  // The space after the name means the element must carry an attribute, as in <cep
  // xsi:type="xsd:string">; a bare <cep> gives an empty text.
  size_t i = r.Corpo.find("<" + nome + " ");
  if (i == std::string::npos) return {};
  i = r.Corpo.find('>', i) + 1;
  return r.Corpo.substr(i, r.Corpo.find("</" + nome + ">", i) - i);
}

void ServidorSoapTeste::Servir() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    // The 100 ms limit is what lets an idle thread notice parar_.
    if (::poll(&p, 1, 100) <= 0) continue;
    int c = ::accept(escuta_, nullptr, nullptr);
    if (c < 0) continue;
    std::string bruto;
    char buf[4096];
    size_t fim = std::string::npos, total = std::string::npos;
    while (total == std::string::npos || bruto.size() < total) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 5000) <= 0) break;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      bruto.append(buf, static_cast<size_t>(n));
      if (fim == std::string::npos && (fim = bruto.find("\r\n\r\n")) != std::string::npos) {
        size_t cl = bruto.find("Content-Length:");
        if (cl == std::string::npos) cl = bruto.find("content-length:");
        // Head, blank line of 4 bytes, then the body: a head of 120 bytes with a length of 30
        // makes 154. No length means no body.
        total = fim + 4 + (cl == std::string::npos ? 0 : std::stoul(bruto.substr(cl + 15)));
      }
    }
    if (fim != std::string::npos) {
      Requisicao r;
      r.Caminho = bruto.substr(bruto.find(' ') + 1);
      r.Caminho = r.Caminho.substr(0, r.Caminho.find(' '));
      size_t sa = bruto.find("SOAPAction:");
      // Accepted only inside the head, since a body may hold the same word. The 12 skips the name,
      // its colon and one space.
      if (sa != std::string::npos && sa < fim)
        r.SoapAction = bruto.substr(sa + 12, bruto.find("\r\n", sa) - sa - 12);
      r.Corpo = bruto.substr(fim + 4);
      {
        std::lock_guard l(m_);
        // Kept before the answer goes out, so a client that has its reply can already find its
        // request in the list.
        requisicoes_.push_back(r);
      }
      std::string corpo = resposta_(r);
      // Matches a closing or opening fault tag with any prefix; markup escaped inside a string
      // ends in "&gt;" and does not count.
      const bool falha = corpo.find("Fault>") != std::string::npos;
      std::string resposta = std::string("HTTP/1.1 ") + (falha ? "500 Erro" : "200 OK") +
                             "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                             std::to_string(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
      for (size_t enviado = 0; enviado < resposta.size();) {
        // A send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error instead of a signal that ends the process.
        ssize_t n = ::send(c, resposta.data() + enviado, resposta.size() - enviado, MSG_NOSIGNAL);
        if (n <= 0) break;
        enviado += static_cast<size_t>(n);
      }
    }
    ::shutdown(c, SHUT_WR);
    ::close(c);
  }
}

}  // namespace vorta
