#pragma once
// Stand-ins for the cost routines the incoming-note detail screen calls.
//
//   VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(
//       p_id_tabela_rateio, p_sequencial_nota_entrada)
//       one distribution line ("M") per item of the apportionment table,
//       each the item's percentage of the note's value in cents; the last
//       line takes what the rounding left, so the lines add up to the value

namespace vorta {

class PackageRegistry;

void RegisterIncomingCostPackages(PackageRegistry& registry);

}  // namespace vorta
