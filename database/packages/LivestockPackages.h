#pragma once
// Stand-ins for the stored routines the cattle purchase-order screens call,
// registered by their full dotted names. They model only what the screens
// rely on.
//
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(situacao) -> the
//       situation's name: "Pendente", "Fechada", "Aprovada", "Recebida",
//       "Calculada", "Cancelada"; an unknown code gives itself
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC(ordem) - the
//       approval of the order's pending modification is requested; raises
//       ORA-20001 for an order that does not exist or has none
//   VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(
//       propriedade, empresa, tipo) -> kilometres from the property to the
//       plant on paved ('A') or dirt ('T') road; 0 for an unknown property
//   VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(linha, data)
//       -> 'F' when the slaughter forecast of the line and day is closed,
//       'P' while it is open (or was never closed)
//   VORTA_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(ordem) ->
//       the verdict of the order's latest monitoring request: 'Liberado',
//       'Alerta', 'Bloqueado', 'Em Análise' while it is not answered; Null
//       when the order has none

namespace vorta {

class PackageRegistry;

void RegisterLivestockPackages(PackageRegistry& registry);

}  // namespace vorta
