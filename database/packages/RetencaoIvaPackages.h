#pragma once
// Stand-in for the package the IVA-retention voucher reads:
//
//   VORTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(id)
//       -> the numbers of the payable titles the payment relation `id`
//          (VORTA_FIS.RELACIONAMENTO_RETENCAO_IVA) settled, in number order,
//          separated by ", " ("FAT-0012, FAT-0013"); null for a relation
//          without titles or a null id
// It writes nothing.

namespace vorta {

class PackageRegistry;

void RegisterRetencaoIvaPackages(PackageRegistry& registry);

}  // namespace vorta
