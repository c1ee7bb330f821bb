#include "freight_soap/WSMDFe/WSMDFe.h"

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

std::unique_ptr<TRemotable> IMDFe::BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
                                                       const std::string& tipoDocumentoRetorno,
                                                       int inicio, int limite) {
  return Chama("BuscarMDFesPorCarga",
               {TSoapValor::Inteiro(protocoloIntegracaoCarga),
                Enumeracao("BuscarMDFesPorCarga", "tipoDocumentoRetorno", tipoDocumentoRetorno),
                TSoapValor::Inteiro(inicio), TSoapValor::Inteiro(limite)});
}

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const std::string& Addr,
                                std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  return VinculaCliente<IMDFe>(FabricaFretes(IMDFe::kInterface, "MDFe", Addr), UseWSDL, Addr,
                               std::move(HTTPRIO));
}

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO) {
  return VinculaCliente<IMDFe>(FabricaFretes(IMDFe::kInterface, "MDFe", Addr), UseWSDL, Addr,
                               HTTPRIO);
}

void InicializaWSMDFe() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  RegistraInterfaceWcf(IMDFe::kInterface, "MDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}",
                       CatalogoFretes().Operacoes(kOperacoesMDFe));
  RegistraRestante("MDFe");
}

}  // namespace vorta
