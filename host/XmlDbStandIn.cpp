/*
 * Reads the demo's documents from the database once, then answers HTTP requests about them from a
 * thread of its own. StartFor opens the loopback socket and hands it, with the map of keys and
 * situations, to an object whose constructor starts Serve. Serve takes one client at a time and
 * passes it to Answer, which handles a single request and leaves the closing to Serve. The map
 * does not change once the thread runs, so it is read without a lock.
 */
#include "host/XmlDbStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "database/demo/Demo.h"
#include "incoming/standin/RespostasXmlDb.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// What the service holds of the documents addressed to the companies.
constexpr const char* kSqlDocumentosDestinados = R"sql(
SELECT CHAVE, SITUACAO_NFE FROM VORTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE IS NOT NULL
)sql";

constexpr const char* kVariavel = "VORTA_XMLDB_HOST";

// ---- the request ------------------------------------------------------------------

// The text of the first element named `nome` (any prefix), entities
// resolved; empty when there is none.
std::string Elemento(const std::string& xml, const std::string& nome) {
  size_t i = 0;
  while ((i = xml.find(nome, i)) != std::string::npos) {
    const bool inicio = i > 0 && (xml[i - 1] == '<' || xml[i - 1] == ':');
    const size_t depois = i + nome.size();
    i = depois;
    // Looking for customwhere, "<ns:customwhere>" passes, while "</customwhere>" fails on the
    // character before the name and "<customwhereX>" on the one after it. The index has already
    // moved past the name, so the search goes on from there.
    if (!inicio || depois >= xml.size() || (xml[depois] != '>' && xml[depois] != ' ')) continue;
    const size_t abre = xml.find('>', depois);
    if (abre == std::string::npos || xml[abre - 1] == '/') return {};
    // The text ends at the next closing tag of whatever name, which suits an element holding text
    // only. With no closing tag the length is 0 and the result empty.
    const size_t fecha = xml.find("</", abre);
    std::string texto = xml.substr(abre + 1, fecha == std::string::npos ? 0 : fecha - abre - 1);
    std::string limpo;
    for (size_t k = 0; k < texto.size(); ++k) {
      if (texto[k] != '&') {
        limpo += texto[k];
        continue;
      }
      const size_t fim = texto.find(';', k);
      if (fim == std::string::npos) {
        limpo += texto.substr(k);
        break;
      }
      const std::string entidade = texto.substr(k + 1, fim - k - 1);
      if (entidade == "apos" || entidade == "#39")
        limpo += '\'';
      else if (entidade == "quot" || entidade == "#34")
        limpo += '"';
      else if (entidade == "amp")
        limpo += '&';
      else if (entidade == "lt")
        limpo += '<';
      else if (entidade == "gt")
        limpo += '>';
      else
        limpo += texto.substr(k, fim - k + 1);
      // Going on after the semicolon resolves each entity once: "&amp;lt;" becomes "&lt;", not
      // "<".
      k = fim;
    }
    return limpo;
  }
  return {};
}

}  // namespace

std::unique_ptr<XmlDbStandIn> XmlDbStandIn::StartFor(Connection& connection,
                                                     const std::string& databasePath) {
  if (!DirectoryExists(DemoFilesFolder(databasePath))) return nullptr;
  const char* definido = std::getenv(kVariavel);
  // A variable set to an empty text counts as not set, so the setenv below has to overwrite.
  if (definido && *definido) return nullptr;
  std::map<std::string, std::string> documentos;
  StatementResult linhas = connection.Run(kSqlDocumentosDestinados);
  // A key found in several rows keeps the situation of the last one read.
  for (const auto& linha : linhas.Rows) documentos[linha[0].AsString()] = linha[1].AsString();

  const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // The port in the address is still 0, so bind takes a free one and getsockname tells which.
  if (escuta < 0 || ::bind(escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta, 8) != 0 ||
      ::getsockname(escuta, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (escuta >= 0) ::close(escuta);
    throw Exception("the demo's XML-database service cannot listen on 127.0.0.1");
  }
  const int porta = ntohs(a.sin_port);
  std::unique_ptr<XmlDbStandIn> servico(new XmlDbStandIn(escuta, porta, std::move(documentos)));
  const std::string url = "http://127.0.0.1:" + std::to_string(porta);
  ::setenv(kVariavel, url.c_str(), 1);
  std::cerr << "vorta-host: the demo's XML-database service listens on 127.0.0.1:" << porta << "\n";
  return servico;
}

XmlDbStandIn::XmlDbStandIn(int socket, int port, std::map<std::string, std::string> documents)
    : socket_(socket), port_(port), documents_(std::move(documents)) {
  // Started in the body, once the members Serve reads are initialized.
  thread_ = std::thread([this] { Serve(); });
}

XmlDbStandIn::~XmlDbStandIn() {
  // The flag goes first, so that Serve leaves its loop when it wakes. The socket is closed only
  // after the join: closed earlier, its number could be given to another descriptor while Serve
  // still polls it.
  stop_ = true;
  ::shutdown(socket_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  ::close(socket_);
  ::unsetenv(kVariavel);
}

void XmlDbStandIn::Serve() {
  while (!stop_) {
    pollfd p{socket_, POLLIN, 0};
    // The wait is cut every 100 ms to look at stop_ again, even when no client comes.
    if (::poll(&p, 1, 100) <= 0) continue;
    const int cliente = ::accept(socket_, nullptr, nullptr);
    if (cliente < 0) continue;
    Answer(cliente);
    ::close(cliente);
  }
}

void XmlDbStandIn::Answer(int cliente) {
  std::string bruto;
  char buf[4096];
  size_t fimCabecalho = std::string::npos, total = std::string::npos;
  while (total == std::string::npos || bruto.size() < total) {
    pollfd q{cliente, POLLIN, 0};
    // A client silent for 5 seconds, or gone before its request is complete, gets no answer; the
    // thread serves nobody else meanwhile.
    if (::poll(&q, 1, 5000) <= 0) return;
    const ssize_t n = ::recv(cliente, buf, sizeof buf, 0);
    if (n <= 0) return;
    bruto.append(buf, static_cast<size_t>(n));
    if (fimCabecalho == std::string::npos &&
        (fimCabecalho = bruto.find("\r\n\r\n")) != std::string::npos) {
      const std::string tamanho =
          xmldb::Cabecalho(bruto.substr(0, fimCabecalho + 2), "Content-Length");
      // With the blank line found at offset 120 and a length of 300, the request is complete at
      // 120 + 4 + 300 = 424 bytes. A length without digits reads as 0, and the request then ends
      // with its headers.
      total = fimCabecalho + 4 + static_cast<size_t>(std::strtoul(tamanho.c_str(), nullptr, 10));
    }
  }
  const std::string corpo = bruto.substr(fimCabecalho + 4);
  int status = 200;
  std::string resposta;
  if (corpo.find("ConsultaNotasDestinadas") != std::string::npos) {
    resposta = xmldb::ConsultaNotasDestinadas(
        std::vector<xmldb::Documento>(documents_.begin(), documents_.end()),
        Elemento(corpo, "customwhere"));
  } else {
    status = 500;
    resposta = xmldb::OperacaoDesconhecida();
  }
  const std::string http =
      "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Internal Server Error") +
      "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
      std::to_string(resposta.size()) + "\r\nConnection: close\r\n\r\n" + resposta;
  for (size_t enviado = 0; enviado < http.size();) {
    // One send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client that
    // has gone into an error here instead of a SIGPIPE, which by default would end the host.
    const ssize_t n = ::send(cliente, http.data() + enviado, http.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;
    enviado += static_cast<size_t>(n);
  }
}

}  // namespace vorta
