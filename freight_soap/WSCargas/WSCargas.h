#pragma once
// The client of the freight platform's cargo service "Cargas.svc": the
// interface ICargas with its 101 operations (WSCargas/Operacoes.cpp, in slot
// order), its factory and the registration of the interface and of the
// unit's 234 contracts, 89 array types and 91 enumerations in seven batches.
// The platform answers every operation with a result envelope (CodigoMensagem,
// DataRetorno, Mensagem, Objeto, Status) that the caller judges, in the
// element named after the operation and "Result" (AdicionarCargaResult).
#include <memory>
#include <string>

#include "platform/net/SoapCliente.h"

namespace vorta {

class ICargas : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "ICargas";

  // The operations the freight-service screen makes; every operation is
  // callable by name through Chama.
  std::unique_ptr<TRemotable> AdicionarCarga(const TRemotable& cargaIntegracao);
  std::unique_ptr<TRemotable> BuscarSituacaoCarga(const TRemotable& protocolo);
  std::unique_ptr<TRemotable> SolicitarCancelamentoDaCarga(
      int protocoloIntegracaoCarga, const std::string& motivoDoCancelamento,
      const std::string& usuarioERPSolicitouCancelamento);
  std::unique_ptr<TRemotable> ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga);
};

// Binds a client (a new one when none is given) to ICargas; see
// ClientesFretes.h. A client given stays the caller's when the cast fails.
std::unique_ptr<ICargas> GetICargas(bool UseWSDL = false, const std::string& Addr = "",
                                    std::unique_ptr<THTTPRIO>&& HTTPRIO = nullptr);
std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO);

void RegistraTiposCargas1();
void RegistraTiposCargas2();
void RegistraTiposCargas3();
void RegistraTiposCargas4();
void RegistraTiposCargas5();
void RegistraTiposCargas6();
void RegistraTiposCargas7();
// The unit's initialization: the interface, then the seven batches.
void InicializaWSCargas();

}  // namespace vorta
