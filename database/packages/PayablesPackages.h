#pragma once
// Stand-ins for the finance package and functions the payables call.
//
//   VORTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(title, date[, currency])
//       what the title's settlements paid up to the date (net amounts of
//       settlements and invoice settlements, less the reversals)
//   VORTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(title)        the same, today
//   VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(title[, date])
//       the title's value less its rebate and what was paid, never below
//       0; 0 for a settled title
//   VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(title, date)
//       the open value, plus the fine and the days of late charge when the
//       date is past the original due date, plus the interest amount
//   VORTA_FIN.DESCRICAO_TITULO(title)       the creditor's name (the
//       customer's for a title owed to a customer)
//   VORTA_MAT.SITUACAO_FORNECEDOR(supplier) the supplier's situation
//   VORTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(type)
//       1 unless the type names its users (VORTA_FIN.OCORRENCIA_PAGAR_USUARIO)
//       and the session user is not among them
//   VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(table, title)
//       one cost row per line of the apportionment table, each the line's
//       percentage of the title's value in cents, the last one the rest
//   VORTA_FIN.PROCURA_CONTA_EMPENHO(commitment, company, cost object)
//       the account number the commitment is booked to for the company and
//       cost object (EMPENHO_CONTA), else the commitment's own account
//   VORTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(note)
//       the purchase orders received with the note, "number/year" joined
//       by ", "
//   VORTA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(note, tax line, company)
//       the note's open retained-tax titles of the company fall due with
//       the first of its other open titles
// None of them commits.

namespace vorta {

class PackageRegistry;

void RegisterPayablesPackages(PackageRegistry& registry);

}  // namespace vorta
