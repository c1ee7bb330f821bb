#pragma once
// A stand-in for the outside document-manager service, on loopback: the
// service that keeps the plant's certificate, turns TX2 text into signed
// documents, talks to the tax authority and keeps each document with its
// state. It answers what the console asks under "/ManagerAPIWeb/<kind>/<verb>"
// with the replies the console reads, and nothing more:
//
//   - every request carries the login cookie "ManagerAPIWeb=cnpj=..&grupo=..
//     &usuario=..&senha=..;" (values percent-encoded); an account it does
//     not know gets an error reply;
//   - answers are plain text; an error reply is "EXCEPTION", the delimiter,
//     an error name, the delimiter and a sentence;
//   - consult lines carry the requested fields ("Campos=") separated by the
//     configured delimiter, the recipient's XML last, wrapped in CDATA;
//   - a document moves between RECEBIDA, REGISTRADA, AUTORIZADA, DENEGADA,
//     REJEITADA, CANCELADA and INUTILIZADA as the tax authority's scripted
//     answer says (authorised unless a test says otherwise).
//
// A test (or the demo) starts it, tells it the accounts it accepts and, per
// request, whether to refuse (error reply), fail (HTTP error or a dropped
// connection), stay silent until the client gives up, or answer late.
//
//   ManagerEdocStandIn manager;
//   manager.AceitaConta({"11222333000181", "1", "edoc", "segredo"});
//   manager.DesfechoSefaz(chave, ManagerEdocStandIn::Desfecho::Denegar);
//   manager.Programa("nfe", "status", ManagerEdocStandIn::Recusar("Serviço parado"));
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorta::edoc {

class ManagerEdocStandIn {
 public:
  struct Conta {
    std::string Cnpj, Grupo, Usuario, Senha;
  };

  struct Opcoes {
    std::string Delimitador = "|";
    int Porta = 0;  // 0: a free port
    // "dd/mm/yyyy hh:mm:ss" of the tax authority's answers; the machine's
    // clock when empty.
    std::function<std::string()> Relogio;
    std::string Ambiente = "Homologação";
    // The manager's own printer: given the title and the PDF of each
    // document it prints there. Without it nothing comes out.
    std::function<void(const std::string& titulo, const std::string& pdf)> Impressora;
    // A socket already listening on 127.0.0.1, handed by whoever started
    // the program (it listened first and started it at the first
    // connection, which waits in it); the manager serves it once Serve() is
    // called, its accounts and documents in. -1: the manager listens on
    // Porta itself and serves at once.
    int Escuta = -1;
    // The tax authority's status to a request for the documents addressed
    // to the company ("Documento=dfe"): 137 nothing more to fetch, 138 more
    // documents wait, 656 asked too often; a text that is no code is the
    // sentence of the manager's own error answer.
    std::string StatusDistribuicao = "137";
  };

  // What the tax authority answers to a document the manager sends.
  enum class Desfecho {
    Autorizar,    // AUTORIZADA, 100
    Denegar,      // DENEGADA, 302
    Rejeitar,     // REJEITADA with the given code and motive
    Processando,  // RECEBIDA, 105 "Lote em processamento"
  };

  // How the next request of a kind and verb is answered instead of the
  // normal answer.
  struct Comportamento {
    enum class Tipo { Recusa, FalhaHttp, Queda, Silencio, Atraso, Resposta } tipo;
    std::string Texto;                    // Recusa: the sentence; Resposta: the whole body
    int Status = 0;                       // FalhaHttp
    std::chrono::milliseconds Espera{0};  // Atraso
  };
  static Comportamento Recusar(std::string sentenca, std::string nomeErro = "EspdManException");
  static Comportamento FalharHttp(int status);
  static Comportamento Derrubar();
  static Comportamento Silenciar();
  static Comportamento Atrasar(std::chrono::milliseconds espera);
  static Comportamento Responder(std::string corpo);

  struct Documento {
    std::string Tipo;  // "nfe"
    std::string Chave, Numero, Serie, FormaEmissao;
    std::string Situacao;  // RECEBIDA, REGISTRADA, AUTORIZADA, ...
    std::string CStat, Motivo;
    std::string Protocolo, DataAutorizacao;
    std::string ProtocoloCancelamento, DataCancelamento, JustificativaCancelamento;
    std::string Lote;
    std::string Tx2;  // the document's lines as received, INCLUIR to SALVAR
    std::string EmailEnviado = "N", Emails;
    // MDF-e: the closing event and the drivers included after authorisation
    // ("name|CPF").
    std::string DataEncerramento, ProtocoloEncerramento;
    std::vector<std::string> Condutores;
    bool IgnorarModo = false;  // the text asked to send whatever the manager's mode
    std::string Handle;        // NFS-e: the manager's number of the RPS
    std::string Cnpj;          // NFS-e: the provider, as the login named it
  };

  struct Requisicao {
    std::string Metodo, Caminho;                    // "/ManagerAPIWeb/nfe/envia"
    std::map<std::string, std::string> Consulta;    // decoded query values
    std::map<std::string, std::string> Campos;      // decoded form fields
    std::string Corpo;                              // raw body
    std::string Cookie;                             // raw cookie header
    std::map<std::string, std::string> Cabecalhos;  // by lower-case name
    bool Autenticada = false;
  };

  // A number range voided at the tax authority through "inutiliza".
  struct Inutilizacao {
    std::string Tipo;  // "nfe", "nfse" or "cte"
    std::string Cnpj, Serie, Ano, Inicial, Final, Justificativa, Protocolo;
  };

  // NFS-e: what the resolve and discard verbs were told of the city, and the
  // e-mails asked for (by handle).
  struct PedidoNFSe {
    std::string Verbo, NomeCidade, Handle, EmailTomador, Assunto;
  };
  std::vector<PedidoNFSe> PedidosNFSe() const;

  struct Impressao {
    std::string Tipo, Chave, Impressora, Modo;
  };

  explicit ManagerEdocStandIn(Opcoes opcoes);
  ManagerEdocStandIn();
  ~ManagerEdocStandIn();
  ManagerEdocStandIn(const ManagerEdocStandIn&) = delete;
  ManagerEdocStandIn& operator=(const ManagerEdocStandIn&) = delete;

  // A manager handed its socket (Opcoes::Escuta) serves from now on.
  void Serve();
  int Porta() const;
  std::string Host() const { return "127.0.0.1"; }
  std::string Delimitador() const;

  void AceitaConta(Conta conta);
  // The address clients reach the manager at ("https://127.0.0.1:port"), when
  // a front stands before it: the files it names are under it.
  void EnderecoPublico(std::string endereco);

  // ---- the tax authority and the manager's settings --------------------------
  void DesfechoSefaz(const std::string& chave, Desfecho desfecho, std::string cstat = {},
                     std::string motivo = {});
  // The next cancellation of the key is refused by the tax authority with
  // this code and motive; the document stays authorised.
  void RecusaCancelamento(const std::string& chave, std::string cstat, std::string motivo);
  // The manager's current mode of a kind: "Normal", "FSDA", "SVCAN", "SVCRS", "EPEC".
  void Modo(const std::string& tipo, std::string modo);
  std::string Modo(const std::string& tipo) const;
  // The certificate's expiry date as the manager reports it ("dd/mm/yyyy");
  // empty: not found.
  void VencimentoCertificado(std::string data);
  // The status answers that the certificate expired on that date.
  void CertificadoVencido(std::string data);
  void NumeracaoAutomatica(const std::string& tipo, bool ativa);
  // The MDF-e's authorised XML is not available: its consult for "xml"
  // answers the manager's error reply.
  void XmlIndisponivel(const std::string& chave);

  // ---- scripted failures -------------------------------------------------------
  // The next request of tipo/verbo is answered by `c` (queued: each request
  // takes one); with `sempre`, every request is, until Limpa.
  void Programa(const std::string& tipo, const std::string& verbo, Comportamento c,
                bool sempre = false);
  // Runs `observa` on the stand-in's thread for every request, before it is
  // answered: what the client holds while it waits can be looked at then.
  void AoReceber(std::function<void(const Requisicao&)> observa);
  void Limpa();

  // ---- what happened -----------------------------------------------------------
  std::optional<Documento> Busca(const std::string& chave) const;
  std::vector<Documento> Documentos() const;
  std::vector<Requisicao> Requisicoes() const;
  std::vector<Impressao> Impressoes() const;
  // Requests whose path ends with "/<tipo>/<verbo>".
  std::vector<Requisicao> Requisicoes(const std::string& tipo, const std::string& verbo) const;

  // Puts a document straight into the manager's keeping (a note sent earlier).
  void Guarda(Documento documento);

  // What the manager keeps and has seen so far, and putting it back: a case
  // that sends the same documents again from the same start (a check run
  // once per failing statement) gives every attempt the manager as it was.
  struct Memoria;
  std::shared_ptr<const Memoria> Lembra() const;
  void Restaura(const Memoria& memoria);

  // ---- the taxpayer registry ("conscad") and number voiding ("inutiliza") ------
  // The registry's answer for a CNPJ in a state (the consCad XML as the tax
  // authority returns it). A CNPJ it was not told about is answered with
  // cStat 259 (not a taxpayer in that state). "conscad" takes HTTP basic
  // authentication with the headers cnpj and grupo of a known account.
  void Contribuinte(const std::string& cnpj, const std::string& uf, std::string xml);
  // ---- supplier documents ("xml" with HTTP basic authentication) -----------------
  // A supplier's document the manager downloaded for the plant, answered
  // whole to "nfe/xml?ChaveNota=" + key when the request authenticates as
  // "conscad" does; a key it does not hold gets the not-found error reply.
  // Its DANFE prints through "nfe/imprime" as the plant's own documents do.
  void XmlFornecedor(const std::string& chave, std::string xml);

  // Ranges voided so far. A range that overlaps one already voided is
  // rejected ("Rejeição" in the answer).
  std::vector<Inutilizacao> Inutilizacoes() const;

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};

}  // namespace vorta::edoc
