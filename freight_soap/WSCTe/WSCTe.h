#pragma once
// The client of the freight platform's CT-e service "CTe.svc": the
// interface ICTe with its 42 operations (WSCTe/Operacoes.cpp, in slot
// order), its factory and the registration of the interface and of the
// unit's 119 contracts, 49 array types and 62 enumerations in four batches.
// Answers come in the operation's name and "Result" (BuscarCTesPorCargaResult,
// VerificarSituacaoCTeResult).
#include <memory>
#include <string>

#include "platform/net/SoapCliente.h"

namespace vorta {

class ICTe : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "ICTe";

  // `tipoDocumentoRetorno`: the name of a TipoDocumentoRetorno value
  // ("Nenhum", "PDF", "XML", "Todos").
  std::unique_ptr<TRemotable> BuscarCTesPorCarga(int protocoloIntegracaoCarga,
                                                 const std::string& tipoDocumentoRetorno,
                                                 int inicio, int limite);
};

std::unique_ptr<ICTe> GetICTe(bool UseWSDL = false, const std::string& Addr = "",
                              std::unique_ptr<THTTPRIO>&& HTTPRIO = nullptr);
std::unique_ptr<ICTe> GetICTe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO);

void RegistraTiposCTe1();
void RegistraTiposCTe2();
void RegistraTiposCTe3();
void RegistraTiposCTe4();
void InicializaWSCTe();

}  // namespace vorta
