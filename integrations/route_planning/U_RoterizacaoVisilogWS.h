#pragma once
// The client description of the route-planning service: its interface
// VisiLog_Rotas_PRO_WSSoap, three operations whose arguments and answers are
// all text, registered document style in the service's default namespace
// with its SOAP action (the namespace followed by the operation's name).
// Registered when the library loads; nothing in the system calls the service
// yet, so there is no factory.
#include <string>

#include "platform/net/SoapCliente.h"

namespace vorta {

// The service's default namespace, a build setting (VORTA_VISILOG_NAMESPACE).
std::string NamespaceVisilog();

class VisiLog_Rotas_PRO_WSSoap : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "VisiLog_Rotas_PRO_WSSoap";
  std::string getRotas(const std::string& SeacAut, const std::string& Lote,
                       const std::string& status, const std::string& codRota,
                       const std::string& date);
  std::string deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                const std::string& Justificativa);
  std::string getRotasPer(const std::string& SeacAut, const std::string& Lote,
                          const std::string& status, const std::string& codRota,
                          const std::string& dateI, const std::string& dateF);
};

// The unit's registration, made once.
void RegistraRoterizacaoVisilogWS();

}  // namespace vorta
