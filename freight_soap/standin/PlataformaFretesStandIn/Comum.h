#pragma once
// What the stand-in's parts share: its state, guarded by one mutex, and the
// documents it issues.
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "freight_soap/standin/PlataformaFretesStandIn.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {

// What the platform remembers of the calls it was given.
struct PlataformaFretesStandIn::Memoria {
  std::map<std::string, std::deque<Comportamento>> programados;
  DesfechoCancelamento desfecho = DesfechoCancelamento::Cancelada;
  std::string motivoRejeicao;
  bool emite = true;
  std::vector<Requisicao> requisicoes;
  std::vector<Carga> cargas;
  std::map<std::string, std::string> chavePorToken;  // NF-e token -> NF-e key
  std::map<std::string, std::string> nfes;           // NF-e key -> its XML

  // A document the platform issued for a load.
  struct Documento {
    int ProtocoloCarga = 0, ProtocoloPedido = 0, Numero = 0;
    std::string Chave, Emissao, Xml, Pdf;
    bool EmEmissao = false;  // not yet issued: no date, XML or PDF
  };
  std::vector<Documento> ctes, mdfes;
  // What the sender told of itself with the load: its CNPJ and name.
  std::map<int, std::pair<std::string, std::string>> remetentes;
  std::map<int, std::string> motivosCancelamento, usuariosCancelamento;
  int proximoProtocolo = 2000, proximoCTe = 100, proximoMDFe = 10;
};

struct PlataformaFretesStandIn::Estado : Memoria {
  Opcoes opcoes;
  mutable std::mutex m;

  // Answers one HTTP request (called on the server's thread).
  ServidorSoapTeste::RespostaHttp Atende(const ServidorSoapTeste::Requisicao& r);
  // The operation's answer under the lock; fills the result contract.
  void Opera(const TMethodInfo& op, const std::vector<TSoapValor>& argumentos, TRemotable& r);
  // Issues the load's CT-e and MDF-e when it is closed and its notes linked.
  void EmiteSeCompleta(Carga& carga);
  std::string Agora() const;

  std::unique_ptr<ServidorSoapTeste> servidor;  // last: it stops before the rest goes
};

// Documents the stand-in writes.
std::string ChaveDocumento(const std::string& uf, const std::string& aamm, const std::string& cnpj,
                           int modelo, int serie, int numero);
// A CT-e 3.00 with its authorisation; `chaveNFe` empty: no carried NF-e listed.
std::string XmlCTe(const std::string& chave, int numero, const std::string& emissao,
                   const std::string& cnpjEmitente, const std::string& nomeEmitente,
                   const std::string& uf, const std::string& cnpjTomador,
                   const std::string& nomeTomador, const std::string& valor,
                   const std::string& chaveNFe);
// A one-page PDF whose text is `texto`.
std::string PdfSimples(const std::string& texto);

}  // namespace vorta
