#pragma once
// The client of the freight platform's NF-e service "NFe.svc": the
// interface INFe with its 34 operations (WSNFe/Operacoes.cpp, in slot
// order), its factory and the registration of the interface and of the
// unit's 87 contracts, 30 array types and 50 enumerations in three batches.
// Answers come in the operation's name and "Result" (EnviarArquivoXMLNFeResult,
// IntegrarNotasFiscaisResult).
#include <memory>
#include <string>
#include <vector>

#include "platform/net/SoapCliente.h"

namespace vorta {

class INFe : public IInvokable {
 public:
  using IInvokable::IInvokable;
  static constexpr const char* kInterface = "INFe";

  // An NF-e's XML file as the bytes of the stream `arquivo`.
  std::unique_ptr<TRemotable> EnviarArquivoXMLNFe(const std::string& arquivo);
  // `TokensXMLNotasFiscais`: TokenNF2 contracts.
  std::unique_ptr<TRemotable> IntegrarNotasFiscais(const TRemotable& protocolo,
                                                   std::vector<TSoapValor> TokensXMLNotasFiscais);
};

std::unique_ptr<INFe> GetINFe(bool UseWSDL = false, const std::string& Addr = "",
                              std::unique_ptr<THTTPRIO>&& HTTPRIO = nullptr);
std::unique_ptr<INFe> GetINFe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO);

void RegistraTiposNFe1();
void RegistraTiposNFe2();
void RegistraTiposNFe3();
void InicializaWSNFe();

}  // namespace vorta
