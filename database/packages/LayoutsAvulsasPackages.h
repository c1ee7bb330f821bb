#pragma once
// Stand-ins for the database functions the stand-alone note print layouts
// read, as far as the layouts rely on them:
//
//   VORTA_FIS.ALIQUOTA_ICMS(nota) -> the highest rate of the note's ICMS rows
//       (tax type 1); 0 without any
//   VORTA_FIS.VALOR_IPI(nota) -> the sum of the note's items' IPI values; 0
//       without any
//   VORTA.POS(procura, texto) -> the 1-based position of the first
//       occurrence of procura in texto; 0 when it does not occur or either is
//       null
//
// Nothing is written.

namespace vorta {

class PackageRegistry;

void RegisterLayoutsAvulsasPackages(PackageRegistry& registry);

}  // namespace vorta
