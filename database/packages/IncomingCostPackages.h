#pragma once
// Stand-ins for the cost routines the incoming-note detail screen calls.
//
//   VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(
//       p_id_tabela_rateio, p_sequencial_nota_entrada)
//       one distribution line ("M") per item of the apportionment table,
//       each the item's percentage of the note's value in cents; the last
//       line takes what the rounding left, so the lines add up to the value
//   VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE(p_sequencial_nota)
//       a freight note's generated lines ("A"), made again: the value the
//       hand-typed lines leave, spread in cents over the distribution lines
//       of the notes whose freight it carries; nothing when it carries none

namespace vorta {

class PackageRegistry;

void RegisterIncomingCostPackages(PackageRegistry& registry);

}  // namespace vorta
