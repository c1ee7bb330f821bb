#include "platform/net/tests/ServidorSoapTeste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace vorta {

ServidorSoapTeste::ServidorSoapTeste(Resposta resposta)
    : ServidorSoapTeste(RespostaCompleta([resposta = std::move(resposta)](const Requisicao& r) {
        RespostaHttp h;
        h.Corpo = resposta(r);
        if (h.Corpo.find("Fault>") != std::string::npos) h.Status = 500;
        return h;
      })) {}

ServidorSoapTeste::ServidorSoapTeste(RespostaCompleta resposta, int porta)
    : resposta_(std::move(resposta)) {
  escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int um = 1;
  if (escuta_ >= 0) ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(porta));
  socklen_t len = sizeof a;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta_, 8) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (escuta_ >= 0) ::close(escuta_);
    throw std::runtime_error("SOAP test server: cannot listen on 127.0.0.1:" +
                             std::to_string(porta));
  }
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

std::string ServidorSoapTeste::Requisicao::Cabecalho(const std::string& nome) const {
  std::string n = nome;
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = Cabecalhos.find(n);
  return it == Cabecalhos.end() ? std::string() : it->second;
}

std::string ServidorSoapTeste::Parametro(const Requisicao& r, const std::string& nome) {
  size_t i = r.Corpo.find("<" + nome + " ");
  if (i == std::string::npos) return {};
  i = r.Corpo.find('>', i) + 1;
  return r.Corpo.substr(i, r.Corpo.find("</" + nome + ">", i) - i);
}

void ServidorSoapTeste::Servir() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    int c = ::accept(escuta_, nullptr, nullptr);
    if (c < 0) continue;
    Atende(c);
    ::shutdown(c, SHUT_WR);
    ::close(c);
  }
}

namespace {

constexpr size_t kLimite = size_t{64} << 20;

std::string AparaTeste(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

void Envia(int c, const std::string& texto) {
  for (size_t enviado = 0; enviado < texto.size();) {
    ssize_t n = ::send(c, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;
    enviado += static_cast<size_t>(n);
  }
}

std::string Texto(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 415:
      return "Unsupported Media Type";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

void ServidorSoapTeste::Atende(int c) {
  std::string bruto;
  char buf[4096];
  size_t fim = std::string::npos, total = std::string::npos;
  Requisicao r;
  bool valida = false;
  while (total == std::string::npos || bruto.size() < total) {
    pollfd q{c, POLLIN, 0};
    if (::poll(&q, 1, 5000) <= 0) break;
    ssize_t n = ::recv(c, buf, sizeof buf, 0);
    if (n <= 0) break;
    bruto.append(buf, static_cast<size_t>(n));
    if (bruto.size() > kLimite) break;
    if (fim == std::string::npos && (fim = bruto.find("\r\n\r\n")) != std::string::npos) {
      size_t linha = bruto.find("\r\n");
      const std::string primeira = bruto.substr(0, linha);
      size_t s1 = primeira.find(' '), s2 = primeira.rfind(' ');
      if (s1 == std::string::npos || s2 == s1) break;
      r.Metodo = primeira.substr(0, s1);
      r.Caminho = primeira.substr(s1 + 1, s2 - s1 - 1);
      while (linha < fim) {
        size_t ini = linha + 2;
        linha = bruto.find("\r\n", ini);
        std::string h = bruto.substr(ini, linha - ini);
        size_t d = h.find(':');
        if (d == std::string::npos) continue;
        std::string nome = h.substr(0, d);
        for (char& ch : nome) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        r.Cabecalhos[nome] = AparaTeste(h.substr(d + 1));
      }
      size_t tamanho = 0;
      const std::string cl = r.Cabecalho("Content-Length");
      if (!cl.empty()) {
        char* e = nullptr;
        unsigned long long v = std::strtoull(cl.c_str(), &e, 10);
        if (*e || v > kLimite) break;
        tamanho = static_cast<size_t>(v);
      }
      total = fim + 4 + tamanho;
      valida = true;
    }
  }
  if (!valida || bruto.size() < total) {
    Envia(c, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  r.SoapAction = r.Cabecalho("SOAPAction");
  r.Corpo = bruto.substr(fim + 4, total - fim - 4);
  {
    std::lock_guard l(m_);
    requisicoes_.push_back(r);
  }
  RespostaHttp h = resposta_(r);
  std::string resposta = "HTTP/1.1 " + std::to_string(h.Status) + " " + Texto(h.Status) + "\r\n";
  if (!h.ContentType.empty()) resposta += "Content-Type: " + h.ContentType + "\r\n";
  resposta += "Content-Length: " + std::to_string(h.Corpo.size()) + "\r\nConnection: close\r\n\r\n";
  Envia(c, resposta + h.Corpo);
}

}  // namespace vorta
