#pragma once
// Stand-ins for the stored routines the slaughter romaneio and the
// settlement statement read, registered by their full dotted names:
//
//   VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(ordem, propriedade, lote) -> the
//       species weighed in the batch, else the order's items' species,
//       joined by ", " in species order
//   VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(lote) -> the name of who
//       brought the batch's cattle (its receptions' entity); Null when none
//   VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(ordem) -> the order's rancher's
//       name (its owner entity); Null when none
//   VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO(lote) -> the due dates of the
//       payable titles of the batch's settlements, "dd/mm/yyyy" joined by ", "
//   VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(empresa) -> '@' when
//       the company buys by the arroba (UNIDADE_COMPRA 'A'), else 'KG'
//   VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(lote) -> the properties
//       the batch's penned cattle came from, else the order's, joined by ", "
//   VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS(lote) -> the numbers of the notes
//       of the batch's standing settlements, joined by ", "
//   VORTA_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(ordem, lote, 0) -> the transit
//       permits of the order's receptions, joined by ", "
//   VORTA_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA(ordem) -> the order's
//       funrural rate; VALOR_FUNDESA_CABECA(ordem, especie) -> the fund's
//       value per head of the order's company

namespace vorta {

class PackageRegistry;

void RegisterLivestockRomaneioPackages(PackageRegistry& registry);

}  // namespace vorta
