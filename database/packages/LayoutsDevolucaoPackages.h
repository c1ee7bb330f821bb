#pragma once
// Stand-ins for the database functions the return-note print layouts read of
// a return's incoming note, from its tax rows (VORTA_MAT.TRIBUTACAO_ENTRADA:
// tax type 1 ICMS, 2 IPI; taxation type 2 of ICMS is the substitution):
//
//   VORTA_MAT.F_NATUREZA_OPERACAO(nota) -> the note's highest operation code
//   VORTA_MAT.F_ALIQUOTA_ICMS(nota) -> the highest ICMS rate; 0 without any
//   VORTA_MAT.F_BASE_ICMS(nota), VORTA_MAT.F_VALOR_ICMS(nota) -> the sums of
//       the ICMS rows' bases and credited tax
//   VORTA_MAT.F_VALOR_IPI(nota) -> the sum of the IPI rows' credited tax
//   VORTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(nota),
//   VORTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(nota) -> the same for the
//       substitution rows
//
//   VORTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(item) -> the numbers of
//       the batches a returned item came back in, joined by ", "; NULL
//       without any
//
// The sums are 0 without rows. Nothing is written.

namespace vorta {

class PackageRegistry;

void RegisterLayoutsDevolucaoPackages(PackageRegistry& registry);

}  // namespace vorta
