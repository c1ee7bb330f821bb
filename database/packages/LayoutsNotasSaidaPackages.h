#pragma once
// Stand-ins for the database functions the outgoing-note print layouts
// read, as far as the layouts rely on them:
//
//   VORTA.FORMATA_RG_INSCRICAO(inscricao, tipo_pessoa, uf) -> the state
//       registration as printed: for a company ('J') its digits grouped by
//       three from the left with '.', a trailing group of one or two joined
//       to the one before with '-'; a person's registration, one with
//       letters (ISENTO) or a foreign client's as stored; null for null
//   VORTA_PCP.NUMERO_CONTRATO(sequencial_nota_saida) -> the contract of the
//       export order behind the containers of the note's order; null when
//       there is none
//   VORTA_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA(id_item_saida_produto) ->
//       the distinct purchase lots of the item's boxes, ", " between them;
//       null when it has none
//
// Nothing is written.

namespace vorta {

class PackageRegistry;

void RegisterLayoutsNotasSaidaPackages(PackageRegistry& registry);

}  // namespace vorta
