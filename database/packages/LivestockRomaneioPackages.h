#pragma once
// Stand-ins for the stored routines the slaughter romaneio and the
// settlement statement read, registered by their full dotted names (the
// batch's species, rancher and properties are the batch stand-ins', in
// LivestockBatchPackages):
//
//   VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO(lote) -> the due dates of the
//       payable titles of the batch's settlements, "dd/mm/yyyy" joined by ", "
//   VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(empresa) -> '@' when
//       the company buys by the arroba (UNIDADE_COMPRA 'A'), else 'KG'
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
