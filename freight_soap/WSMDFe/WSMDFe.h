#pragma once
// The client of the freight platform's MDF-e service "MDFe.svc": the
// interface IMDFe with its eleven operations (WSMDFe/Operacoes.cpp, in slot
// order), its factory and the registration of the interface and of the
// unit's contracts, array types and enumerations. Answers come in the
// operation's name and "Result" (BuscarMDFesPorCargaResult).
#include <memory>
#include <string>

#include "platform/net/SoapCliente.h"

namespace vorta {

class IMDFe : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "IMDFe";

  // `tipoDocumentoRetorno`: the name of a TipoDocumentoRetorno value.
  std::unique_ptr<TRemotable> BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
                                                  const std::string& tipoDocumentoRetorno,
                                                  int inicio, int limite);
};

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL = false, const std::string& Addr = "",
                                std::unique_ptr<THTTPRIO>&& HTTPRIO = nullptr);
std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO);

void InicializaWSMDFe();

}  // namespace vorta
