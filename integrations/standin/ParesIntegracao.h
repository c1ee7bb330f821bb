#pragma once
// The stand-ins of the outside services the integrations talk to, on one
// loopback server (ServidorPares.h), each under a prefix of its own and each
// answering as the service does what the integrations send it:
//
//   /webhooks     the webhooks API: JSON documents posted with basic
//                 authentication, answered {"status": ..., "message": ...};
//   /checkout     the card checkout: an OAuth2 token from basic credentials,
//                 then payment links, their payments, capture and void;
//   /pathfind, /trafegus, /ravex
//                 the trip-monitoring platforms over REST with JSON, each
//                 with its own login and resources (Ravex also plans routes);
//   /sivirafull/Service.asmx
//                 the route and delivery service over SOAP;
//   /safetrace    the traceability service over SOAP.
//
// Each checks what it receives (credentials, members and their kinds) and
// reports every mismatch as a problem of the server; a test fails on any.
// What each keeps (trips, links, documents) can be read and scripted.
//
//   ParesIntegracao pares;
//   pares.Webhooks().Recusa("Reclassificacao", "Documento duplicado");
//   ... post to pares.Url("/webhooks") ...
//   EXPECT_THAT(pares.Servidor().Problemas(), IsEmpty());
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "integrations/standin/ServidorPares.h"

namespace vorta {
class XmlNode;
}

namespace vorta::pares {

// A login the services accept.
struct Conta {
  std::string Usuario, Senha;
};

class ParesIntegracao;

// ---- webhooks -------------------------------------------------------------------------

class ParWebhooks {
 public:
  explicit ParWebhooks(ParesIntegracao& pares) : pares_(pares) {}
  Conta Acesso{"vorta", "segredo-webhooks"};
  // The next post to the service is refused with the message (answered 200
  // with "status" "Erro"), once.
  void Recusa(const std::string& servico, const std::string& mensagem);
  // The documents accepted, in order of arrival.
  std::vector<std::string> Documentos() const;

  Resposta Atende(const Requisicao& r);

 private:
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  std::map<std::string, std::string> recusas_;
  std::vector<std::string> documentos_;
};

// ---- Pathfind ----------------------------------------------------------------------------

// The trip-monitoring platform Pathfind: a token from the operator, user
// and uuid (POST /pathfind/login), then, with that bearer token, the load
// confirmation of a route with its points of interest (POST
// /pathfind/carregamento), the release request (POST
// /pathfind/rotas/{id}/liberacao, answered 202), the release query (GET of
// the same path: {"status": "PENDING"} until the route is released, then
// "DONE") and the reversal (POST /pathfind/rotas/{id}/reversao).
class ParPathfind {
 public:
  explicit ParPathfind(ParesIntegracao& pares) : pares_(pares) {}
  std::string Operador = "frigorifico", Usuario = "vorta", Uuid = "uuid-pathfind-secreto";
  // Tokens handed out so far.
  int TokensEmitidos() const;
  std::string UltimoToken() const;
  // The route's points of interest as confirmed; empty when none.
  std::vector<std::string> Pois(const std::string& rota) const;
  // The platform releases the route: its query answers "DONE" from now on.
  void Libera(const std::string& rota);
  // The platform releases each route as soon as its release is asked (the
  // demo's, where no one stands at the platform's side).
  bool LiberaAoPedir = false;

  Resposta Atende(const Requisicao& r);

 private:
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  int tokens_ = 0;
  std::string token_;
  std::map<std::string, std::vector<std::string>> pois_;
  std::set<std::string> pedidas_, liberadas_;
};

// ---- Trafegus ---------------------------------------------------------------------------

// The trip-monitoring platform Trafegus: every request with basic
// credentials and the integration's application code in the header
// "X-App-Trafegus".
//   GET /trafegus/{veiculo|motorista|ajudante|transportador}/{key}: a record
//     it knows is {"codigo": ...}; one it does not know is 200 with
//     {"error": [...]} and no code.
//   POST /trafegus/{veiculo|motorista|ajudante|transportador}: registers
//     the record sent as {"<kind>": [{...}]}, answered with its code in
//     "codigo_veiculo", "codigo_motorista", "codigo_embarcador" or
//     "codigo_transportador".
//   POST /trafegus/viagem: the trip document; answered {"cod_viagem": N} for
//     a trip whose vehicle and driver it knows, else {"error": [...]}.
//   PUT /trafegus/viagem/{id}/status with {"status_viagem":
//     {"id_novo_status": N}} (1 effective, 2 cancelled), answered 201; an
//     unknown trip is 404.
class ParTrafegus {
 public:
  explicit ParTrafegus(ParesIntegracao& pares) : pares_(pares) {}
  Conta Acesso{"vorta", "segredo-trafegus"};
  std::string Aplicacao = "417";
  // A trip the platform holds, in its initial state 0.
  void Viagem(const std::string& codigo);
  // The trip's state: -1 when the platform does not hold it.
  int EstadoViagem(const std::string& codigo) const;
  // A record the platform knows ("veiculo" by plate, "motorista" and
  // "ajudante" by CPF, "transportador" by document) and its code; empty
  // when it does not know it.
  void Conhece(const std::string& tipo, const std::string& chave, const std::string& codigo);
  std::string Codigo(const std::string& tipo, const std::string& chave) const;
  // The trip documents received, as sent.
  std::vector<std::string> Documentos() const;
  // The changes taken (PUT /trafegus/motorista/{code}, ajudante/{cpf},
  // veiculo/{plate}, the record unwrapped), each "kind address body".
  std::vector<std::string> Alteracoes() const;
  // What it holds now, put back by the function returned (a fault
  // harness's runs each start from it).
  std::function<void()> Lembra();

  Resposta Atende(const Requisicao& r);

 private:
  Resposta Cadastra(const Requisicao& r, const std::string& tipo);
  Resposta Altera(const Requisicao& r, const std::string& tipo, const std::string& endereco);
  std::vector<std::string> alteracoes_;
  Resposta InsereViagem(const Requisicao& r);
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  std::map<std::string, int> viagens_;
  std::map<std::string, std::string> cadastros_;
  std::vector<std::string> documentos_;
  int proximo_ = 5000;
};

// ---- Ravex ------------------------------------------------------------------------------

// The trip-monitoring platform Ravex: a token from a form login (POST
// /ravex/token with grant_type "password", username and password, as
// application/x-www-form-urlencoded), then, with that bearer token:
//   GET  /ravex/viagens/identificador/{identificador}     the trip, if it holds it
//   POST /ravex/viagens                                   a new invoiced trip
//   GET  /ravex/viagens/{v}/entregas/ponto/{ponto}         a delivery of the trip
//   POST /ravex/viagens/{v}/entregas                      a new delivery
//   POST /ravex/viagens/{v}/entregas/{e}/notas            a note of the delivery
//   POST /ravex/viagens/{v}/entregas/{e}/notas/{n}/itens  an item of the note
//   PUT  /ravex/viagens/{v}/cancelar                      {"motivoId": N}
// and, as route planner:
//   GET  /ravex/roteirizacoes?pDataInicial=..&pDataFinal=.. the routes built
//   GET  /ravex/roteirizacoes/{r}/itens                   the route's orders
//   PUT  /ravex/roteiros/{r}/cancelar, .../pedidos/cancelar
//   POST /ravex/tiposveiculo, GET /ravex/transportadoras/{cnpj},
//   POST /ravex/veiculos                                  the fleet
//   GET  /ravex/estados/{uf}/{pais}, /ravex/cidades/{estado}/{nome}
//   POST /ravex/gruposreferencia, pontosreferencia, produtos, pedidos,
//        pedidos/{p}/itens                                the orders
// Every answer is {"success": true|false, "data": ..., "message": ...}.
class ParRavex {
 public:
  explicit ParRavex(ParesIntegracao& pares) : pares_(pares) {}
  Conta Acesso{"vorta", "segredo-ravex"};
  int TokensEmitidos() const;
  std::string UltimoToken() const;
  // What the platform holds: trips by id ("cancelada" once cancelled),
  // and the bodies of the deliveries, notes and items received, in order.
  std::string SituacaoViagem(const std::string& id) const;
  std::vector<std::string> Entregas() const;
  std::vector<std::string> Notas() const;
  std::vector<std::string> Itens() const;

  // A route the planner built: its vehicle's plate, its length and its
  // orders (number and loading order, or none).
  struct PedidoRota {
    std::string numero;
    std::optional<int> ordem;
  };
  void Rota(const std::string& id, const std::string& placa, double metros,
            std::vector<PedidoRota> pedidos);
  // Routes cancelled, and the days asked for ("pDataInicial" texts).
  std::vector<std::string> RotasCanceladas() const;
  std::vector<std::string> PeriodosPedidos() const;
  // A carrier the planner knows by its document, and the bodies received
  // by kind ("tiposveiculo", "veiculos", "pontosreferencia", "pedidos",
  // "itens", ...; a change of a point or a vehicle, PUT to its id, as
  // "PUT pontosreferencia/{id}" and "PUT veiculos/{id}").
  void Transportadora(const std::string& documento, const std::string& id);
  std::vector<std::string> Frota(const std::string& recurso) const;
  // A record the planner holds under its id ("veiculos", "pontosreferencia").
  void Conhece(const std::string& recurso, const std::string& id);
  // What it holds now, put back by the function returned (a fault
  // harness's runs each start from it).
  std::function<void()> Lembra();

  Resposta Atende(const Requisicao& r);

 private:
  Resposta Token(const Requisicao& r);
  Resposta Roteirizador(const Requisicao& r, const std::vector<std::string>& p);
  struct RotaPlanejada {
    std::string id, placa;
    double metros;
    std::vector<PedidoRota> pedidos;
  };
  std::vector<RotaPlanejada> rotas_;
  std::vector<std::string> canceladas_, periodos_;
  std::map<std::string, std::string> transportadoras_;
  std::map<std::string, std::vector<std::string>> frota_;
  std::map<std::string, std::set<std::string>> ids_;  // kind -> ids it answered
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  int tokens_ = 0, proximo_ = 300;
  std::string token_;
  std::map<std::string, std::string> viagens_;          // id -> situation
  std::map<std::string, std::string> identificadores_;  // identificador -> id
  std::map<std::string, std::string> entregas_;         // trip/point -> delivery id
  std::set<std::string> idsEntrega_, idsNota_;
  std::vector<std::string> corposEntrega_, corposNota_, corposItem_;
};

// ---- the route and delivery service (SOAP) -------------------------------------------

// The service "Service.asmx" (POST /sivirafull/Service.asmx): SOAP 1.1
// envelopes of text/xml, the SOAPAction of the operation in the service's
// namespace, the account's Login and Senha in every operation (a wrong one
// is answered with a fault). ImportarViagem keeps the trip under a new id
// and answers it; CancelarViagem cancels a trip it holds (id answered) or
// answers 0 for one it does not. Every element of a trip is checked
// against the service's types: order, presence, nil and form (dates in
// UTC, marked "Z"; numbers with a point).
class ParSiviraFull {
 public:
  ParSiviraFull(ParesIntegracao& pares, std::string ns);
  const std::string Namespace;
  Conta Acesso{"vorta", "segredo-ravex"};
  // The next trip is refused: answered with id 0 and the message, once.
  void Recusa(const std::string& mensagem);
  // The trips imported, each its <Viagem> element as it came.
  std::vector<std::string> Viagens() const;
  // "importada", "cancelada", or empty for an unknown trip; the anomaly
  // code a cancellation carried.
  std::string SituacaoViagem(int id) const;
  std::string AnomaliaViagem(int id) const;
  // The driver delivered every note of a trip: the notes are answered by
  // RetornarNFsEntregues, and the trip counts as closed.
  void EntregaNotas(int id);
  // A return of goods of a note of a trip, answered by
  // RetornarViagemDevolucao: each item its code, quantity and weights.
  struct ItemDevolvido {
    std::string Codigo;
    double Quantidade, PesoBruto, PesoLiquido;
  };
  void Devolve(int id, const std::string& nota, const std::string& motivo,
               std::vector<ItemDevolvido> itens);
  // What it holds now, put back by the function returned (a fault
  // harness's runs each start from it).
  std::function<void()> Lembra();

  Resposta Atende(const Requisicao& r);

 private:
  struct Devolucao {
    std::string Nota, Motivo;
    std::vector<ItemDevolvido> Itens;
  };
  struct Viagem {
    std::string Xml;
    bool Cancelada;
    std::string Anomalia;
    bool Entregue = false;
    std::vector<Devolucao> Devolucoes = {};
  };
  // The answers of the queries of returns, anomalies and delivered notes of
  // the trips of an issuer, and of the trips' indicators.
  Resposta Consulta(const std::string& onde, const XmlNode& operacao);
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  std::string recusa_;
  std::map<int, Viagem> viagens_;
  int proximo_ = 1001;
};

// ---- the traceability service (SOAP) ---------------------------------------------------

// The service LeitorCarnesWS (POST /safetrace): the operation "xml" in its
// namespace with the document, the plant's company code and its password
// (a wrong one is answered with a fault). Each document is checked as an
// order with its boxes (order of elements, whole numbers, weights
// "1,250.000", moments "yyyy-mm-dd hh:nn:ss UTC") and answered "SUCESSO -
// XML recebido. Protocolo N", or with the text scripted for it.
class ParSafeTrace {
 public:
  ParSafeTrace(ParesIntegracao& pares, std::string ns);
  const std::string Namespace;
  Conta Acesso{"4471", "segredo-safetrace"};
  // The answers to the next documents, in order, instead of the acceptance.
  void Responde(const std::string& texto);
  // The answer to every document past those, when not empty.
  std::string RespostaPadrao;
  // The documents received, in order.
  std::vector<std::string> Documentos() const;

  Resposta Atende(const Requisicao& r);

 private:
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  std::vector<std::string> respostas_, documentos_;
};

// ---- the card checkout (REST) -----------------------------------------------------------

// The card checkout (under /checkout): POST token with the store's basic
// credentials answers a bearer token; every other request must carry the
// last one issued. links (POST, PUT links/{id}: the link object, every value
// a string, price in cents and weight in grams as digits; GET, DELETE
// links/{id}), links/{id}/payments (the payments made through the link),
// orders/{number} (the payment of a checkout order) and
// orders/{number}/capture or /void (PUT, "?amount=" cents when partial).
class ParCheckout {
 public:
  explicit ParCheckout(ParesIntegracao& pares) : pares_(pares) {}
  Conta Acesso{"loja-1", "segredo-checkout"};
  // A payment made through the link: its checkout order number, status
  // word and price.
  void Pagamento(const std::string& link, const std::string& pedido, const std::string& status,
                 long long centavos);
  // The status the next capture or void answers (else 2 for a capture, 5
  // for a void).
  void RespostaTransacao(int status);
  // The status every capture and void answers from now on (0: as above).
  void RespostaTransacoes(int status);
  // How the store's client pays through a link that has no payment yet,
  // found when the payment is next asked (by the link, or by its checkout
  // order, "ord-N" for link "lk-N"): a status word ("PAID", "AUTHORIZED",
  // "DENIED" ...) for a payment of the link's price, or "404" for a link
  // that expired unpaid (its payments are answered 404 with no content from
  // then on). An empty `link` stands for every link.
  void PagaAoConsultar(const std::string& link, const std::string& status);
  // Keeps the token, the links and the payments in `arquivo`: read now when
  // it is there, written after every request. A demo's runs each start
  // the program afresh, and a later run still holds the token and the
  // links of an earlier one.
  void GuardaEm(const std::string& arquivo);
  // The links held (their last body), the tokens issued, the captures and
  // voids asked ("/capture?amount=120000").
  std::vector<std::string> Links() const;
  int TokensEmitidos() const;
  std::vector<std::string> Transacoes() const;
  // What it holds now, put back by the function returned (a fault
  // harness's runs each start from it).
  std::function<void()> Lembra();

  Resposta Atende(const Requisicao& r);

 private:
  struct Pago {
    std::string Pedido, Status;
    long long Centavos;
  };
  Resposta Responde(const Requisicao& r);
  // A payment for the link as its rule says, when it has none (m_ held).
  void PagaSeCombinado(const std::string& link);
  void Guarda() const;  // m_ held
  ParesIntegracao& pares_;
  mutable std::mutex m_;
  std::string token_, arquivo_;
  int tokens_ = 0, proximoLink_ = 0, statusTransacao_ = 0, statusTransacoes_ = 0;
  std::map<std::string, std::string> links_, regras_;
  std::map<std::string, Pago> pagamentos_, pedidos_;
  std::set<std::string> vencidos_;
  std::vector<std::string> capturas_;
};

// ---- the stand-ins together ---------------------------------------------------------------

class ParesIntegracao {
 public:
  // `escuta`: as ServidorPares takes it.
  explicit ParesIntegracao(int porta = 0, int escuta = -1);
  ~ParesIntegracao();
  ParesIntegracao(const ParesIntegracao&) = delete;
  ParesIntegracao& operator=(const ParesIntegracao&) = delete;

  ServidorPares& Servidor() { return *servidor_; }
  std::string Url(const std::string& caminho = "") const { return servidor_->Url(caminho); }

  ParWebhooks& Webhooks() { return *webhooks_; }
  ParPathfind& Pathfind() { return *pathfind_; }
  ParTrafegus& Trafegus() { return *trafegus_; }
  ParRavex& Ravex() { return *ravex_; }
  ParSiviraFull& SiviraFull() { return *siviraFull_; }
  ParSafeTrace& SafeTrace() { return *safeTrace_; }
  ParCheckout& Checkout() { return *checkout_; }

 private:
  std::unique_ptr<ServidorPares> servidor_;
  std::unique_ptr<ParWebhooks> webhooks_;
  std::unique_ptr<ParPathfind> pathfind_;
  std::unique_ptr<ParTrafegus> trafegus_;
  std::unique_ptr<ParRavex> ravex_;
  std::unique_ptr<ParSiviraFull> siviraFull_;
  std::unique_ptr<ParSafeTrace> safeTrace_;
  std::unique_ptr<ParCheckout> checkout_;
};

}  // namespace vorta::pares
