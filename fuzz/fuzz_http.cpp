// Any bytes a peer sends back as its HTTP answer (status line, headers,
// body) reach the client through a real socket: the answer is read, with
// its headers, or the exchange raises vorta::Exception - no other
// exception, crash, hang or sanitizer report. A peer on 127.0.0.1 of the
// driver's own answers each request with the input being tried.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"

namespace {

class Par {
 public:
  Par() {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(escuta_, 4);
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    std::thread([this] { Serve(); }).detach();
  }
  int Porta() const { return porta_; }
  void Responde(std::string resposta) {
    std::lock_guard l(m_);
    resposta_ = std::move(resposta);
  }

 private:
  void Serve() {
    for (;;) {
      int c = ::accept(escuta_, nullptr, nullptr);
      if (c < 0) continue;
      // The request up to the end of its headers (the driver sends no body).
      std::string pedido;
      char b[4096];
      while (pedido.find("\r\n\r\n") == std::string::npos) {
        ssize_t r = ::recv(c, b, sizeof b, 0);
        if (r <= 0) break;
        pedido.append(b, static_cast<size_t>(r));
      }
      std::string resposta;
      {
        std::lock_guard l(m_);
        resposta = resposta_;
      }
      for (size_t feito = 0; feito < resposta.size();) {
        ssize_t w = ::send(c, resposta.data() + feito, resposta.size() - feito, MSG_NOSIGNAL);
        if (w <= 0) break;
        feito += static_cast<size_t>(w);
      }
      ::shutdown(c, SHUT_WR);
      ::close(c);
    }
  }
  int escuta_ = -1;
  int porta_ = 0;
  std::mutex m_;
  std::string resposta_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Par par;
  par.Responde(std::string(reinterpret_cast<const char*>(data), size));
  vorta::HttpRequest pedido;
  pedido.Method = "GET";
  pedido.Url = "http://127.0.0.1:" + std::to_string(par.Porta()) + "/x";
  pedido.TimeoutSeconds = 2;
  pedido.MaxResponseBytes = 1 << 16;
  try {
    vorta::HttpResponse r = vorta::HttpSendReal(pedido);
    r.Header("Content-Type");
    r.Header("");
  } catch (const vorta::Exception&) {
  }
  return 0;
}
