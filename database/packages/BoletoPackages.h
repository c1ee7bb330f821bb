#pragma once
// Stand-ins for the finance functions the boleto queries call.
//
//   VORTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(bank, code)
//       the beneficiary code as the bank's remittance writes it: its digits,
//       left-padded with zeros to 12 positions (bank 1 to 7)
//   VORTA_FIN.PARCELA(title)      the title's instalment as three digits
//   VORTA.RETIRA_ESPACOS(text)    the text without blanks
//   VORTA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(title)
//       1 when the title was given the company's cancelling instruction
//       (VORTA_VEN.PARAMETROS.CODIGO_INSTRUCAO_CANCELAMENTO), else 0
//   VORTA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(title, number,
//       account, species, bank, bank account, due date, origin, value kind)
//       a new open title of the title's company, client and species, worth
//       its open ("VA") or updated value, linked to it by a conversion item
//       of origin 'B'; the title itself is left as it is
//   VORTA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(title)
//       removes the titles the title's boleto conversions generated, with
//       their conversions
//   VORTA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(item)
//       a new open title for the credit-bureau item's boleto (the client and
//       account of the first title it covers, the item's company, number,
//       dates, value and collection species), linked to the item by its
//       SEQUENCIAL_TITULO_GERADO; returns the title's key
// Only the last three write, in the caller's transaction.

namespace vorta {

class PackageRegistry;

void RegisterBoletoPackages(PackageRegistry& registry);

}  // namespace vorta
