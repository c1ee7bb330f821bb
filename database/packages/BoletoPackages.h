#pragma once
// Stand-ins for the finance functions the boleto queries call.
//
//   VORTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(bank, code)
//       the beneficiary code as the bank's remittance writes it: its digits,
//       left-padded with zeros to 12 positions (bank 1 to 7)
//   VORTA_FIN.PARCELA(title)      the title's instalment as three digits
//   VORTA.RETIRA_ESPACOS(text)    the text without blanks
// None of them writes.

namespace vorta {

class PackageRegistry;

void RegisterBoletoPackages(PackageRegistry& registry);

}  // namespace vorta
