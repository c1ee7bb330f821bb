#pragma once
// Stand-ins for the stored routines the slaughter romaneio and the
// settlement statement read, registered by their full dotted names:
//
//   VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(ordem, propriedade, lote) -> the
//       species weighed in the batch, else the order's items' species,
//       joined by ", " in species order
//   VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(lote) -> the batch's pens, joined by ", "
//   VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(lote) -> the name of who
//       brought the batch's cattle (its receptions' entity); Null when none
//   VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(ordem) -> the order's rancher's
//       name (its owner entity); Null when none
//   VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO(lote) -> the due dates of the
//       payable titles of the batch's settlements, "dd/mm/yyyy" joined by ", "
//   VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(empresa) -> '@' when
//       the company buys by the arroba (UNIDADE_COMPRA 'A'), else 'KG'

namespace vorta {

class PackageRegistry;

void RegisterLivestockRomaneioPackages(PackageRegistry& registry);

}  // namespace vorta
