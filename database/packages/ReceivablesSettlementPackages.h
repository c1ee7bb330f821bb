#pragma once
// Stand-ins for the stored routines the settlement of receivable titles calls:
//
// VALOR_ABERTO (what is left of a title) stands with the incoming notes'
// stand-ins.
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(titulo, data) -> the fine of a
//       title overdue at the date: MULTA per cent of the open value, once
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(titulo, data) -> the interest of
//       a title overdue at the date: MORA_DIARIA per cent of the open value a
//       day, for each day after the due date
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(titulo, data) -> the open
//       value with its fine and interest at the date
//   VORTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(tipo) -> 1 when the session's
//       user may settle with the type (a type no user is listed for is open
//       to all, VORTA_FIN.TIPO_BAIXA_USUARIO)
//   VORTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(tipo, conta) -> 1 when
//       the type may move the account (a type no account is listed for takes
//       every account, VORTA_FIN.TIPO_BAIXA_CONTA_CORRENTE)
//   VORTA_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque): a post-dated cheque undone: its
//       links to the titles it paid, the titles' cheque settlements no other
//       cheque pays, and the cheque
// Amounts are rounded to cents; only EXCLUIR writes, and commits nothing.

namespace vorta {

class PackageRegistry;

void RegisterReceivablesSettlementPackages(PackageRegistry& registry);

}  // namespace vorta
