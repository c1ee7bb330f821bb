#pragma once
// Stand-ins for the routines that move a cattle purchase order through its
// situations (VORTA_PEC.PKG_ORDEM_COMPRA_GADO), each keyed by the order:
//
//   FECHAR(ordem)             'PE' -> 'FE', closing day (server's, no time)
//                             and user written
//   DESFAZER_FECHAR(ordem)    'FE' -> 'PE', closing day and user cleared
//   CANCELAR(ordem)           'PE', 'FE', 'AP' -> 'CA'
//   DESFAZER_CANCELAR(ordem)  'CA' -> 'PE', closing day and user cleared
//   APROVAR(ordem)            'FE' -> 'AP', approval day and user written
//   DESFAZER_APROVAR(ordem)   'AP' -> 'FE', closing day := today, approval
//                             day and user cleared
//   CALCULAR(ordem, empresa)  'RE' -> 'AC'
//   DESFAZER_CALCULAR(ordem)  'AC' -> 'RE'
//
// An order that does not exist, or a step its situation does not allow,
// raises ORA-20001 and changes nothing.

namespace vorta {

class PackageRegistry;

void RegisterLivestockSituacaoPackages(PackageRegistry& registry);

}  // namespace vorta
