#pragma once
// The client of the route and delivery service "Service.asmx": its three
// interfaces (SiviraFullWebServiceSoap, the one the trips travel through, and
// the plain HTTP GET and POST forms of some of its operations), the message
// types they exchange (kept as data, WSIntegracaoRavex/Tipos.cpp and
// Mensagens.cpp), their registration and the factory of the main interface.
//
// Every type lives in the service namespace (its own address used as a URI);
// texts, lists and nested objects travel once assigned, whole numbers,
// booleans, decimals and date-times always (an absent decimal or date-time as
// nil). Classes whose names end in 2 (Retorno2, StatusVeiculo2...) travel
// under the name without the 2, which is also the name of their alias class.
//
//   std::unique_ptr<SiviraFullWebServiceSoap> ws =
//       GetSiviraFullWebServiceSoap(false, url);         // url empty: the default address
//   auto viagem = NovaMensagemRavex("Viagem");
//   viagem->SetTexto("Identificador", "601");
//   std::unique_ptr<TRemotable> r = ws->ImportarViagem(login, senha, *viagem);   // a Retorno2
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/SoapCliente.h"

namespace vorta {

// The service's host, a build setting (VORTA_RAVEX_HOST); the paths are the
// service's own.
std::string HostServicoRavex();
// "http://" + host + "/sivirafull/Service.asmx": the default address and the
// namespace of every interface and type.
std::string NamespaceRavex();

class SiviraFullWebServiceSoap : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "SiviraFullWebServiceSoap";
  // The two operations the trip routines make; every operation is callable
  // by name through Chama.
  std::unique_ptr<TRemotable> ImportarViagem(const std::string& Login, const std::string& Senha,
                                             const TRemotable& Viagem);
  std::unique_ptr<TRemotable> CancelarViagem(const std::string& Login, const std::string& Senha,
                                             int IdViagem, const std::string& Identificador,
                                             const std::string& Cnpj, const std::string& Anomalia);
  // The queries that answer lists: each item a RetornoDevolucao, Anomalia,
  // NotaEntregue or Indicadores, in the order the service sent them.
  std::vector<TSoapValor> RetornarViagemDevolucao(const std::string& Login,
                                                  const std::string& Senha,
                                                  const std::string& CNPJEmissor,
                                                  bool viagemFechadas, bool viagensCanceladas,
                                                  int periodoHoras);
  std::vector<TSoapValor> RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                            const std::string& CNPJEmissor, bool viagemFechadas,
                                            bool viagensCanceladas, int periodoHoras);
  std::vector<TSoapValor> RetornarNFsEntregues(const std::string& Login, const std::string& Senha,
                                               const std::string& CNPJEmissor, bool viagemFechadas,
                                               int periodoHoras);
  std::vector<TSoapValor> ConsultaIndicadores(const std::string& Login, const std::string& Senha,
                                              int IdUnidade, const std::string& TipoRetorno,
                                              const std::string& CNPJTransportadora,
                                              const TXSDateTime& InicioPeriodo,
                                              const TXSDateTime& FimPeriodo);
};

// The HTTP GET and POST forms: every argument is text.
inline constexpr const char* kSiviraFullWebServiceHttpGet = "SiviraFullWebServiceHttpGet";
inline constexpr const char* kSiviraFullWebServiceHttpPost = "SiviraFullWebServiceHttpPost";

// The interface over a client (a new one when none is given): in
// description mode the client reads the service's description at Addr (the
// default address followed by "?WSDL" when empty) and takes the service
// "SiviraFullWebService" and its port "SiviraFullWebServiceSoap12"; in
// address mode Addr (the default address when empty) is the endpoint. A
// client made here goes with the interface; a given one stays its owner's
// when the cast fails.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(
    bool UseWSDL = false, const std::string& Addr = "",
    std::unique_ptr<THTTPRIO>&& HTTPRIO = nullptr);

// A new, empty message of a class of the unit ("Viagem", "Entrega",
// "Retorno2", "programacao"...).
std::unique_ptr<TRemotable> NovaMensagemRavex(std::string_view Classe);

// The unit's registrations: the three interfaces, every message type and
// array type, and the item names of the lists whose items carry one. Made
// once, before the first factory binds anything.
void RegistraWSIntegracaoRavex();

}  // namespace vorta
