#pragma once
// A stand-in for the outside freight platform's SOAP services, on loopback:
// "Cargas.svc", "NFe.svc", "CTe.svc" and "MDFe.svc" under "/VEZ.WebService/",
// speaking SOAP 1.1 with the platform's contracts (the same catalogue the
// clients are built from). It answers what the freight-service screen asks,
// and keeps the loads it was given:
//
//   AdicionarCarga           a load per romaneio (NumeroCarga), an order per
//                            NumeroPedidoEmbarcador; answers their protocols;
//   BuscarSituacaoCarga      the load's situation (AgNFe until its notes are
//                            linked, then AgImpressaoDocumentos);
//   EnviarArquivoXMLNFe      keeps the NF-e (UTF-16 text in the stream) and
//                            answers its token (500 with the same token when
//                            the file came before);
//   IntegrarNotasFiscais     links a token to a load's order; once the load is
//                            closed and every order has its NF-e, one CT-e per
//                            order and an MDF-e for the load are issued;
//   BuscarCTesPorCarga, BuscarMDFesPorCarga   those documents, with their XML
//                            and a PDF;
//   SolicitarCancelamentoDaCarga, ConsultarDetalhesCancelamentoDaCarga
//                            the cancellation, confirmed or rejected as told.
//
// Like the platform's WCF services it refuses what is not a well-formed call
// with a SOAP fault (a body it cannot read, an operation or action it does not
// know), a request of another content type with HTTP 415, and a call without
// the account's token with code 401 in the answer. Any other operation is
// answered with a fault.
//
// A test (or the demo, as vorta-freight-platform) starts it, tells it the
// token and the carrier that issues the CT-e, and may script the next answer
// of an operation.
//
//   PlataformaFretesStandIn plataforma({.Token = "segredo"});
//   plataforma.Programa("AdicionarCarga", PlataformaFretesStandIn::Codigo(403, "Filial inválida"));
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vorta {

class PlataformaFretesStandIn {
 public:
  struct Opcoes {
    int Porta = 0;  // 0: a free port
    std::string Token = "token-demo";
    // Who issues the CT-e and MDF-e, and what a CT-e charges.
    std::string CnpjTransportadora = "07526557000100";
    std::string NomeTransportadora = "Transportes Rodovia Ltda";
    std::string UfTransportadora = "MG";
    std::string ValorFrete = "350.00";
    // Whether a CT-e lists the NF-e it carries. The plant's CT-e import then
    // wants that NF-e among the incoming notes, which an outgoing note never
    // is: off, the CT-e imports.
    bool ListaNFeNoCTe = false;
    // "dd/mm/yyyy hh:nn:ss" the documents are issued at; the machine's clock
    // when empty.
    std::string Emissao;
    // The position in its load (from 1) of an order whose CT-e is still being
    // issued: listed "Pendente" with a nil emission date and no XML or PDF,
    // and the load's MDF-e, which waits for it, the same way. 0: none.
    int CTeEmEmissao = 0;
  };

  // How the next call of an operation is answered instead of the usual way.
  struct Comportamento {
    enum class Tipo {
      Codigo,     // the usual envelope with this code and message, no payload
      Falha,      // a SOAP fault with this text
      Corpo,      // this whole text as the answer (200, text/xml)
      SemObjeto,  // the usual answer without its Objeto
      Atraso,     // the usual answer after this wait
    } tipo;
    int Codigo = 0;
    std::string Texto;
    std::chrono::milliseconds Espera{0};
  };
  static Comportamento Codigo(int codigo, std::string mensagem);
  static Comportamento Falha(std::string texto);
  static Comportamento Corpo(std::string texto);
  static Comportamento SemObjeto();
  static Comportamento Atraso(std::chrono::milliseconds espera);

  // What the cancellation consultations answer.
  enum class DesfechoCancelamento { Cancelada, EmCancelamento, Rejeitada, AguardandoAprovacao };

  struct Requisicao {
    std::string Servico, Operacao, SoapAction, ContentType, Corpo, Resposta;
  };

  explicit PlataformaFretesStandIn(Opcoes opcoes);
  PlataformaFretesStandIn();
  ~PlataformaFretesStandIn();
  PlataformaFretesStandIn(const PlataformaFretesStandIn&) = delete;
  PlataformaFretesStandIn& operator=(const PlataformaFretesStandIn&) = delete;

  int Porta() const;
  // The base address the integration registry keeps ("http://127.0.0.1:port
  // /VEZ.WebService").
  std::string Url() const;

  // Queued: each call of the operation takes one.
  void Programa(const std::string& operacao, Comportamento c);
  void Cancelamento(DesfechoCancelamento desfecho, std::string motivoRejeicao = {});
  // Whether the platform issues the documents as soon as a closed load's notes
  // are linked (it does unless told).
  void EmiteDocumentos(bool emite);

  // Every call, in the order received, with the answer's text.
  std::vector<Requisicao> Requisicoes() const;
  std::vector<Requisicao> Requisicoes(const std::string& operacao) const;

  // A load as the platform keeps it.
  struct Pedido {
    std::string NumeroPedido, ChaveNFe;
    int Protocolo = 0;
    bool NotaVinculada = false;
  };
  struct Carga {
    std::string NumeroCarga, Situacao;
    int Protocolo = 0;
    bool Fechada = false, Cancelada = false;
    std::vector<Pedido> Pedidos;
    int CTes = 0, MDFes = 0;
  };
  std::vector<Carga> Cargas() const;

  // What the platform remembers, to be put back later (a test that runs
  // the same calls again from the same start).
  struct Memoria;
  std::shared_ptr<const Memoria> Lembra() const;
  void Restaura(const Memoria& memoria);

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};

}  // namespace vorta
