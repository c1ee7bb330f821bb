/*
 * Plays a fiscal document manager inside the process: a small HTTP server on the loopback address
 * that takes NF-e, NFC-e, CT-e and MDF-e requests and keeps the documents in memory. The
 * constructor binds the socket and starts one thread; Servir accepts a connection, Atender parses
 * the request and writes the answer, and Responder logs it, applies any scripted behaviour, checks
 * the login and hands it to the handler of its kind. Sent documents get their state from Processa,
 * and later verbs read or move that state. The public methods set up and inspect the same Estado,
 * so they and the handlers share one mutex.
 */
#include "edocs/standin/ManagerEdocStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vorta::edoc {

namespace {

// The lambda takes unsigned char because toupper is undefined for negative values, which the bytes
// of accented UTF-8 letters become where char is signed. Minusculas does the same.
std::string Maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Trims blanks, tabs and line ends from both sides; a text of nothing else gives an empty string.
// For "  a b " the first kept index is 2 and the last is 4, so substr(2, 3) returns "a b".
std::string Apara(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Returns 0 to 15, or -1 for any other character. Decodifica relies on the -1 to tell a real
// escape from a stray percent sign.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "%XX" is a byte, "+" a blank.
std::string Decodifica(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie inside the text and be hexadecimal. "%41" has size 3, so i + 2 = 2
    // passes and 4 * 16 + 1 = 65 gives "A"; "%4" and "%zz" fail and the percent sign is copied as
    // it stands.
    if (s[i] == '%' && i + 2 < s.size() + 0 && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      r += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
      // Steps over the two digits; the loop's own ++i steps over the percent sign.
      i += 2;
    } else if (s[i] == '+') {
      r += ' ';
    } else {
      r += s[i];
    }
  }
  return r;
}

// name=value pairs joined by "&"; a value keeps any further "=" (Filtro=lote=7).
std::map<std::string, std::string> Pares(const std::string& texto) {
  std::map<std::string, std::string> r;
  size_t i = 0;
  // The "<=" ends the loop safely on the last pair, because i is then fim + 1, one past the size.
  // "a=1&b" gives a with "1" and b with an empty value, and an empty text gives an empty map.
  while (i <= texto.size()) {
    size_t fim = texto.find('&', i);
    if (fim == std::string::npos) fim = texto.size();
    std::string par = texto.substr(i, fim - i);
    if (!par.empty()) {
      // The pair is split before it is decoded, so an encoded "=" or "&" inside a value doesn't
      // cut it.
      size_t igual = par.find('=');
      std::string nome = Decodifica(par.substr(0, igual));
      // A name repeated in the same spelling keeps its last value.
      r[nome] = igual == std::string::npos ? std::string() : Decodifica(par.substr(igual + 1));
    }
    i = fim + 1;
  }
  return r;
}

// Returns an empty string both for a missing name and for an empty value; callers that must tell
// the two apart use Tem. If two names differ just by case, the one that sorts first in the map is
// taken.
std::string Valor(const std::map<std::string, std::string>& m, const std::string& nome) {
  // Names are matched without regard to case, as the manager's own parser does.
  for (const auto& [n, v] : m)
    if (Maiusculas(n) == Maiusculas(nome)) return v;
  return {};
}

// Presence test with the same case-blind match as Valor. It lets a bare name count, as in a query
// that carries "GetConfig" with no value.
bool Tem(const std::map<std::string, std::string>& m, const std::string& nome) {
  for (const auto& [n, v] : m)
    if (Maiusculas(n) == Maiusculas(nome)) return true;
  return false;
}

// Splits on CR, LF or CRLF, each counting as one break. Inner empty lines are kept, so
// "a\r\n\r\nb" gives "a", "" and "b", while a break at the very end adds no extra line. Atender
// uses it for the headers and the envia verbs for the document text.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::string atual;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' || texto[i] == '\n') {
      r.push_back(atual);
      atual.clear();
      // Takes the LF of a CRLF together with its CR; without this step each Windows line end would
      // add an empty line.
      if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += texto[i];
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// Local time as day/month/year and time, 19 characters, which fits the 32-byte buffer. localtime_r
// writes to the local tm, so threads don't share a result.
std::string AgoraTexto() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%d/%m/%Y %H:%M:%S", &tm);
  return b;
}

// A one-page PDF saying which document it is.
std::string PdfDocumento(const std::string& texto) {
  // The text goes into a PDF string literal, which parentheses delimit, so it is expected to hold
  // no unbalanced parenthesis or backslash.
  std::string conteudo = "BT /F1 12 Tf 40 800 Td (" + texto + ") Tj ET";
  std::vector<std::string> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R "
      ">> >> /Contents 5 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> posicoes;
  for (size_t i = 0; i < objetos.size(); ++i) {
    // The offset is taken before the object is appended, because the cross-reference table must
    // give the byte where each object starts. The header line is 9 bytes long, so object 1 starts
    // at 9.
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  // One more than the number of objects, since entry 0 is the head of the free list that the
  // format requires. Here 5 objects give 6 entries.
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t p : posicoes) {
    char b[24];
    // An entry must be exactly 20 bytes: 10 digits, a blank, 5 digits, a blank, "n", a blank and
    // the line end. Offset 9 becomes "0000000009 00000 n ". The 24-byte buffer leaves room for the
    // terminator.
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", p);
    pdf += b;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// What a handler wants sent back. Handlers build it as {status, body}, so Status and Corpo have to
// stay the first two members. Queda and Silencio replace the answer altogether, and Atender looks
// at Queda first.
struct Resposta {
  int Status = 200;
  std::string Corpo;
  std::string Tipo = "text/plain; charset=utf-8";
  bool Queda = false;     // close without answering
  bool Silencio = false;  // keep the connection until the client gives up
};

}  // namespace

// Everything the server thread and the public methods share. opcoes, escuta and porta are written
// before the thread starts and are then read without the lock; the data after m is touched with m
// held. Responder holds it while the verb handlers run, so a handler must not call a method that
// locks it.
struct ManagerEdocStandIn::Estado {
  Opcoes opcoes;
  int escuta = -1;
  int porta = 0;
  std::thread servidor;
  // Atomic because the destructor sets it and the server thread polls it, neither of them holding
  // m.
  std::atomic<bool> parar{false};

  // Not recursive: locking it again on a thread that already holds it would hang or worse.
  mutable std::mutex m;
  std::vector<Conta> contas;
  std::map<std::string, Documento> documentos;  // by key
  // Kept in step with documentos: a key is pushed when it is first stored and removed when the
  // document is discarded. Consults walk this list, so each document shows up once and in the
  // order it came.
  std::vector<std::string> ordem;               // keys in arrival order
  // By key: the outcome, then the status code and the motive. An entry stays after use, so a
  // resend or a resolve of the same key meets the same outcome until DesfechoSefaz replaces it.
  std::map<std::string, std::pair<Desfecho, std::pair<std::string, std::string>>> desfechos;
  // By key: code and motive of a refusal that answers one cancellation. The cancela verb erases
  // the entry as it uses it, so the next attempt goes through.
  std::map<std::string, std::pair<std::string, std::string>> recusasCancelamento;
  std::map<std::string, std::string> modos;  // by kind
  std::map<std::string, bool> numeracaoAutomatica;
  std::string vencimento = "31/12/2099";
  // Empty while the certificate is good. Once it holds a date, the status verb of the NF-e, CT-e
  // and MDF-e answers a failure that quotes it.
  std::string vencido;
  // Behaviours used once each, oldest first, by lower-case "kind/verb". An entry in permanentes
  // for the same name goes first and leaves this queue untouched.
  std::map<std::string, std::deque<Comportamento>> programados;
  std::map<std::string, Comportamento> permanentes;
  std::vector<Requisicao> requisicoes;
  std::vector<Impressao> impressoes;
  std::map<std::string, std::string> contribuintes;   // by CNPJ + "/" + state
  std::map<std::string, std::string> xmlsFornecedor;  // by access key
  std::set<std::string> xmlsIndisponiveis;            // MDF-e keys
  std::vector<Inutilizacao> inutilizacoes;
  // Called by Responder for each request with m released, on the server thread.
  std::function<void(const Requisicao&)> aoReceber;
  // One counter for authorisations, denials, events and voided ranges of every kind, so no two of
  // them get the same protocol.
  long long protocolos = 0;

  std::string d() const { return opcoes.Delimitador; }
  // The clock from the options wins when there is one, which lets a caller fix the dates that go
  // into documents and answers.
  std::string Agora() const { return opcoes.Relogio ? opcoes.Relogio() : AgoraTexto(); }
  // A fixed 7-digit prefix and the counter padded to 8 digits, 15 in all: the first call gives
  // "135240000000001". The padding length is tested first because 8 - n.size() is unsigned and
  // would wrap for a longer number.
  std::string NovoProtocolo() {
    std::string n = std::to_string(++protocolos);
    return "1352400" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n;
  }
  // The manager's form for a refusal, for example "EXCEPTION|name|sentence" when the delimiter is
  // "|". It travels with HTTP status 200, so a client has to look at the text to notice it.
  std::string Erro(const std::string& nome, const std::string& sentenca) const {
    return "EXCEPTION" + d() + nome + d() + sentenca;
  }

  void Servir();
  void Atender(int cliente);
  // Takes the request by reference to fill in Autenticada before the request is logged.
  Resposta Responder(Requisicao& r);
  // The NF-e verbs; the sale points' NFC-e ("nfce") take the same ones.
  Resposta Nfe(const std::string& verbo, Requisicao& r, const std::string& tipo = "nfe");
  Resposta ImprimeGerenciador(const Requisicao& r);
  Resposta Cte(const std::string& verbo, Requisicao& r);
  Resposta Mdfe(const std::string& verbo, Requisicao& r);
  // The print verb of the CT-e and MDF-e: "Url=1" answers the address of
  // the document's PDF; otherwise it goes to the printer named (the
  // manager's default when none).
  Resposta Imprime(const std::string& tipo, const std::string& chave, const Requisicao& r);
  void Processa(Documento& doc);
  std::string LinhaConsulta(const Documento& doc, const std::vector<std::string>& campos) const;
  std::string XmlAutorizado(const Documento& doc) const;
  std::string XmlCancelamento(const Documento& doc) const;
  std::string XmlCancelamentoCTe(const Documento& doc) const;
  std::string XmlAutorizadoMDFe(const Documento& doc) const;
  std::string XmlCancelamentoMDFe(const Documento& doc) const;
  bool Autentica(const std::string& cookie) const;
  bool AutenticaBasica(const Requisicao& r) const;
  Resposta ConsultaCadastro(const Requisicao& r);
  Resposta Inutiliza(const std::string& tipo, const Requisicao& r);
};

// ---- scripting helpers -------------------------------------------------------------

ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Recusar(std::string sentenca,
                                                              std::string nomeErro) {
  // Name and sentence travel in one text field, joined by the byte 0x1F. Responder cuts at the
  // first such byte, so nomeErro must not contain one. The configured delimiter is put in later,
  // by Erro.
  return {Comportamento::Tipo::Recusa, std::move(nomeErro) + "\x1f" + std::move(sentenca), 0, {}};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::FalharHttp(int status) {
  // The status is free, but the body sent with it is the same fixed text in each case.
  return {Comportamento::Tipo::FalhaHttp, {}, status, {}};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Derrubar() {
  // The request is logged and the connection is then closed with no byte of answer.
  return {Comportamento::Tipo::Queda, {}, 0, {}};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Silenciar() {
  // The connection stays open and mute until the client closes it, which exercises a client's own
  // timeout.
  return {Comportamento::Tipo::Silencio, {}, 0, {}};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Atrasar(std::chrono::milliseconds espera) {
  // Delays the request and then lets it run as usual, unlike the other behaviours, which take the
  // place of the verb.
  return {Comportamento::Tipo::Atraso, {}, 0, espera};
}
ManagerEdocStandIn::Comportamento ManagerEdocStandIn::Responder(std::string corpo) {
  // Answers this body with status 200. The verb doesn't run and the login isn't checked, so no
  // document changes.
  return {Comportamento::Tipo::Resposta, std::move(corpo), 0, {}};
}

// ---- life --------------------------------------------------------------------------

ManagerEdocStandIn::ManagerEdocStandIn() : ManagerEdocStandIn(Opcoes{}) {}

ManagerEdocStandIn::ManagerEdocStandIn(Opcoes opcoes) : e_(std::make_unique<Estado>()) {
  e_->opcoes = std::move(opcoes);
  // Checked before the socket is opened, so there is nothing to close on this path. An empty
  // delimiter would run the fields of the answers together.
  if (e_->opcoes.Delimitador.empty()) throw std::invalid_argument("delimiter must not be empty");
  e_->escuta = ::socket(AF_INET, SOCK_STREAM, 0);
  int um = 1;
  ::setsockopt(e_->escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  // Loopback only, so other machines can't reach the server.
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the system for a free one; getsockname below then writes the real number into a,
  // from where it goes to porta.
  a.sin_port = htons(static_cast<uint16_t>(e_->opcoes.Porta));
  socklen_t len = sizeof a;
  // The steps are joined by "||" so that the first failure stops the rest.
  if (e_->escuta < 0 || ::bind(e_->escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(e_->escuta, 16) != 0 ||
      ::getsockname(e_->escuta, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    // The destructor doesn't run for an object whose constructor throws, so the socket has to be
    // closed here.
    if (e_->escuta >= 0) ::close(e_->escuta);
    throw std::runtime_error("document manager: cannot listen on 127.0.0.1:" +
                             std::to_string(e_->opcoes.Porta));
  }
  e_->porta = ntohs(a.sin_port);
  // Gives each kind a starting mode; the handlers read modos with [], which would otherwise create
  // an empty one.
  for (const char* tipo : {"nfe", "cte", "mdfe", "nfce", "nfse"}) e_->modos[tipo] = "Normal";
  // The thread gets the address of the Estado, which the unique_ptr keeps in place, and not that
  // of this object.
  Estado* e = e_.get();
  // Started last, when the socket, the port and the modes are ready, since the thread reads them
  // from its first request on.
  e_->servidor = std::thread([e] { e->Servir(); });
}

// The order matters: set the flag, shut the socket down to wake the poll, join, and close last, so
// that the descriptor can't be reused while the thread still polls it. The join may have to wait
// for a read or a scripted delay that is under way.
ManagerEdocStandIn::~ManagerEdocStandIn() {
  e_->parar = true;
  ::shutdown(e_->escuta, SHUT_RDWR);
  if (e_->servidor.joinable()) e_->servidor.join();
  ::close(e_->escuta);
}

int ManagerEdocStandIn::Porta() const { return e_->porta; }
std::string ManagerEdocStandIn::Delimitador() const { return e_->opcoes.Delimitador; }

void ManagerEdocStandIn::AceitaConta(Conta conta) {
  std::lock_guard l(e_->m);
  e_->contas.push_back(std::move(conta));
}

// Can be called before or after the document arrives, because Processa looks the key up each time
// it runs. An empty code or motive takes the default of that outcome; with Autorizar both are
// ignored.
void ManagerEdocStandIn::DesfechoSefaz(const std::string& chave, Desfecho desfecho,
                                       std::string cstat, std::string motivo) {
  std::lock_guard l(e_->m);
  e_->desfechos[chave] = {desfecho, {std::move(cstat), std::move(motivo)}};
}

void ManagerEdocStandIn::RecusaCancelamento(const std::string& chave, std::string cstat,
                                            std::string motivo) {
  std::lock_guard l(e_->m);
  e_->recusasCancelamento[chave] = {std::move(cstat), std::move(motivo)};
}

// Affects one request alone: an MDF-e consult by this key that asks for the single field "xml".
// The xml verb and consults with more fields still answer.
void ManagerEdocStandIn::XmlIndisponivel(const std::string& chave) {
  std::lock_guard l(e_->m);
  e_->xmlsIndisponiveis.insert(chave);
}

// Stores the mode unchecked, unlike the modo verb, which accepts a fixed list. The kind has to be
// in lower case, as the handlers look it up that way.
void ManagerEdocStandIn::Modo(const std::string& tipo, std::string modo) {
  std::lock_guard l(e_->m);
  e_->modos[tipo] = std::move(modo);
}

std::string ManagerEdocStandIn::Modo(const std::string& tipo) const {
  std::lock_guard l(e_->m);
  auto it = e_->modos.find(tipo);
  // A kind with no entry gives an empty string and, unlike [], adds nothing to the map.
  return it == e_->modos.end() ? std::string() : it->second;
}

void ManagerEdocStandIn::VencimentoCertificado(std::string data) {
  std::lock_guard l(e_->m);
  e_->vencimento = std::move(data);
}

// An empty date puts the status verb back to its normal answer.
void ManagerEdocStandIn::CertificadoVencido(std::string data) {
  std::lock_guard l(e_->m);
  e_->vencido = std::move(data);
}

// Shows up as NumeroAutomatico=1 or 0 in the answer to modo with GetConfig. The kind must be in
// lower case to be found there.
void ManagerEdocStandIn::NumeracaoAutomatica(const std::string& tipo, bool ativa) {
  std::lock_guard l(e_->m);
  e_->numeracaoAutomatica[tipo] = ativa;
}

// Kind and verb are joined and lowered just as Responder does it, so ("CTe", "Envia") scripts
// "cte/envia". With sempre the new behaviour replaces the standing one; otherwise it joins the end
// of the queue, so two calls script the next two requests.
void ManagerEdocStandIn::Programa(const std::string& tipo, const std::string& verbo,
                                  Comportamento c, bool sempre) {
  std::lock_guard l(e_->m);
  std::string chave = Minusculas(tipo + "/" + verbo);
  if (sempre)
    e_->permanentes[chave] = std::move(c);
  else
    e_->programados[chave].push_back(std::move(c));
}

// The observer runs on the server thread while the client waits, so whatever it does delays the
// answer. An empty function turns the observation off.
void ManagerEdocStandIn::AoReceber(std::function<void(const Requisicao&)> observa) {
  std::lock_guard l(e_->m);
  e_->aoReceber = std::move(observa);
}

// Drops the scripted behaviours alone; documents, outcomes, accounts and the request log stay.
void ManagerEdocStandIn::Limpa() {
  std::lock_guard l(e_->m);
  e_->programados.clear();
  e_->permanentes.clear();
}

// Returns a copy, so the caller can go on reading it while the server thread changes the stored
// document.
std::optional<ManagerEdocStandIn::Documento> ManagerEdocStandIn::Busca(
    const std::string& chave) const {
  std::lock_guard l(e_->m);
  auto it = e_->documentos.find(chave);
  if (it == e_->documentos.end()) return std::nullopt;
  return it->second;
}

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
  // Compares the end of the path without regard to case. The leading "/" makes the kind match as a
  // whole segment, so asking for "nfe" doesn't also bring in a segment that merely ends in those
  // letters.
  std::string fim = "/" + tipo + "/" + verbo;
  for (const Requisicao& q : e_->requisicoes)
    if (q.Caminho.size() >= fim.size() &&
        Minusculas(q.Caminho.substr(q.Caminho.size() - fim.size())) == Minusculas(fim))
      r.push_back(q);
  return r;
}

std::vector<ManagerEdocStandIn::Impressao> ManagerEdocStandIn::Impressoes() const {
  std::lock_guard l(e_->m);
  return e_->impressoes;
}

void ManagerEdocStandIn::Contribuinte(const std::string& cnpj, const std::string& uf,
                                      std::string xml) {
  std::lock_guard l(e_->m);
  e_->contribuintes[cnpj + "/" + uf] = std::move(xml);
}

// Served by the NF-e xml verb when the request carries an authorization header; the documents sent
// by envia aren't involved.
void ManagerEdocStandIn::XmlFornecedor(const std::string& chave, std::string xml) {
  std::lock_guard l(e_->m);
  e_->xmlsFornecedor[chave] = std::move(xml);
}

std::vector<ManagerEdocStandIn::Inutilizacao> ManagerEdocStandIn::Inutilizacoes() const {
  std::lock_guard l(e_->m);
  return e_->inutilizacoes;
}

// Puts a document in as it stands, with no pass through Processa, so a caller can start from any
// state.
void ManagerEdocStandIn::Guarda(Documento documento) {
  std::lock_guard l(e_->m);
  // Must come before the assignment below, whose [] creates the entry and would make the key look
  // known.
  if (!e_->documentos.count(documento.Chave)) e_->ordem.push_back(documento.Chave);
  // The index is worked out from Chave before the move assignment empties the object, since
  // std::move by itself moves nothing.
  e_->documentos[documento.Chave] = std::move(documento);
}

// ---- the server --------------------------------------------------------------------

void ManagerEdocStandIn::Estado::Servir() {
  // Connections are served one at a time, so a delayed or silent exchange holds back the ones that
  // come after it.
  while (!parar) {
    pollfd p{escuta, POLLIN, 0};
    // The 100 ms limit makes the loop look at parar regularly even when no client comes.
    int n = ::poll(&p, 1, 100);
    if (n <= 0) continue;
    int cliente = ::accept(escuta, nullptr, nullptr);
    // Also covers a wake-up caused by the shutdown in the destructor; the loop then tests parar
    // and ends.
    if (cliente < 0) continue;
    Atender(cliente);
    ::close(cliente);
  }
}

// Reads one request, answers it and returns; Servir closes the socket afterwards. Each early
// return therefore shows up at the client as a connection closed without an answer.
void ManagerEdocStandIn::Estado::Atender(int cliente) {
  std::string bruto;
  char buf[8192];
  // npos means "not known yet": total can't be worked out until the end of the headers has been
  // read.
  size_t fimCabecalho = std::string::npos, total = std::string::npos;
  while (!parar && (total == std::string::npos || bruto.size() < total)) {
    pollfd q{cliente, POLLIN, 0};
    // Gives up after 5 seconds without data. The limit applies to each read, so a slow client that
    // keeps sending isn't cut off.
    int n = ::poll(&q, 1, 5000);
    if (n <= 0) return;
    ssize_t lidos = ::recv(cliente, buf, sizeof buf, 0);
    if (lidos <= 0) return;
    bruto.append(buf, static_cast<size_t>(lidos));
    // Looks for the blank line in all that has come so far, because it may be split between two
    // reads. Once found, it isn't searched again.
    if (fimCabecalho == std::string::npos &&
        (fimCabecalho = bruto.find("\r\n\r\n")) != std::string::npos) {
      // Stays 0 when there is no content-length header, so a GET is complete as soon as its
      // headers end.
      size_t comprimento = 0;
      for (const std::string& linha : Linhas(bruto.substr(0, fimCabecalho))) {
        size_t dp = linha.find(':');
        if (dp != std::string::npos && Minusculas(Apara(linha.substr(0, dp))) == "content-length")
          comprimento = std::stoul(Apara(linha.substr(dp + 1)));
      }
      // The 4 is the length of the "\r\n\r\n" between headers and body. Headers of 120 bytes with
      // a body of 30 give 154, and the loop reads until that many bytes are there.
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
    const std::string nome = Minusculas(Apara(cabecalho[i].substr(0, dp)));
    // Names are kept in lower case, so the handlers can look up "authorization", "cnpj" or "grupo"
    // however the client wrote them. A repeated header keeps its last value.
    r.Cabecalhos[nome] = Apara(cabecalho[i].substr(dp + 1));
    if (nome == "cookie") r.Cookie = r.Cabecalhos[nome];
  }
  size_t interrogacao = alvo.find('?');
  // With no "?" the position is npos and the whole target is the path. The path itself isn't
  // decoded; the query names and values are, in Pares.
  r.Caminho = alvo.substr(0, interrogacao);
  if (interrogacao != std::string::npos) r.Consulta = Pares(alvo.substr(interrogacao + 1));
  r.Corpo = bruto.substr(fimCabecalho + 4);
  // Other methods leave Campos empty, so a verb that reads its key from there finds no document.
  if (r.Metodo == "POST") r.Campos = Pares(r.Corpo);

  Resposta resposta = Responder(r);
  // Returning without sending is what makes the connection drop.
  if (resposta.Queda) return;
  if (resposta.Silencio) {
    // Holds the exchange open until the client gives up (or the stand-in stops).
    while (!parar) {
      pollfd q{cliente, POLLIN, 0};
      int n = ::poll(&q, 1, 100);
      // Data from the client is thrown away; a result of 0 or less means it has closed the
      // connection.
      if (n > 0 && ::recv(cliente, buf, sizeof buf, 0) <= 0) return;
    }
    return;
  }
  // Content-Length counts bytes, which is what size() gives, so accented UTF-8 text is announced
  // at its true length.
  std::string texto = "HTTP/1.1 " + std::to_string(resposta.Status) +
                      (resposta.Status == 200 ? " OK" : " Erro") +
                      "\r\nContent-Type: " + resposta.Tipo +
                      "\r\nContent-Length: " + std::to_string(resposta.Corpo.size()) +
                      "\r\nConnection: close\r\n\r\n" + resposta.Corpo;
  for (size_t enviado = 0; enviado < texto.size();) {
    // send may take part of the text, hence the loop and the offset. MSG_NOSIGNAL turns a write to
    // a closed connection into an error, where a SIGPIPE would end the process.
    ssize_t n = ::send(cliente, texto.data() + enviado, texto.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;
    enviado += static_cast<size_t>(n);
  }
  ::shutdown(cliente, SHUT_WR);
  // Lets the client read the answer before the socket goes away.
  pollfd q{cliente, POLLIN, 0};
  if (::poll(&q, 1, 1000) > 0) ::recv(cliente, buf, sizeof buf, 0);
}

// Looks for "ManagerAPIWeb=" in the cookie and reads the rest, up to a ";", as pairs joined by
// "&". The four values must all match the same account exactly; with no account registered the
// answer is false. The caller holds m.
bool ManagerEdocStandIn::Estado::Autentica(const std::string& cookie) const {
  const std::string prefixo = "ManagerAPIWeb=";
  size_t p = cookie.find(prefixo);
  if (p == std::string::npos) return false;
  std::string valor = cookie.substr(p + prefixo.size());
  if (size_t pv = valor.find(';'); pv != std::string::npos) valor = valor.substr(0, pv);
  // Pares also decodes the values, so a password with "&" or "=" in it works if the client encoded
  // it.
  auto campos = Pares(valor);
  for (const Conta& c : contas)
    if (Valor(campos, "cnpj") == c.Cnpj && Valor(campos, "grupo") == c.Grupo &&
        Valor(campos, "usuario") == c.Usuario && Valor(campos, "senha") == c.Senha)
      return true;
  return false;
}

Resposta ManagerEdocStandIn::Estado::Responder(Requisicao& r) {
  std::unique_lock l(m);
  r.Autenticada = Autentica(r.Cookie);
  // Logged ahead of every check, so requests with a bad path, a failed login or a scripted
  // behaviour also appear in Requisicoes.
  requisicoes.push_back(r);
  if (aoReceber) {
    // The observer is copied and called with the lock released. It may then use the public
    // methods, which lock m, and even replace itself through AoReceber while it runs.
    auto observa = aoReceber;
    l.unlock();
    observa(r);
    l.lock();
  }

  const std::string raiz = "/ManagerAPIWeb/";
  // rfind with position 0 tests the start of the path alone, and it does so with regard to case.
  if (r.Caminho.rfind(raiz, 0) != 0) return {404, "Not Found"};
  std::string resto = r.Caminho.substr(raiz.size());
  size_t barra = resto.find('/');
  // "/ManagerAPIWeb/nfe/envia" leaves "nfe/envia", cut at 3 into "nfe" and "envia". The verb keeps
  // its spelling, because the error messages repeat it and because a file name under "arquivos"
  // carries a key.
  std::string tipo = Minusculas(resto.substr(0, barra));
  std::string verbo = barra == std::string::npos ? std::string() : resto.substr(barra + 1);

  // Comes before the scripts and the login, so the address given by a print verb can be opened
  // without a cookie.
  if (tipo == "arquivos") {
    // The PDF files whose addresses the print verb answers.
    if (verbo.size() > 4 && verbo.substr(verbo.size() - 4) == ".pdf") {
      // The file name without its 4-character ending is the key, and a PDF is made on the spot if
      // the document is still stored.
      std::string chave = verbo.substr(0, verbo.size() - 4);
      if (documentos.count(chave)) {
        Resposta pdf{200, PdfDocumento("DANFE " + chave)};
        pdf.Tipo = "application/pdf";
        return pdf;
      }
    }
    return {404, "Not Found"};
  }

  std::string chaveProg = Minusculas(tipo + "/" + verbo);
  std::optional<Comportamento> c;
  if (auto it = permanentes.find(chaveProg); it != permanentes.end()) c = it->second;
  // The test of !c keeps a standing behaviour from using up an entry of the queue. An empty queue
  // lets the request through as usual.
  if (auto it = programados.find(chaveProg); !c && it != programados.end() && !it->second.empty()) {
    c = it->second.front();
    it->second.pop_front();
  }
  if (c) {
    // Each case returns except Atraso, which falls out of the switch and goes on to the verb.
    switch (c->tipo) {
      case Comportamento::Tipo::Recusa: {
        // The first 0x1F ends the error name and the rest is the sentence, as Recusar joined them.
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
        // Sleeps without the lock, so the public methods aren't blocked during the delay. The
        // state may have changed by the time the lock is taken again, which is why the lookups
        // below come after it.
        l.unlock();
        std::this_thread::sleep_for(espera);
        l.lock();
        break;
      }
    }
  }

  // The same verb has two sources. With an authorization header it is a supplier's XML set by
  // XmlFornecedor; without one it goes through the cookie login to Nfe, which serves the documents
  // sent here.
  if (tipo == "nfe" && Minusculas(verbo) == "xml" && r.Cabecalhos.count("authorization")) {
    if (!AutenticaBasica(r)) return {401, "Unauthorized"};
    std::string chave = Valor(r.Consulta, "ChaveNota");
    if (auto it = xmlsFornecedor.find(chave); it != xmlsFornecedor.end()) return {200, it->second};
    return {200, Erro("EspdManNFeHandleNotFoundException", "XML da NF-e não encontrado: " + chave)};
  }
  // The registry consult logs in by header alone; the cookie isn't looked at.
  if (tipo == "nfe" && Minusculas(verbo) == "conscad") {
    if (!AutenticaBasica(r)) return {401, "Unauthorized"};
    return ConsultaCadastro(r);
  }
  // From here on the cookie decides. Scripted answers and the two header logins have already
  // returned above.
  if (!r.Autenticada)
    return {200, Erro("EspdManAutenticacaoException", "Usuário, senha, grupo ou CNPJ inválidos.")};
  // The one verb that the "nfse" kind has here. An MDF-e has no voiding, so the verb goes on to
  // Mdfe and is answered there as not supported.
  if ((tipo == "nfe" || tipo == "nfse" || tipo == "cte" || tipo == "nfce") &&
      Minusculas(verbo) == "inutiliza")
    return Inutiliza(tipo, r);
  if (tipo == "nfe") return Nfe(verbo, r);
  if (tipo == "nfce") return Nfe(verbo, r, "nfce");
  // The verb isn't looked at for this kind.
  if (tipo == "printmanager") return ImprimeGerenciador(r);
  if (tipo == "cte") return Cte(verbo, r);
  if (tipo == "mdfe") return Mdfe(verbo, r);
  return {200, Erro("EspdManException", "Verbo não suportado: " + tipo + "/" + verbo)};
}

// ---- registry and voiding -------------------------------------------------------------

namespace {

// Shifts in 6 bits for each character and puts out a byte once 8 are there. In "QTpi" the Q is 16
// and the T is 19: 16 * 64 + 19 = 1043 with 12 bits, and 1043 >> 4 = 65 gives "A"; the whole text
// gives "A:b".
std::string DecodificaBase64(const std::string& texto) {
  static const std::string alfabeto =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string saida;
  unsigned acumulado = 0;
  int bits = 0;
  for (char c : texto) {
    size_t v = alfabeto.find(c);
    // Skips the "=" padding and line breaks, which aren't in the alphabet; bits left over at the
    // end are dropped.
    if (v == std::string::npos) continue;
    acumulado = (acumulado << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The mask keeps the 8 bits wanted; older bits stay above them in acumulado and do no harm.
      saida += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return saida;
}

}  // namespace

// Checks user and password from the Basic header and company and group from the "cnpj" and "grupo"
// headers, against one and the same account. The caller holds m.
bool ManagerEdocStandIn::Estado::AutenticaBasica(const Requisicao& r) const {
  auto it = r.Cabecalhos.find("authorization");
  if (it == r.Cabecalhos.end() || it->second.rfind("Basic ", 0) != 0) return false;
  const std::string par = DecodificaBase64(it->second.substr(6));
  // Cut at the first colon, so the password may contain further ones.
  const size_t dp = par.find(':');
  if (dp == std::string::npos) return false;
  auto cab = [&](const std::string& n) {
    auto c = r.Cabecalhos.find(n);
    // A missing header reads as an empty value.
    return c == r.Cabecalhos.end() ? std::string() : c->second;
  };
  // The header carries the CNPJ as the company stores it, punctuation and all.
  auto digitos = [](const std::string& t) {
    std::string d;
    for (char ch : t)
      if (ch >= '0' && ch <= '9') d += ch;
    return d;
  };
  // The CNPJ is compared by its digits on both sides, so "12.345/6" equals "123456"; the group,
  // user and password must match exactly.
  for (const Conta& c : contas)
    if (par.substr(0, dp) == c.Usuario && par.substr(dp + 1) == c.Senha &&
        digitos(cab("cnpj")) == digitos(c.Cnpj) && cab("grupo") == c.Grupo)
      return true;
  return false;
}

// The lookup key is the CNPJ, "/" and the state, exactly as Contribuinte stored them, so both must
// be written alike. An unknown pair gets a rejection in the registry's XML form with status 200,
// not an EXCEPTION.
Resposta ManagerEdocStandIn::Estado::ConsultaCadastro(const Requisicao& r) {
  const std::string cnpj = Valor(r.Consulta, "CNPJConsCad"), uf = Valor(r.Consulta, "UF");
  if (auto it = contribuintes.find(cnpj + "/" + uf); it != contribuintes.end())
    return {200, it->second};
  return {200,
          "<retConsCad versao=\"2.00\"><infCons><verAplic>SVRS</verAplic><cStat>259</cStat>"
          "<xMotivo>Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF</xMotivo>"
          "<UF>" +
              uf + "</UF><CNPJ>" + cnpj + "</CNPJ></infCons></retConsCad>"};
}

// Voids a range of numbers. The checks run in this order: method, range, justification, overlap. A
// protocol is drawn and the range stored after the last of them, so a refusal leaves no trace in
// Inutilizacoes.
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
  // Turns a missing or unreadable number into -1, which the range test below refuses, so no
  // exception reaches the server thread.
  auto numero = [](const std::string& t) {
    try {
      return std::stoll(t);
    } catch (...) {
      return -1LL;
    }
  };
  const long long ini = numero(nova.Inicial), fim = numero(nova.Final);
  // The first test catches a bad start and the second a bad or lower end, as -1 is below any valid
  // start. Equal ends are allowed and void a single number.
  if (ini < 1 || fim < ini || nova.Serie.empty())
    return {200, Erro("EspdManException", "Faixa de numeração inválida.")};
  // A refusal of the authority, not an error of the manager, so it comes as "Rejeição,code,text"
  // and without the EXCEPTION form.
  if (nova.Justificativa.size() < 15)
    return {200, "Rejeição,242,Rejeição: Justificativa com menos de 15 caracteres"};
  // Two ranges overlap when each one starts no later than the other ends. With 10 to 20 stored, 15
  // to 30 is refused (15 <= 20 and 10 <= 30), while 21 to 30 passes, as 21 <= 20 is false. Kind,
  // CNPJ and series must be equal for ranges to be compared.
  for (const Inutilizacao& i : inutilizacoes)
    if (i.Tipo == tipo && i.Cnpj == nova.Cnpj && i.Serie == nova.Serie && ini <= numero(i.Final) &&
        numero(i.Inicial) <= fim)
      return {200,
              "Rejeição,563,Já existe pedido de Inutilização com a mesma faixa de inutilização"};
  nova.Protocolo = NovoProtocolo();
  inutilizacoes.push_back(nova);
  // The verb's answer is always "|"-separated, whatever the consult delimiter;
  // the CT-e one carries no date.
  if (cte) return {200, nova.Protocolo + "|102|Inutilização de número homologado"};
  // Date and message share the third field, separated by a comma.
  return {200, nova.Protocolo + "|102|" + Agora() + ",Inutilização de número homologado"};
}

// ---- NF-e --------------------------------------------------------------------------

void ManagerEdocStandIn::Estado::Processa(Documento& doc) {
  // A key without a scripted outcome is authorised.
  Desfecho desfecho = Desfecho::Autorizar;
  std::string cstat, motivo;
  if (auto it = desfechos.find(doc.Chave); it != desfechos.end()) {
    desfecho = it->second.first;
    cstat = it->second.second.first;
    motivo = it->second.second.second;
  }
  // A document with no kind counts as an NF-e. The mode is put in capitals, because it is stored
  // as the caller typed it.
  const std::string modo = Maiusculas(modos[doc.Tipo.empty() ? "nfe" : doc.Tipo]);
  // Both the form and the mode must say so. A form "5" document sent under FSDA is REGISTRADA with
  // 999; once the mode is back to Normal, resolve brings it here again and, with no scripted
  // outcome, it becomes AUTORIZADA with 100.
  if (doc.FormaEmissao == "5" && modo == "FSDA") {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "Documento registrado em contingência FS-DA";
    return;
  }
  // For the MDF-e any mode other than normal counts as contingency, provided the document itself
  // was issued with form "2".
  if (doc.Tipo == "mdfe" && doc.FormaEmissao == "2" && modo != "NORMAL") {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "MDF-e registrado em CONTINGÊNCIA";
    return;
  }
  // Here the send decides and not the mode: IgnorarModo comes from the "ignorarmodo" line of the
  // text, and when true it sends the note straight on to the outcome.
  if (doc.Tipo == "nfce" && doc.FormaEmissao == "9" && !doc.IgnorarModo) {
    doc.Situacao = "REGISTRADA";
    doc.CStat = "999";
    doc.Motivo = "Documento registrado em contingência OFFLINE";
    return;
  }
  // RECEBIDA is a pending state, so resolve can process the document again after the mode has
  // changed.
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
      // A kind other than the three tested, an empty one included, gets the NF-e sentence.
      doc.Motivo = doc.Tipo == "cte"    ? "Autorizado o uso do CT-e"
                   : doc.Tipo == "mdfe" ? "Autorizado o uso do MDF-e"
                   : doc.Tipo == "nfce" ? "Autorizado o uso da NFC-e"
                                        : "Autorizado o uso da NF-e";
      doc.Protocolo = NovoProtocolo();
      doc.DataAutorizacao = Agora();
      break;
    case Desfecho::Denegar:
      // A denial is a final answer of the authority, so it carries a protocol, but no
      // authorisation date.
      doc.Situacao = "DENEGADA";
      doc.CStat = cstat.empty() ? "302" : cstat;
      doc.Motivo = motivo.empty() ? "Uso Denegado: Irregularidade fiscal do destinatário" : motivo;
      doc.Protocolo = NovoProtocolo();
      break;
    case Desfecho::Rejeitar:
      // No protocol is drawn. The envia verbs overwrite a rejected document, so it can be
      // corrected and sent again under the same key.
      doc.Situacao = "REJEITADA";
      doc.CStat = cstat.empty() ? "225" : cstat;
      doc.Motivo = motivo.empty() ? "Rejeição: Falha no Schema XML da NFe" : motivo;
      break;
    case Desfecho::Processando:
      // Stays pending: each resolve comes back here until DesfechoSefaz sets another outcome for
      // the key.
      doc.Situacao = "RECEBIDA";
      doc.CStat = cstat.empty() ? "105" : cstat;
      doc.Motivo = motivo.empty() ? "Lote em processamento" : motivo;
      break;
  }
}

// A minimal authorised file with the key, the number and the protocol, made from the stored fields
// at each call and not from the text that was sent. The CT-e has its own layout; the MDF-e is
// built by XmlAutorizadoMDFe.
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

// Uses the protocol and the date of the cancellation, so it makes sense for a document that
// cancela has already marked.
std::string ManagerEdocStandIn::Estado::XmlCancelamento(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancNFe versao=\"4.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><retCancNFe><infCanc><chNFe>" +
         doc.Chave + "</chNFe><dhRecbto>" + doc.DataCancelamento + "</dhRecbto><nProt>" +
         doc.ProtocoloCancelamento +
         "</nProt><cStat>135</cStat></infCanc></retCancNFe></procCancNFe>";
}

// Writes one value for each field asked for, in the order asked. An unknown field gives an empty
// value and keeps its place, because clients read the line by position: "chave,foo,cstat" gives
// "<key>||100" when the delimiter is "|".
std::string ManagerEdocStandIn::Estado::LinhaConsulta(
    const Documento& doc, const std::vector<std::string>& campos) const {
  std::string linha;
  for (size_t i = 0; i < campos.size(); ++i) {
    // Names match without regard to case or surrounding blanks, so "Chave, CStat" works.
    const std::string c = Minusculas(Apara(campos[i]));
    std::string v;
    // The first branch that fits wins, so the MDF-e test on "xmlcancdestinatario" has to stand
    // before the general one. The XML fields are empty unless the document is in the state they
    // belong to.
    if (c == "nprotenvio")
      v = doc.Protocolo;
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
    // The delimiter stands between values alone: three fields give two delimiters, even when the
    // last value is empty.
    if (i + 1 < campos.size()) linha += d();
  }
  return linha;
}

// Serves both the NF-e and the NFC-e; tipo picks the kind given to new documents, the name of the
// error and, for cancela, status and modo, the form of the answer. Documents of every kind live in
// the same map. Runs with m held by Responder.
Resposta ManagerEdocStandIn::Estado::Nfe(const std::string& verboBruto, Requisicao& r,
                                         const std::string& tipo) {
  const std::string verbo = Minusculas(verboBruto);
  const bool nfce = tipo == "nfce";
  // Clients can tell an unknown document from other errors by this name.
  const std::string naoEncontrada =
      nfce ? "EspdManNFCeHandleNotFoundException" : "EspdManNFeHandleNotFoundException";

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    std::string lote;
    bool ignorarModo = false;
    std::vector<Documento> novos;
    // Holds a value between INCLUIR and SALVAR, which is how the lines below know whether they are
    // inside a document.
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      std::string nome = linha.substr(0, igual);
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // Comes before the tags are read, so the SALVAR line is in Tx2 by the time the document is
      // stored. INCLUIR writes its own line, since the new document doesn't exist yet here.
      if (atual) atual->Tx2 += linha + "\r\n";
      // The sale points write the same tags in capitals.
      const std::string n = Maiusculas(nome);
      // NumLote counts outside a document alone. Further down, the key starts at the first digit
      // of ID_A03, so "NFe35..." becomes "35..."; with no digit at all, std::min takes the size
      // and the key is empty, where substr would throw on npos.
      if (!atual && nome == "NumLote")
        lote = valor;
      else if (Minusculas(nome) == "ignorarmodo")
        ignorarModo = Minusculas(valor) == "true";
      else if (linha == "INCLUIR")
        atual = Documento(), atual->Tipo = tipo, atual->Tx2 = "INCLUIR\r\n";
      else if (linha == "SALVAR" && atual)
        novos.push_back(*atual), atual.reset();
      else if (atual && n == "ID_A03")
        atual->Chave = valor.substr(std::min(valor.size(), valor.find_first_of("0123456789")));
      else if (atual && n == "NNF_B08")
        atual->Numero = valor;
      else if (atual && n == "SERIE_B07")
        atual->Serie = valor;
      else if (atual && n == "TPEMIS_B22")
        atual->FormaEmissao = valor;
      else if (atual && nome == "EmailDestinatario")
        atual->Emails = valor;
    }
    // Applied after the reading, so the line counts for the whole batch wherever it stands in the
    // text.
    for (Documento& doc : novos) doc.IgnorarModo = ignorarModo;
    // A value still in atual means that the last INCLUIR had no SALVAR, so the text was cut short
    // and the whole batch is refused.
    if (lote.empty() || novos.empty() || atual)
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem lote ou sem documento completo.")};
    // All keys are checked before the first document is stored, so a bad one refuses the batch and
    // leaves nothing half done. A key is 44 digits.
    for (Documento& doc : novos) {
      bool chaveValida =
          doc.Chave.size() == 44 && std::all_of(doc.Chave.begin(), doc.Chave.end(),
                                                [](unsigned char ch) { return std::isdigit(ch); });
      if (!chaveValida)
        return {200, Erro("EspdManTx2Exception", "Chave de acesso inválida: " + doc.Chave)};
    }
    for (Documento& doc : novos) {
      doc.Lote = lote;
      auto existente = documentos.find(doc.Chave);
      if (existente != documentos.end() && (existente->second.Situacao == "AUTORIZADA" ||
                                            existente->second.Situacao == "CANCELADA")) {
        // The authority has it already: a duplicate, answered on the batch.
        existente->second.Lote = lote;
        continue;
      }
      // Works on the new document, which then replaces the stored one, so anything but an
      // authorised or cancelled note can be sent again.
      Processa(doc);
      if (!doc.Emails.empty() && doc.Situacao == "AUTORIZADA") doc.EmailEnviado = "S";
      // Tests the lookup made before the insertion on the next line, so a resent key isn't listed
      // twice.
      if (existente == documentos.end()) ordem.push_back(doc.Chave);
      documentos[doc.Chave] = doc;
    }
    // The count includes the duplicates that were left as they were.
    return {200, "Lote " + lote + " processado" + d() + std::to_string(novos.size())};
  }

  if (verbo == "consulta") {
    std::string filtro = Valor(r.Consulta, "Filtro");
    std::vector<std::string> campos;
    std::string lista = Valor(r.Consulta, "Campos");
    // Splits at the commas. For "a,b" i goes 0, 2, 4 and stops as 4 is beyond the size of 3. An
    // empty list still gives one field, with an empty name.
    for (size_t i = 0; i <= lista.size();) {
      size_t f = lista.find(',', i);
      if (f == std::string::npos) f = lista.size();
      campos.push_back(lista.substr(i, f - i));
      i = f + 1;
    }
    // "chave=<key> and situacao=AUTORIZADA" narrows to a situation.
    std::string situacaoFiltro;
    // The position is found in a lower-case copy, which has the same length, so it is also valid
    // in the original text. The 14 below is the length of " and situacao=".
    if (size_t e = Minusculas(filtro).find(" and situacao="); e != std::string::npos) {
      situacaoFiltro = filtro.substr(e + 14);
      filtro = filtro.substr(0, e);
    }
    size_t igual = filtro.find('=');
    // Anything but "lote" or "chave" matches no document, and the answer is an empty body with
    // status 200.
    std::string por = Minusculas(filtro.substr(0, igual));
    std::string valor = igual == std::string::npos ? "" : filtro.substr(igual + 1);
    std::string resposta;
    for (const std::string& chave : ordem) {
      auto it = documentos.find(chave);
      if (it == documentos.end()) continue;
      const Documento& doc = it->second;
      // The sale points' consult sees NFC-e alone, although the map is shared.
      if (nfce && doc.Tipo != "nfce") continue;
      if (!situacaoFiltro.empty() && Maiusculas(doc.Situacao) != Maiusculas(situacaoFiltro))
        continue;
      if ((por == "lote" && doc.Lote == valor) || (por == "chave" && doc.Chave == valor)) {
        // Lines are separated by CRLF, with none after the last.
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    if (verbo == "descarta") {
      // Removed from the map and from the order list together; leaving the key in the list would
      // place a later resend at its old position as well as the new one.
      documentos.erase(it);
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "NF-e descartada"};
    }
    Documento& doc = it->second;
    // Only a pending document is processed again. For a settled one the answer is the same, but
    // its state and protocol stay.
    if (doc.Situacao == "RECEBIDA" || doc.Situacao == "REGISTRADA" || doc.Situacao == "ENVIADA")
      Processa(doc);
    return {200, "OK" + d() + "NF-e resolvida"};
  }

  if (verbo == "cancela") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    Documento& doc = it->second;
    // Also refuses a second cancellation, since the state is then CANCELADA.
    if (doc.Situacao != "AUTORIZADA")
      return {200,
              "539" + d() + chave + d() + "Rejeição: NF-e não autorizada não pode ser cancelada"};
    if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
      // The binding copies code and motive, so they outlive the erase on the next line. The
      // document stays authorised and another attempt can succeed.
      auto [cstat, motivo] = rec->second;
      recusasCancelamento.erase(rec);
      // The two kinds answer in different orders: the NFC-e gives "protocol|code|message", with
      // the protocol empty on a refusal, and the NF-e gives "code|key|message".
      if (nfce) return {200, d() + cstat + d() + motivo};
      return {200, cstat + d() + chave + d() + motivo};
    }
    doc.Situacao = "CANCELADA";
    doc.CStat = "135";
    doc.Motivo = "Evento registrado e vinculado a NF-e";
    doc.ProtocoloCancelamento = NovoProtocolo();
    doc.DataCancelamento = Agora();
    doc.JustificativaCancelamento = Valor(r.Campos, "Justificativa");
    if (nfce)
      return {200,
              doc.ProtocoloCancelamento + d() + "135" + d() + "Cancelamento de NFC-e homologado"};
    return {200, "135" + d() + chave + d() + "Cancelamento de NF-e homologado"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    // A cancelled note still has its authorised file; in any other state there is none to give.
    if (it == documentos.end() ||
        (it->second.Situacao != "AUTORIZADA" && it->second.Situacao != "CANCELADA"))
      return {200, Erro(naoEncontrada, "XML da NF-e não encontrado: " + chave)};
    return {200, XmlAutorizado(it->second)};
  }

  if (verbo == "status" && nfce)
    // The NFC-e answer names the normal service right after the mode.
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["nfce"] +
                     "\r\nNORMAL=107|Serviço em Operação\r\nSCAN=108|Serviço SCAN Paralisado" +
                     "\r\nNORMAL=107|Serviço em Operação\r\n[Estatística]\r\nDocumentos=" +
                     std::to_string(documentos.size())};
  if (verbo == "status") {
    // The expired certificate takes the place of the whole status text; the NFC-e branch above has
    // already returned and isn't affected.
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["nfe"] +
                     "\r\nSCAN=107 Serviço SCAN em Operação\r\nNORMAL=107 Serviço em Operação" +
                     "\r\n[Estatística]\r\nDocumentos=" + std::to_string(documentos.size())};
  }

  // A request with GetConfig skips this block and is answered by the common one below.
  if (verbo == "modo" && nfce && !Tem(r.Consulta, "GetConfig")) {
    // The sale points' modes: "1" normal, "FSDA", "10" offline.
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      if (novo != "1" && novo != "FSDA" && novo != "10")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      // The sale points send codes and modos keeps names: "1" is stored as "Normal" and "10" as
      // "Offline", and a later read answers the name.
      modos["nfce"] = novo == "1" ? "Normal" : novo == "10" ? "Offline" : novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["nfce"]};
  }
  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    // Reading with [] adds the kind as false when it was never set, so the default answer is 0.
    if (Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica[tipo] ? "1" : "0") +
                       "\r\nVersaoLayout=4.00"};
    if (Tem(r.Consulta, "ImprimirUnidadeTributada")) return {200, "OK" + d() + "Configurado"};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      // Hides the mutex of the same name inside this block. The check is made in capitals, but the
      // mode is stored as it was typed, and Processa puts it in capitals again.
      std::string m = Maiusculas(novo);
      if (m != "NORMAL" && m != "FSDA" && m != "SVCAN" && m != "SVCRS" && m != "EPEC")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      modos["nfe"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["nfe"]};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    std::string modo = Valor(r.Consulta, "ModoImpressao");
    // Logged as "PDF" when just url=1 was given, so Impressoes shows what was really answered.
    impressoes.push_back({tipo, chave, Valor(r.Consulta, "Impressora"),
                          modo.empty() && Valor(r.Consulta, "url") == "1" ? "PDF" : modo});
    // No printer takes part here: the address leads back to the "arquivos" branch of Responder,
    // which makes the PDF when it is opened.
    if (Minusculas(modo) == "pdf" || (modo.empty() && Valor(r.Consulta, "url") == "1"))
      return {200, "http://127.0.0.1:" + std::to_string(porta) + "/ManagerAPIWeb/arquivos/" +
                       chave + ".pdf"};
    return {200, "OK" + d() + "Documento enviado para a impressora"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end()) return {200, Erro(naoEncontrada, "NF-e não encontrada: " + chave)};
    // Nothing is mailed; the flag and the addresses are kept so that a later consult can show
    // them.
    it->second.EmailEnviado = "S";
    it->second.Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: " + tipo + "/" + verboBruto)};
}

// The print manager takes a document to print at the sale point.
Resposta ManagerEdocStandIn::Estado::ImprimeGerenciador(const Requisicao& r) {
  const std::string chave = Valor(r.Campos, "chave");
  // Any stored kind is accepted, but an unknown key is refused under the NFC-e error name.
  if (!documentos.count(chave))
    return {200, Erro("EspdManNFCeHandleNotFoundException", "Documento não encontrado: " + chave)};
  // No printer name comes with this request, so that field of the record stays empty.
  impressoes.push_back({"printmanager", chave, {}, Valor(r.Campos, "Visao")});
  return {200, "OK" + d() + "Documento enviado ao gerenciador de impressão"};
}

// ---- CT-e --------------------------------------------------------------------------
// The CT-e verbs answer as the NF-e ones do; the text is the CT-e's TX2: an
// optional batch header ("incluirenviCTe", "idLote=", "versao=",
// "salvarenviCTe"), "Formato=tx2", then each CT-e from "incluirCTe" to the
// next one or the end.

std::string ManagerEdocStandIn::Estado::XmlCancelamentoCTe(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoCTe versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\"><eventoCTe><infEvento><chCTe>" +
         doc.Chave + "</chCTe><tpEvento>110111</tpEvento><nProt>" + doc.ProtocoloCancelamento +
         "</nProt><dhRegEvento>" + doc.DataCancelamento +
         "</dhRegEvento></infEvento></eventoCTe></procEventoCTe>";
}

// Follows Nfe verb by verb, but looks at documents of the "cte" kind alone: a key that belongs to
// another kind is answered as not found. Runs with m held by Responder.
Resposta ManagerEdocStandIn::Estado::Cte(const std::string& verboBruto, Requisicao& r) {
  const std::string verbo = Minusculas(verboBruto);
  const std::string naoEncontrado = "EspdManCTeHandleNotFoundException";

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    std::string lote;
    bool formato = false;
    std::vector<Documento> novos;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      std::string nome = linha.substr(0, igual);
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // There is no closing tag for a document: the next opening tag stores the one before it, and
      // the push after the loop stores the last.
      if (linha == "incluirCTe") {
        if (atual) novos.push_back(*atual);
        atual = Documento();
        atual->Tipo = "cte";
      }
      // Once the first CT-e is open, each line belongs to a document, so idLote and Formato count
      // just when they come before it.
      if (atual) {
        atual->Tx2 += linha + "\r\n";
        // The tag's value starts with a 3-character prefix that isn't part of the key: "CTe35..."
        // becomes "35...". A value of 3 characters or fewer gives an empty key, which the check
        // below refuses.
        if (nome == "id_3")
          atual->Chave = valor.size() > 3 ? valor.substr(3) : "";
        else if (nome == "nCT_12")
          atual->Numero = valor;
        else if (nome == "serie_11")
          atual->Serie = valor;
        else if (nome == "tpEmis_15")
          atual->FormaEmissao = valor;
        else if (nome == "emaildestinatario")
          atual->Emails = valor;
      } else if (nome == "idLote") {
        lote = valor;
      } else if (Minusculas(nome) == "formato") {
        formato = Minusculas(valor) == "tx2";
      }
    }
    if (atual) novos.push_back(*atual);
    // The format line is required, but the batch number isn't: a CT-e may be sent without one.
    if (!formato || novos.empty())
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem formato ou sem documento.")};
    for (Documento& doc : novos) {
      // Checked for the whole text before anything is stored, so one bad key refuses them all.
      bool chaveValida =
          doc.Chave.size() == 44 && std::all_of(doc.Chave.begin(), doc.Chave.end(),
                                                [](unsigned char ch) { return std::isdigit(ch); });
      if (!chaveValida)
        return {200, Erro("EspdManTx2Exception", "Chave de acesso inválida: " + doc.Chave)};
    }
    for (Documento& doc : novos) {
      doc.Lote = lote;
      auto existente = documentos.find(doc.Chave);
      if (existente != documentos.end() && (existente->second.Situacao == "AUTORIZADA" ||
                                            existente->second.Situacao == "CANCELADA")) {
        // An authorised or cancelled CT-e isn't processed again; it is just moved to the new
        // batch.
        existente->second.Lote = lote;
        continue;
      }
      Processa(doc);
      if (!doc.Emails.empty() && doc.Situacao == "AUTORIZADA") doc.EmailEnviado = "S";
      if (existente == documentos.end()) ordem.push_back(doc.Chave);
      documentos[doc.Chave] = doc;
    }
    return {200, "Lote " + lote + " processado" + d() + std::to_string(novos.size())};
  }

  if (verbo == "consulta") {
    std::string filtro = Valor(r.Consulta, "Filtro");
    std::vector<std::string> campos;
    std::string lista = Valor(r.Consulta, "Campos");
    for (size_t i = 0; i <= lista.size();) {
      size_t f = lista.find(',', i);
      if (f == std::string::npos) f = lista.size();
      campos.push_back(lista.substr(i, f - i));
      i = f + 1;
    }
    size_t igual = filtro.find('=');
    std::string por = Minusculas(filtro.substr(0, igual));
    std::string valor = igual == std::string::npos ? "" : filtro.substr(igual + 1);
    std::string resposta;
    for (const std::string& chave : ordem) {
      auto it = documentos.find(chave);
      if (it == documentos.end() || it->second.Tipo != "cte") continue;
      const Documento& doc = it->second;
      // A CT-e may have no batch, so empty ones are left out; otherwise a filter of "lote=" would
      // bring them all.
      if ((por == "lote" && !doc.Lote.empty() && doc.Lote == valor) ||
          (por == "chave" && doc.Chave == valor)) {
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    if (verbo == "descarta") {
      documentos.erase(it);
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "CT-e descartado"};
    }
    Documento& doc = it->second;
    if (doc.Situacao == "RECEBIDA" || doc.Situacao == "REGISTRADA" || doc.Situacao == "ENVIADA")
      Processa(doc);
    // Unlike the NF-e, which answers OK, this gives the document's line at once: 12 values in a
    // fixed order that the client reads by position.
    return {200, LinhaConsulta(doc, {"nprotenvio", "chave", "cstat", "xmotivo", "situacao",
                                     "envemail", "emailtomador", "dtcancelamento", "dtautorizacao",
                                     "nct", "serie", "nprotcanc"})};
  }

  // The cancellation event: "protocol|code|message".
  if (verbo == "cancela") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    Documento& doc = it->second;
    // Refusals leave the protocol empty, so the answer starts with the delimiter, as in
    // "|220|...".
    if (doc.Situacao != "AUTORIZADA")
      return {200, d() + "220" + d() + "Rejeição: CT-e não autorizado não pode ser cancelado"};
    if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
      // Copied before the erase, which would leave references into the map dangling. The refusal
      // serves one attempt.
      auto [cstat, motivo] = rec->second;
      recusasCancelamento.erase(rec);
      return {200, d() + cstat + d() + motivo};
    }
    doc.Situacao = "CANCELADA";
    doc.CStat = "135";
    doc.Motivo = "Evento registrado e vinculado ao CT-e";
    // The cancellation gets its own protocol; the one from the authorisation stays in Protocolo,
    // and consults can ask for either.
    doc.ProtocoloCancelamento = NovoProtocolo();
    doc.DataCancelamento = Agora();
    doc.JustificativaCancelamento = Valor(r.Campos, "Justificativa");
    return {200, doc.ProtocoloCancelamento + d() + "135" + d() + "Cancelamento do CT-e homologado"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    it->second.EmailEnviado = "S";
    it->second.Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    // The kind is tested along with the state, because the key could belong to a note in the
    // shared map.
    if (it == documentos.end() || it->second.Tipo != "cte" ||
        (it->second.Situacao != "AUTORIZADA" && it->second.Situacao != "CANCELADA"))
      return {200, Erro(naoEncontrado, "XML do CT-e não encontrado: " + chave)};
    return {200, XmlAutorizado(it->second)};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    return Imprime("cte", chave, r);
  }

  if (verbo == "status") {
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["cte"] +
                     "\r\nSCAN=107 Serviço SVC em Operação\r\nNORMAL=107 Serviço em Operação" +
                     "\r\n[Estatística]\r\nDocumentos=" + std::to_string(documentos.size())};
  }

  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    // Answers one name=value pair on each line. AMBIENTE is 1 when the option reads exactly
    // "Produção" and 2 for any other text.
    if (Tem(r.Consulta, "getconfig") || Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica["cte"] ? "1" : "0") +
                       "\r\nMODOOPERACAO=" + Maiusculas(modos["cte"]) +
                       "\r\nAMBIENTE=" + (opcoes.Ambiente == "Produção" ? "1" : "2")};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      std::string m = Maiusculas(novo);
      // The list differs from that of the NF-e: SVCSP takes the place of SVCAN, and EPEC isn't
      // accepted.
      if (m != "NORMAL" && m != "FSDA" && m != "SVCRS" && m != "SVCSP")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      modos["cte"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["cte"]};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: cte/" + verboBruto)};
}

// Shared by the CT-e and the MDF-e. The caller has already checked that the document exists and is
// of the right kind, so this just records the print and answers.
Resposta ManagerEdocStandIn::Estado::Imprime(const std::string& tipo, const std::string& chave,
                                             const Requisicao& r) {
  if (Valor(r.Consulta, "Url") == "1") {
    // With Url=1 a printer named in the request is ignored and the record's printer is left empty.
    impressoes.push_back({tipo, chave, "", "pdf"});
    return {200, "http://127.0.0.1:" + std::to_string(porta) + "/ManagerAPIWeb/arquivos/" + chave +
                     ".pdf"};
  }
  impressoes.push_back(
      {tipo, chave, Valor(r.Consulta, "Impressora"), Valor(r.Consulta, "ModoImpressao")});
  return {200, "OK" + d() + "Documento enviado para a impressora"};
}

// ---- MDF-e -------------------------------------------------------------------------
// The MDF-e text: "Formato=tx2", then each MDF-e from "incluirenviMDFe" to
// the next one or the end. The send answers one line per MDF-e, "batch|key|
// code|motive"; a contingency registration's line starts with the key. The
// events (cancellation, closing, driver inclusion) answer "protocol|code|
// message".

std::string ManagerEdocStandIn::Estado::XmlAutorizadoMDFe(const Documento& doc) const {
  // The status code is fixed at 100 and the motive is left out, so the file reads the same after
  // the MDF-e has been closed or cancelled.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><MDFe><infMDFe Id=\"MDFe" +
         doc.Chave + "\"><ide><serie>" + doc.Serie + "</serie><nMDF>" + doc.Numero +
         "</nMDF><tpEmis>" + doc.FormaEmissao +
         "</tpEmis></ide></infMDFe></MDFe><protMDFe><infProt><chMDFe>" + doc.Chave +
         "</chMDFe><nProt>" + doc.Protocolo + "</nProt><cStat>100</cStat></infProt></protMDFe>" +
         "</mdfeProc>";
}

std::string ManagerEdocStandIn::Estado::XmlCancelamentoMDFe(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancMDFe versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><retEventoMDFe><infEvento><chMDFe>" +
         doc.Chave + "</chMDFe><tpEvento>110111</tpEvento><nProt>" + doc.ProtocoloCancelamento +
         "</nProt><dhRegEvento>" + doc.DataCancelamento +
         "</dhRegEvento></infEvento></retEventoMDFe></procCancMDFe>";
}

// Serves the MDF-e verbs, with documents found through busca. Besides the verbs it has in common
// with the others it takes "encerra" and "inccond", and its envia answers with the state of each
// document rather than a count. Runs with m held by Responder.
Resposta ManagerEdocStandIn::Estado::Mdfe(const std::string& verboBruto, Requisicao& r) {
  const std::string verbo = Minusculas(verboBruto);
  const std::string naoEncontrado = "EspdManMDFeHandleNotFoundException";
  // Null for an unknown key and for a document of another kind. The pointer leads into the map:
  // storing other documents leaves it valid, but erasing this one doesn't.
  auto busca = [&](const std::string& chave) -> Documento* {
    auto it = documentos.find(chave);
    return it == documentos.end() || it->second.Tipo != "mdfe" ? nullptr : &it->second;
  };

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    bool formato = false;
    std::vector<Documento> novos;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      // Tag names are compared in capitals, so their spelling is free, while the "incluirenviMDFe"
      // line must match exactly.
      std::string nome = Maiusculas(linha.substr(0, igual));
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // Opens a document and stores the one before it; the push after the loop takes care of the
      // last.
      if (linha == "incluirenviMDFe") {
        if (atual) novos.push_back(*atual);
        atual = Documento();
        atual->Tipo = "mdfe";
      }
      if (atual) {
        atual->Tx2 += linha + "\r\n";
        // The batch number stands inside the document here, so each MDF-e of one text can have its
        // own. In ID_3 the prefix has 4 characters: "MDFe35..." becomes "35...".
        if (nome == "IDLOTE")
          atual->Lote = valor;
        else if (nome == "ID_3")
          atual->Chave = valor.size() > 4 ? valor.substr(4) : "";
        else if (nome == "NMDF_10")
          atual->Numero = valor;
        else if (nome == "SERIE_9")
          atual->Serie = valor;
        else if (nome == "TPEMIS_15")
          atual->FormaEmissao = valor;
      } else if (nome == "FORMATO") {
        formato = Minusculas(valor) == "tx2";
      }
    }
    if (atual) novos.push_back(*atual);
    if (!formato || novos.empty())
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem formato ou sem documento.")};
    // Runs over the whole text before the first MDF-e is stored, so a refusal changes nothing.
    for (Documento& doc : novos)
      if (doc.Chave.size() != 44 || !std::all_of(doc.Chave.begin(), doc.Chave.end(),
                                                 [](unsigned char ch) { return std::isdigit(ch); }))
        return {200, Erro("EspdManTx2Exception", "Chave de acesso inválida: " + doc.Chave)};
    std::string resposta;
    for (Documento& doc : novos) {
      Documento* existente = busca(doc.Chave);
      // New, rejected and pending keys are processed. Any other is left as it is, and the line
      // below then reports the stored state, with its protocol and batch unchanged.
      if (!existente || existente->Situacao == "REJEITADA" || existente->Situacao == "RECEBIDA") {
        Processa(doc);
        // existente was looked up before the insertion on the next line, so it is still null for a
        // new key.
        if (!existente) ordem.push_back(doc.Chave);
        documentos[doc.Chave] = doc;
      }
      const Documento& atualizado = documentos[doc.Chave];
      if (!resposta.empty()) resposta += "\r\n";
      // Code 999 marks a contingency registration, whose line has no batch. With "|" as delimiter,
      // batch 7 gives "7|<key>|100|..." when authorised and "<key>|999|..." when registered.
      if (atualizado.CStat != "999") resposta += atualizado.Lote + d();
      resposta += atualizado.Chave + d() + atualizado.CStat + d() + atualizado.Motivo;
    }
    return {200, resposta};
  }

  if (verbo == "consulta") {
    std::vector<std::string> campos;
    std::string lista = Valor(r.Consulta, "Campos");
    for (size_t i = 0; i <= lista.size();) {
      size_t f = lista.find(',', i);
      if (f == std::string::npos) f = lista.size();
      campos.push_back(lista.substr(i, f - i));
      i = f + 1;
    }
    std::string filtro = Valor(r.Consulta, "Filtro");
    size_t igual = filtro.find('=');
    std::string por = Minusculas(filtro.substr(0, igual));
    std::string valor = igual == std::string::npos ? "" : filtro.substr(igual + 1);
    // Tested before the lookup, so the key need not be stored. "Campos=xml" alone is refused for
    // such a key, while "Campos=xml,situacao" is answered as usual.
    if (por == "chave" && campos.size() == 1 && Minusculas(campos[0]) == "xml" &&
        xmlsIndisponiveis.count(valor))
      return {200, Erro("EspdManException", "XML do MDF-e indisponível: " + valor)};
    std::string resposta;
    for (const std::string& chave : ordem) {
      Documento* doc = busca(chave);
      if (!doc) continue;
      // busca has already left out the other kinds, so a batch number shared with notes brings
      // MDF-e lines alone.
      if ((por == "lote" && doc->Lote == valor) || (por == "chave" && doc->Chave == valor)) {
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(*doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    if (verbo == "descarta") {
      // doc points to freed memory from here on, so this branch returns without using it.
      documentos.erase(chave);
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "MDF-e descartado"};
    }
    // Documents in any other state aren't processed again; the answer then repeats what is stored.
    if (doc->Situacao == "RECEBIDA" || doc->Situacao == "ENVIADA") Processa(*doc);
    return {200, doc->Lote + d() + doc->Chave + d() + doc->CStat + d() + doc->Motivo};
  }

  // The three events share the checks on method, key and state.
  if (verbo == "cancela" || verbo == "encerra" || verbo == "inccond") {
    if (r.Metodo != "POST") return {200, Erro("EspdManException", "Método não suportado.")};
    std::string chave = Valor(r.Campos, "ChaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    // Cancelling and closing both leave AUTORIZADA, so a closed MDF-e can't be cancelled, a
    // cancelled one can't be closed, and neither takes another driver.
    if (doc->Situacao != "AUTORIZADA")
      return {200, d() + "609" + d() + "Rejeição: MDF-e não está autorizado"};
    if (verbo == "cancela") {
      // Looked up for the cancellation alone, so a scripted refusal doesn't disturb a closing or a
      // driver inclusion, and it is used up by the first attempt.
      if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
        auto [cstat, motivo] = rec->second;
        recusasCancelamento.erase(rec);
        return {200, d() + cstat + d() + motivo};
      }
      // CStat and Motivo keep the values of the authorisation; the cancellation shows in Situacao
      // and in its own protocol and date.
      doc->Situacao = "CANCELADA";
      doc->ProtocoloCancelamento = NovoProtocolo();
      doc->DataCancelamento = Agora();
      doc->JustificativaCancelamento = Valor(r.Campos, "Justificativa");
      return {200, doc->ProtocoloCancelamento + d() + "135" + d() +
                       "Evento registrado e vinculado a MDF-e"};
    }
    if (verbo == "encerra") {
      // The closing must quote the protocol of the authorisation exactly and name a municipality;
      // a failure in either changes nothing.
      if (Valor(r.Campos, "NumProtocolo") != doc->Protocolo ||
          Valor(r.Campos, "CodMunicipioEncerramento").empty())
        return {200, d() + "631" + d() + "Rejeição: Dados do encerramento inválidos"};
      doc->Situacao = "ENCERRADA";
      doc->ProtocoloEncerramento = NovoProtocolo();
      doc->DataEncerramento = Agora();
      return {200, doc->ProtocoloEncerramento + d() + "135" + d() +
                       "Evento registrado e vinculado a MDF-e"};
    }
    // Stored as "name|CPF", with this bar whatever the delimiter is. The state stays AUTORIZADA,
    // so more drivers can follow, and a repeated one is added again.
    doc->Condutores.push_back(Valor(r.Campos, "NomeCondutor") + "|" +
                              Valor(r.Campos, "CPFCondutor"));
    // This protocol goes into the answer alone; the document doesn't keep it.
    return {200, NovoProtocolo() + d() + "135" + d() + "Evento registrado e vinculado a MDF-e"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    doc->EmailEnviado = "S";
    doc->Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    Documento* doc = busca(chave);
    // A registered, closed or cancelled MDF-e does have a file; a pending or rejected one doesn't.
    if (!doc || doc->Situacao == "RECEBIDA" || doc->Situacao == "REJEITADA")
      return {200, Erro(naoEncontrado, "XML do MDF-e não encontrado: " + chave)};
    return {200, XmlAutorizadoMDFe(*doc)};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    if (!busca(chave)) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    return Imprime("mdfe", chave, r);
  }

  if (verbo == "status") {
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    // The count covers the documents of every kind, as they share one map.
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["mdfe"] +
                     "\r\nNORMAL=107 Serviço em Operação\r\n[Estatística]\r\nDocumentos=" +
                     std::to_string(documentos.size())};
  }

  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    if (Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica["mdfe"] ? "1" : "0") +
                       "\r\nMODOOPERACAO=" + Maiusculas(modos["mdfe"])};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      std::string m = Maiusculas(novo);
      // Just two modes here, with the second written without its accent. "contingencia" passes too
      // and is stored as typed; Processa then sees a mode other than NORMAL and registers the
      // MDF-e issued with form "2".
      if (m != "NORMAL" && m != "CONTINGENCIA")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      modos["mdfe"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["mdfe"]};
  }

  // Repeats the verb as the client spelled it, not the lower-case copy used for the comparisons.
  return {200, Erro("EspdManException", "Verbo não suportado: mdfe/" + verboBruto)};
}

}  // namespace vorta::edoc
