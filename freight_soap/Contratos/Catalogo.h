#pragma once
// The freight platform's data contracts, array types and enumerations as
// data: the texts of this folder (one per area of the contracts) and the
// operation tables of the four services (WS*/Operacoes.cpp) are the
// catalogue; every class a client unit declares is an entry of it, and the
// wire form follows from the descriptors (platform/net/SoapCatalogo.h gives
// the format). Wire names are the platform's, letter for letter.
//
// The catalogue is read once, on first use; the client units' registrations
// (RegistraClientesFretes) are made from it.
//
//   std::unique_ptr<TRemotable> carga = NovoContrato("Cargas", "CargaIntegracao2");
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/SoapCatalogo.h"

namespace vorta {

extern const char kContratosEnvelopes[];
extern const char kContratosRegistrosCarga[];
extern const char kContratosDominioCarga[];
extern const char kContratosPessoasLocais[];
extern const char kContratosFrota[];
extern const char kContratosPedidosProdutosNotas[];
extern const char kContratosDadosCTe[];
extern const char kContratosRegistrosCTe[];
extern const char kContratosValoresFrete[];
extern const char kContratosCancelamentoAgrupamento[];
extern const char kContratosBookingOperacoes[];
extern const char kContratosCadastrosEmbarcador[];
extern const char kContratosNFe[];
extern const char kContratosCTe[];
extern const char kContratosMDFe[];
extern const char kEnumeracoesListas[];
extern const char kOperacoesCargas[];
extern const char kOperacoesNFe[];
extern const char kOperacoesCTe[];
extern const char kOperacoesMDFe[];

const TSoapCatalogo& CatalogoFretes();

// A new, empty contract of a class of a unit ("Cargas", "NFe", "CTe",
// "MDFe"); the unit must declare the class.
std::unique_ptr<TRemotable> NovoContrato(const std::string& Unidade, std::string_view Classe);

// What one type registration batch of a unit registers, taken in the
// catalogue's order from where the unit's previous batch stopped.
struct TLoteRegistro {
  int Listas, Enumeracoes, Classes, Elementos, NomesItens;
};
void RegistraLote(const std::string& Unidade, const TLoteRegistro& Lote);
// Registers all the unit's declarations its batches have not.
void RegistraRestante(const std::string& Unidade);

}  // namespace vorta
