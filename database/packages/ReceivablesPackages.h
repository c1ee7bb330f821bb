#pragma once
// Stand-ins for the finance package and functions the receivable title
// screens call.
//
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(title, date[, index])
//       what was received for the title up to the date: its VALOR_RECEBIDO
//       when it was settled on or before the date, else 0
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(title[, date])
//       the open value: VALOR less the rebate and what was received, never
//       below 0; 0 for a settled title
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(title)
//       what the title's settlement wrote off without receiving it
//   VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(instruction type)
//       0 when the type is refused to the session user
//       (VORTA_FIN.INSTRUCAO_COBRANCA_BLOQUEIO), else 1
//   VORTA_FIN.VALOR_TITULO_LUCRO_PERDA(title, date)
//       the title's exchange gain or loss value (VALOR_LUCRO_PERDA)
// None of them commits.

namespace vorta {

class PackageRegistry;

void RegisterReceivablesPackages(PackageRegistry& registry);

}  // namespace vorta
