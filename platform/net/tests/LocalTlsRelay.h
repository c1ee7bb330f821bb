#pragma once
// A TLS front for a plain loopback server in tests: listens on 127.0.0.1 on
// a free port, takes TLS on the run's test certificate (LocalSmtpServer::
// CaFile() is its authority) and relays each connection, decrypted, to the
// plain port behind it. A client that does not trust the certificate never
// reaches the server. Nothing outside the machine is reached.
//
//   LocalTlsRelay tls(manager.Porta());
//   ... https://127.0.0.1:tls.Port()/..., CA file LocalSmtpServer::CaFile() ...
#include <memory>

namespace vorta {

class LocalTlsRelay {
 public:
  explicit LocalTlsRelay(int portaDestino);
  ~LocalTlsRelay();
  LocalTlsRelay(const LocalTlsRelay&) = delete;
  LocalTlsRelay& operator=(const LocalTlsRelay&) = delete;

  int Port() const;
  // Connections whose TLS handshake failed (a client that refused the
  // certificate, say).
  int HandshakesRecusados() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorta
