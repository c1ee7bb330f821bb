#pragma once
// Stand-ins for the database functions the NFS-e text reads:
//
//   VORTA.EXTENSO(valor) -> the amount in words, in reais and centavos, as the
//       reports write it
//       ("Hum mil e quinhentos reais e cinquenta centavos"); null stays null
//   VORTA.EXTENSO_ESPANHOL(valor, indice), VORTA.EXTENSO_INGLES(valor, indice)
//       -> the amount in Spanish or English words followed by the currency of
//       the index (VORTA_FIN.INDICE.DESCRICAO) and the cents as "con NN/100"
//       or "and NN/100" ("mil quinientos guaraníes con 50/100"); null stays
//       null
// It writes nothing.

namespace vorta {

class PackageRegistry;

void RegisterNFSePackages(PackageRegistry& registry);

}  // namespace vorta
