#include "platform/net/tests/LocalTlsRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/net/tests/LocalSmtpServer.h"

namespace vorta {

namespace {

constexpr int kEsperaMsRelay = 5000;

int Escuta(int& porta) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 8) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("test relay: cannot listen on 127.0.0.1");
  porta = ntohs(a.sin_port);
  return s;
}

int Conecta(int porta) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(porta));
  if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
  if (s >= 0) ::close(s);
  return -1;
}

bool EnviaTudo(int s, const char* dados, size_t n) {
  for (size_t enviado = 0; enviado < n;) {
    ssize_t k = ::send(s, dados + enviado, n - enviado, MSG_NOSIGNAL);
    if (k <= 0) return false;
    enviado += static_cast<size_t>(k);
  }
  return true;
}

}  // namespace

struct LocalTlsRelay::Impl {
  int Escuta = -1, Porta = 0, Destino = 0;
  std::atomic<bool> Parar{false};
  std::atomic<int> Recusados{0};
  std::thread Fio;
  std::mutex Trava;
  std::vector<std::thread> Conexoes;

  void Aceita() {
    while (!Parar) {
      pollfd p{Escuta, POLLIN, 0};
      if (::poll(&p, 1, 200) <= 0) continue;
      int c = ::accept(Escuta, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard<std::mutex> g(Trava);
      Conexoes.emplace_back([this, c] { Relaciona(c); });
    }
  }

  // One connection: TLS with the client, plain bytes with the server, until
  // either side closes.
  void Relaciona(int cliente) {
    SSL* ssl = SSL_new(ContextoTlsDeTeste());
    SSL_set_fd(ssl, cliente);
    if (SSL_accept(ssl) != 1) {
      ++Recusados;
      SSL_free(ssl);
      ::close(cliente);
      return;
    }
    int servidor = Conecta(Destino);
    char bloco[16384];
    while (servidor >= 0 && !Parar) {
      if (SSL_pending(ssl) == 0) {
        pollfd p[2] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}};
        if (::poll(p, 2, kEsperaMsRelay) <= 0) break;
        if (p[1].revents) {
          ssize_t n = ::recv(servidor, bloco, sizeof bloco, 0);
          if (n <= 0 || SSL_write(ssl, bloco, static_cast<int>(n)) <= 0) break;
          continue;
        }
      }
      int n = SSL_read(ssl, bloco, sizeof bloco);
      if (n <= 0 || !EnviaTudo(servidor, bloco, static_cast<size_t>(n))) break;
    }
    if (servidor >= 0) ::close(servidor);
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ::close(cliente);
  }
};

LocalTlsRelay::LocalTlsRelay(int portaDestino) : impl_(std::make_unique<Impl>()) {
  static std::once_flag sinal;
  std::call_once(sinal, [] { std::signal(SIGPIPE, SIG_IGN); });
  impl_->Destino = portaDestino;
  impl_->Escuta = Escuta(impl_->Porta);
  impl_->Fio = std::thread([this] { impl_->Aceita(); });
}

LocalTlsRelay::~LocalTlsRelay() {
  impl_->Parar = true;
  if (impl_->Fio.joinable()) impl_->Fio.join();
  for (std::thread& t : impl_->Conexoes)
    if (t.joinable()) t.join();
  ::close(impl_->Escuta);
}

int LocalTlsRelay::Port() const { return impl_->Porta; }

int LocalTlsRelay::HandshakesRecusados() const { return impl_->Recusados; }

}  // namespace vorta
