#pragma once
// A one-shot HTTP server for tests: listens on 127.0.0.1 on a free port,
// accepts one connection in a thread of its own, keeps the request it read
// and writes the answer it was given. Nothing outside the machine is reached.
//
//   LocalHttpServer srv(LocalHttpServer::Answer(200, "{}"));
//   ... send to srv.Url("/path") ...
//   const LocalHttpServer::Received& r = srv.Wait();
//
// Given several answers it serves that many connections, one answer each in
// turn, and WaitAll gives the requests in the order they came.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vorta {

class LocalHttpServer {
 public:
  struct Received {
    std::string Method, Target, Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    // The first header of that name, ignoring case; empty when absent.
    std::string Header(const std::string& name) const {
      for (const auto& [n, v] : Headers)
        if (Lower(n) == Lower(name)) return v;
      return {};
    }
  };

  static std::string Answer(int status, const std::string& body,
                            const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
  }

  explicit LocalHttpServer(std::string answer)
      : LocalHttpServer(std::vector<std::string>{std::move(answer)}) {}
  explicit LocalHttpServer(std::vector<std::string> answers) : answers_(std::move(answers)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listen_, 1) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    // Wakes an accept still waiting for a client that never came.
    ::shutdown(listen_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(listen_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Waits for the exchange to end and gives the request (an empty one when no
  // client came within half a minute).
  const Received& Wait() {
    if (thread_.joinable()) thread_.join();
    return received_;
  }
  // Waits for every exchange (or for the server to give up waiting).
  const std::vector<Received>& WaitAll() {
    if (thread_.joinable()) thread_.join();
    return all_;
  }

 private:
  static std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  }
  static std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
  }

  void Serve() {
    for (const std::string& answer : answers_) {
      received_ = Received{};
      if (!ServeOne(answer)) return;
      all_.push_back(received_);
    }
    if (!all_.empty()) received_ = all_.front();
  }

  bool ServeOne(const std::string& answer) {
    // A client may come late on a loaded machine (a screen saving its rows
    // first, a sanitizer build); the destructor's shutdown ends the wait of a
    // test whose client never comes.
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, 30000) <= 0) return false;
    int c = ::accept(listen_, nullptr, nullptr);
    if (c < 0) return false;
    std::string raw;
    char buf[4096];
    size_t fimCabecalho = std::string::npos, total = std::string::npos;
    while (total == std::string::npos || raw.size() < total) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 5000) <= 0) break;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      raw.append(buf, static_cast<size_t>(n));
      if (fimCabecalho == std::string::npos &&
          (fimCabecalho = raw.find("\r\n\r\n")) != std::string::npos) {
        Parse(raw.substr(0, fimCabecalho));
        std::string cl = received_.Header("Content-Length");
        total = fimCabecalho + 4 + (cl.empty() ? 0 : std::stoul(cl));
      }
    }
    if (fimCabecalho != std::string::npos) received_.Body = raw.substr(fimCabecalho + 4);
    for (size_t enviado = 0; enviado < answer.size();) {
      ssize_t n = ::send(c, answer.data() + enviado, answer.size() - enviado, MSG_NOSIGNAL);
      if (n <= 0) break;
      enviado += static_cast<size_t>(n);
    }
    ::shutdown(c, SHUT_WR);
    ::close(c);
    return true;
  }

  void Parse(const std::string& head) {
    size_t fim = head.find("\r\n");
    std::string linha = head.substr(0, fim);
    size_t s1 = linha.find(' '), s2 = linha.rfind(' ');
    received_.Method = linha.substr(0, s1);
    received_.Target = linha.substr(s1 + 1, s2 - s1 - 1);
    while (fim != std::string::npos) {
      size_t ini = fim + 2;
      fim = head.find("\r\n", ini);
      std::string h = head.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
      size_t d = h.find(':');
      if (d != std::string::npos)
        received_.Headers.emplace_back(h.substr(0, d), Trim(h.substr(d + 1)));
    }
  }

  std::vector<std::string> answers_;
  std::vector<Received> all_;
  int listen_ = -1;
  int port_ = 0;
  std::thread thread_;
  Received received_;
};

}  // namespace vorta
