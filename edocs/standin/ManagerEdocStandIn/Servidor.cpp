// The stand-in's server, its test controls, the login and the documents' fate.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "edocs/standin/ManagerEdocStandIn/Comum.h"

namespace vorta::edoc {

// ---- scripting helpers -------------------------------------------------------------

ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Recusar(std::string sentenca,
                                                              std::string nomeErro) {
  // Packs the error name and the sentence into the one text field with \x1f between them.
  // Responder splits at the first \x1f: "Erro1\x1fFalhou" is cut at 5 into "Erro1" and "Falhou".
  // The name must therefore not contain that character.
  return {Comportamento::Tipo::Recusa, std::move(nomeErro) + "\x1f" + std::move(sentenca), 0, {}};
}

// Only the status is chosen; the body is the same fixed text for every code.
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::FalharHttp(int status) {
  return {Comportamento::Tipo::FalhaHttp, {}, status, {}};
}
// Responder marks the answer as dropped, Atender returns without writing, and Servir closes the
// connection.
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Derrubar() {
  return {Comportamento::Tipo::Queda, {}, 0, {}};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Silenciar() {
  return {Comportamento::Tipo::Silencio, {}, 0, {}};
}
// Delays a request without replacing its answer: after the wait it goes on to the verb as usual.
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Atrasar(std::chrono::milliseconds espera) {
  return {Comportamento::Tipo::Atraso, {}, 0, espera};
}
// The text becomes the whole body with status 200, and the verb itself does not run, so no
// document changes.
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Responder(std::string corpo) {
  return {Comportamento::Tipo::Resposta, std::move(corpo), 0, {}};
}

// ---- life --------------------------------------------------------------------------

ManagerEdocStandIn::ManagerEdocStandIn() : ManagerEdocStandIn(Opcoes{}) {}

ManagerEdocStandIn::ManagerEdocStandIn(Opcoes opcoes) : e_(std::make_unique<Estado>()) {
  e_->opcoes = std::move(opcoes);
  if (e_->opcoes.Delimitador.empty()) throw std::invalid_argument("delimiter must not be empty");
  sockaddr_in a{};
  socklen_t len = sizeof a;
  const bool dada = e_->opcoes.Escuta >= 0;
  // Zero is a valid descriptor, so only a negative Escuta means that none was given.
  e_->escuta = dada ? e_->opcoes.Escuta : ::socket(AF_INET, SOCK_STREAM, 0);
  if (!dada) {
    int um = 1;
    ::setsockopt(e_->escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below then tells which, and Porta
    // returns that number.
    a.sin_port = htons(static_cast<uint16_t>(e_->opcoes.Porta));
  }
  // Evaluated left to right and stopped at the first failure: bind is skipped for a given socket,
  // which must already be bound, and the final address is read only once listening works.
  if (e_->escuta < 0 ||
      (!dada && ::bind(e_->escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ||
      ::listen(e_->escuta, 16) != 0 ||
      ::getsockname(e_->escuta, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    // The destructor does not run when a constructor throws, so the socket has to be closed here,
    // including one that was handed in.
    if (e_->escuta >= 0) ::close(e_->escuta);
    throw std::runtime_error("document manager: cannot listen on 127.0.0.1:" +
                             std::to_string(e_->opcoes.Porta));
  }
  e_->porta = ntohs(a.sin_port);
  // The pipe is the stop signal: Aguarda polls its read end beside the client, and the destructor
  // writes to the other end.
  if (::pipe2(e_->acorda, O_CLOEXEC) != 0) {
    ::close(e_->escuta);
    throw std::runtime_error("document manager: cannot make its stop signal");
  }
  // Written without the lock, which is sound only because the server thread starts after this.
  for (const char* tipo : {"nfe", "cte", "mdfe", "nfce", "nfse"}) e_->modos[tipo] = "Normal";
  if (!dada) Serve();
}

// Starts the server thread once; further calls from the same thread do nothing. The thread gets
// the address of Estado, which stays put on the heap and lives until the destructor has joined.
void ManagerEdocStandIn::Serve() {
  if (e_->servidor.joinable()) return;
  Estado* e = e_.get();
  e_->servidor = std::thread([e] { e->Servir(); });
}

// The order matters: raise the flag, wake the thread, join it, and only then close the
// descriptors. Closing them earlier would leave the thread polling numbers that the system may
// already have given to something else.
ManagerEdocStandIn::~ManagerEdocStandIn() {
  e_->parar = true;
  ::shutdown(e_->escuta, SHUT_RDWR);
  // Were it to fail, a client's wait would end by its own time limit.
  const char um = 1;
  // Aguarda never reads this byte, so the pipe stays readable and every later wait ends at once
  // too.
  [[maybe_unused]] const ssize_t escrito = ::write(e_->acorda[1], &um, 1);
  if (e_->servidor.joinable()) e_->servidor.join();
  ::close(e_->escuta);
  ::close(e_->acorda[0]);
  ::close(e_->acorda[1]);
}

// Needs no lock: the constructor sets the port before the server thread exists.
int ManagerEdocStandIn::Porta() const { return e_->porta; }
std::string ManagerEdocStandIn::Delimitador() const { return e_->opcoes.Delimitador; }

void ManagerEdocStandIn::AceitaConta(Conta conta) {
  std::lock_guard l(e_->m);
  e_->contas.push_back(std::move(conta));
}

void ManagerEdocStandIn::EnderecoPublico(std::string endereco) {
  std::lock_guard l(e_->m);
  e_->enderecoPublico = std::move(endereco);
}

// Sets how Processa decides this key, now or on a later resolve; a document already stored does
// not change by itself. The entry stays until it is replaced. An empty cstat or motivo falls back
// to the default of the outcome, and Autorizar uses neither.
void ManagerEdocStandIn::DesfechoSefaz(const std::string& chave, Desfecho desfecho,
                                       std::string cstat, std::string motivo) {
  std::lock_guard l(e_->m);
  e_->desfechos[chave] = {desfecho, {std::move(cstat), std::move(motivo)}};
}

// Applies to one cancel only: the NF-e and NFC-e cancel verb erases the entry when it answers with
// it.
void ManagerEdocStandIn::RecusaCancelamento(const std::string& chave, std::string cstat,
                                            std::string motivo) {
  std::lock_guard l(e_->m);
  e_->recusasCancelamento[chave] = {std::move(cstat), std::move(motivo)};
}

void ManagerEdocStandIn::XmlIndisponivel(const std::string& chave) {
  std::lock_guard l(e_->m);
  e_->xmlsIndisponiveis.insert(chave);
}

// Stores the text unchecked, whereas the "modo" verb refuses modes it does not know.
void ManagerEdocStandIn::Modo(const std::string& tipo, std::string modo) {
  std::lock_guard l(e_->m);
  e_->modos[tipo] = std::move(modo);
}

// Uses find rather than operator[], which would insert an entry and cannot be used in a const
// method. An unknown type gives an empty string.
std::string ManagerEdocStandIn::Modo(const std::string& tipo) const {
  std::lock_guard l(e_->m);
  auto it = e_->modos.find(tipo);
  return it == e_->modos.end() ? std::string() : it->second;
}

void ManagerEdocStandIn::VencimentoCertificado(std::string data) {
  std::lock_guard l(e_->m);
  e_->vencimento = std::move(data);
}

void ManagerEdocStandIn::CertificadoVencido(std::string data) {
  std::lock_guard l(e_->m);
  e_->vencido = std::move(data);
}

void ManagerEdocStandIn::NumeracaoAutomatica(const std::string& tipo, bool ativa) {
  std::lock_guard l(e_->m);
  e_->numeracaoAutomatica[tipo] = ativa;
}

// Scripts the answer to a type and verb. The lower-case key, such as "nfe/envia", must match the
// one Responder builds. With sempre the behaviour holds until replaced or until Limpa; without it,
// behaviours queue up and are used once each, in the order given. A permanent one takes
// precedence, and the queue waits untouched behind it.
void ManagerEdocStandIn::Programa(const std::string& tipo, const std::string& verbo,
                                  Comportamento c, bool sempre) {
  std::lock_guard l(e_->m);
  std::string chave = Minusculas(tipo + "/" + verbo);
  if (sempre)
    e_->permanentes[chave] = std::move(c);
  else
    e_->programados[chave].push_back(std::move(c));
}

void ManagerEdocStandIn::AoReceber(std::function<void(const Requisicao&)> observa) {
  std::lock_guard l(e_->m);
  e_->aoReceber = std::move(observa);
}

// Copies just the Memoria part of the state, which Estado inherits; what lies outside that base is
// not in the snapshot. The copy is constant and shared, so one snapshot can be restored many
// times.
std::shared_ptr<const ManagerEdocStandIn::Memoria> ManagerEdocStandIn::Lembra() const {
  std::lock_guard l(e_->m);
  return std::make_shared<const Memoria>(static_cast<const Memoria&>(*e_));
}

// Assigns through the base reference, so only the Memoria part is replaced and the socket, thread
// and mutex stay as they are.
void ManagerEdocStandIn::Restaura(const Memoria& memoria) {
  std::lock_guard l(e_->m);
  static_cast<Memoria&>(*e_) = memoria;
}

// Drops the scripted behaviours only; documents, outcomes, modes and recorded requests remain.
void ManagerEdocStandIn::Limpa() {
  std::lock_guard l(e_->m);
  e_->programados.clear();
  e_->permanentes.clear();
}

// Returns a copy, which the caller can read without the lock and which does not follow later
// changes.
std::optional<ManagerEdocStandIn::Documento> ManagerEdocStandIn::Busca(
    const std::string& chave) const {
  std::lock_guard l(e_->m);
  auto it = e_->documentos.find(chave);
  if (it == e_->documentos.end()) return std::nullopt;
  return it->second;
}

// Gives copies in order of arrival, following ordem and not the map.
std::vector<ManagerEdocStandIn::Documento> ManagerEdocStandIn::Documentos() const {
  std::lock_guard l(e_->m);
  std::vector<Documento> r;
  for (const std::string& chave : e_->ordem)
    if (auto it = e_->documentos.find(chave); it != e_->documentos.end()) r.push_back(it->second);
  return r;
}

std::vector<ManagerEdocStandIn::Requisicao> ManagerEdocStandIn::Requisicoes() const {
  std::lock_guard l(e_->m);
  return e_->requisicoes;
}

std::vector<ManagerEdocStandIn::Requisicao> ManagerEdocStandIn::Requisicoes(
    const std::string& tipo, const std::string& verbo) const {
  std::lock_guard l(e_->m);
  std::vector<Requisicao> r;
  // Compared with the end of the path, ignoring case: "/nfe/envia" matches
  // "/ManagerAPIWeb/nfe/Envia". The leading slash keeps a longer type name with the same ending
  // from matching, and the length test below keeps the subtraction from wrapping on a short path.
  std::string fim = "/" + tipo + "/" + verbo;
  for (const Requisicao& q : e_->requisicoes)
    if (q.Caminho.size() >= fim.size() &&
        Minusculas(q.Caminho.substr(q.Caminho.size() - fim.size())) == Minusculas(fim))
      r.push_back(q);
  return r;
}

std::vector<ManagerEdocStandIn::PedidoNFSe> ManagerEdocStandIn::PedidosNFSe() const {
  std::lock_guard l(e_->m);
  return e_->pedidosNFSe;
}

std::vector<ManagerEdocStandIn::Impressao> ManagerEdocStandIn::Impressoes() const {
  std::lock_guard l(e_->m);
  return e_->impressoes;
}

void ManagerEdocStandIn::Contribuinte(const std::string& cnpj, const std::string& uf,
                                      std::string xml) {
  std::lock_guard l(e_->m);
  // The lookup in ConsultaCadastro builds the same key from the query's text, so the CNPJ must be
  // given here with the punctuation the client sends, if any.
  e_->contribuintes[cnpj + "/" + uf] = std::move(xml);
}

// Held apart from documentos: it feeds the XML verb under Basic authentication and lets the key be
// printed as an NF-e, but no consult lists it.
void ManagerEdocStandIn::XmlFornecedor(const std::string& chave, std::string xml) {
  std::lock_guard l(e_->m);
  e_->xmlsFornecedor[chave] = std::move(xml);
}

std::vector<ManagerEdocStandIn::Inutilizacao> ManagerEdocStandIn::Inutilizacoes() const {
  std::lock_guard l(e_->m);
  return e_->inutilizacoes;
}

// Places a document as it is, without running Processa, so a test can start from any situation.
void ManagerEdocStandIn::Guarda(Documento documento) {
  std::lock_guard l(e_->m);
  // Checked before the assignment creates the entry; a key already held keeps its place in the
  // order.
  if (!e_->documentos.count(documento.Chave)) e_->ordem.push_back(documento.Chave);
  e_->documentos[documento.Chave] = std::move(documento);
}

// ---- the server --------------------------------------------------------------------

void ManagerEdocStandIn::Estado::Servir() {
  // Accepts and serves one client at a time on this thread. The wait is limited to 100 ms so that
  // parar is looked at again even if nothing connects; timeouts and errors simply go round once
  // more.
  while (!parar) {
    pollfd p{escuta, POLLIN, 0};
    int n = ::poll(&p, 1, 100);
    if (n <= 0) continue;
    int cliente = ::accept(escuta, nullptr, nullptr);
    if (cliente < 0) continue;
    Atender(cliente);
    ::close(cliente);
  }
}

// Reads one request, has Responder answer it and writes the answer, with no keep-alive. Servir
// closes the descriptor, so every early return here just ends the exchange.
void ManagerEdocStandIn::Estado::Atender(int cliente) {
  std::string bruto;
  char buf[8192];
  size_t fimCabecalho = std::string::npos, total = std::string::npos;
  while (!parar && (total == std::string::npos || bruto.size() < total)) {
    // Each read may wait up to five seconds. The limit is per read, not for the whole request, so
    // a slow client that keeps sending is still served.
    if (!Aguarda(cliente, 5000)) return;
    ssize_t lidos = ::recv(cliente, buf, sizeof buf, 0);
    if (lidos <= 0) return;
    bruto.append(buf, static_cast<size_t>(lidos));
    // The end of the header may arrive in any read, so the whole buffer is searched until it is
    // found, once. From then on the total is known: a header ending at 200 with a Content-Length
    // of 50 gives 200 + 4 + 50 = 254 bytes to wait for. Without that header the body counts as
    // empty.
    if (fimCabecalho == std::string::npos &&
        (fimCabecalho = bruto.find("\r\n\r\n")) != std::string::npos) {
      size_t comprimento = 0;
      for (const std::string& linha : Linhas(bruto.substr(0, fimCabecalho))) {
        size_t dp = linha.find(':');
        if (dp != std::string::npos && Minusculas(Apara(linha.substr(0, dp))) == "content-length")
          comprimento = std::stoul(Apara(linha.substr(dp + 1)));
      }
      total = fimCabecalho + 4 + comprimento;
    }
  }
  if (fimCabecalho == std::string::npos) return;

  Requisicao r;
  std::vector<std::string> cabecalho = Linhas(bruto.substr(0, fimCabecalho));
  if (cabecalho.empty()) return;
  std::istringstream primeira(cabecalho[0]);
  std::string alvo;
  primeira >> r.Metodo >> alvo;
  for (size_t i = 1; i < cabecalho.size(); ++i) {
    size_t dp = cabecalho[i].find(':');
    if (dp == std::string::npos) continue;
    // Names are kept in lower case, and the lookups of "authorization", "cnpj" and "grupo" rely on
    // that. A repeated header keeps its last value.
    const std::string nome = Minusculas(Apara(cabecalho[i].substr(0, dp)));
    r.Cabecalhos[nome] = Apara(cabecalho[i].substr(dp + 1));
    if (nome == "cookie") r.Cookie = r.Cabecalhos[nome];
  }
  // Without a "?" the position is npos, so the substring is the whole target and Consulta stays
  // empty.
  size_t interrogacao = alvo.find('?');
  r.Caminho = alvo.substr(0, interrogacao);
  if (interrogacao != std::string::npos) r.Consulta = Pares(alvo.substr(interrogacao + 1));
  r.Corpo = bruto.substr(fimCabecalho + 4);
  // Only a POST fills Campos, so verbs that need form fields find them absent on a GET.
  if (r.Metodo == "POST") r.Campos = Pares(r.Corpo);

  Resposta resposta = Responder(r);
  if (resposta.Queda) return;
  if (resposta.Silencio) {
    // Holds the exchange open until the client gives up (or the stand-in stops).
    while (Aguarda(cliente, -1))
      if (::recv(cliente, buf, sizeof buf, 0) <= 0) return;
    return;
  }
  std::string texto = "HTTP/1.1 " + std::to_string(resposta.Status) +
                      (resposta.Status == 200 ? " OK" : " Erro") +
                      "\r\nContent-Type: " + resposta.Tipo +
                      "\r\nContent-Length: " + std::to_string(resposta.Corpo.size()) +
                      "\r\nConnection: close\r\n\r\n" + resposta.Corpo;
  // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has gone
  // away into an error return instead of a SIGPIPE that would end the process.
  for (size_t enviado = 0; enviado < texto.size();) {
    ssize_t n = ::send(cliente, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;
    enviado += static_cast<size_t>(n);
  }
  // The whole request has been read, so closing now sends the answer and
  // an orderly end, never a reset that would discard it; what the client
  // sent beyond it is read first. Waiting for the client to close instead
  // held the next client in the backlog for as long as a client (a curl
  // handle kept for the next request) keeps its end open.
  ::shutdown(cliente, SHUT_WR);
  while (::recv(cliente, buf, sizeof buf, MSG_DONTWAIT) > 0) {
  }
}

// Waits until the client has something to read or has closed; a negative ms waits without limit.
// False means timeout, error or the stop signal, and the callers then give the exchange up.
bool ManagerEdocStandIn::Estado::Aguarda(int cliente, int ms) const {
  pollfd q[2] = {{cliente, POLLIN, 0}, {acorda[0], POLLIN, 0}};
  for (;;) {
    const int n = ::poll(q, 2, ms);
    // A signal interrupted the wait, not the client: poll again, with the full time limit.
    if (n < 0 && errno == EINTR) continue;
    // The stop signal wins even if the client is ready as well. A hang-up also counts as ready,
    // and the recv that follows reports it.
    return n > 0 && q[1].revents == 0 && q[0].revents != 0 && !parar;
  }
}

// Reads the login from the manager's cookie, whose value ends at the first ";" or at the end of
// the header. All four fields must equal those of one same accepted account; with no account
// accepted, every login fails.
bool ManagerEdocStandIn::Estado::Autentica(const std::string& cookie) const {
  const std::string prefixo = "ManagerAPIWeb=";
  size_t p = cookie.find(prefixo);
  if (p == std::string::npos) return false;
  std::string valor = cookie.substr(p + prefixo.size());
  if (size_t pv = valor.find(';'); pv != std::string::npos) valor = valor.substr(0, pv);
  auto campos = Pares(valor);
  for (const Conta& c : contas)
    if (Valor(campos, "cnpj") == c.Cnpj && Valor(campos, "grupo") == c.Grupo &&
        Valor(campos, "usuario") == c.Usuario && Valor(campos, "senha") == c.Senha)
      return true;
  return false;
}

// The gates run in a fixed order: the request is recorded, the observer sees it, files are served,
// scripted behaviour applies, the Basic verbs answer, and only then is the cookie login required
// for the rest. The lock is held throughout, except while the observer runs and during a scripted
// delay.
Resposta ManagerEdocStandIn::Estado::Responder(Requisicao& r) {
  std::unique_lock l(m);
  r.Autenticada = Autentica(r.Cookie);
  // Recorded before anything can refuse it, so tests also see requests that failed to log in or
  // got a scripted answer.
  requisicoes.push_back(r);
  if (aoReceber) {
    auto observa = aoReceber;
    l.unlock();
    observa(r);
    l.lock();
  }

  const std::string raiz = "/ManagerAPIWeb/";
  if (r.Caminho.rfind(raiz, 0) != 0) return {404, "Not Found"};
  // "/ManagerAPIWeb/nfe/Envia" leaves "nfe/Envia", giving the type "nfe" and the verb "Envia".
  // Without a second slash the verb is empty.
  std::string resto = r.Caminho.substr(raiz.size());
  size_t barra = resto.find('/');
  std::string tipo = Minusculas(resto.substr(0, barra));
  std::string verbo = barra == std::string::npos ? std::string() : resto.substr(barra + 1);

  // Answered ahead of the login check, as the print and export verbs hand out plain addresses. A
  // PDF exists for any key held as a document or as a supplier's XML and is made on request.
  if (tipo == "arquivos") {
    // The PDF files whose addresses the print verb answers.
    if (verbo.size() > 4 && verbo.substr(verbo.size() - 4) == ".pdf") {
      std::string chave = verbo.substr(0, verbo.size() - 4);
      if (documentos.count(chave) || xmlsFornecedor.count(chave)) {
        Resposta pdf{200, PdfDocumento("DANFE " + chave)};
        pdf.Tipo = "application/pdf";
        return pdf;
      }
    }
    // The NFS-e files the export verb wrote.
    if (auto it = exportacoesNFSe.find(verbo); it != exportacoesNFSe.end())
      return {200, it->second, "application/xml"};
    return {404, "Not Found"};
  }

  std::string chaveProg = Minusculas(tipo + "/" + verbo);
  std::optional<Comportamento> c;
  if (auto it = permanentes.find(chaveProg); it != permanentes.end()) c = it->second;
  // The test on c keeps a permanent behaviour from using up a queued one.
  if (auto it = programados.find(chaveProg); !c && it != programados.end() && !it->second.empty()) {
    c = it->second.front();
    it->second.pop_front();
  }
  if (c) {
    switch (c->tipo) {
      case Comportamento::Tipo::Recusa: {
        // Undoes the packing done by Recusar: name before the separator, sentence after it.
        size_t sep = c->Texto.find('\x1f');
        return {200, Erro(c->Texto.substr(0, sep), c->Texto.substr(sep + 1))};
      }
      case Comportamento::Tipo::FalhaHttp:
        return {c->Status, "Internal Server Error"};
      case Comportamento::Tipo::Queda: {
        Resposta q;
        q.Queda = true;
        return q;
      }
      case Comportamento::Tipo::Silencio: {
        Resposta s;
        s.Silencio = true;
        return s;
      }
      case Comportamento::Tipo::Resposta:
        return {200, c->Texto};
      case Comportamento::Tipo::Atraso: {
        auto espera = c->Espera;
        l.unlock();
        std::this_thread::sleep_for(espera);
        l.lock();
        break;
      }
    }
  }

  // With an authorization header, the XML verb serves the suppliers' documents under Basic login.
  // Without one it goes on to the cookie login and to the company's own documents in Nfe.
  if (tipo == "nfe" && Minusculas(verbo) == "xml" && r.Cabecalhos.count("authorization")) {
    if (!AutenticaBasica(r)) return {401, "Unauthorized"};
    std::string chave = Valor(r.Consulta, "ChaveNota");
    if (auto it = xmlsFornecedor.find(chave); it != xmlsFornecedor.end()) return {200, it->second};
    return {200, Erro("EspdManNFeHandleNotFoundException", "XML da NF-e não encontrado: " + chave)};
  }
  if (tipo == "nfe" && Minusculas(verbo) == "conscad") {
    if (!AutenticaBasica(r)) return {401, "Unauthorized"};
    return ConsultaCadastro(r);
  }
  // A failed login is a manager error with status 200, while the Basic verbs above answer 401.
  if (!r.Autenticada)
    return {200, Erro("EspdManAutenticacaoException", "Usuário, senha, grupo ou CNPJ inválidos.")};
  // Voiding is shared by these four types, so it is taken out before each type's own verbs.
  if ((tipo == "nfe" || tipo == "nfse" || tipo == "cte" || tipo == "nfce") &&
      Minusculas(verbo) == "inutiliza")
    return Inutiliza(tipo, r);
  if (tipo == "nfe") return Nfe(verbo, r);
  if (tipo == "nfce") return Nfe(verbo, r, "nfce");
  if (tipo == "printmanager") return ImprimeGerenciador(r);
  if (tipo == "nfse") return Nfse(verbo, r);
  if (tipo == "cte") return Cte(verbo, r);
  if (tipo == "mdfe") return Mdfe(verbo, r);
  return {200, Erro("EspdManException", "Verbo não suportado: " + tipo + "/" + verbo)};
}

// ---- registry and voiding -------------------------------------------------------------

namespace {

// Gathers six bits per character and emits a byte whenever eight are ready. "QTpi" has the values
// 16, 19, 41 and 34 and gives "A:b", with 4, 2 and 0 bits left over after each byte. Characters
// outside the alphabet, such as the "=" padding and line breaks, are skipped, and leftover bits at
// the end are dropped.
std::string DecodificaBase64(const std::string& texto) {
  static const std::string alfabeto =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string saida;
  unsigned acumulado = 0;
  int bits = 0;
  for (char c : texto) {
    size_t v = alfabeto.find(c);
    if (v == std::string::npos) continue;
    acumulado = (acumulado << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      saida += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return saida;
}

}  // namespace

bool ManagerEdocStandIn::Estado::AutenticaBasica(const Requisicao& r) const {
  auto it = r.Cabecalhos.find("authorization");
  if (it == r.Cabecalhos.end() || it->second.rfind("Basic ", 0) != 0) return false;
  const std::string par = DecodificaBase64(it->second.substr(6));
  // Split at the first colon, so the password may contain colons but the user name may not.
  const size_t dp = par.find(':');
  if (dp == std::string::npos) return false;
  auto cab = [&](const std::string& n) {
    auto c = r.Cabecalhos.find(n);
    return c == r.Cabecalhos.end() ? std::string() : c->second;
  };
  // The header carries the CNPJ as the company stores it, punctuation and all.
  auto digitos = [](const std::string& t) {
    std::string d;
    for (char ch : t)
      if (ch >= '0' && ch <= '9') d += ch;
    return d;
  };
  // User, password and group must match exactly, the CNPJ by its digits only: "12.345" and "12345"
  // are equal. A missing header reads as empty text.
  for (const Conta& c : contas)
    if (par.substr(0, dp) == c.Usuario && par.substr(dp + 1) == c.Senha &&
        digitos(cab("cnpj")) == digitos(c.Cnpj) && cab("grupo") == c.Grupo)
      return true;
  return false;
}

Resposta ManagerEdocStandIn::Estado::ConsultaCadastro(const Requisicao& r) {
  const std::string cnpj = Valor(r.Consulta, "CNPJConsCad"), uf = Valor(r.Consulta, "UF");
  // Answers the XML set for this CNPJ and state, or else the rejection below, which repeats both
  // values.
  if (auto it = contribuintes.find(cnpj + "/" + uf); it != contribuintes.end())
    return {200, it->second};
  return {200,
          "<retConsCad versao=\"2.00\"><infCons><verAplic>SVRS</verAplic><cStat>259</cStat>"
          "<xMotivo>Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF</xMotivo>"
          "<UF>" +
              uf + "</UF><CNPJ>" + cnpj + "</CNPJ></infCons></retConsCad>"};
}

// Checks a range of numbers to void, refuses one that overlaps an earlier range, and otherwise
// records it under a new protocol. Refusals leave inutilizacoes unchanged.
Resposta ManagerEdocStandIn::Estado::Inutiliza(const std::string& tipo, const Requisicao& r) {
  if (r.Metodo != "POST") return {200, Erro("EspdManException", "Método não suportado.")};
  // CT-e name the range CTIni/CTFin; the notes NFIni/NFFin.
  const bool cte = tipo == "cte";
  Inutilizacao nova{tipo,
                    Valor(r.Campos, "CNPJ"),
                    Valor(r.Campos, "Serie"),
                    Valor(r.Campos, "Ano"),
                    Valor(r.Campos, cte ? "CTIni" : "NFIni"),
                    Valor(r.Campos, cte ? "CTFin" : "NFFin"),
                    Valor(r.Campos, "Justificativa"),
                    {}};
  // stoll throws on text without a number and on overflow; both become -1, which the range check
  // below turns down for either end.
  auto numero = [](const std::string& t) {
    try {
      return std::stoll(t);
    } catch (...) {
      return -1LL;
    }
  };
  const long long ini = numero(nova.Inicial), fim = numero(nova.Final);
  if (ini < 1 || fim < ini || nova.Serie.empty())
    return {200, Erro("EspdManException", "Faixa de numeração inválida.")};
  if (nova.Justificativa.size() < 15)
    return {200, "Rejeição,242,Rejeição: Justificativa com menos de 15 caracteres"};
  // Two ranges share a number when each starts no later than the other ends. With 10 to 20 held,
  // 15 to 30 is refused (15 <= 20 and 10 <= 30), while 21 to 30 passes because 21 > 20. Only
  // ranges of the same type, CNPJ and series are compared.
  for (const Inutilizacao& i : inutilizacoes)
    if (i.Tipo == tipo && i.Cnpj == nova.Cnpj && i.Serie == nova.Serie && ini <= numero(i.Final) &&
        numero(i.Inicial) <= fim)
      return {200,
              "Rejeição,563,Já existe pedido de Inutilização com a mesma faixa de inutilização"};
  // Drawn after the last check, so a refused request uses up no protocol.
  nova.Protocolo = NovoProtocolo();
  inutilizacoes.push_back(nova);
  // The verb's answer is always "|"-separated, whatever the consult delimiter;
  // the CT-e one carries no date.
  if (cte) return {200, nova.Protocolo + "|102|Inutilização de número homologado"};
  return {200, nova.Protocolo + "|102|" + Agora() + ",Inutilização de número homologado"};
}

// ---- NF-e --------------------------------------------------------------------------

void ManagerEdocStandIn::Estado::Processa(Documento& doc) {
  // Decides a document's fate in place; storing it is the caller's task. A key without a set
  // outcome is authorised. The contingency cases come first and return early, so a set outcome has
  // no effect while one applies but is still there for a later resolve.
  Desfecho desfecho = Desfecho::Autorizar;
  std::string cstat, motivo;
  if (auto it = desfechos.find(doc.Chave); it != desfechos.end()) {
    desfecho = it->second.first;
    cstat = it->second.second.first;
    motivo = it->second.second.second;
  }
  // Compared in capitals because modes are stored as they were given. A document without a type
  // follows the NF-e mode.
  const std::string modo = Maiusculas(modos[doc.Tipo.empty() ? "nfe" : doc.Tipo]);
  // Both must hold: the document was issued in this form and the manager is in FSDA. Once the mode
  // changes, resolving the same document passes this point.
  if (doc.FormaEmissao == "5" && modo == "FSDA") {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "Documento registrado em contingência FS-DA";
    return;
  }
  // For MDF-e any mode other than Normal is enough.
  if (doc.Tipo == "mdfe" && doc.FormaEmissao == "2" && modo != "NORMAL") {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "MDF-e registrado em CONTINGÊNCIA";
    return;
  }
  // Here the manager's mode plays no part: the document's own emission form decides, unless the
  // batch asked for the mode to be ignored.
  if (doc.Tipo == "nfce" && doc.FormaEmissao == "9" && !doc.IgnorarModo) {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "Documento registrado em contingência OFFLINE";
    return;
  }
  // Left as RECEBIDA, one of the situations that the NF-e resolve verb processes again.
  if (doc.FormaEmissao == "4" && modo == "EPEC") {
    doc.Situacao = "RECEBIDA";
    doc.CStat = "124";
    doc.Motivo = "EPEC recebido pelo Sistema de Registro de Eventos";
    return;
  }
  switch (desfecho) {
    case Desfecho::Autorizar:
      doc.Situacao = "AUTORIZADA";
      doc.CStat = "100";
      doc.Motivo = doc.Tipo == "cte"    ? "Autorizado o uso do CT-e"
                   : doc.Tipo == "mdfe" ? "Autorizado o uso do MDF-e"
                   : doc.Tipo == "nfce" ? "Autorizado o uso da NFC-e"
                                        : "Autorizado o uso da NF-e";
      // Authorised and denied documents get a protocol; rejected and pending ones do not.
      doc.Protocolo = NovoProtocolo();
      doc.DataAutorizacao = Agora();
      break;
    case Desfecho::Denegar:
      doc.Situacao = "DENEGADA";
      doc.CStat = cstat.empty() ? "302" : cstat;
      doc.Motivo = motivo.empty() ? "Uso Denegado: Irregularidade fiscal do destinatário" : motivo;
      doc.Protocolo = NovoProtocolo();
      break;
    case Desfecho::Rejeitar:
      doc.Situacao = "REJEITADA";
      doc.CStat = cstat.empty() ? "225" : cstat;
      doc.Motivo = motivo.empty() ? "Rejeição: Falha no Schema XML da NFe" : motivo;
      break;
    case Desfecho::Processando:
      // Still pending, so a test can set another outcome and have a resolve of the NF-e verb
      // settle the document.
      doc.Situacao = "RECEBIDA";
      doc.CStat = cstat.empty() ? "105" : cstat;
      doc.Motivo = motivo.empty() ? "Lote em processamento" : motivo;
      break;
  }
}

// Builds a short XML from the document's own fields, not from its TX2. CT-e has its own layout,
// and every other type gets the NF-e one. The situation is not checked here, so callers do that
// first.
std::string ManagerEdocStandIn::Estado::XmlAutorizado(const Documento& doc) const {
  if (doc.Tipo == "cte")
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc versao=\"3.00\" "
           "xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe><infCte Id=\"CTe" +
           doc.Chave + "\"><ide><serie>" + doc.Serie + "</serie><nCT>" + doc.Numero +
           "</nCT></ide></infCte></CTe><protCTe><infProt><chCTe>" + doc.Chave + "</chCTe><nProt>" +
           doc.Protocolo + "</nProt><cStat>" + doc.CStat + "</cStat></infProt></protCTe></cteProc>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe" +
         doc.Chave + "\" versao=\"4.00\"><ide><serie>" + doc.Serie + "</serie><nNF>" + doc.Numero +
         "</nNF><tpEmis>" + doc.FormaEmissao +
         "</tpEmis></ide></infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>" + doc.Chave +
         "</chNFe><dhRecbto>" + doc.DataAutorizacao + "</dhRecbto><nProt>" + doc.Protocolo +
         "</nProt><cStat>" + doc.CStat + "</cStat><xMotivo>" + doc.Motivo +
         "</xMotivo></infProt></protNFe></nfeProc>";
}

// The NF-e form of the cancel record; LinhaConsulta uses it for cancelled documents that are not
// MDF-e.
std::string ManagerEdocStandIn::Estado::XmlCancelamento(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancNFe versao=\"4.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><retCancNFe><infCanc><chNFe>" +
         doc.Chave + "</chNFe><dhRecbto>" + doc.DataCancelamento + "</dhRecbto><nProt>" +
         doc.ProtocoloCancelamento +
         "</nProt><cStat>135</cStat></infCanc></retCancNFe></procCancNFe>";
}

// Builds one answer line with the values in the order the client listed the fields. Names are
// compared trimmed and in lower case. An unknown field gives an empty value but keeps its place,
// so the client can still count positions. The XML fields are also empty unless the situation
// suits them, and the MDF-e variant of "xmlcancdestinatario" must be tested before the general
// one.
std::string ManagerEdocStandIn::Estado::LinhaConsulta(
    const Documento& doc, const std::vector<std::string>& campos) const {
  std::string linha;
  for (size_t i = 0; i < campos.size(); ++i) {
    const std::string c = Minusculas(Apara(campos[i]));
    std::string v;
    if (c == "nprotenvio" || c == "nprotocolo")
      v = doc.Protocolo;
    else if (c == "idintegracao")
      v = doc.Chave;
    else if (c == "handle")
      v = doc.Handle;
    else if (c == "nrps")
      v = doc.Numero;
    else if (c == "chave")
      v = doc.Chave;
    else if (c == "cstat")
      v = doc.CStat;
    else if (c == "xmotivo" || c == "motivo")
      v = doc.Motivo;
    else if (c == "situacao")
      v = doc.Situacao;
    else if (c == "envemail")
      v = doc.EmailEnviado;
    else if (c == "email" || c == "emailtomador")
      v = doc.Emails;
    else if (c == "dtcancelamento")
      v = doc.DataCancelamento;
    else if (c == "dtautorizacao")
      v = doc.DataAutorizacao;
    else if (c == "nnf" || c == "numero" || c == "nct" || c == "nmdf")
      v = doc.Numero;
    else if (c == "serie")
      v = doc.Serie;
    else if (c == "nprotcanc")
      v = doc.ProtocoloCancelamento;
    else if (c == "xmldestinatario" || c == "xmlcteautorizado")
      v = doc.Situacao == "AUTORIZADA" ? "<![CDATA[" + XmlAutorizado(doc) + "]]>" : "";
    else if (c == "xmlctecancelamento")
      v = doc.Situacao == "CANCELADA" ? "<![CDATA[" + XmlCancelamentoCTe(doc) + "]]>" : "";
    else if (c == "xmlcancdestinatario" && doc.Tipo == "mdfe")
      v = doc.Situacao == "CANCELADA" ? "<![CDATA[" + XmlCancelamentoMDFe(doc) + "]]>" : "";
    else if (c == "xmlcancdestinatario")
      v = doc.Situacao == "CANCELADA" ? "<![CDATA[" + XmlCancelamento(doc) + "]]>" : "";
    else if (c == "dtencerramento")
      v = doc.DataEncerramento;
    else if (c == "nprotenc")
      v = doc.ProtocoloEncerramento;
    else if (c == "nlote")
      v = doc.Lote;
    else if (c == "xml" && doc.Tipo == "mdfe")
      v = doc.Situacao == "AUTORIZADA" || doc.Situacao == "ENCERRADA" || doc.Situacao == "CANCELADA"
              ? XmlAutorizadoMDFe(doc)
              : "";
    linha += v;
    // The delimiter goes between values and not after the last: three fields give two delimiters,
    // even when values are empty.
    if (i + 1 < campos.size()) linha += d();
  }
  return linha;
}

}  // namespace vorta::edoc
