#pragma once
// What the unit's parts share: the texts of its message types (in the
// catalogue format of platform/net/SoapCatalogo.h, "R:" standing for the
// service namespace) and the catalogue they load into.
#include "platform/net/SoapCatalogo.h"

namespace vorta {

// The types on the trip road: Viagem, Entrega, NotaFiscal, Item, Retorno.
extern const char kTiposViagemRavex[];
// The other operations' types: load scheduling, registry records, returns,
// anomalies, delivered notes, indicators, vehicle status, routes and planned
// trips.
extern const char kMensagensRavex[];

inline constexpr const char* kUnidadeRavex = "WSIntegracaoRavex";

const TSoapCatalogo& CatalogoRavex();

}  // namespace vorta
