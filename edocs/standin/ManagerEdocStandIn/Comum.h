// What the stand-in's parts share: its state, the answer it writes and the
// small text helpers of the protocol.
#pragma once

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

#include "edocs/standin/ManagerEdocStandIn.h"

namespace vorta::edoc {

namespace standin {

inline std::string Maiusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

inline std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

inline std::string Apara(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "dd/mm/yyyy" or "yyyy-mm-dd" as "yyyy-mm-dd", so dates compare as text.
inline std::string DataIso(const std::string& data) {
  const std::string d = Apara(data);
  if (d.size() >= 10 && d[2] == '/' && d[5] == '/')
    return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2);
  return d.substr(0, 10);
}

inline int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "%XX" is a byte, "+" a blank.
inline std::string Decodifica(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() + 0 && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      r += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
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
inline std::map<std::string, std::string> Pares(const std::string& texto) {
  std::map<std::string, std::string> r;
  size_t i = 0;
  while (i <= texto.size()) {
    size_t fim = texto.find('&', i);
    if (fim == std::string::npos) fim = texto.size();
    std::string par = texto.substr(i, fim - i);
    if (!par.empty()) {
      size_t igual = par.find('=');
      std::string nome = Decodifica(par.substr(0, igual));
      r[nome] = igual == std::string::npos ? std::string() : Decodifica(par.substr(igual + 1));
    }
    i = fim + 1;
  }
  return r;
}

inline std::string Valor(const std::map<std::string, std::string>& m, const std::string& nome) {
  // Names are matched without regard to case, as the manager's own parser does.
  for (const auto& [n, v] : m)
    if (Maiusculas(n) == Maiusculas(nome)) return v;
  return {};
}

inline bool Tem(const std::map<std::string, std::string>& m, const std::string& nome) {
  for (const auto& [n, v] : m)
    if (Maiusculas(n) == Maiusculas(nome)) return true;
  return false;
}

inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::string atual;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r' || texto[i] == '\n') {
      r.push_back(atual);
      atual.clear();
      if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += texto[i];
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// The columns a query asks for: its "Campos" list, split at the commas.
inline std::vector<std::string> CamposDaConsulta(const std::string& lista) {
  std::vector<std::string> campos;
  for (size_t i = 0; i <= lista.size();) {
    size_t f = lista.find(',', i);
    if (f == std::string::npos) f = lista.size();
    campos.push_back(lista.substr(i, f - i));
    i = f + 1;
  }
  return campos;
}

// A query's "name=value" filter: the name in small letters, the value as
// typed (empty without "=").
struct FiltroConsulta {
  std::string Por;
  std::string Valor;
};
inline FiltroConsulta FiltroDe(const std::string& filtro) {
  const size_t igual = filtro.find('=');
  return {Minusculas(filtro.substr(0, igual)),
          igual == std::string::npos ? "" : filtro.substr(igual + 1)};
}

// An access key is 44 digits.
inline bool ChaveAcessoValida(const std::string& chave) {
  return chave.size() == 44 &&
         std::all_of(chave.begin(), chave.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

inline std::string AgoraTexto() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char b[32];
  std::strftime(b, sizeof b, "%d/%m/%Y %H:%M:%S", &tm);
  return b;
}

// A one-page PDF saying which document it is.
inline std::string PdfDocumento(const std::string& texto) {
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
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t p : posicoes) {
    char b[24];
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", p);
    pdf += b;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

struct Resposta {
  int Status = 200;
  std::string Corpo;
  std::string Tipo = "text/plain; charset=utf-8";
  bool Queda = false;     // close without answering
  bool Silencio = false;  // keep the connection until the client gives up
};

}  // namespace standin

using namespace standin;

// What the manager keeps and has seen: all a test may put back.
struct ManagerEdocStandIn::Memoria {
  std::vector<Conta> contas;
  std::map<std::string, Documento> documentos;  // by key
  std::vector<std::string> ordem;               // keys in arrival order
  std::map<std::string, std::pair<Desfecho, std::pair<std::string, std::string>>> desfechos;
  std::map<std::string, std::pair<std::string, std::string>> recusasCancelamento;
  std::map<std::string, std::string> modos;  // by kind
  std::map<std::string, bool> numeracaoAutomatica;
  std::string vencimento = "31/12/2099";
  std::string vencido;
  std::map<std::string, std::deque<Comportamento>> programados;
  std::map<std::string, Comportamento> permanentes;
  std::vector<Requisicao> requisicoes;
  std::vector<Impressao> impressoes;
  std::map<std::string, std::string> contribuintes;   // by CNPJ + "/" + state
  std::map<std::string, std::string> xmlsFornecedor;  // by access key
  std::set<std::string> xmlsIndisponiveis;            // MDF-e keys
  std::vector<Inutilizacao> inutilizacoes;
  long long protocolos = 0;
  std::vector<PedidoNFSe> pedidosNFSe;
  std::map<std::string, std::string> exportacoesNFSe;  // the export's files by name
  long long handles = 0;
};

struct ManagerEdocStandIn::Estado : ManagerEdocStandIn::Memoria {
  Opcoes opcoes;
  int escuta = -1;
  int porta = 0;
  // Where clients reach the manager, when a front (a TLS relay) stands
  // before it; its own loopback address otherwise.
  std::string enderecoPublico;
  std::string Endereco() const {
    return enderecoPublico.empty() ? "http://127.0.0.1:" + std::to_string(porta) : enderecoPublico;
  }
  std::thread servidor;
  std::atomic<bool> parar{false};
  int acorda[2] = {-1, -1};

  mutable std::mutex m;
  std::function<void(const Requisicao&)> aoReceber;

  std::string d() const { return opcoes.Delimitador; }
  std::string Agora() const { return opcoes.Relogio ? opcoes.Relogio() : AgoraTexto(); }
  std::string NovoProtocolo() {
    std::string n = std::to_string(++protocolos);
    return "1352400" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n;
  }
  std::string RespostaDistribuicao() const;
  std::string Erro(const std::string& nome, const std::string& sentenca) const {
    return "EXCEPTION" + d() + nome + d() + sentenca;
  }

  void Servir();
  void Atender(int cliente);
  // Waits up to `ms` for the client to send (true), and no longer than
  // until the stand-in stops (false), which writes to `acorda`.
  bool Aguarda(int cliente, int ms) const;
  Resposta Responder(Requisicao& r);
  // The NF-e verbs; the sale points' NFC-e ("nfce") take the same ones.
  Resposta Nfe(const std::string& verbo, Requisicao& r, const std::string& tipo = "nfe");
  Resposta ImprimeGerenciador(const Requisicao& r);
  // The NFS-e verbs: a batch of RPS, each answered by its handle; consults
  // by handle, integration id or RPS number; resolve, discard and e-mail by
  // handle.
  Resposta Nfse(const std::string& verbo, Requisicao& r);
  Resposta Cte(const std::string& verbo, Requisicao& r);
  Resposta Mdfe(const std::string& verbo, Requisicao& r);
  // The print verb of the CT-e and MDF-e: "Url=1" answers the address of
  // the document's PDF; otherwise it goes to the printer named (the
  // manager's default when none).
  Resposta Imprime(const std::string& tipo, const std::string& chave, const Requisicao& r);
  // Hands a document printed on the manager's printer to the printer.
  void NaImpressora(const std::string& titulo, const std::string& chave) const {
    if (opcoes.Impressora) opcoes.Impressora(titulo, PdfDocumento(titulo + " " + chave));
  }
  // A TX2 batch of CT-e or NF-e: refused whole at the first key that is not
  // one; otherwise each document is processed and kept, except one the
  // authority already authorized or cancelled, which only joins the batch.
  Resposta RecebeLote(std::vector<Documento>& novos, const std::string& lote);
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

}  // namespace vorta::edoc
