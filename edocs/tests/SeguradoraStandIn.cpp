#include "edocs/tests/SeguradoraStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vorta {

namespace {

std::string Escapa(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '<')
      r += "&lt;";
    else if (c == '>')
      r += "&gt;";
    else if (c == '&')
      r += "&amp;";
    else
      r += c;
  }
  return r;
}

std::string Desescapa(std::string s) {
  for (auto [de, para] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size()))
      s.replace(p, de.size(), para);
  }
  return s;
}

std::string Envelope(const std::string& corpo) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><SOAP-ENV:Body>" +
         corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string Documento(const std::string& xmlCte) {
  auto elemento = [&](const char* nome) {
    size_t i = xmlCte.find(std::string("<") + nome + ">");
    if (i == std::string::npos) return std::string();
    i += std::string(nome).size() + 2;
    return xmlCte.substr(i, xmlCte.find(std::string("</") + nome + ">", i) - i);
  };
  return "<NUMDOC>" + elemento("nCT") + "</NUMDOC><SERIEDOC>" + elemento("serie") +
         "</SERIEDOC><FILIALDOC>1</FILIALDOC><CNPJEMISSOR>11222333000181</CNPJEMISSOR>";
}

}  // namespace

SeguradoraStandIn::SeguradoraStandIn() {
  escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(escuta_, 8) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("insurer stand-in: cannot listen on 127.0.0.1");
  porta_ = ntohs(a.sin_port);
  fio_ = std::thread([this] { Servir(); });
}

SeguradoraStandIn::~SeguradoraStandIn() {
  parar_ = true;
  if (fio_.joinable()) fio_.join();
  ::close(escuta_);
}

void SeguradoraStandIn::Responde(Resposta r) {
  std::lock_guard l(m_);
  respostas_.push_back(std::move(r));
}

std::vector<SeguradoraStandIn::Requisicao> SeguradoraStandIn::Requisicoes() const {
  std::lock_guard l(m_);
  return requisicoes_;
}

std::string SeguradoraStandIn::Parametro(const Requisicao& r, const std::string& nome) {
  size_t i = r.Corpo.find("<" + nome + " ");
  if (i == std::string::npos) return {};
  i = r.Corpo.find('>', i) + 1;
  return Desescapa(r.Corpo.substr(i, r.Corpo.find("</" + nome + ">", i) - i));
}

std::string SeguradoraStandIn::Corpo(const Requisicao& r) {
  Resposta resposta;
  {
    std::lock_guard l(m_);
    if (!respostas_.empty()) {
      resposta = respostas_.front();
      respostas_.pop_front();
    }
  }
  if (resposta.tipo == Tipo::Falha)
    return Envelope(
        "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Usuário ou senha "
        "inválidos</faultstring></SOAP-ENV:Fault>");
  const std::string doc = Documento(Parametro(r, "xmlCTe"));
  const std::string protocolo =
      "<PROTOCOLO><DATA>20/03/2024</DATA><HORA>14:35:10</HORA>"
      "<PROTOCOLONUMERO>" +
      resposta.Protocolo + "</PROTOCOLONUMERO></PROTOCOLO>";
  std::string xml;
  switch (resposta.tipo) {
    case Tipo::Averbado:
      xml = "<Response><AVERBADO>" + doc + protocolo + "</AVERBADO></Response>";
      break;
    case Tipo::SemData:
      xml = "<Response><AVERBADO>" + doc + "<PROTOCOLO><PROTOCOLONUMERO>" + resposta.Protocolo +
            "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Response>";
      break;
    case Tipo::Teste:
      xml = "<Response><TESTE>" + doc + protocolo + "</TESTE></Response>";
      break;
    case Tipo::Erro:
    case Tipo::ErroJaAverbado:
      xml = "<Response><ERRO>" + doc + "<ERRODETALHE><CODIGO>" +
            (resposta.tipo == Tipo::ErroJaAverbado ? std::string("001") : resposta.Codigo) +
            "</CODIGO><DESCCOMPLETA>" + resposta.Descricao + "</DESCCOMPLETA>" +
            (resposta.tipo == Tipo::ErroJaAverbado ? protocolo : std::string()) +
            "</ERRODETALHE></ERRO></Response>";
      break;
    case Tipo::Falha:
      break;
  }
  return Envelope(
      "<ns1:averbaCTe20Response xmlns:ns1=\"urn:ATMWebSvr\"><Response "
      "xsi:type=\"xsd:string\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
      Escapa(xml) + "</Response></ns1:averbaCTe20Response>");
}

void SeguradoraStandIn::Servir() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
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
        total = fim + 4 + (cl == std::string::npos ? 0 : std::stoul(bruto.substr(cl + 15)));
      }
    }
    if (fim != std::string::npos) {
      Requisicao r;
      r.Caminho = bruto.substr(bruto.find(' ') + 1);
      r.Caminho = r.Caminho.substr(0, r.Caminho.find(' '));
      size_t sa = bruto.find("SOAPAction:");
      if (sa != std::string::npos && sa < fim)
        r.SoapAction = bruto.substr(sa + 12, bruto.find("\r\n", sa) - sa - 12);
      r.Corpo = bruto.substr(fim + 4);
      {
        std::lock_guard l(m_);
        requisicoes_.push_back(r);
      }
      std::string corpo = Corpo(r);
      const bool falha = corpo.find("Fault>") != std::string::npos;
      std::string resposta = std::string("HTTP/1.1 ") + (falha ? "500 Erro" : "200 OK") +
                             "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                             std::to_string(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
      for (size_t enviado = 0; enviado < resposta.size();) {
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
