#pragma once
// Stand-ins for the stored routines of the slaughter forecast, registered by
// their full dotted names.
//
//   VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.FECHAR_PREVISAO_ESCALA(linha, data) -
//       the forecast of the production line and day (the date's day) is
//       closed: its VORTA_PEC.ESCALA_ORDEM_COMPRA row is 'F', made when the
//       day had none
//   VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.REABRIR_PREVISAO_ESCALA(linha, data) -
//       the forecast of the line and day is open again ('P')
// Both raise ORA-20001 without a line or a date.

namespace vorta {

class PackageRegistry;

void RegisterLivestockForecastPackages(PackageRegistry& registry);

}  // namespace vorta
