/*
 * Gives the cargo service typed calls for adding a load, querying its situation and following its
 * cancellation, each handing its arguments to Chama under the operation's name. The factories bind
 * a client using kServico, and InicializaWSCargas registers the interface from the same record.
 */
#include "freight_soap/WSCargas/WSCargas.h"

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

namespace {

const TServicoFretes kServico = {
    ICargas::kInterface,          "Cargas",
    "/VEZ.WebService/Cargas.svc", "/VEZ.WebService/Cargas.svc?wsdl",
    "BasicHttpBinding_ICargas",   "http://tempuri.org/ICargas/%operationName%"};

}  // namespace

// The signature accepts any TRemotable, but the catalogue declares this parameter as a
// CargaIntegracao.
std::unique_ptr<TRemotable> ICargas::AdicionarCarga(const TRemotable& cargaIntegracao) {
  return Chama("AdicionarCarga", {TSoapValor::Objeto(cargaIntegracao)});
}

// Expects a Protocolos object; the catalogue's answer is an array of situations, even for one
// protocol.
std::unique_ptr<TRemotable> ICargas::BuscarSituacaoCarga(const TRemotable& protocolo) {
  return Chama("BuscarSituacaoCarga", {TSoapValor::Objeto(protocolo)});
}

std::unique_ptr<TRemotable> ICargas::SolicitarCancelamentoDaCarga(
    int protocoloIntegracaoCarga, const std::string& motivoDoCancelamento,
    const std::string& usuarioERPSolicitouCancelamento) {
  // Reason and user are both strings, so only their order here, which is the catalogue's, tells
  // them apart.
  return Chama(
      "SolicitarCancelamentoDaCarga",
      {TSoapValor::Inteiro(protocoloIntegracaoCarga), TSoapValor::Texto(motivoDoCancelamento),
       TSoapValor::Texto(usuarioERPSolicitouCancelamento)});
}

std::unique_ptr<TRemotable> ICargas::ConsultarDetalhesCancelamentoDaCarga(
    int protocoloIntegracaoCarga) {
  return Chama("ConsultarDetalhesCancelamentoDaCarga",
               {TSoapValor::Inteiro(protocoloIntegracaoCarga)});
}

std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const std::string& Addr,
                                    std::unique_ptr<THTTPRIO>&& HTTPRIO) {
  return VinculaCliente<ICargas>(FabricaFretes(kServico, Addr), UseWSDL, Addr, std::move(HTTPRIO));
}

// Passes the caller's client by reference, so this overload transfers no ownership itself.
std::unique_ptr<ICargas> GetICargas(bool UseWSDL, const std::string& Addr, THTTPRIO& HTTPRIO) {
  return VinculaCliente<ICargas>(FabricaFretes(kServico, Addr), UseWSDL, Addr, HTTPRIO);
}

// The seven batches share out the unit's types: the first figures add up to 89 (42+3+0+2+25+12+5),
// the second to 91, the third and fourth to 234 each, as in the header's totals. Moving a type
// between batches must keep these sums.
void RegistraTiposCargas1() { RegistraLote("Cargas", {42, 48, 5, 5, 0}); }
void RegistraTiposCargas2() { RegistraLote("Cargas", {3, 0, 52, 45, 16}); }
void RegistraTiposCargas3() { RegistraLote("Cargas", {0, 0, 50, 50, 22}); }
void RegistraTiposCargas4() { RegistraLote("Cargas", {2, 42, 28, 28, 9}); }
void RegistraTiposCargas5() { RegistraLote("Cargas", {25, 1, 41, 33, 30}); }
void RegistraTiposCargas6() { RegistraLote("Cargas", {12, 0, 46, 42, 33}); }
void RegistraTiposCargas7() { RegistraLote("Cargas", {5, 0, 12, 31, 7}); }

void InicializaWSCargas() {
  static bool feito = false;
  if (feito) return;
  // Set before the registration starts, so a repeated or nested call returns without registering
  // anything twice.
  feito = true;
  RegistraInterfaceWcf(ICargas::kInterface, "Cargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}",
                       kServico.Acao, CatalogoFretes().Operacoes(kOperacoesCargas));
  RegistraTiposCargas1();
  RegistraTiposCargas2();
  RegistraTiposCargas3();
  RegistraTiposCargas4();
  RegistraTiposCargas5();
  RegistraTiposCargas6();
  RegistraTiposCargas7();
}

}  // namespace vorta
