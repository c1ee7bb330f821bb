/*
 * Turns typed arguments into SOAP values for ICTe, binds clients to it and registers the interface
 * with its types. One kServico record feeds both the factories and the registration, while
 * kOperacoesCTe supplies the operations registered.
 */
#include "freight_soap/WSCTe/WSCTe.h"

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

namespace {

const TServicoFretes kServico = {
    ICTe::kInterface,          "CTe",
    "/VEZ.WebService/CTe.svc", "/VEZ.WebService/CTe.svc?wsdl",
    "BasicHttpBinding_ICTe",   "http://tempuri.org/ICTe/%operationName%"};

}  // namespace

std::unique_ptr<TRemotable> ICTe::BuscarCTesPorCarga(int protocoloIntegracaoCarga,
                                                     const std::string& tipoDocumentoRetorno,
                                                     int inicio, int limite) {
  // Values are matched by position, so keep the catalogue's order; swapping inicio and limite
  // would still compile.
  return Chama("BuscarCTesPorCarga",
               {TSoapValor::Inteiro(protocoloIntegracaoCarga),
                Enumeracao("BuscarCTesPorCarga", "tipoDocumentoRetorno", tipoDocumentoRetorno),
                TSoapValor::Inteiro(inicio), TSoapValor::Inteiro(limite)});
}

// Taking an rvalue reference moves nothing by itself; ownership passes only if VinculaCliente
// takes the pointer.
std::unique_ptr<ICTe> GetICTe(bool UseWSDL, const std::string& Addr,
                              std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  return VinculaCliente<ICTe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, std::move(HTTPRIO));
}

std::unique_ptr<ICTe> GetICTe(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO) {
  return VinculaCliente<ICTe>(FabricaFretes(kServico, Addr), UseWSDL, Addr, HTTPRIO);
}

// Across the four batches the first figures add up to 49 (24+3+19+3), the second to 62, the third
// and fourth to 119 each, matching the header's array types, enumerations and contracts.
void RegistraTiposCTe1() { RegistraLote("CTe", {24, 33, 26, 17, 8}); }
void RegistraTiposCTe2() { RegistraLote("CTe", {3, 29, 36, 32, 9}); }
void RegistraTiposCTe3() { RegistraLote("CTe", {19, 0, 40, 41, 27}); }
void RegistraTiposCTe4() { RegistraLote("CTe", {3, 0, 17, 29, 9}); }

void InicializaWSCTe() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  RegistraInterfaceWcf(ICTe::kInterface, "CTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}",
                       kServico.Acao, CatalogoFretes().Operacoes(kOperacoesCTe));
  RegistraTiposCTe1();
  RegistraTiposCTe2();
  RegistraTiposCTe3();
  RegistraTiposCTe4();
}

}  // namespace vorta
