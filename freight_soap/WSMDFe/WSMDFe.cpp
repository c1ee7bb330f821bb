#include "freight_soap/WSMDFe/WSMDFe.h"

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

namespace {

const TServicoFretes kServico = {
    IMDFe::kInterface,          "MDFe",
    "/VEZ.WebService/MDFe.svc", "/VEZ.WebService/MDFe.svc?wsdl",
    "BasicHttpBinding_IMDFe",   "http://tempuri.org/IMDFe/%operationName%"};

}  // namespace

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
  return VinculaCliente<IMDFe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, std::move(HTTPRIO));
}

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO) {
  return VinculaCliente<IMDFe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, HTTPRIO);
}

void InicializaWSMDFe() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  RegistraInterfaceWcf(IMDFe::kInterface, "MDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}",
                       kServico.Acao, CatalogoFretes().Operacoes(kOperacoesMDFe));
  RegistraRestante("MDFe");
}

}  // namespace vorta
