// The loopback server of the stand-ins and what they share.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "integrations/standin/Comum.h"

namespace vorta::pares {

namespace {

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Apara(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string Decodifica(const std::string& s, bool maisEspaco) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += maisEspaco && s[i] == '+' ? ' ' : s[i];
    }
  }
  return r;
}

std::string Base64(const std::string& s) {
  static const std::string alfabeto =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  int valor = 0, bits = -8;
  for (unsigned char c : s) {
    if (c == '=') break;
    const size_t p = alfabeto.find(static_cast<char>(c));
    if (p == std::string::npos) continue;
    valor = ((valor << 6) | static_cast<int>(p)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 0) {
      r += static_cast<char>((valor >> bits) & 0xFF);
      bits -= 8;
    }
  }
  return r;
}

const char* Frase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

void Escreve(int cliente, const std::string& texto) {
  for (size_t enviado = 0; enviado < texto.size();) {
    ssize_t n = ::send(cliente, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) return;
    enviado += static_cast<size_t>(n);
  }
}

bool Casa(const std::string& padrao, const std::string& valor) {
  if (!padrao.empty() && padrao.back() == '*')
    return valor.compare(0, padrao.size() - 1, padrao, 0, padrao.size() - 1) == 0;
  return padrao == valor;
}

}  // namespace

std::string Requisicao::Cabecalho(const std::string& nome) const {
  for (const auto& [n, v] : Cabecalhos)
    if (Minusculas(n) == Minusculas(nome)) return v;
  return {};
}

std::string Requisicao::Parametro(const std::string& nome) const {
  const bool formulario =
      Cabecalho("Content-Type").find("application/x-www-form-urlencoded") != std::string::npos;
  for (const std::string* fonte : {&Consulta, formulario ? &Corpo : nullptr}) {
    if (!fonte) continue;
    size_t i = 0;
    while (i <= fonte->size()) {
      size_t fim = fonte->find('&', i);
      if (fim == std::string::npos) fim = fonte->size();
      const std::string par = fonte->substr(i, fim - i);
      const size_t igual = par.find('=');
      if (Decodifica(par.substr(0, igual), true) == nome)
        return igual == std::string::npos ? "" : Decodifica(par.substr(igual + 1), true);
      i = fim + 1;
    }
  }
  return {};
}

Comportamento Comportamento::Erro(int status, std::string corpo) {
  return {Tipo::Erro, status, std::move(corpo), {}};
}
Comportamento Comportamento::Quebrado() { return {Tipo::Quebrado, 200, {}, {}}; }
Comportamento Comportamento::Queda() { return {Tipo::Queda, 0, {}, {}}; }
Comportamento Comportamento::Atraso(std::chrono::milliseconds espera) {
  return {Tipo::Atraso, 0, {}, espera};
}

ServidorPares::ServidorPares(int porta, int escuta) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  const bool dada = escuta >= 0;
  escuta_ = dada ? escuta : ::socket(AF_INET, SOCK_STREAM, 0);
  if (!dada) {
    int um = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(porta));
  }
  if (escuta_ < 0 || (!dada && ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ||
      ::listen(escuta_, 16) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (escuta_ >= 0) ::close(escuta_);
    throw std::runtime_error("service stand-ins: cannot listen on 127.0.0.1:" +
                             std::to_string(porta));
  }
  porta_ = ntohs(a.sin_port);
  if (!dada) Serve();
}

void ServidorPares::Serve() {
  if (!aceitador_.joinable()) aceitador_ = std::thread([this] { Aceita(); });
}

ServidorPares::~ServidorPares() {
  parar_ = true;
  // Wakes the acceptor's wait at once: the program ends as soon as it is
  // asked to, and whoever started it waits for that (each job of a sweep
  // among them).
  ::shutdown(escuta_, SHUT_RDWR);
  if (aceitador_.joinable()) aceitador_.join();
  std::vector<std::thread> conexoes;
  {
    std::lock_guard<std::mutex> l(m_);
    conexoes.swap(conexoes_);
  }
  for (std::thread& t : conexoes)
    if (t.joinable()) t.join();
  ::close(escuta_);
}

void ServidorPares::Monta(const std::string& prefixo, Atendente atendente) {
  std::lock_guard<std::mutex> l(m_);
  pares_[prefixo] = std::move(atendente);
}

std::string ServidorPares::Url(const std::string& caminho) const {
  return "http://127.0.0.1:" + std::to_string(porta_) + caminho;
}

void ServidorPares::Programa(const std::string& metodoCaminho, Comportamento comportamento) {
  std::lock_guard<std::mutex> l(m_);
  programados_.emplace_back(metodoCaminho, std::move(comportamento));
}

std::vector<Requisicao> ServidorPares::Recebidas() const {
  std::lock_guard<std::mutex> l(m_);
  return recebidas_;
}

std::vector<Requisicao> ServidorPares::Recebidas(const std::string& caminho) const {
  std::vector<Requisicao> r;
  for (const Requisicao& q : Recebidas())
    if (Casa(caminho, q.Caminho)) r.push_back(q);
  return r;
}

void ServidorPares::Problema(const std::string& texto) {
  std::lock_guard<std::mutex> l(m_);
  problemas_.push_back(texto);
  Anota("problema: " + texto);
}

void ServidorPares::Diario(const std::string& arquivo) {
  std::lock_guard<std::mutex> l(m_);
  diario_ = arquivo;
}

// Under m_.
void ServidorPares::Anota(const std::string& linha) {
  if (diario_.empty()) return;
  std::ofstream diario(diario_, std::ios::app);
  diario << linha << "\n";
}

std::vector<std::string> ServidorPares::Problemas() const {
  std::lock_guard<std::mutex> l(m_);
  return problemas_;
}

void ServidorPares::Aceita() {
  while (!parar_) {
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int cliente = ::accept(escuta_, nullptr, nullptr);
    if (cliente < 0) continue;
    std::lock_guard<std::mutex> l(m_);
    conexoes_.emplace_back([this, cliente] {
      Atende(cliente);
      ::close(cliente);
    });
  }
}

void ServidorPares::Atende(int cliente) {
  std::string bruto;
  char buf[8192];
  size_t fimCabecalho = std::string::npos, total = std::string::npos;
  Requisicao r;
  while (total == std::string::npos || bruto.size() < total) {
    pollfd q{cliente, POLLIN, 0};
    if (::poll(&q, 1, 10000) <= 0) return;
    const ssize_t n = ::recv(cliente, buf, sizeof buf, 0);
    if (n <= 0) return;
    bruto.append(buf, static_cast<size_t>(n));
    if (fimCabecalho == std::string::npos &&
        (fimCabecalho = bruto.find("\r\n\r\n")) != std::string::npos) {
      const std::string cabeca = bruto.substr(0, fimCabecalho);
      size_t fim = cabeca.find("\r\n");
      const std::string linha = cabeca.substr(0, fim);
      const size_t s1 = linha.find(' '), s2 = linha.rfind(' ');
      r.Metodo = linha.substr(0, s1);
      const std::string alvo = linha.substr(s1 + 1, s2 - s1 - 1);
      const size_t interrogacao = alvo.find('?');
      r.Caminho = Decodifica(alvo.substr(0, interrogacao), false);
      if (interrogacao != std::string::npos) r.Consulta = alvo.substr(interrogacao + 1);
      while (fim != std::string::npos) {
        const size_t ini = fim + 2;
        fim = cabeca.find("\r\n", ini);
        const std::string h = cabeca.substr(ini, fim == std::string::npos ? fim : fim - ini);
        const size_t d = h.find(':');
        if (d != std::string::npos)
          r.Cabecalhos.emplace_back(h.substr(0, d), Apara(h.substr(d + 1)));
      }
      const std::string tamanho = r.Cabecalho("Content-Length");
      total = fimCabecalho + 4 + (tamanho.empty() ? 0 : std::stoul(tamanho));
    }
  }
  r.Corpo = bruto.substr(fimCabecalho + 4);

  std::optional<Comportamento> programado;
  Atendente atendente;
  {
    std::lock_guard<std::mutex> l(m_);
    recebidas_.push_back(r);
    Anota(r.Metodo + " " + r.Caminho);
    for (auto it = programados_.begin(); it != programados_.end(); ++it)
      if (Casa(it->first, r.Metodo + " " + r.Caminho)) {
        programado = it->second;
        programados_.erase(it);
        break;
      }
    size_t maior = 0;
    for (const auto& [prefixo, a] : pares_)
      if (r.Caminho.compare(0, prefixo.size(), prefixo) == 0 && prefixo.size() >= maior) {
        maior = prefixo.size();
        atendente = a;
      }
  }
  if (programado && programado->tipo == Comportamento::Tipo::Queda) return;
  if (programado && programado->tipo == Comportamento::Tipo::Atraso) {
    const auto limite = std::chrono::steady_clock::now() + programado->Espera;
    while (!parar_ && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Resposta resposta;
  if (programado && programado->tipo == Comportamento::Tipo::Erro) {
    resposta = {programado->Status, programado->Corpo};
  } else if (atendente) {
    try {
      resposta = atendente(r);
    } catch (const std::exception& e) {
      Problema(r.Metodo + " " + r.Caminho + ": " + e.what());
      resposta = {500, std::string("{\"message\":\"") + "falha do serviço" + "\"}"};
    }
  } else {
    resposta = {404, "{\"message\":\"recurso desconhecido\"}"};
  }
  if (programado && programado->tipo == Comportamento::Tipo::Quebrado)
    resposta.Corpo = resposta.Corpo.empty() ? std::string("{\"status\":")
                                            : resposta.Corpo.substr(0, resposta.Corpo.size() / 2);
  Escreve(cliente, "HTTP/1.1 " + std::to_string(resposta.Status) + " " + Frase(resposta.Status) +
                       "\r\nContent-Type: " + resposta.TipoConteudo +
                       "\r\nContent-Length: " + std::to_string(resposta.Corpo.size()) +
                       "\r\nConnection: close\r\n\r\n" + resposta.Corpo);
  ::shutdown(cliente, SHUT_WR);
}

// ---- shared by the peers ------------------------------------------------------------

Json LeJson(ServidorPares& servidor, const Requisicao& r) {
  Json valor = Json::parse(r.Corpo, nullptr, false);
  if (valor.is_discarded()) servidor.Problema(r.Metodo + " " + r.Caminho + ": corpo não é JSON");
  return valor;
}

namespace {

bool NumeroComPonto(const std::string& texto) {
  if (texto.empty()) return false;
  size_t i = texto[0] == '-' ? 1 : 0;
  bool digito = false, ponto = false;
  for (; i < texto.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(texto[i])))
      digito = true;
    else if (texto[i] == '.' && !ponto)
      ponto = true;
    else
      return false;
  }
  return digito;
}

bool DoTipo(const Json& v, TipoMembro tipo) {
  switch (tipo) {
    case TipoMembro::Texto:
      return v.is_string();
    case TipoMembro::NumeroTexto:
      return v.is_string() && NumeroComPonto(v.get<std::string>());
    case TipoMembro::Numero:
      return v.is_number();
    case TipoMembro::Booleano:
      return v.is_boolean();
    case TipoMembro::Nulo:
      return v.is_null();
    case TipoMembro::Objeto:
      return v.is_object();
    case TipoMembro::Lista:
      return v.is_array();
    case TipoMembro::TextoOuNulo:
      return v.is_string() || v.is_null();
    case TipoMembro::NumeroTextoOuNulo:
      return v.is_null() || (v.is_string() && NumeroComPonto(v.get<std::string>()));
  }
  return false;
}

const char* NomeTipo(TipoMembro tipo) {
  switch (tipo) {
    case TipoMembro::Texto:
      return "texto";
    case TipoMembro::NumeroTexto:
      return "número em texto com ponto decimal";
    case TipoMembro::Numero:
      return "número";
    case TipoMembro::Booleano:
      return "booleano";
    case TipoMembro::Nulo:
      return "nulo";
    case TipoMembro::Objeto:
      return "objeto";
    case TipoMembro::Lista:
      return "lista";
    case TipoMembro::TextoOuNulo:
      return "texto ou nulo";
    case TipoMembro::NumeroTextoOuNulo:
      return "nulo ou número em texto com ponto decimal";
  }
  return "?";
}

}  // namespace

bool Confere(ServidorPares& servidor, const std::string& onde, const Json& objeto,
             const std::vector<Membro>& membros) {
  if (!objeto.is_object()) {
    servidor.Problema(onde + ": não é um objeto JSON");
    return false;
  }
  bool certo = true;
  for (const Membro& m : membros) {
    if (!objeto.contains(m.Nome)) {
      servidor.Problema(onde + ": falta o membro \"" + m.Nome + "\"");
      certo = false;
    } else if (!DoTipo(objeto[m.Nome], m.Tipo)) {
      servidor.Problema(onde + ": o membro \"" + m.Nome + "\" deveria ser " + NomeTipo(m.Tipo) +
                        ", veio " + objeto[m.Nome].dump());
      certo = false;
    }
  }
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    bool conhecido = false;
    for (const Membro& m : membros) conhecido = conhecido || m.Nome == it.key();
    if (!conhecido) {
      servidor.Problema(onde + ": membro desconhecido \"" + it.key() + "\"");
      certo = false;
    }
  }
  return certo;
}

std::string Texto(const Json& objeto, const char* nome) {
  if (!objeto.is_object() || !objeto.contains(nome) || !objeto[nome].is_string()) return {};
  return objeto[nome].get<std::string>();
}

Resposta RespostaJson(int status, const Json& corpo) {
  return {status, corpo.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Resposta Recusa(const std::string& motivo) { return RespostaJson(400, Json{{"message", motivo}}); }

std::string Resto(const std::string& caminho, const std::string& prefixo) {
  if (caminho.compare(0, prefixo.size(), prefixo) != 0) return {};
  return caminho.substr(prefixo.size());
}

std::string CredenciaisBasicas(const Requisicao& r) {
  const std::string a = r.Cabecalho("Authorization");
  if (a.rfind("Basic ", 0) != 0) return {};
  return Base64(a.substr(6));
}

}  // namespace vorta::pares
